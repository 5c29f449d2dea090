// The NPC text window: a speaker's face and a read-only text box, placed at the bottom centre of
// the main game window, used for signs, refusals and quest speech. The skin is its background
// picture txtQ, which also drags the window. Made hidden on first use, then hidden and shown; the
// typewriter that fills TxtQ2 character by character is in npc_text.h.
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>
#include <QTextEdit>

#include <string_view>

namespace client {

class FrmtxtQ : public PlayerWindow {
public:
    FrmtxtQ();

    QLabel* txtQ;            // background picture (skin), drag surface
    PictureBox* picfaces;    // the speaker's face
    QTextEdit* TxtQ2;        // the text, plain and read-only
    ActionLabel* Label18522; // close

    void Label18522_Click();
    // What the text box shows (Windows-1252).
    void SetText(std::string_view text);
    std::string Text() const;
};

FrmtxtQ& NpcTextWindow();
FrmtxtQ* LoadedNpcTextWindow();
void UnloadNpcTextWindow();

// Places the window 1000 twips above the main game window's bottom edge, centred on it, and shows
// it owned by that window, layered with alpha 255.
void PlaceTextWindow();
// Copies face picture `face` into picfaces; a face without a surface clears the box.
void ShowNpcTextFace(int face);
bool NpcTextWindowVisible();
void HideNpcTextWindow();

} // namespace client
