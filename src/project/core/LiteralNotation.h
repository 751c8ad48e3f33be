#pragma once
// The literal notation of the side files: a reader that never evaluates
// anything and a writer of the one canonical written form.
//
// Written form: None, True/False, decimal integers, reals in the shortest
// round-trip form (see common/RealFormat.h), strings in single quotes (double
// quotes when the text holds a single quote and no double quote) with
// non-printable characters escaped, [a, b], (a, b), (a,), (), {'k': v}.
//
// The reader also accepts what older writers produced: white space between
// tokens, trailing commas, either quote style, the usual backslash escapes
// (\\ \' \" \n \r \t \a \b \f \v \xHH \uHHHH \UHHHHHHHH, octal \o..\ooo, and
// a backslash before a line break), reals in any decimal form, one unary sign
// before a number, and a parenthesised value without a comma.
//
// Decisions where the notation leaves a gap:
// - integers beyond 64 bits are kept exactly (BigInteger) and written back
//   digit for digit; code that needs a number from them fails;
// - non-finite reals have no written form: the writer refuses them and the
//   reader refuses a real that overflows (1e999); a real that underflows
//   reads as zero, the nearest double;
// - map keys must be strings (the side files use nothing else); a repeated
//   key keeps its first position and its last value;
// - an integer with leading zeros (007) is refused rather than guessed at;
// - escapes naming a surrogate or a code point beyond U+10FFFF are refused,
//   since the strings are UTF-8.
//
// Both functions are pure and may be called from any thread.
#include "FormatError.h"
#include "Literal.h"

#include <functional>
#include <string>
#include <string_view>

namespace plyscope::project {

// Nesting deeper than this is refused rather than risking the stack.
constexpr int kMaxLiteralDepth = 256;

// Parses the whole of `utf8` as one value. Throws FormatError, naming the
// byte offset, for anything else (invalid UTF-8 included).
Literal read_literal(std::string_view utf8);

// Reads `utf8` as one list, handing each element to `element` as soon as it
// is read: only the element being read exists as a tree, so that a file of a
// million records costs its text and the records made from it, never a tree
// of the whole. Anything but a list is read whole and, when it is a tuple,
// handed over element by element in the same way. Throws FormatError as
// read_literal; the elements before the fault have been handed over.
void read_literal_sequence(std::string_view utf8, const std::function<void(Literal&&)>& element);

// Checks that the whole of `utf8` is one value, as read_literal would, and
// throws as it would. A list is checked element by element and each element
// dropped once read, so the memory besides the text is one element's tree
// (a value that is no list is built whole).
void check_literal(std::string_view utf8);

// The canonical written form of the value of `utf8`; a list is written
// element by element as it is read. Throws as read_literal.
std::string rewrite_literal(std::string_view utf8);

// Memory of the readers: besides the text, read_literal holds the tree of
// the whole value; read_literal_sequence, check_literal and rewrite_literal
// hold one element of a list at a time, so reading a side file costs its
// text and what the caller makes of each element (rewrite_literal: the
// written form, about the text's size again).

// The canonical written form. Throws FormatError for a non-finite real.
std::string write_literal(const Literal& value);

// Appends the canonical written form of `value` to `out`, so that a long
// list can be written element by element without a tree of the whole.
void append_literal(std::string& out, const Literal& value);

} // namespace plyscope::project
