// A password box shows "*" for each character and gives nothing of its text to the clipboard.
#include "platform/password_box.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(PasswordBox, ShowsStarsAndKeepsTheTextFromTheClipboard) {
    QLineEdit box;
    box.setStyleSheet("QLineEdit { color: white; background: black; }");
    MaskAsPassword(&box);
    box.setText("secret");
    EXPECT_EQ(box.displayText(), "******");
    EXPECT_EQ(box.text(), "secret");
    EXPECT_TRUE(box.styleSheet().contains("color: white")); // the box's own look is kept

    QApplication::clipboard()->setText("before");
    box.selectAll();
    box.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

} // namespace
} // namespace client
