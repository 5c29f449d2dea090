/*
 * Turns a control's change into an immediate effect: its handler stores the value in the [CONFIG]
 * section and, where needed, refreshes a label, restarts the music or resizes the view. The
 * constructor connects the handlers last, Form_Load then puts the stored preset into its bar, and
 * ToggleOptionsWindow puts the stored volumes into theirs. Handlers also run for values set by
 * code, so code that sets a control has to decide whether that reaction is wanted.
 */
#include "panels/FrmOptions.h"

#include "panels/enter_world.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "panels/sound_options.h"
#include "core/world_map.h"
#include "net/framing.h"
#include "platform/ini.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "panels/gestiontouchesS.h"
#include "panels/panel_links.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace client {
namespace {

WindowSlot<FrmOptions> g_window;

constexpr int kVolumeMax = 200;

QRect TwipsBox(int x, int y, int w, int h) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(w), TwipsToPixels(h));
}

QScrollBar* Bar(QWidget* parent, const char* name, QRect place, int min, int max, int small, int large) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setRange(min, max);
    bar->setSingleStep(small);
    bar->setPageStep(large);
    // A thumb drag changes the value once, on release: each change restarts the music or resizes
    // the view, which must not happen for every value the thumb passes over.
    bar->setTracking(false);
    return bar;
}

QLabel* ColouredLabel(QWidget* parent, const char* name, QRect place, const char* colour) {
    QLabel* label = MakeLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}

ClickLabel* HotSpot(QWidget* parent, const char* name, QRect place) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A volume of [CONFIG] as a bar value: its decimal reading, rounded, within 0..200.
int ReadVolume(const char* key) {
    // Clamping comes before rounding, so an oversized number never reaches the integer conversion:
    // 250 gives 200, -5 gives 0 and 50.4 gives 50.
    double value = Val(GetIniValue("CONFIG", key, kAccountIni));
    return RoundToInt32(std::clamp(value, 0.0, static_cast<double>(kVolumeMax)));
}

void WriteConfig(const char* key, long long value) {
    PutIniValue("CONFIG", key, IntText(value), kAccountIni);
}

// The music of the map the local player stands on (playback itself honours Music).
void StartCurrentMapMusic() {
    // Without an entry for the local player there is no map to ask for, and a map absent from
    // WorldMaps has no music to name; both cases start nothing.
    if (!Characters.Contains(LocalSlot)) return;
    int32_t map = PlayerMapOf(LocalSlot);
    if (WorldMaps.Contains(map)) StartMusicPlayback(TrimSpaces(WorldMaps[map].Music));
}

} // namespace

std::string MusicVolumeText(int value) {
    return FromQString(QLocale().toString(value / 2.0)) + "%";
}

std::string SoundVolumeText(int value) {
    // 101 is 50.5 and reads 50%, 103 is 51.5 and reads 52%, so this label can differ from the
    // music label at the same bar value.
    return IntText(std::lrint(value / 2.0)) + "%"; // the default rounding: half to even
}

FrmOptions::FrmOptions() : PlayerWindow("FrmOptions") {
    SetGeometryTwips(0, 0, 2250, 2850);
    picOptions = new QLabel(this);
    picOptions->setObjectName("picOptions");
    picOptions->setGeometry(rect());

    volmusicCTRL = Bar(picOptions, "volmusicCTRL", TwipsBox(300, 600, 1650, 195), 0, kVolumeMax, 2, 10);
    lblmusic = ColouredLabel(picOptions, "lblmusic", TwipsBox(300, 810, 1650, 210), "#00FF00");
    volsoundCTRL = Bar(picOptions, "volsoundCTRL", TwipsBox(300, 1200, 1650, 195), 0, kVolumeMax, 2, 10);
    lblsound = ColouredLabel(picOptions, "lblsound", TwipsBox(300, 1410, 1650, 210), "#00FF00");
    ScrollScreen = Bar(picOptions, "ScrollScreen", TwipsBox(300, 1800, 1200, 195), 1, 3, 1, 1);
    lblScreen = ColouredLabel(picOptions, "lblScreen", TwipsBox(1590, 1800, 360, 210), "#FF0000");
    SetLabelText(lblmusic, MusicVolumeText(0));
    SetLabelText(lblsound, SoundVolumeText(0));
    SetLabelText(lblScreen, "1");
    chkLowEffect = new QCheckBox(picOptions);
    chkLowEffect->setObjectName("chkLowEffect");
    chkLowEffect->setGeometry(TwipsBox(300, 2100, 1650, 240));
    // Ticked before the connections below are made, so this default is not written to LowEffect.
    chkLowEffect->setChecked(true);
    Label5588 = HotSpot(picOptions, "Label5588", TwipsBox(300, 2430, 780, 300));
    Label2 = HotSpot(picOptions, "Label2", TwipsBox(1170, 2430, 780, 300));
    Label1 = HotSpot(picOptions, "Label1", TwipsBox(1950, 0, 300, 300));

    chkmusic = new QCheckBox(ToQString("Musique"), picOptions);
    chkmusic->setObjectName("chkmusic");
    chkmusic->hide();
    chksound = new QCheckBox(ToQString("Effets sonores"), picOptions);
    chksound->setObjectName("chksound");
    chksound->hide();

    EnableDrag(picOptions);

    // A bar's change runs for the player's moves and for values set by code, as the opening does.
    QObject::connect(volmusicCTRL, &QScrollBar::valueChanged, this, [this] { volmusicCTRL_Change(); });
    QObject::connect(volsoundCTRL, &QScrollBar::valueChanged, this, [this] { volsoundCTRL_Change(); });
    QObject::connect(ScrollScreen, &QScrollBar::valueChanged, this, [this] { ScrollScreen_Change(); });
    QObject::connect(chkLowEffect, &QCheckBox::toggled, this, [this] { chkLowEffect_Click(); });
    QObject::connect(chkmusic, &QCheckBox::toggled, this, [this] { chkmusic_Click(); });
    QObject::connect(chksound, &QCheckBox::toggled, this, [this] { chksound_Click(); });
    QObject::connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    QObject::connect(Label5588, &ClickLabel::clicked, this, [this] { Label5588_Click(); });
    QObject::connect(Label2, &ClickLabel::clicked, this, [this] { Label2_Click(); });
}

void FrmOptions::Form_Load() {
    picOptions->setPixmap(LoadSkin("Themes/D/32.yrk"));
    // The preset as the file holds it; the bar is only set, the view is not resized at load.
    std::string text = GetIniValue("CONFIG", "Screen", kAccountIni);
    int preset = 1;
    // Text that is not numeric keeps preset 1. A number is rounded before the range check, halves
    // to even: 2.5 becomes 2, while 3.5 becomes 4 and falls back to 1.
    if (IsNumericText(text)) {
        double value = std::nearbyint(Val(text));
        if (value >= 1 && value <= 3) preset = static_cast<int>(value);
    }
    {
        // Without the blocker, moving the bar to 2 or 3 would run ScrollScreen_Change, which
        // writes Screen, hides several panels and resizes the view. As that handler stays quiet,
        // the label has to be set by hand after the block.
        QSignalBlocker quiet(ScrollScreen);
        ScrollScreen->setValue(preset);
    }
    SetLabelText(lblScreen, IntText(preset));
    TwipsPerPixelX = kTwipsPerPixel;
    TwipsPerPixelY = kTwipsPerPixel;
}

void FrmOptions::Label1_Click() {
    Close();
    LoadSoundOptions();
}

void FrmOptions::Label5588_Click() {
    PlaySfx("MENU_Valider.wav");
    hide();
    if (CharacterState* me = LocalCharacter()) me->ChatActive = 0;
    OpenKeyConfiguration();
}

void FrmOptions::Label2_Click() {
    SendMessage("afficheami");
}

void FrmOptions::volmusicCTRL_Change() {
    int value = volmusicCTRL->value();
    // The music is stopped first and MusicVolume is stored before the restart, so the new playback
    // begins with the new volume in place. With Music other than 1 it stays stopped.
    StopMusicPlayback();
    MusicVolume = value;
    WriteConfig("volmusic", value);
    if (Val(GetIniValue("CONFIG", "Music", kAccountIni)) == 1) StartCurrentMapMusic();
    SetLabelText(lblmusic, MusicVolumeText(value));
}

void FrmOptions::volsoundCTRL_Change() {
    int value = volsoundCTRL->value();
    SfxVolume = value;
    WriteConfig("volsound", value);
    SetLabelText(lblsound, SoundVolumeText(value));
}

void FrmOptions::ScrollScreen_Change() {
    int value = ScrollScreen->value();
    if (frmQuorin* main = LoadedMainGameWindow(); main && main->isVisible()) PlaySfx("MENU_Fermer.wav");
    SetLabelText(lblScreen, IntText(value));
    WriteConfig("Screen", value);
    if (WindowNamedVisible("chat")) {
        HideWindowNamed("chat");
        HideMainWindowControl("Shape1");
    }
    for (const char* name : {"listjoueur", "FraInfo", "FrmInv", "FrmQuetes", "Amy"})
        HideWindowNamed(name);
    HideMainWindowControl("Shape1");
    HideWindowNamed("gestiontouchesS");
    HideWindowNamed("FrmtxtQ");
    // Takes no argument, so it runs last: by now both the bar and the Screen entry hold the new
    // preset, and the panels named above have been told to hide.
    ApplyScreenSize();
}

void FrmOptions::chkLowEffect_Click() {
    WriteConfig("LowEffect", chkLowEffect->isChecked() ? 1 : 0);
}

void FrmOptions::chkmusic_Click() {
    StopMusicPlayback();
    // Written before the restart because the start below is asked for in both states: with the box
    // unticked, it is playback's own check of Music that keeps it silent.
    WriteConfig("Music", chkmusic->isChecked() ? 1 : 0);
    if (LocalSlot > 0) StartCurrentMapMusic();
}

void FrmOptions::chksound_Click() {
    WriteConfig("Sound", chksound->isChecked() ? 1 : 0);
}

FrmOptions& OptionsWindow() {
    return g_window.Get([](FrmOptions& w) { w.Form_Load(); });
}
FrmOptions* LoadedOptionsWindow() {
    return g_window.Loaded();
}
void UnloadOptionsWindow() {
    g_window.Unload();
}

bool ToggleOptionsWindow() {
    FrmOptions& options = OptionsWindow();
    if (options.isVisible()) {
        options.hide();
        return false;
    }
    frmQuorin& main = MainGameWindow();
    // The right edge ends 100 twips inside the main window's, the bottom edge 150 twips: with the
    // main window at left 0 and 12000 wide, an options window 2250 wide goes to 12000 - 2350 =
    // 9650 and ends at 11900.
    options.MoveTwips(main.LeftTwips() + main.WidthTwips() - (options.WidthTwips() + 100),
                      main.TopTwips() + main.HeightTwips() - (options.HeightTwips() + 150));
    options.ShowOwned(&main);
    // A bar reports only a real change. If the file's value differs from the bar, the change
    // handler applies it, writes it back (a stored 250 becomes 200) and, for music, restarts
    // playback; if they agree, no handler runs and the label is already right.
    options.volsoundCTRL->setValue(ReadVolume("volsound"));
    options.volmusicCTRL->setValue(ReadVolume("volmusic"));
    SetWindowTransparency(&options, options.Alpha());
    return true;
}

} // namespace client
