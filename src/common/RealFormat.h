#pragma once
// The one written form of a real number used wherever the product prints
// reals for people or files: the shortest decimal digits that read back to
// the same double, positional for decimal exponents -4..15 (always with a
// decimal point, "100.0"), otherwise d.ddde+XX ("1e+16", "1.5e-05").
#include <string>

namespace plyscope {

// Requires a finite value; non-finite values have no written form and
// answer an empty string.
std::string format_real(double value);

// `value` correctly rounded to `places` decimals (from its exact binary
// value, ties to even), e.g. for a value shown as format_real(round_decimal(v, 4)).
double round_decimal(double value, int places);

} // namespace plyscope
