/*
 * Translates Qt key events into virtual-key and character codes and keeps the held-key table in
 * step with them. HeldKeyFilter hands presses and releases to TrackHeldKey, which maps the event
 * through VirtualKeyOf and VirtualKeyFromQt and records the result with SetKeyHeld; a code of 0 is
 * not recorded. The filter only observes: it passes events on to QObject's own filter.
 */
#include "platform/key_input.h"

#include "platform/keys.h"
#include "platform/text_encoding.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace client {
namespace {

// X11 key codes of the digit row, "1" .. "9" then "0".
constexpr uint32_t kX11DigitRowFirst = 10;
constexpr uint32_t kX11DigitRowLast = 19;

// The caller must have checked the range. Code 10 gives index 0 and '1' (49), code 18 gives '9'
// (57), and code 19, index 9, wraps to '0' (48).
int DigitRowCode(uint32_t nativeScanCode) {
    const uint32_t i = nativeScanCode - kX11DigitRowFirst;
    return i == 9 ? '0' : static_cast<int>('1' + i);
}

} // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode,
                     std::string_view platform) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Tested before the plain digits, which would otherwise claim the key: keypad 5 becomes 96 + 5
    // = 101, not 53.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VkNumpad0 + (qtKey - Qt::Key_0);
    // Comes before the letter and digit tests so that the place of the key decides, whatever
    // character the layout puts there.
    if (platform == "xcb" && !keypad && nativeScanCode >= kX11DigitRowFirst && nativeScanCode <= kX11DigitRowLast)
        return DigitRowCode(nativeScanCode);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VkF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Control: return VkControl;
    case Qt::Key_Insert: return VkInsert;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_End: return VkEnd;
    case Qt::Key_Home: return VkHome;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Backspace: return VkBack;
    case Qt::Key_Tab: return VkTab;
    default: return 0;
    }
}

int VirtualKeyOf(const QKeyEvent& event) {
    const QString platform = QGuiApplication::platformName();
    return VirtualKeyFromQt(event.key(), event.modifiers(), event.nativeScanCode(),
                            platform == QLatin1String("xcb") ? "xcb" : "");
}

int KeyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const std::string bytes = FromQString(text.left(1));
    // The cast keeps bytes from 0x80 up positive: 0xE9 gives 233, where a signed char would give
    // -23.
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

void TrackHeldKey(const QKeyEvent& event) {
    const int vk = VirtualKeyOf(event);
    if (vk == 0) return;
    // A repeated press just sets the flag again, but a repeat's release would make a held key look
    // up for a moment.
    if (event.type() == QEvent::KeyPress) SetKeyHeld(vk, true);
    else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) SetKeyHeld(vk, false);
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    // One key event may pass here several times on its way from window to widget to parents;
    // storing the same state again changes nothing.
    case QEvent::KeyRelease: TrackHeldKey(*static_cast<QKeyEvent*>(event)); break;
    case QEvent::ApplicationDeactivate: ReleaseAllKeys(); break;
    case QEvent::ApplicationStateChange:
        // This event also arrives when the application becomes active, so the state has to be
        // checked.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) ReleaseAllKeys();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void InstallHeldKeyFilter() {
    // The application owns the filter and deletes it at its end. QPointer then turns null, so a
    // later application object can get a filter of its own.
    static QPointer<HeldKeyFilter> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed) return;
    installed = new HeldKeyFilter(app);
    app->installEventFilter(installed);
}

} // namespace client
