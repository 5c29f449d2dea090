// The quest log: the names of the player's unfinished quests (filled by the server's answer to
// "listequete"), the face, name and text of one quest, the progress counters of the current quest
// and the abandon button. The log only shows what the player record and the quest templates hold;
// the server runs the quests. Made hidden on first use, then hidden and shown.
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

#include <cstdint>
#include <string_view>

namespace client {

class FrmQuetes : public PlayerWindow {
public:
    FrmQuetes();

    QListWidget* List1;      // quest names, 40 characters as stored
    PictureBox* picfaces;    // face of the shown quest
    QLabel* lblquete;        // name of the shown quest
    QTextEdit* quetetxt;     // text of the shown quest, plain and read-only
    ActionLabel* lblencours; // back to the current quest, shown while another one is displayed
    QLabel* av2;             // kills counted so far
    QLabel* av;              // "/" and the kills required
    ActionLabel* artquete;   // abandon the current quest
    ActionLabel* Label1;     // close

    void List1_Click(int row);
    void lblencours_Click();
    void artquete_Click();
    void Label1_Click();

    // Face 0 and "Aucune Quête en cours." as name and text.
    void ShowNoQuest();
};

FrmQuetes& QuestLogWindow();
FrmQuetes* LoadedQuestLogWindow();
void UnloadQuestLogWindow();

// Shows quest `questNum` in the log: its face, its name as stored and its description with the
// last "$" replaced by the player's name. A number without a template shows nothing.
void ShowQuestEntry(int32_t questNum);
// ShowQuestEntry for the current quest.
void ShowActiveQuest();

// Hides a visible log (false), or shows it over the main game window filled with the current quest
// (true). The caller asks the server for the list and plays the sound.
bool ToggleQuestLog();
// Opening the log from the quest counter or the quest key: the toggle, then "listequete" when it
// opened, and the opening or closing sound.
void OpenQuestLog();
void HideQuestLog();
// The counters: hide both, or set the caption of "av" or "av2".
void HideQuestCounters();
void SetQuestCounterText(std::string_view label, std::string_view text);

} // namespace client
