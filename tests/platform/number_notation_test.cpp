// The program reads and writes numbers with a point whatever the desktop's language. The check
// needs a language whose decimal separator is a comma; where none is installed it is skipped
// (LOCPATH may point at one made with localedef).
#include "platform/numbers.h"
#include "platform/number_notation.h"

#include <gtest/gtest.h>

#include <clocale>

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
    UseFixedNumberNotation();
    EXPECT_EQ(Val("12.5"), 12.5);
    EXPECT_EQ(Val("-0.75x"), -0.75);
    EXPECT_EQ(NumberText("2.5"), "2.5");
}

} // namespace
} // namespace client
