// The quest editor: one record of QuestTemplates (the number its fill was given) with its type, the targets
// of that type, its time limit, its texts, its face and its rewards; saving sends the whole record back.
//
// Invariants: Init is false while the window is being filled and true once it is shown, and only
// a type chosen while Init is true clears the record's requirements. A bar always holds a value of
// its range (a value from the record outside it is brought to the nearest end). For "collect an
// item" and "kill a monster" quests the hidden step number picks one of the 15 steps of the local
// record, and moving the item or NPC bar (the amount bar) writes that step's StepA (StepB) at once.
// While QuestPickMode is true the window is hidden and the next press on the game view gives the
// dungeon's end point (xd, yd, carted). The window exists from its first fill to UnloadQuestEditor,
// which also ends the pick and clears EditingQuests.
#pragma once

#include "editors/editor_widgets.h"
#include "platform/surface_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <cstdint>

namespace client {

inline constexpr int kQuestTypeCount = 7; // 0 none .. 6 minimum level
inline constexpr int kDungeonQuestType = 5; // "Finir un donjon": its group holds the end point xd, yd, carted

class frmEditeurQuetes : public QWidget {
public:
    frmEditeurQuetes();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;
    ~frmEditeurQuetes() override;

    bool Init = false;

    QGroupBox* Frame1;
    QLineEdit* nom;
    QListWidget* tpe;
    QPlainTextEdit* description;
    QPlainTextEdit* newrep;
    QPlainTextEdit* reponse;
    QScrollBar* scroll; // face number
    QLabel* lblscroll;
    PictureBox* face;

    // One group per type 1..6 with its time bar and the bar's caption (index 0 unused).
    std::array<QGroupBox*, kQuestTypeCount> frtp{};
    std::array<QScrollBar*, kQuestTypeCount> tempr{};
    std::array<QLabel*, kQuestTypeCount> tp{};

    // Type 1: collect an item.
    QScrollBar* indo; // step number, hidden
    QScrollBar* numo;
    QLabel* lblnumo;
    QScrollBar* quant; // hidden
    // Type 2: bring an item to an NPC.
    QScrollBar* numod;
    QLabel* lblnumod;
    QScrollBar* numpnj;
    QLabel* lblnumpnj;
    QLineEdit* reppnj; // the NPC's reply, hidden
    // Type 3: talk to an NPC.
    QScrollBar* numepnj;
    QLabel* lblnumepnj;
    // Type 4: kill a monster.
    QScrollBar* indpnj; // step number, hidden
    QScrollBar* numopnj;
    QLabel* lblnumopnj;
    QScrollBar* nbt;
    QLabel* lblnbt;
    // Type 5: finish a dungeon.
    QLineEdit* xd;
    QLineEdit* yd;
    QLineEdit* carted;
    QPushButton* defxy;
    // Type 6: minimum level.
    QScrollBar* nbxp;
    QLabel* lblnbxp;

    // Rewards.
    QLineEdit* rexp;
    std::array<QScrollBar*, 3> ro{};
    std::array<QLabel*, 3> lblro{};
    std::array<QScrollBar*, 3> rq{};
    std::array<QLabel*, 3> lblrq{};
    QLineEdit* cases;
    QLabel* lblcases;

    EditorButtonPair save;   // Label2 "Sauvegarder", Label31
    EditorButtonPair cancel; // Label29 "Annuler", Label30

    void tpe_Click();
    void defxy_Click();
    // Every caption from the bars as they stand; the item and NPC captions of the type groups show
    // the number only.
    void RefreshCaptions();
    // The item and NPC bar maxima from MaxItems and MaxNpcs.
    void SetBarMaxima();
    // The chosen type's group alone in view (none for type 0 or no type).
    void ShowTypeGroup(int type);
    void DrawFace();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadStep(QScrollBar* step, QScrollBar* first, QScrollBar* second);
    void WriteStep(QScrollBar* step, bool first, int value);
};

frmEditeurQuetes* LoadedQuestEditorWindow();

// Fills the window from record `number` (reset first when its name is blank) and shows it centred
// on the main game window.
void FillQuestEditor(int32_t number);
// Checks the dungeon coordinates, stores the window into the record, uploads it (UploadQuest),
// clears EditingQuests (the list answer sets it again), asks for the list again
// (RequestQuestEditor) and unloads the window.
void SaveQuestEditor();
// A press on the game view while the map editor is open and the quests are being edited: the
// quest editor gets the tile and the local player's map and comes back in view (with no editor
// open, an empty one is made for them; it edits no record). The assembly installs it as the map
// editor's QuestPointPick.
void PickQuestPoint(int32_t column, int32_t row);
// Ends a pending pick, clears EditingQuests and destroys the window. Sends nothing.
void UnloadQuestEditor();

// The time bar's caption ("... : Infini" for 0 or less).
std::string QuestTimeCaption(int seconds);

} // namespace client
