/*
 * Pins the text notation of project values from both sides: the spellings the reader takes, the
 * one spelling the writer gives each value, and what is refused with FormatError. Where texts are
 * accepted or rejected, reading, checking and rewriting run over the same rows, because the three
 * must agree on what is valid. The last test holds the element-by-element reader to the result of
 * reading the whole text.
 */
#include "project/core/LiteralNotation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace plyscope::project;

namespace {

std::string canonical(const std::string& text) {
    return write_literal(read_literal(text));
}

} // namespace

TEST(LiteralNotation, EveryKindRoundTrips) {
    LiteralMap record;
    record.set("type", "Polygon");
    record.set("x", 12.75);
    record.set("pointlist", list({tuple({1.0, 2.0}), tuple({3.5, -4.0})}));
    record.set("width", 3);
    record.set("area_type", false);
    record.set("name", "區域 1");
    // The least 64-bit integer is spelled as a subtraction because 9223372036854775808 alone does
    // not fit a long long; BigInteger serves beyond that range, and 5e-324 is the smallest double
    // above zero.
    const Literal values[] = {
        LiteralNone{},
        true,
        std::int64_t{-9223372036854775807LL - 1},
        BigInteger{"-123456789012345678901234567890"},
        -0.0,
        5e-324,
        std::string("tab\tquote' both\" back\\ nul\x01 \xe2\x80\xa8 \xf0\x9f\x98\x80"),
        list({}),
        tuple({}),
        tuple({7}),
        LiteralMap{},
        list({record, tuple({LiteralNone{}, list({1, 2.5})})}),
    };
    for (const Literal& v : values) {
        const std::string text = write_literal(v);
        const Literal back = read_literal(text);
        EXPECT_EQ(back, v) << text;
        // As doubles, -0.0 and 0.0 compare equal, so a value check alone could miss a lost sign;
        // the text is compared too.
        EXPECT_EQ(write_literal(back), text);
    }
    // Negative zero survives as such.
    EXPECT_TRUE(std::signbit(*read_literal(write_literal(-0.0)).number()));
}

TEST(LiteralNotation, WritesTheCanonicalForms) {
    LiteralMap m;
    // The last row expects 'b' before 'a': the writer keeps insertion order and does not sort.
    m.set("b", 1);
    m.set("a", LiteralNone{});
    struct Case {
        Literal value;
        const char* text;
    };
    // A double keeps a point or an exponent, which tells 100.0 from the integer 100 on reading
    // back. Double quotes are used only if the text holds a single quote and no double one; with
    // both, the single quote is escaped.
    const Case cases[] = {
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},
        {1e-05, "1e-05"},
        {100.0, "100.0"},
        {100, "100"},
        {-7, "-7"},
        {true, "True"},
        {LiteralNone{}, "None"},
        {"plain", "'plain'"},
        {"it's", "\"it's\""},
        {"it's \"x\"", "'it\\'s \"x\"'"},
        {"say \"hi\"", "'say \"hi\"'"},
        {"a\\b", "'a\\\\b'"},
        {"\t\n\r", "'\\t\\n\\r'"},
        {"\x7f\x1b", "'\\x7f\\x1b'"},
        {"\xc2\xa0", "'\\xa0'"},                           // no-break space, Zs
        {"\xe2\x80\x8b", "'\\u200b'"},                     // zero-width space, Cf
        {"\xf3\xa0\x80\x81", "'\\U000e0001'"},             // language tag, Cf
        {"\xe4\xb8\xad\xe6\x96\x87 \xc3\xa9", "'中文 é'"}, // printable as itself
        {tuple({1}), "(1,)"},
        {tuple({1, 2}), "(1, 2)"},
        {list({}), "[]"},
        {LiteralMap{}, "{}"},
        {m, "{'b': 1, 'a': None}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(write_literal(c.value), c.text);
}

TEST(LiteralNotation, ReadsTheVariationsOfOlderWriters) {
    struct Case {
        const char* text;
        const char* canonical;
    };
    // Parentheses without a comma only group, so (5) is a number and (5,) a tuple. A repeated key
    // takes the later value. A number too small for a double becomes 0.0, though one too large is
    // refused in the next test.
    const Case cases[] = {
        {" [ 1 ,\n\t2 , ] \r\n", "[1, 2]"},
        {"(1, 2,)", "(1, 2)"},
        {"(5)", "5"},
        {"((5))", "5"},
        {"(5,)", "(5,)"},
        {"( )", "()"},
        {"{'a': 1,}", "{'a': 1}"},
        {"{\"a\" : 1, 'a': 2, 'b': 3}", "{'a': 2, 'b': 3}"},
        {".5", "0.5"},
        {"5.", "5.0"},
        {"1E3", "1000.0"},
        {"1.5e-3", "0.0015"},
        {"-.5e+2", "-50.0"},
        {"+ 7", "7"},
        {"-0", "0"},
        {"007.5", "7.5"},
        {"000", "0"},
        {"1e-400", "0.0"},
        {"99999999999999999999", "99999999999999999999"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"9223372036854775807", "9223372036854775807"},
        {R"('\\ \' \" \n\r\t')", R"('\\ \' " \n\r\t')"},
        {R"('\a\b\f\v')", R"('\x07\x08\x0c\x0b')"},
        {R"('\x41\u4e2d\U0001F600')", "'A中😀'"},
        {R"('\101\7\0')", R"('A\x07\x00')"},
        {"'line\\\ncontinued'", "'linecontinued'"},
        {"\"double\"", "'double'"},
        {"[None, True, False]", "[None, True, False]"},
    };
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(canonical(c.text), c.canonical) << c.text;
            // Rewritten element by element, the same form.
            EXPECT_EQ(rewrite_literal(c.text), c.canonical) << c.text;
            check_literal(c.text);
        } catch (const FormatError& e) {
            ADD_FAILURE() << c.text << ": " << e.what();
        }
    }
}

// Many rows are near misses of accepted text: 007 fails although 000 and 007.5 pass, a sign may
// stand only before a bare number, map keys must be strings, and neighbouring strings are not
// joined. Malformed UTF-8 is refused too, including overlong forms and encoded surrogates.
TEST(LiteralNotation, RejectsEverythingElse) {
    const char* cases[] = {
        "",
        "   ",
        "nan",
        "inf",
        "1e999",
        "-1e400",
        "foo",
        "none",
        "__import__('os')",
        "print(1)",
        "1 + 2",
        "1j",
        "0x10",
        "007",
        "1_000",
        "--5",
        "-True",
        "-(5)",
        "[1 2]",
        "[1,,2]",
        "[,]",
        "(,)",
        "[1",
        "{'a' 1}",
        "{1: 2}",
        "{'a': 1",
        "'unclosed",
        "'a\nb'",
        "'bad \\q escape'",
        "'\\x4'",
        "'\\ud800'",
        "'\\U00110000'",
        "b'bytes'",
        "u'text'",
        "'a' 'b'",
        "1.2.3",
        "1e",
        ".",
        "1 2",
        "\xff",
        "'\xc0\xaf'",
        "'\xed\xa0\x80'",
        "{'a': 1}}",
    };
    for (const char* text : cases) {
        EXPECT_THROW(read_literal(text), FormatError) << text;
        EXPECT_THROW(check_literal(text), FormatError) << text;
        EXPECT_THROW(rewrite_literal(text), FormatError) << text;
    }
}

TEST(LiteralNotation, RefusesWhatCannotBeWrittenOrNestedTooDeeply) {
    // The reader knows no spelling for infinity or nan, so writing one would give text that cannot
    // be read back.
    EXPECT_THROW(write_literal(std::numeric_limits<double>::infinity()), FormatError);
    EXPECT_THROW(write_literal(list({std::nan("")})), FormatError);
    EXPECT_THROW(write_literal(std::string("\xff")), FormatError);

    // The brackets are balanced, so depth alone can be the reason for the refusal.
    const std::string deep(kMaxLiteralDepth + 1, '[');
    EXPECT_THROW(read_literal(deep + std::string(kMaxLiteralDepth + 1, ']')), FormatError);
    const std::string fine(kMaxLiteralDepth - 1, '[');
    EXPECT_NO_THROW(read_literal(fine + std::string(kMaxLiteralDepth - 1, ']')));
}

TEST(LiteralNotation, ErrorsNameWhereTheTextWentWrong) {
    try {
        read_literal("[1, 2, oops]");
        FAIL();
    } catch (const FormatError& e) {
        // Offsets count from zero: in "[1, 2, oops]" the bracket is at 0, the 2 at 4, and the
        // unknown name starts at 7.
        EXPECT_STREQ(e.what(), "literal notation: unknown name 'oops' at offset 7");
    }
}

// A list read element by element gives the elements the whole reading gives;
// other sequences are read whole; a fault keeps the elements before it.
TEST(LiteralNotation, ListsAreReadElementByElement) {
    const char* const texts[] = {
        "[]", " [ 1 , 'a', (2, 3), {'k': [4]}, ] ", "[None, True, -1.5e3, [[]]]", "(1, 2)", "(7,)",
    };
    for (const char* text : texts) {
        std::vector<Literal> got;
        read_literal_sequence(text, [&](Literal&& l) { got.push_back(std::move(l)); });
        EXPECT_EQ(got, *read_literal(text).sequence()) << text;
    }
    for (const char* text : {"5", "{'a': 1}", "'text'"})
        EXPECT_THROW(read_literal_sequence(text, [](Literal&&) {}), FormatError) << text;

    // Elements are handed over as they are read, so a caller has already received 1 and 2 when 3x
    // fails, and has to deal with a partial list.
    std::vector<Literal> before;
    EXPECT_THROW(
        read_literal_sequence("[1, 2, 3x]", [&](Literal&& l) { before.push_back(std::move(l)); }),
        FormatError);
    EXPECT_EQ(before, (std::vector<Literal>{1, 2}));
    // Text after the closing bracket is checked too, so the call can throw even after the last
    // element was delivered.
    EXPECT_THROW(read_literal_sequence("[1] 2", [](Literal&&) {}), FormatError);
    EXPECT_THROW(read_literal_sequence("[1, \xff]", [](Literal&&) {}), FormatError);
}
