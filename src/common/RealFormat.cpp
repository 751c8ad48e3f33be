/*
 * Turns doubles into text by taking the shortest scientific digits and moving the decimal point by
 * hand, and rounds to decimals by a trip through text.
 */
#include "RealFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plyscope {

std::string format_real(double value) {
    if (!std::isfinite(value))
        return {};
    // Equality holds for both zeros, so only signbit can keep the minus of -0.0.
    if (value == 0.0)
        return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits, in scientific form: [-]d[.ddd]e[+-]XX
    char buf[64];
    // At most 17 digits, two signs, a point, an e and three exponent digits: 64 bytes cannot
    // overflow.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);

    std::string out;
    size_t pos = 0;
    if (sci[0] == '-') {
        out += '-';
        pos = 1;
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exp = std::atoi(sci.c_str() + ePos + 1);
    const int n = static_cast<int>(digits.size());

    if (exp >= -4 && exp < 16) {
        // 1.5e-03 has exp -3, so two zeros go before the digits: 0.0015.
        if (exp < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exp - 1), '0');
            out += digits;
        } else if (n <= exp + 1) {
            // 1.5e+03 has digits 15 and exp 3: two zeros pad it to 1500.0.
            out += digits;
            out.append(static_cast<size_t>(exp + 1 - n), '0');
            out += ".0";
        } else {
            out += digits.substr(0, static_cast<size_t>(exp + 1));
            out += '.';
            out += digits.substr(static_cast<size_t>(exp + 1));
        }
        return out;
    }

    out += digits[0];
    if (n > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'e';
    out += exp < 0 ? '-' : '+';
    const int a = std::abs(exp);
    if (a < 10)
        out += '0';
    out += std::to_string(a);
    return out;
}

} // namespace plyscope

namespace plyscope {

double round_decimal(double value, int places) {
    if (!std::isfinite(value))
        return value;
    // printf rounds the exact binary value; reading the digits back gives the
    // double nearest to the rounded decimal.
    char buf[400];
    // The largest double has 309 integer digits, so with sign, point and terminator up to 88
    // places fit.
    std::snprintf(buf, sizeof buf, "%.*f", places, value);
    return std::strtod(buf, nullptr);
}

} // namespace plyscope
