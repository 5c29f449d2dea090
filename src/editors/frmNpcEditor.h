// The NPC editor: the record of NpcTemplates its fill was given shown for change and sent back whole. The
// behaviour chosen in cmbBehavior decides which groups show: attackers get the projectile group,
// sellers a shop, quest givers five quests and five quest-block rows, scripted NPCs a script tile.
// Every bar keeps its value inside its range (a value from the record outside it is brought to the
// nearest end) and shows it in the label beside it. Besides saving, the local record changes
// while the window is open in two places only: the drop and money controls write through at once,
// and hiding the quest-block rows clears their five flags. The window exists from its first fill
// to CloseNpcEditor. Texts are Windows-1252.
#pragma once

#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

namespace client {

class frmNpcEditor : public QWidget {
public:
    frmNpcEditor();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    // General group.
    QLineEdit* txtName;
    QComboBox* cmbBehavior;
    QScrollBar* scrlSprite;
    QLabel* lblSprite;
    PictureBox* picSprite;
    QCheckBox* bigcheck;
    QScrollBar* scrlRange;
    QLabel* lblRange;
    QScrollBar* scrlSTR;
    QLabel* lblSTR;
    QScrollBar* scrlSPEED;
    QLabel* lblSPEED;
    QScrollBar* scrlDEF;
    QLabel* lblDEF;
    QScrollBar* scrlMAGI;
    QLabel* lblMAGI;
    QScrollBar* StartHP;
    QLabel* lblStartHP;
    QScrollBar* ExpGive;
    QLabel* lblExpGive;
    QCheckBox* invi;
    QCheckBox* vol;
    QCheckBox* cachehp;
    QCheckBox* cachename;
    QCheckBox* StopCorp;
    QCheckBox* StopVelsor;
    QScrollBar* logo1;
    QLabel* logocount;
    PictureBox* picGuild;

    // Script group: the script tile of a scripted NPC.
    QGroupBox* fraScript;
    QScrollBar* scrollscript;
    QLabel* numeroscript;

    // Projectile group, for the two attacking behaviours.
    QGroupBox* Frame2;
    QCheckBox* Checkboss;
    QScrollBar* scrlArrow;
    QLabel* lblArrow;
    QLineEdit* Textchance;

    // Dialogue group.
    QPlainTextEdit* txtAttackSay;
    QScrollBar* scrollface;
    QLabel* lblfaces;
    PictureBox* picfaces;
    // The record's face while the bar cannot show it, until the bar is moved.
    std::optional<int32_t> KeptFace;

    // "Divers": respawn time, time of day (hidden), drops and money, shop, quests.
    QLineEdit* txtSpawnSecs;
    QCheckBox* chkDay;
    QCheckBox* chkNight;
    std::array<QScrollBar*, 3> scrlNum;    // scrlNum, scrlNum2, scrlNum3: drop item
    std::array<QLabel*, 3> lblNum;         // the item number
    std::array<QLabel*, 3> lblItemName;    // the trimmed item name in its name colour
    std::array<QScrollBar*, 3> scrlValue;  // scrlValue, scrlValue2, scrlValue3: drop amount
    std::array<QLabel*, 3> lblValue;
    std::array<QLineEdit*, 3> txtChance;   // txtChance, txtChance2, txtChance3: one in n
    QLineEdit* Text1;                      // money dropped, minimum
    QLineEdit* Text2;                      // money dropped, maximum
    QGroupBox* fraShop;                    // "Espace Vente"
    QScrollBar* scrollvente;
    QLabel* numrovente;
    std::array<QLabel*, 5> lblQuestCaption; // "Quete 1 :" .. "Quete 5 :"
    std::array<QScrollBar*, 5> scrlquete;   // scrlquete1 .. scrlquete5
    std::array<QLabel*, 5> lblquete;        // the number
    std::array<QLabel*, 5> lblQuestName;    // the trimmed quest name, or "aucune"

    // Quest-block group: five rows, shown for quest givers only.
    QGroupBox* FrameCache;
    std::array<QCheckBox*, 5> bloquequete;     // bloquequete1 .. bloquequete5
    std::array<QLabel*, 5> lblBlockCaption;    // "Quete 1 :" .. "Quete 5 :" of the block rows
    std::array<QScrollBar*, 5> scrlbloquequete; // scrlbloquequete1 .. scrlbloquequete5
    std::array<QLabel*, 5> lblbloquequete;     // the number
    std::array<QLabel*, 5> lblBlockName;       // the trimmed quest name, or "aucune"

    ClickLabel* Label18; // "Sauvegarder"
    ClickLabel* Label31; // its check mark
    ClickLabel* Label29; // "Annuler"
    ClickLabel* Label30; // its cross

    // The behaviour choice, for a click in the list and for the fill.
    void cmbBehavior_Click();
    // A click on "Npc invincible": the life bar is disabled at 0, or enabled at the record's HP.
    void invi_Click();
    // Shows the five quest-block rows.
    void bloquequetetrue();
    // Hides the rows, clears their boxes and the five Flag fields of the local record.
    void bloquequetefalse();

    void DrawSprite();
    void DrawFace();
    void DrawLogo();
    void UpdateScriptLabel();

    void ShowQuestBars(bool shown);
    void RefreshQuestLabel(int i);
    // A quest-block row's labels, and its bar and labels enabled only while its box is ticked.
    void RefreshBlockRow(int i);
    void RefreshItemLabel(int i);
    void RefreshShopLabel();

protected:
    void closeEvent(QCloseEvent* event) override;
};

frmNpcEditor* LoadedNpcEditorWindow();

// Fills the window from record `number` of NpcTemplates and shows it centred on the screen; saving
// goes to that record.
void FillNpcEditor(int32_t number);
// Writes the window into its record, sends it (UploadNpc), clears EditingNpcs (the list answer sets
// it again) and closes the editor (CloseNpcEditor), which asks for the list. A record no longer in
// its table is refused with a box.
void SaveNpcEditor();
void UnloadNpcEditor();

} // namespace client
