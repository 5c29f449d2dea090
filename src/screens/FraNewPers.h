// The character creation: 22 portraits on the background; a click shows that character's big
// picture, frames the portrait and shows the name panel with the create button. Four portraits are
// locked. The chosen portrait is the visible big picture; Config/Account.ini [INFO] temp keeps the
// value of the last portrait clicked. Shown modally over the character choice; loading it hides the
// login screen. The create button hands the name to SendCharacterCreation, which unloads this window
// and the character choice.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include <array>

namespace client {

inline constexpr int kPortraitCount = 22;

// Per portrait: the character number sent and the value written to [INFO] temp.
struct PortraitEntry {
    int clickLeft, clickTop, clickWidth, clickHeight; // twips
    int frameLeft, frameTop;                          // twips
    int number;
    int temp;
};
extern const std::array<PortraitEntry, kPortraitCount> kPortraits;

class FraNewPers : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraNewPers(QWidget* owner);

    void perso_Click(int index);
    // The locked portraits (Label1, Label3..Label6).
    void Locked_Click();
    // Create.
    void Label8_Click();
    // Close: back to the character choice.
    void Label7_Click();

    // The portrait whose big picture is shown, -1 when none.
    int VisiblePortrait() const;

    QLabel* intro = nullptr;
    std::array<QLabel*, kPortraitCount> picPerso{};
    std::array<ClickLabel*, kPortraitCount> perso{};
    std::array<QFrame*, kPortraitCount> Shape{}; // Shape[i] is the frame numbered i + 1
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* Label6 = nullptr;
    QLabel* creer = nullptr;
    QLineEdit* txtname = nullptr;
    ClickLabel* Label8 = nullptr;
    ClickLabel* Label7 = nullptr;
    QComboBox* cmbClass = nullptr; // filled by the character choice, never shown
};

// Empties the name box, fills cmbClass with the trimmed class names 0..MaxClassIndex, selects the
// first and shows the window modally; returns when it is closed.
void OpenCharacterCreation();

} // namespace client
