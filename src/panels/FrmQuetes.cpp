/*
 * Shows one quest at a time and lets the player leave the current one. Which quest is current
 * comes from the local player's record through CurrentQuest, and its face, name and text come from
 * the quest templates through ShowQuestEntry. A click in the list is matched back to a template by
 * name, since the rows carry no number. Abandoning changes the local record first and then tells
 * the server. The counter labels are written from outside and keep their text while the window is
 * hidden.
 */
#include "panels/FrmQuetes.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/frmInfoBulle.h"
#include "platform/clock.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<FrmQuetes> g_window;

constexpr const char* kNoQuest = "Aucune Qu\xEAte en cours.";

// The cast keeps the low 32 bits of the millisecond count, so the value turns negative after about
// 24.9 days of uptime.
int32_t Now() {
    return static_cast<int32_t>(GetTickCount());
}

// A local slot without a record counts as having no quest, so callers need only compare with 0.
int32_t CurrentQuest() {
    return Characters.Contains(LocalSlot) ? Characters[LocalSlot].QuestNum : 0;
}

// A face without a loaded surface clears the box, so the picture of the quest shown before does
// not linger.
void ShowFace(PictureBox* box, int face) {
    if (FaceSurfaces.Contains(face))
        CopySurfaceToPicture(&FaceSurfaces[face], box, 0, 0);
    else
        box->ClearPicture();
}

QLabel* Caption(QWidget* parent, const char* name, std::string_view text, QRect pixels) {
    QLabel* label = MakeLabel(parent, text);
    label->setObjectName(name);
    label->setGeometry(pixels);
    return label;
}

ActionLabel* Action(QWidget* parent, const char* name, std::string_view text, QRect pixels) {
    auto* label = new ActionLabel(parent, text);
    label->setObjectName(name);
    label->setGeometry(pixels);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The description with its last "$" replaced by the player's name.
std::string QuestText(const QuestTemplate& q) {
    const size_t mark = q.Description.rfind('$');
    if (mark == std::string::npos) return q.Description;
    return q.Description.substr(0, mark) + PlayerNameOf(LocalSlot) + q.Description.substr(mark + 1);
}

} // namespace

FrmQuetes::FrmQuetes() : PlayerWindow("FrmQuetes") {
    SetGeometryTwips(0, 0, 6000, 5400);
    SetSkin("Themes/D/34.yrk");
    SetAlpha(255);
    EnableDrag();

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(10, 40, 150, 280);
    QObject::connect(List1, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });

    picfaces = new PictureBox(this);
    picfaces->setObjectName("picfaces");
    picfaces->setGeometry(170, 40, 96, 96);
    lblquete = Caption(this, "lblquete", kNoQuest, QRect(170, 140, 220, 20));
    quetetxt = MakeTextBox(this);
    quetetxt->setObjectName("quetetxt");
    quetetxt->setGeometry(170, 165, 220, 130);
    lblencours = Action(this, "lblencours", "Revenir \xE0 la qu\xEAte en cours", QRect(170, 300, 220, 18));
    lblencours->hide();
    lblencours->onClick = [this] { lblencours_Click(); };
    av2 = Caption(this, "av2", "-", QRect(170, 322, 30, 18));
    av2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    av2->hide();
    av = Caption(this, "av", "/-", QRect(200, 322, 60, 18));
    av->hide();
    artquete = Action(this, "artquete", "", QRect(280, 322, 110, 18));
    artquete->onClick = [this] { artquete_Click(); };
    Label1 = Action(this, "Label1", "", QRect(376, 4, 20, 20));
    Label1->onClick = [this] { Label1_Click(); };
}

void FrmQuetes::ShowNoQuest() {
    ShowFace(picfaces, 0);
    quetetxt->setPlainText(ToQString(kNoQuest));
    SetLabelText(lblquete, kNoQuest);
}

void FrmQuetes::List1_Click(int row) {
    QListWidgetItem* item = List1->item(row);
    // A row outside the list yields a null item.
    if (!item) return;
    const std::string entry = TrimSpaces(FromQString(item->text()));
    if (entry.empty()) return;
    int32_t found = 0;
    // The search stops at the first number without a template, so templates are expected to be
    // numbered from 1 without gaps. Both names are trimmed because stored names may carry padding.
    // If two quests share a name, the higher number wins, as later matches overwrite found.
    for (int32_t n = 1; n <= MaxQuests && QuestTemplates.Contains(n); ++n)
        if (TrimSpaces(QuestTemplates[n].Name) == entry) found = n;
    // No quest of that name: there is nothing to show, the log stays as it is.
    if (found == 0) return;
    // The way back is offered only if there is a current quest to return to.
    if (CurrentQuest() != 0) lblencours->show();
    ShowQuestEntry(found);
    PlaySfx("MENU_Valider.wav");
}

void FrmQuetes::lblencours_Click() {
    PlaySfx("MENU_Fermer.wav");
    if (CurrentQuest() != 0)
        ShowActiveQuest();
    else
        ShowNoQuest();
    lblencours->hide();
}

void FrmQuetes::artquete_Click() {
    // A nonzero result also proves that the local slot has a record, which the indexing below
    // depends on.
    if (CurrentQuest() == 0) {
        ShowInfoBubble("Impossible, tu n'as pas de qu\xEAte en cours.");
        return;
    }
    CharacterState& me = Characters[LocalSlot];
    // The record is cleared at once, without waiting for an answer, so a second click ends in the
    // refusal above and sends nothing.
    me.QuestNum = 0;
    if (frmQuorin* main = LoadedMainGameWindow()) main->tmpsquete->hide();
    av->hide();
    av2->hide();
    QuestPending = false;
    me.QuestDelays[2].Tick = Now();
    me.QuestDelays[2].Flag = 1;
    SendMessage("quetetimerend");
    SendMessage("DEMAREQUETE", {0});
    hide();
    PlaySfx("MENU_Fermer.wav");
}

void FrmQuetes::Label1_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

FrmQuetes& QuestLogWindow() {
    return g_window.Get();
}
FrmQuetes* LoadedQuestLogWindow() {
    return g_window.Loaded();
}
void UnloadQuestLogWindow() {
    g_window.Unload();
}

void ShowQuestEntry(int32_t questNum) {
    // This test comes before QuestLogWindow(), so an unknown number neither creates the window nor
    // changes what it shows.
    if (!QuestTemplates.Contains(questNum)) return;
    const QuestTemplate& q = QuestTemplates[questNum];
    FrmQuetes& log = QuestLogWindow();
    ShowFace(log.picfaces, q.Face);
    SetLabelText(log.lblquete, q.Name);
    log.quetetxt->setPlainText(ToQString(QuestText(q)));
}

void ShowActiveQuest() {
    ShowQuestEntry(CurrentQuest());
}

// The return value is the new state, true for open; OpenQuestLog uses it to choose the sound and
// to request the list only on opening.
bool ToggleQuestLog() {
    FrmQuetes& log = QuestLogWindow();
    if (log.isVisible()) {
        log.hide();
        return false;
    }
    log.ShowOwned(&MainGameWindow());
    if (CurrentQuest() != 0) {
        ShowActiveQuest();
    } else {
        log.ShowNoQuest();
        log.lblencours->hide();
    }
    return true;
}

void OpenQuestLog() {
    const bool opened = ToggleQuestLog();
    if (opened) SendMessage("listequete");
    PlaySfx(opened ? "MENU_Valider.wav" : "MENU_Fermer.wav");
}

void HideQuestLog() {
    // Goes through the loaded pointer, so hiding a log that was never opened does not create one.
    if (FrmQuetes* log = LoadedQuestLogWindow()) log->hide();
}

void HideQuestCounters() {
    FrmQuetes& log = QuestLogWindow();
    log.av->hide();
    log.av2->hide();
}

// Sets the text only, without making the label visible. A label name other than the two known ones
// is ignored.
void SetQuestCounterText(std::string_view label, std::string_view text) {
    FrmQuetes& log = QuestLogWindow();
    if (label == "av")
        SetLabelText(log.av, text);
    else if (label == "av2")
        SetLabelText(log.av2, text);
}

} // namespace client
