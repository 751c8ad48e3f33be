/*
 * Pins down how a double is written as text: the fewest digits that read back to the same value,
 * with ".0" on whole numbers in positional form and an exponent from 1e16 up and below 0.0001. A
 * fixed table covers the boundaries, and a sweep of magnitudes checks the round trip.
 */
#include "common/RealFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(RealFormat, WritesTheShortestRoundTripForm) {
    struct Case {
        double value;
        const char* text;
    };
    // 1234567890123456.7 ends in .8 because doubles of that size lie 0.25 apart: the value held
    // ends in .75, and one decimal is enough to name it.
    const Case cases[] = {
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {1.5e16, "1.5e+16"},
        {0.0001, "0.0001"},
        {1e-05, "1e-05"},
        {1.5e-05, "1.5e-05"},
        {12.5, "12.5"},
        {30.0, "30.0"},
        {100.0, "100.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789.125, "123456789.125"},
        {1e-310, "1e-310"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {1234567890123456.7, "1234567890123456.8"},
        {1e100, "1e+100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plyscope::format_real(c.value), c.text) << c.text;
}

TEST(RealFormat, NonFiniteValuesHaveNoWrittenForm) {
    EXPECT_EQ(plyscope::format_real(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(plyscope::format_real(std::nan("")), "");
}

TEST(RealFormat, EveryWrittenFormReadsBackExactly) {
    // A spread of magnitudes across the positional/exponent boundaries.
    for (double v = 1.234567e-8; v < 1e20; v *= 7.3) {
        // The neighbour one step towards zero tends to need the most digits.
        for (double x : {v, -v, std::nextafter(v, 0.0)}) {
            const std::string s = plyscope::format_real(x);
            EXPECT_EQ(std::stod(s), x) << s;
        }
    }
}
