/*
 * Checks how text becomes numbers: a lenient reading that takes the leading number, range-checked
 * conversions that round, a strict reading that refuses leftover text, and a number's text form.
 * The failures arrive as ClientError and are told apart by its number.
 */
#include "core/numbers.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(Numbers, ValReadsTheLeadingNumber) {
    // Blanks, tabs and line feeds are skipped even between digits, so " 1 2" gives 12. &HFFFF is
    // read as a signed 16-bit value: 65535 - 65536 = -1.
    struct Case {
        const char* text;
        double want;
    } cases[] = {{"12abc", 12}, {" 1 2", 12},  {"&H10", 16},   {"&HFFFF", -1}, {"&O17", 15}, {"12.5", 12.5},
                 {"-3", -3},    {"", 0},       {"abc", 0},     {"1e3", 1000},  {"2D2", 200}, {"1e", 1},
                 {".5", 0.5},   {"+7x", 7},    {"\t4\n2", 42}, {"-", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
}

// A tie goes to the even neighbour, so 12.5 gives 12 but 13.5 gives 14.
TEST(Numbers, RoundingIsHalfToEvenAndChecked) {
    EXPECT_EQ(ValInt32("12.5"), 12);
    EXPECT_EQ(ValInt32("13.5"), 14);
    EXPECT_EQ(ValInt32("-2.5"), -2);
    EXPECT_EQ(ValByte("255"), 255);
    EXPECT_EQ(ValInt16("-32768"), -32768);
    for (const char* text : {"256", "-1"}) {
        try {
            ValByte(text, "Client");
            ADD_FAILURE() << text;
        } catch (const ClientError& e) {
            EXPECT_EQ(e.number, ErrOverflow);
            EXPECT_EQ(e.source, "Client");
        }
    }
    EXPECT_THROW(ValInt16("32768"), ClientError);
    EXPECT_THROW(ValInt32("2147483648"), ClientError);
}

// Outer blanks are accepted; "12abc" and "" throw where Val gives 12 and 0.
TEST(Numbers, StrictReadingRefusesNonNumbers) {
    EXPECT_EQ(StrictInt32(" 42 "), 42);
    EXPECT_EQ(StrictInt32("&H10"), 16);
    for (const char* text : {"", "12abc", "abc", "1 2x"}) {
        try {
            StrictInt32(text);
            ADD_FAILURE() << text;
        } catch (const ClientError& e) {
            EXPECT_EQ(e.number, ErrTypeMismatch) << text;
        }
    }
}

TEST(Numbers, NumberText) {
    EXPECT_EQ(NumberText("12abc"), "12");
    EXPECT_EQ(NumberText("1.50"), "1.5");
    EXPECT_EQ(NumberText("x"), "0");
    EXPECT_EQ(NumberText("-7"), "-7");
}

} // namespace
} // namespace client
