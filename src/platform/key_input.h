// Keyboard input of the game in the key codes the key table and the game keys are written in: the
// virtual-key codes of platform/keys.h. Letters follow the keyboard layout (the key that types "A"
// is 65); the digit row is taken by its physical place, so that the row that types "&é\"'(-è_çà" on
// a French keyboard still gives 49..57 and 48, as it does where those codes come from. On X11 the
// physical place is the native key code (10..19 for the digit row); elsewhere the typed digit.
//
// HeldKeyFilter, installed once on the application, keeps the held-key table of platform/keys.h:
// a press sets its code, a release clears it, releases of the keyboard's auto-repeat are ignored,
// and every key counts as up once the application loses the focus (a release it never saw would
// otherwise leave the key held).
#pragma once

#include <QObject>

#include <cstdint>
#include <string_view>

class QKeyEvent;

namespace client {

// The virtual-key code of a Qt key; 0 for a key the game has no code for. `platform` is the Qt
// platform name ("xcb" reads the digit row by `nativeScanCode`).
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers, uint32_t nativeScanCode,
                     std::string_view platform);
// The same for an event, on the running platform.
int VirtualKeyOf(const QKeyEvent& event);
// The character code a key event types, as the game's key-press handlers see it: 13 Enter,
// 27 Escape, 8 Backspace, else the Windows-1252 byte of its text; 0 when it types nothing.
int KeyAsciiOf(const QKeyEvent& event);

// Notes a key event in the held-key table (what the filter does; for filters that consume events
// before it sees them).
void TrackHeldKey(const QKeyEvent& event);

class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the filter on the running application (once; later calls do nothing).
void InstallHeldKeyFilter();

} // namespace client
