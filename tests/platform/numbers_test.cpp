/*
 * Checks the conversions between text and numbers. Val takes whatever number the text starts with
 * and falls back to 0, the sized readers add rounding and a range check, and StrictInt32 raises an
 * error where Val would settle for a part. NumberText and DecimalText go the other way and produce
 * plain decimal text.
 */
#include "platform/numbers.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// Blanks, tabs and line feeds are skipped even between digits, so " 1 2" gives 12, but a carriage
// return ends the number: "4\r2" gives 4. &HFFFF is taken as a signed 16-bit value, hence -1, and
// an exponent without digits is ignored.
TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {{"12abc", 12}, {" 1 2", 12},  {"&H10", 16},   {"&HFFFF", -1}, {"&O17", 15}, {"12.5", 12.5},
                 {"-3", -3},    {"", 0},       {"abc", 0},     {"1e3", 1000},  {"2D2", 200}, {"1e", 1},
                 {".5", 0.5},   {"+7x", 7},    {"\t4\n2", 42}, {"-", 0},
                 {"4\r2", 4}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
}

// A half goes to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. One step beyond a type's
// range raises an error instead of wrapping, and the error carries the source name passed in.
TEST(Numbers, RoundingIsHalfToEvenAndChecked) {
    EXPECT_EQ(ValInt32("12.5"), 12);
    EXPECT_EQ(ValInt32("13.5"), 14);
    EXPECT_EQ(ValInt32("-2.5"), -2);
    EXPECT_EQ(ValByte("255"), 255);
    EXPECT_EQ(ValInt16("-32768"), -32768);
    for (const char* text : {"256", "-1"}) {
        try {
            ValByte(text, "Client");
            // Reached only when no error was raised, which is itself the failure.
            ADD_FAILURE() << text;
        } catch (const ClientError& e) {
            EXPECT_EQ(e.number, ErrOverflow);
            EXPECT_EQ(e.source, "Client");
        }
    }
    EXPECT_THROW(ValInt16("32768"), ClientError);
    EXPECT_THROW(ValInt32("2147483648"), ClientError);
}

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

// Text is limited to 15 significant digits and never uses an exponent. 9007199254740993 is held as
// the double 9007199254740992, and cutting that to 15 digits gives 9007199254740990. Negative zero
// loses its sign.
TEST(Numbers, NumberText) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {{"12abc", "12"},
                 {"1.50", "1.5"},
                 {"x", "0"},
                 {"-7", "-7"},
                 {"123456.789", "123456.789"},
                 {"0.30000000000000004", "0.3"},
                 {"-0.1", "-0.1"},
                 {"1e20", "100000000000000000000"},
                 {"1.5e-5", "0.000015"},
                 {"9007199254740993", "9007199254740990"},
                 {"2147483648", "2147483648"},
                 {"0.123456789012345678", "0.123456789012346"},
                 {"-0", "0"}};
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.text), c.want) << c.text;
    EXPECT_EQ(DecimalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(DecimalText(25.5 - 5), "20.5");
    EXPECT_THROW(NumberText("1e400"), ClientError);
}

} // namespace
} // namespace client
