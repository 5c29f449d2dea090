// The key configuration: the key of each of the twelve configurable game actions, chosen from the
// 39 entries of the key table KeyBindings, saved to Config/Touches.ini [TOUCHES] as the entry's
// index in decimal text. A choice that gives one key to two actions is refused and nothing is
// written. The lists are filled again from the file at every opening, so unsaved choices are lost.
//
// A stored value that is missing, not a number or outside 0..38 reads as entry 0 ("A"), as the
// game keys read it.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QComboBox>
#include <QLabel>

#include <array>
#include <string_view>

namespace client {

inline constexpr const char* kKeysIni = "Config/Touches.ini";

// One configurable action: its key in [TOUCHES], its list's name and its default table index.
struct KeySetting {
    std::string_view iniKey;
    std::string_view listName;
    int defaultIndex;
    int column; // 0 left, 1 right
    int row;    // 1..6
};

// In the order the settings are written.
inline constexpr std::array<KeySetting, 12> kKeySettings = {{
    {"item", "cbth", 8, 0, 5},
    {"stat", "cbtb", 18, 1, 4},
    {"option", "cbtd", 14, 1, 2},
    {"attaque", "cbta", 36, 0, 1},
    {"courir", "cbtc", 38, 0, 2},
    {"CastSpeel", "cbtra", 19, 1, 6},
    {"pomru", "pomru", 22, 0, 3},
    {"fintransfo", "fintransfo", 7, 1, 3},
    {"guilde", "guilde", 6, 1, 1},
    {"joueur", "joueur", 16, 0, 4},
    {"potionvie", "Combo1", 0, 0, 6},
    {"potionmana", "Combo2", 25, 1, 5},
}};

// The key-table index a setting holds in Config/Touches.ini (0 for anything unusable).
int KeySettingIndex(std::string_view iniKey);

class gestiontouchesS : public PlayerWindow {
public:
    gestiontouchesS();

    // The load: skin, layered, twips per pixel.
    void Form_Load();
    // Fills the twelve lists from the key table and selects each setting of the file.
    void FillLists();

    void Label1_Click(); // save
    void Label2_Click(); // defaults
    void Label4_Click(); // close

    QLabel* gestiontouches = nullptr; // background picture: skin and drag handle
    // In the order of kKeySettings.
    std::array<QComboBox*, 12> lists{};
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label4 = nullptr;

    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
};

// The text of the refusal.
inline constexpr std::string_view kDuplicateKeysText = "Touches param\xE9tr\xE9"
                                                       "es en double !";

// Loaded hidden on first use.
gestiontouchesS& KeyConfigurationWindow();
gestiontouchesS* LoadedKeyConfigurationWindow();
void UnloadKeyConfigurationWindow();

// The keys button of the options window: fills the lists, places the window against the top right
// of the main game window and shows it.
void OpenKeyConfiguration();

} // namespace client
