/*
 * Checks the translation of Qt keys into the client's key codes and the table of keys currently
 * held. VirtualKeyFromQt depends on its arguments, so a table of cases covers it. The held table
 * is shared state fed by an installed event filter, so it is tested with events sent through
 * QApplication.
 */
#include "platform/key_input.h"

#include "platform/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace client {
namespace {

// On xcb the scan code decides the digit when the typed character is not one: codes 10 to 18 give
// 1 to 9 and 19 gives 0, so Ccedilla at 18 becomes '9'. Under another platform name the scan code
// is not used that way, so Ampersand at 10 on offscreen gives 0, the answer for a key without a
// code.
TEST(KeyInput, QtKeysBecomeTheKeyTableCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        uint32_t scanCode;
        const char* platform;
        int vk;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 38, "xcb", 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 52, "xcb", 'Z'},
        {Qt::Key_Q, Qt::NoModifier, 38, "xcb", 'Q'}, // letters follow the layout (AZERTY's A key types Q)
        // The French digit row, unshifted, by its X11 key codes 10..19.
        {Qt::Key_Ampersand, Qt::NoModifier, 10, "xcb", '1'},
        {Qt::Key_Eacute, Qt::NoModifier, 11, "xcb", '2'},
        {Qt::Key_QuoteDbl, Qt::NoModifier, 12, "xcb", '3'},
        {Qt::Key_Apostrophe, Qt::NoModifier, 13, "xcb", '4'},
        {Qt::Key_ParenLeft, Qt::NoModifier, 14, "xcb", '5'},
        {Qt::Key_Minus, Qt::NoModifier, 15, "xcb", '6'},
        {Qt::Key_Egrave, Qt::NoModifier, 16, "xcb", '7'},
        {Qt::Key_Underscore, Qt::NoModifier, 17, "xcb", '8'},
        {Qt::Key_Ccedilla, Qt::NoModifier, 18, "xcb", '9'},
        {Qt::Key_Agrave, Qt::NoModifier, 19, "xcb", '0'},
        {Qt::Key_1, Qt::ShiftModifier, 10, "xcb", '1'}, // shifted on AZERTY, plain on QWERTY
        {Qt::Key_7, Qt::NoModifier, 0, "offscreen", '7'},
        {Qt::Key_Ampersand, Qt::NoModifier, 10, "offscreen", 0}, // no physical place known
        {Qt::Key_3, Qt::KeypadModifier, 89, "xcb", VkNumpad0 + 3},
        {Qt::Key_F1, Qt::NoModifier, 67, "xcb", VkF1},
        {Qt::Key_F12, Qt::NoModifier, 96, "xcb", VkF12},
        {Qt::Key_Control, Qt::ControlModifier, 37, "xcb", VkControl},
        {Qt::Key_Shift, Qt::ShiftModifier, 50, "xcb", VkShift},
        {Qt::Key_Insert, Qt::NoModifier, 118, "xcb", VkInsert},
        {Qt::Key_Left, Qt::NoModifier, 113, "xcb", VkLeft},
        {Qt::Key_Up, Qt::NoModifier, 111, "xcb", VkUp},
        {Qt::Key_Right, Qt::NoModifier, 114, "xcb", VkRight},
        {Qt::Key_Down, Qt::NoModifier, 116, "xcb", VkDown},
        {Qt::Key_Return, Qt::NoModifier, 36, "xcb", VkReturn},
        {Qt::Key_Enter, Qt::KeypadModifier, 104, "xcb", VkReturn},
        {Qt::Key_Escape, Qt::NoModifier, 9, "xcb", VkEscape},
        {Qt::Key_Space, Qt::NoModifier, 65, "xcb", VkSpace},
        {Qt::Key_End, Qt::NoModifier, 115, "xcb", VkEnd},
        {Qt::Key_Dead_Circumflex, Qt::NoModifier, 34, "xcb", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers, c.scanCode, c.platform), c.vk)
            << std::hex << c.qtKey << " scan " << std::dec << c.scanCode << " on " << c.platform;
}

TEST(KeyInput, HeldTableIgnoresAutoRepeatReleasesAndEmptiesOnDeactivation) {
    // The table outlives a test, so keys left by an earlier one are cleared first.
    ReleaseAllKeys();
    InstallHeldKeyFilter();
    QWidget w;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // The last argument marks the release as auto-repeat. X11 can report a key kept down as a run
    // of release and press pairs, so counting such a release would show the key as up while the
    // finger is still on it.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    EXPECT_TRUE(KeyHeld(VkUp));
    QApplication::sendEvent(&w, &repeatRelease);
    EXPECT_TRUE(KeyHeld(VkUp));
    QApplication::sendEvent(&w, &release);
    EXPECT_FALSE(KeyHeld(VkUp));

    QApplication::sendEvent(&w, &press);
    // Once the application loses the focus, the real release may go elsewhere and never arrive, so
    // the held key must be dropped here.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(KeyHeld(VkUp));
}

} // namespace
} // namespace client
