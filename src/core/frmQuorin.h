// The main game window. Loaded hidden at start-up and shown when the game is entered; closing it
// ends the client, except while a map transfer is awaited. Only what start-up and shutdown need is
// here so far: its load, its close, the close label and the screen's twips per pixel.
#pragma once

#include "platform/player_window.h"

#include <QLabel>

namespace client {

class frmQuorin : public PlayerWindow {
public:
    frmQuorin();

    // The window's load event: twips per pixel, the HUD bars' colour, the sheet and the player list
    // loaded hidden.
    void Form_Load();
    // The close request; true when it was refused (a map is awaited). Otherwise the client ends.
    bool Form_Unload();
    // The close label: the closing sound, then the end of the client.
    void menu_quit_Click();

    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
    QLabel* menu_quit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window, loaded hidden on first use (its Form_Load runs then).
frmQuorin& MainGameWindow();
// nullptr while it is not loaded.
frmQuorin* LoadedMainGameWindow();
void UnloadMainGameWindow();

} // namespace client
