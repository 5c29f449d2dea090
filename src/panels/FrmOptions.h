// The options window: music and effect volumes, the view-size preset, the low-effect switch, and
// buttons to the key configuration and to the friends list. Every change is written at once to
// Config/Account.ini [CONFIG] (Music, Sound, LowEffect, volsound, volmusic, Screen; decimal text).
// The window is loaded hidden at start-up and afterwards only shown and hidden; its controls hold
// the last values written, apart from the two volume bars, which every opening reads again.
//
// Volumes are 0..200 (the labels show percent, half the value); the preset is 1..3. A hand-edited
// value outside its range is brought into it when it is put into a bar; a Screen value that is no
// whole number 1..3 leaves the preset bar at 1 and writes nothing.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include <string>

namespace client {

class FrmOptions : public PlayerWindow {
public:
    FrmOptions();

    // The load: skin, preset bar and label from Screen.
    void Form_Load();

    void Label1_Click();    // close
    void Label5588_Click(); // key configuration
    void Label2_Click();    // friends list
    void volmusicCTRL_Change();
    void volsoundCTRL_Change();
    void ScrollScreen_Change();
    void chkLowEffect_Click();
    void chkmusic_Click();
    void chksound_Click();

    QLabel* picOptions = nullptr; // background picture: skin and drag handle
    QScrollBar* volmusicCTRL = nullptr;
    QLabel* lblmusic = nullptr;
    QScrollBar* volsoundCTRL = nullptr;
    QLabel* lblsound = nullptr;
    QScrollBar* ScrollScreen = nullptr;
    QLabel* lblScreen = nullptr;
    QCheckBox* chkLowEffect = nullptr;
    ClickLabel* Label5588 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label1 = nullptr;
    // Never shown: they mirror Music and Sound.
    QCheckBox* chkmusic = nullptr;
    QCheckBox* chksound = nullptr;

    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
};

// Loaded hidden on first use (its Form_Load runs then).
FrmOptions& OptionsWindow();
FrmOptions* LoadedOptionsWindow();
void UnloadOptionsWindow();

// The options key and the options icon: hides the window when it is visible, otherwise places it in
// the bottom right corner of the main game window, shows it and sets the volume bars from the file.
// True when it opened the window; the caller plays the opening or closing sound.
bool ToggleOptionsWindow();

// The texts of the volume labels: the music label shows half the value in the locale's decimal
// form ("50,5%" in French), the effect label half the value rounded half to even ("50%").
std::string MusicVolumeText(int value);
std::string SoundVolumeText(int value);

} // namespace client
