// Handlers of the quest and NPC-text messages: "quetestp", "notgo", "qmsg", "quetecour", "listequete",
// "playerquete", "finquete", "quetevalide", "terminequete", "tempsquete", "tuerquete".
//
// The server runs the quests; these handlers keep the local player's quest record (current quest,
// unfinished count, progress, the three quest delays), run the main window's quest clock, and fill
// the quest log, the quest counter and the NPC text window. Every quest number, face number and
// field is checked before anything changes: a bad one raises error 9 (6 for an overflowing number)
// and takes the reception error path.
#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "panels/panel_handlers.h"
#include "panels/FrmQuetes.h"
#include "panels/FrmtxtQ.h"
#include "panels/QueteIcone.h"
#include "panels/npc_text.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/text_encoding.h"

#include <array>
#include <string>

namespace client {
namespace {

int32_t Now() {
    return static_cast<int32_t>(GetTickCount());
}

CharacterState& Me() {
    return Characters[LocalSlot];
}

void Stamp(QuestDelay& d) {
    d.Tick = Now();
    d.Flag = 1;
}

// A quest number that names a template: 1..MaxQuests.
int32_t QuestAt(const Message& m, size_t field) {
    const int32_t n = m.Int32(field);
    if (n < 1 || n > MaxQuests || !QuestTemplates.Contains(n)) RaiseError(ErrIndexOutOfRange, "client");
    return n;
}

std::string TwoDigits(int32_t n) {
    return (n >= 0 && n < 10 ? "0" : "") + IntText(n);
}

// The quest clock stops and its picture hides.
void StopQuestClock() {
    frmQuorin& main = MainGameWindow();
    main.quetetimersec->stop();
    main.tmpsquete->hide();
}

void HideLogAndCounters() {
    HideQuestLog();
    HideQuestCounters();
}

void FocusMainWindow() {
    MainGameWindow().activateWindow();
}

void OnQueteStp(const Message& m) {
    Me().QuestWarpAllowed = m.Int32(1) == 1 ? 1 : 0;
}

void OnQueteCour(const Message& m) {
    frmQuorin& main = MainGameWindow();
    if (const int32_t current = Me().QuestNum; current != 0) {
        SendMessage("DEMAREQUETE", {current});
        // Sending lets messages in: a larger "maxinfo" among them rebuilds the player table, so the
        // entry is looked up again.
        main.tmpsquete->show();
        Stamp(Me().QuestDelays[1]);
        QuestPending = true;
        return;
    }
    const int32_t quest = QuestAt(m, 1);
    CharacterState& me = Me();
    me.QuestNum = quest;
    const QuestTemplate& q = QuestTemplates[quest];
    if (q.TimeLimit < 1) return;
    Stamp(me.QuestDelays[1]);
    ContinueNpcTyping(q.Description);
    PlaceTextWindow();
    InputLocked = true;
    QWidget* offer = main.PicQueteOuiNon;
    const QWidget* view = main.picScreen;
    const int viewLeft = offer->parentWidget() == view ? 0 : view->x();
    offer->move(viewLeft + view->width() / 2 - offer->width() / 2, offer->y());
    main.ShowAnswerBox(offer);
}

void OnListeQuete(const Message& m) {
    const int32_t count = m.Int32(1);
    const double entries = m.Number(1);
    // Every listed quest must exist before the log changes.
    for (double i = 2; i <= entries + 1; ++i)
        QuestAt(m, static_cast<size_t>(i));
    Me().QuestCount = count;
    if (count > 0) ShowQuestCounter();
    FrmQuetes& log = QuestLogWindow();
    log.List1->clear();
    if (entries == 0) return;
    for (double i = 2; i <= entries + 1; ++i) {
        const int32_t quest = m.Int32(static_cast<size_t>(i));
        log.List1->insertItem(static_cast<int>(i) - 2, ToQString(QuestTemplates[quest].Name));
    }
}

void OnPlayerQuete(const Message& m) {
    const int32_t quest = m.Int32(1);
    // Refused here, in the reception box: stored, a bad current quest would first be read by the
    // quest log's own clicks, far from any message.
    if (quest < 0 || quest > MaxQuests) RaiseError(ErrIndexOutOfRange, "client");
    QuestProgress p;
    p.Target1 = m.Int32(2);
    p.Target2 = m.Int32(3);
    p.Target3 = m.Int32(4);
    p.Reply = m.NumberText(5);
    for (int32_t s = 1; s <= kQuestStepCount; ++s) {
        const size_t k = 6 + 4 * static_cast<size_t>(s - 1);
        QuestStep& step = p.Steps[s];
        step.StepA = m.Int32(k);
        step.StepB = m.Int32(k + 1);
        step.StepC = m.Int32(k + 2);
        step.StepText = m.NumberText(k + 3);
    }
    CharacterState& me = Me();
    me.QuestNum = quest;
    me.QuestProgress = std::move(p);
}

void OnFinQuete(const Message& m) {
    const std::string_view text = m.Text(1);
    Stamp(Me().QuestDelays[3]);
    StopQuestClock();
    HideLogAndCounters();
    PlaceTextWindow();
    FocusMainWindow();
    StartNpcTyping(text);
}

void OnQueteValide(const Message&) {
    StopQuestClock();
    HideLogAndCounters();
    Stamp(Me().QuestDelays[3]);
}

void OnTermineQuete(const Message&) {
    CharacterState& me = Me();
    Stamp(me.QuestDelays[2]);
    ClearPlayerQuest();
    MainGameWindow().tmpsquete->hide();
    SetQuestCounterText("av2", "-");
    HideQuestCounters();
    me.QuestWarpAllowed = 0;
}

void OnTempsQuete(const Message& m) {
    const double left = m.Number(1);
    if (!(left > 0)) return;
    const int32_t minutes = RoundToInt32(left) / 60;
    const int32_t seconds = RoundToInt32(left - 60.0 * minutes);
    frmQuorin& main = MainGameWindow();
    main.quetetimersec->setInterval(1000);
    QuestClockMinutes = minutes;
    QuestClockSeconds = seconds;
    main.tmpsquete->show();
    main.minute->setText(ToQString(TwoDigits(minutes) + ":"));
    main.seconde->setText(ToQString(TwoDigits(seconds)));
    main.quetetimersec->start();
}

void OnTuerQuete(const Message&) {
    const int32_t quest = Me().QuestNum;
    if (quest < 1) return;
    if (quest > MaxQuests || !QuestTemplates.Contains(quest)) RaiseError(ErrIndexOutOfRange, "client");
    FrmQuetes& log = QuestLogWindow();
    const bool blank = log.av->text() == QStringLiteral(" ");
    log.av->show();
    log.av2->show();
    int64_t total = 0;
    for (const QuestStep& step : QuestTemplates[quest].Steps)
        total += step.StepB;
    SetQuestCounterText("av", "/" + IntText(total));
    const double counted = Val(FromQString(log.av2->text())) + 1;
    SetQuestCounterText("av2", blank ? std::string("1") : IntText(static_cast<long long>(counted)));
}

void OnQmsg(const Message& m) {
    const std::string_view text = m.Text(1);
    PlaceTextWindow();
    FocusMainWindow();
    HideQuestLog();
    StartNpcTyping(text);
}

void OnNotGo(const Message& m) {
    const std::string_view text = m.Text(1);
    const int32_t face = m.Int32(2);
    (void)FaceSurfaces[face]; // a face without a surface traps
    ShowNpcTextFace(face);
    ShowTextWindow(LocalSlot, text);
}

} // namespace

void RegisterQuestHandlers() {
    SetMessageHandler("quetestp", OnQueteStp);
    SetMessageHandler("notgo", OnNotGo);
    SetMessageHandler("qmsg", OnQmsg);
    SetMessageHandler("quetecour", OnQueteCour);
    SetMessageHandler("listequete", OnListeQuete);
    SetMessageHandler("playerquete", OnPlayerQuete);
    SetMessageHandler("finquete", OnFinQuete);
    SetMessageHandler("quetevalide", OnQueteValide);
    SetMessageHandler("terminequete", OnTermineQuete);
    SetMessageHandler("tempsquete", OnTempsQuete);
    SetMessageHandler("tuerquete", OnTuerQuete);
}

} // namespace client
