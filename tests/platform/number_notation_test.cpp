// The program reads and writes numbers with a point whatever the desktop's language. The check
// needs a language whose decimal separator is a comma: scripts/deps generates fr_FR.UTF-8 (LOCPATH
// may point at another one made with localedef).
#include "platform/numbers.h"
#include "panels/auction_rules.h"
#include "platform/number_notation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace client {
namespace {

std::string Printed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

TEST(NumberNotation, NumbersKeepTheirPointUnderACommaLanguage) {
    bool comma = false;
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    ASSERT_TRUE(comma) << "no language with a decimal comma is installed: run scripts/deps";
    // The language does write a comma, so what follows is a real check.
    ASSERT_EQ(Printed(1.5), "1,50");
    UseFixedNumberNotation();
    EXPECT_EQ(Printed(1.5), "1.50");
    EXPECT_EQ(Val("12.5"), 12.5);
    EXPECT_EQ(Val("-0.75x"), -0.75);
    EXPECT_EQ(NumberText("2.5"), "2.5");
    EXPECT_EQ(SaleTaxText("1234"), "18.51"); // the auction house's sale tax, as the player reads it
}

} // namespace
} // namespace client
