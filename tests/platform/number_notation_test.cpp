// The program reads and writes numbers with a point whatever the desktop's language. The check
// needs a language whose decimal separator is a comma (scripts/deps installs fr_FR.UTF-8); where
// none is installed it is skipped (LOCPATH may point at one made with localedef).
#include "core/numbers.h"
#include "panels/auction_rules.h"
#include "platform/number_notation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace client {
namespace {

TEST(NumberNotation, NumbersKeepTheirPointUnderACommaLanguage) {
    bool comma = false;
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    if (!comma) GTEST_SKIP() << "no language with a decimal comma is installed";
    // The language does write a comma: without the fixed notation the tax would read "18,51".
    char written[16];
    std::snprintf(written, sizeof written, "%.2f", 18.51);
    EXPECT_EQ(std::string(written), "18,51");
    UseFixedNumberNotation();
    EXPECT_EQ(Val("12.5"), 12.5);
    EXPECT_EQ(Val("-0.75x"), -0.75);
    EXPECT_EQ(NumberText("2.5"), "2.5");
    // The auction house's sale tax, as its label shows it.
    EXPECT_EQ(SaleTaxText("1234"), "18.51");
    EXPECT_EQ(SaleTaxText("1000.5"), "15.0075");
}

} // namespace
} // namespace client
