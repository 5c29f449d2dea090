// The assembled client as a player plays it, one case a row: every game key, every icon of the icon
// bar, Escape, the arrows, Enter on the special tiles, each server message that opens or fills a
// window, and window calls made while a modal box waits. Each case logs in with the sample account,
// acts through real key and mouse events on the real windows, then checks which windows show, what
// they show, the sound effects played and the exact bytes sent to the server.
#include "e2e/player_session.h"

#include "core/player_table.h"
#include "net/dispatch.h"
#include "panels/FrmCoffre.h"
#include "panels/FrmDuo.h"
#include "panels/FrmGuild.h"
#include "panels/FrmHDV.h"
#include "panels/Amy.h"
#include "panels/FrmInv.h"
#include "panels/FrmInvJoueur.h"
#include "panels/InvDesc.h"
#include "panels/FrmMenuPlayer.h"
#include "panels/FrmPlayer.h"
#include "panels/FrmQuetes.h"
#include "panels/FrmtxtQ.h"
#include "panels/Menuico.h"
#include "panels/Spellmenu.h"
#include "panels/frmQuorin.h"
#include "panels/frmTournoi.h"
#include "panels/frmCarte.h"
#include "panels/chat.h"
#include "panels/frmInfoBulle.h"
#include "panels/frmVIP.h"
#include "panels/frmTrade.h"
#include "panels/listjoueur.h"
#include "panels/hud_windows.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "panels/FraInfo.h"
#include "panels/FrmOptions.h"
#include "panels/gestiontouchesS.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace client::test {
namespace {

using Act = std::function<void(PlayerSession&)>;

// One row of the table, filled by position, so the order of the members is part of the format.
// PlayedCase runs `before`, lets it settle, marks the point from which messages and sounds count,
// runs `action`, waits for the windows and bytes named here, then compares. The last three members
// have defaults, so a row may stop after its sounds.
struct Case {
    const char* name;
    // The window call this case waits for, while it is not wired to its window (the case is then
    // skipped); nullptr once it is.
    const char* missing;
    // What comes before the player's action (windows opened, server messages); then the action.
    Act before;
    Act action;
    // Window names that must be visible at the end. Together with `hidden` they also tell the
    // runner when it may stop waiting, so a window named here must stay in that state once
    // reached.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // The exact bytes sent for the action, in notation ("|" the separator, "$" the end mark).
    std::string sent;
    // Compared as a whole list, in order: an empty list demands silence, and a sound played twice
    // is written twice.
    std::vector<std::string> sounds;
    // Runs after the common comparisons but before the check that no dialog is left. A row that
    // expects a dialog has to examine s.dialogs.shown here and then clear it.
    Act check = {};
    // Special tiles of the map the session starts on. The optional last two numbers place the
    // tile, as 5, 6 for the cell below the player; rows that act on the player's own cell leave
    // them out.
    std::vector<MapTile> tiles = {};
    // Replies of the scripted server: when the message named first arrives, it sends the second
    // text.
    std::vector<PlayerSession::Rule> rules = {};
};

// --- actions ---

Act Key(int qtKey) {
    // Press and release follow each other with no play pass between them. That suits keys that act
    // on the event itself; keys that the play loop has to find held down need Hold.
    return [qtKey](PlayerSession& s) {
        s.Press(qtKey);
        s.Release(qtKey);
    };
}

// Keys held down, as a player holds them until the character acts (or for a while when it does not).
Act Hold(std::vector<int> keys) {
    // The keys are captured by value, because the action is stored in the table and runs long
    // after this call has returned.
    return [keys](PlayerSession& s) {
        for (int k : keys)
            s.Press(k);
        // Ends as soon as something goes out, so that a held arrow does not turn into several
        // steps. Where nothing is to be sent, as in KeyW_WithoutTechnique, the limit of 300 ends
        // the wait.
        s.PassUntil([&] { return !s.SentSinceMark().empty(); }, 300);
        // Released in reverse, so that in Shift with an arrow the arrow comes up first and the run
        // key covers the whole step.
        for (auto k = keys.rbegin(); k != keys.rend(); ++k)
            s.Release(*k);
    };
}

Act Both(Act first, Act second) {
    // The pause lets the effects of the first action arrive before the second starts. Both parts
    // belong to one action, so used as `action` their messages and sounds are counted together.
    return [first, second](PlayerSession& s) {
        first(s);
        s.PassFor(100);
        second(s);
    };
}

Act Server(std::string script) {
    return [script](PlayerSession& s) { s.ServerSends(script); };
}

// The icon bar's toggle, then one of its icons.
Act Icon(ClickLabel* Menuico::*icon) {
    // The icon is given as a pointer to member, because the table is built before any window
    // exists; it is applied to the loaded window when the action runs.
    return [icon](PlayerSession& s) {
        s.Click(Window<FrmMenuPlayer>("FrmMenuPlayer")->Label1);
        s.PassFor(50);
        // A failed ASSERT returns from this lambda only. The icon is then not clicked and the
        // row's own checks report the rest.
        ASSERT_TRUE(Shown("Menuico"));
        // Marks again, so that the click on the toggle and whatever it caused do not count towards
        // the row's messages and sounds.
        s.Mark();
        s.Click(Window<Menuico>("Menuico")->*icon);
    };
}

// A key pressed as the desktop delivers it, to the main game window: unlike Press, it is not
// delivered while a modal box blocks the window.
Act WindowKey(int qtKey) {
    return [qtKey](PlayerSession&) {
        QWindow* window = LoadedWindow("frmQuorin")->windowHandle();
        QTest::keyPress(window, static_cast<Qt::Key>(qtKey));
        QTest::keyRelease(window, static_cast<Qt::Key>(qtKey));
    };
}

// The server's Yes/No question in the program's own modal box (not the scripted answers): while
// the box is up, `inside` runs with the box's event loop turning (the play loop waits in the
// handler); then the player answers Yes, which sends "prompt|6|12|".
constexpr const char* kQuestion = "Rejoindre le tournoi ?";

Act UnderTheQuestion(std::function<void(PlayerSession&)> inside) {
    return [inside](PlayerSession& s) {
        // Without a provider the program shows its real box, which a modal-blocking test needs.
        // The scripted provider is put back at the end of this action, because the session's later
        // checks rely on it.
        SetDialogProvider(nullptr);
        bool answered = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer also ticks before the box is up and after it has gone; there is nothing to
            // do then.
            if (!box) return;
            if (answered) { // anything but the question, a reception error above all
                ADD_FAILURE() << "a box beside the question: " << FromQString(box->text());
                // The unexpected box is closed after the failure is noted, otherwise its event
                // loop would hold the test.
                box->done(0);
                return;
            }
            answered = true;
            EXPECT_EQ(FromQString(box->text()), kQuestion);
            inside(s);
            EXPECT_FALSE(ReceptionFailed());
            box->button(QMessageBox::Yes)->click();
        });
        // The timer has to run before the prompt is sent. From then on the handler may sit in the
        // box's own event loop, where a timer still gets its turn.
        poll.start(10);
        s.ServerSends(std::string("prompt|") + kQuestion + "|12|$");
        // Both conditions are needed: there is no modal box before the question appears either, so
        // the absence of one alone would end the wait too early.
        s.PassUntil([&] { return answered && !QApplication::activeModalWidget(); });
        poll.stop();
        SetDialogProvider(&s.dialogs);
        EXPECT_TRUE(answered) << "the question was not asked";
    };
}

// A drag with the left button: pressed at `from` on `surface`, moved by `delta`, released.
void Drag(QWidget* surface, QPoint from, QPoint delta) {
    // Taken once, before the press. A dragged window carries `surface` along, so mapping the point
    // again after the move would add the distance a second time.
    const QPoint global = surface->mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    // A move event names no button that caused it, but lists the left one as still held; the
    // release below is the other way round. Code that asks for the held buttons during a drag
    // depends on this.
    QMouseEvent move(QEvent::MouseMove, from + delta, global + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, from + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}


// --- checks ---

std::string TextOf(const QLabel* label) {
    return FromQString(label->text());
}

std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(FromQString(list->item(i)->text()));
    return out;
}

std::string PlainText(const QTextEdit* box) {
    return FromQString(box->toPlainText());
}

// The script with field `field` (1 the first after the name) replaced by `value`.
std::string WithField(const std::string& script, size_t field, const std::string& value) {
    // `start` is the separator in front of the wanted field and `end` the one behind it. For
    // "a|b|c|" and field 2, start goes from 1 to 3 and end is 5, so the value "x" gives "a|b|x|".
    // The field must exist and be closed by a separator, and counting starts at the beginning of
    // the text, so only the first message of a longer script can be changed.
    size_t start = script.find('|');
    for (size_t f = 1; f < field; ++f)
        start = script.find('|', start + 1);
    const size_t end = script.find('|', start + 1);
    return script.substr(0, start + 1) + value + script.substr(end);
}

// Quest 1, "Les loups", timed (60 s), whose first step asks for 3 kills; technique 3 "Boule de feu"
// and technique 5 "Soin".
std::string QuestScript() {
    // In this notation \$ is a dollar sign that does not end the message; the client shows the
    // player's name in its place, hence "Chasse les loups, Yann." in the checks. The tail
    // "0|3|0||" of this line is step 1, and the loop adds steps 2 to 15 in the same shape of three
    // numbers and a text.
    std::string out = "updatequete|1|Les loups|0|0|0|Chasse les loups, \\$.|oui|merci|60|0|Bravo|0|0|3|0||";
    for (int step = 2; step <= 15; ++step)
        out += "0|0|0||";
    return out + "0|0|0|0|0|0|0|0|$";
}

std::string SpellScript(int number, std::string_view name) {
    // Only the number and the name matter to the rows. Field 10 and the field after the loop are
    // left empty instead of zero, and the separators must still be there to keep the later fields
    // in place.
    std::string out = "updatespell|" + std::to_string(number) + "|" + std::string(name) + "|";
    for (int field = 3; field <= 20; ++field)
        out += field == 10 ? "|" : "0|";
    return out + "|$";
}

std::string PlayerQuestScript(int quest) {
    // Fifteen steps of four zeros, as many steps as QuestScript describes: the quest is under way
    // with nothing done yet.
    std::string out = "playerquete|" + std::to_string(quest) + "|0|0|0|0|";
    for (int step = 1; step <= 15; ++step)
        out += "0|0|0|0|";
    return out + "$";
}

// Strength 25 (a worn sword of +5 included), defence 12, speed 8, energy 10; 150 of 600 experience
// points; level 13; strength trained to 4, defence 0, energy 10, speed 12.
const std::string kStats = "playerstatspacket|25|12|8|10|600|150|13|4|0|10|12|$";
// The sword, +5 strength (field 16), in inventory slot 2.
const std::string kSwordInSlot2 = WithField(ItemScript(7, "Epee", 7, 1), 16, "5") + InventoryScript(2, 7, 1);

// The character sheet opened with its key, then filled by `stats`.
Act SheetAfter(std::string stats) {
    // The sheet is opened first, so the stats arrive at a window already on screen. As the
    // `before` of a row, this keeps the sound of the key out of the count.
    return [stats](PlayerSession& s) {
        Key(Qt::Key_S)(s);
        s.ServerSends(stats);
    };
}

// The sheet open with strength trained to 4 (a bar of 900 twips), the other bars as that leaves them.
void ShowTrainedSheet(PlayerSession& s) {
    SheetAfter(kStats)(s);
}

// The rows work out at 225 twips for each point of training: 3 gives 675, 4 gives 900, 6 gives
// 1350 and 10 gives 2250.
int BarTwips(QLabel* FraInfo::*bar) {
    return FraInfo::BarWidthTwips(CharacterSheetWindow().*bar);
}

// The notice, where the player can read it.
Act Bubble(std::string text) {
    return [text](PlayerSession&) {
        // The window has to be on screen before its text and place mean anything; a failure here
        // skips the two checks below.
        ASSERT_TRUE(Shown("frmInfoBulle"));
        EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), text);
        // The notice must lie wholly within the available area, which leaves out task bars and
        // panels of the desktop.
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(InfoBulle().geometry()));
    };
}

// A window the game gives no place of its own opens over the middle of the main window (not at the
// screen's corner, over the HUD).
void CentredOnTheMainWindow(const QWidget& w) {
    const QPoint offset = w.geometry().center() - LoadedWindow("frmQuorin")->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << FromQString(w.objectName());
}

// The places the view is moved to and its paints, while it lives.
class ViewWatch : public QObject {
public:
    // The filter sees the events before the view does. The destructor takes it off through view_,
    // so the view has to outlive its watch.
    explicit ViewWatch(QWidget* view) : view_(view) { view->installEventFilter(this); }
    ~ViewWatch() override { view_->removeEventFilter(this); }
    // The x position after each move. Qt sends a Move event when the position really changes, so
    // setting the same place twice adds one entry.
    std::vector<int> places;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) places.push_back(view_->x());
        // Paints count only once the view has moved, so a repaint left over from earlier does not
        // add to the total.
        if (event->type() == QEvent::Paint && !places.empty()) ++paints;
        // False passes the event on. True would swallow the moves and paints that are being
        // observed.
        return false;
    }

private:
    QWidget* view_;
};

// The rows compare a slot with one known to be empty, so they show whether an icon was drawn
// without depending on a particular image.
bool SamePicture(const PictureBox* a, const PictureBox* b) {
    return a->Picture() == b->Picture();
}

// Item 3 is an energy potion, item 4 a life potion, item 7 a sword (icons 3, 4 and 7).
const std::string kItems = ItemScript(3, "Potion bleue", 3, 6) + ItemScript(4, "Potion rouge", 4, 5) +
                           ItemScript(7, "Epee", 7, 1);

// Twenty slots with one item 7 in the second. Slots count from 1 on the wire and from 0 in the
// window, so the icon is expected in picItem[1].
std::string ChestScript() {
    std::string out = "opencoffre|";
    for (int i = 1; i <= 20; ++i)
        out += i == 2 ? "7|1|" : "0|0|";
    return out + "$";
}

// Shop 4: offer 1 gives item 7 for 25 of item 3.
std::string TradeScript() {
    // The message has a fixed length of 66 offers, so the 65 unused ones are sent as zeros.
    std::string out = "trade|4|";
    for (int i = 1; i <= 66; ++i)
        out += i == 1 ? "3|25|7|0|" : "0|0|0|0|";
    return out + "$";
}

std::string AuctionPageScript() {
    // Page 2 of 5. The first row offers item 7, sold by Chloe at 300, and the loop adds six empty
    // rows to make the seven that the message carries.
    std::string out = "hdvitempage|2|5|7|1||300|Chloe|41|";
    for (int r = 1; r < 7; ++r)
        out += "0|0||0||0|";
    return out + "$";
}

std::string SalesScript() {
    // One sale of item 7 followed by five empty rows, six in all. Empty rows keep their
    // separators, so that the fields of the next row stay in place.
    std::string out = "hdvvente|7|2||150|Yann|8|";
    for (int r = 1; r < 6; ++r)
        out += "0|0||0||0|";
    return out + "$";
}

// The windows that a step hides, shown first.
void ShowStepWindows(PlayerSession& s) {
    // The trade message goes first because it hides the shop menu, as MessageTrade_ShowsTheShop
    // checks. In the other order one of the three windows would be hidden before the step that is
    // meant to hide it.
    s.ServerSends(kItems + TradeScript());
    ShopMenuWindow().show();
    HudWindow<DemandeTP>().show();
}

void ShowEscapePanels(PlayerSession& s) {
    // The pause after each key lets its window open before the next key arrives. These keys also
    // send messages and play sounds, which stay out of the comparison because this runs as a row's
    // `before`.
    for (int key : {Qt::Key_S, Qt::Key_O, Qt::Key_T, Qt::Key_Q, Qt::Key_I, Qt::Key_Space}) {
        s.Press(key);
        s.Release(key);
        s.PassFor(30);
    }
    // Shown after the keys, because the S key hides the player list when it opens the character
    // sheet.
    PlayerListWindow().show();
    FriendsWindow().show();
    KeyConfigurationWindow().show();
    ItemTooltipWindow().show();
}

// The eighth field is 2 where the other playerdata messages of the table hold 0. With it, Escape
// sends its three administration requests as well.
const std::string kAdminData = "playerdata|1|Yann|1|1|5|5|1|2|0||0|0|12|0|0|0|0|0|0|0|0|0|0|$";

// --- real presses: the left button pressed and let go at a control's place, through the window system ---

// No other window of the game lies over the control (the main window, which owns them all, is
// under every one of them).
void ExpectUncovered(const QWidget* control) {
    const QRect at(control->mapToGlobal(QPoint()), control->size());
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == control->window() || w == LoadedWindow("frmQuorin")) continue;
        EXPECT_FALSE(w->frameGeometry().intersects(at))
            << FromQString(control->objectName()) << " is under " << FromQString(w->objectName());
    }
}

Act PressOn(std::function<QWidget*()> control, std::optional<QPoint> local = {}) {
    return [control, local](PlayerSession&) {
        ExpectUncovered(control());
        PlayerSession::ClickAt(control(), local);
    };
}

frmQuorin& Main() {
    return MainGameWindow();
}

// A panel that a press on the game view hides, shown: a press that reaches the view under a control
// shows itself by hiding it.
Act WithPlayerList(Act then) {
    return [then](PlayerSession& s) {
        then(s);
        PlayerListWindow().show();
    };
}

// The bottom row of a slot's pixels, where the captions under the grid used to reach.
constexpr QPoint kSlotBottom(16, 31);

// The inventory open, with `script` (the items and one filled slot) received.
Act InventoryWith(std::string script) {
    return [script](PlayerSession& s) {
        s.ServerSends(kItems + script);
        Key(Qt::Key_I)(s);
    };
}

// The mouse over the inventory's slot 21: its tooltip shows.
void HoverSlot21(PlayerSession&) {
    PlayerSession::MoveTo(InventoryWindow().picInv[20], kSlotBottom);
    EXPECT_TRUE(Shown("InvDesc"));
}

// The quest offer on screen, its text typed out.
void OfferTheQuest(PlayerSession& s) {
    s.ServerSends(QuestScript());
    s.ServerSends("quetecour|1|$");
    s.PassUntil([] { return PlainText(NpcTextWindow().TxtQ2) == "Chasse les loups, Yann."; });
}

const Case kCases[] = {
    // The configurable keys of the sample folder: I, S, O, Ctrl, Shift, T, W, H, G, Q, A, Z.
    {"KeyO_ShowsOptions", nullptr, {}, Key(Qt::Key_O), {"FrmOptions"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_EQ(OptionsWindow().volsoundCTRL->value(), 100);
         EXPECT_EQ(OptionsWindow().volmusicCTRL->value(), 100);
     }},
    {"KeyO_HidesOptions", nullptr, Key(Qt::Key_O), Key(Qt::Key_O), {}, {"FrmOptions"}, "", {"MENU_Fermer.wav"}},
    {"KeyS_ShowsCharacterSheet", nullptr, {}, Key(Qt::Key_S), {"FraInfo"}, {"listjoueur"}, "", {"MENU_Valider.wav"}},
    {"KeyS_HidesCharacterSheet", nullptr, Key(Qt::Key_S), Key(Qt::Key_S), {}, {"FraInfo"}, "", {"MENU_Fermer.wav"}},
    {"KeyG_AsksForTheGuildMenu", nullptr, {}, Key(Qt::Key_G), {"FrmGuildCreation"}, {}, "ONLINELIST|$guildmenu|$",
     {"MENU_Valider.wav"}, [](PlayerSession&) { CentredOnTheMainWindow(*LoadedWindow("FrmGuildCreation")); }, {},
     {{"guildmenu", "guildmenucreation|$"}}},
    {"KeyZ_DrinksAnEnergyPotion", nullptr, Server(kItems + InventoryScript(4, 3, 2)), Key(Qt::Key_Z), {}, {},
     "USEITEM|4|$", {}, Bubble("Tu as bus une potion d'energie.")},
    {"KeyZ_WithoutEnergyPotion", nullptr, Server(kItems + InventoryScript(4, 4, 2)), Key(Qt::Key_Z), {}, {}, "", {},
     Bubble("Tu n'as plus de potion d'\xE9nergie.")},
    {"KeyA_DrinksALifePotion", nullptr, Server(kItems + InventoryScript(2, 4, 1)), Key(Qt::Key_A), {}, {},
     "USEITEM|2|$", {}, Bubble("Tu as avez bus une potion de vie.")},
    {"KeyA_WithoutLifePotion", nullptr, Server(kItems), Key(Qt::Key_A), {}, {}, "", {},
     Bubble("Tu n'as plus de potion de vie.")},
    {"KeyQ_ShowsQuestLog", nullptr, {}, Key(Qt::Key_Q), {"FrmQuetes"}, {}, "listequete|$", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_EQ(TextOf(QuestLogWindow().lblquete), "Aucune Qu\xEAte en cours.");
         EXPECT_EQ(FromQString(QuestLogWindow().quetetxt->toPlainText()), "Aucune Qu\xEAte en cours.");
     }},
    {"KeyQ_HidesQuestLog", nullptr, Key(Qt::Key_Q), Key(Qt::Key_Q), {}, {"FrmQuetes"}, "", {"MENU_Fermer.wav"}},
    {"KeyI_ShowsInventory", nullptr, {}, Key(Qt::Key_I), {"FrmInv"}, {}, "",
     {"MENU_Valider.wav"}},
    {"KeyI_HidesInventory", nullptr, Key(Qt::Key_I), Key(Qt::Key_I), {}, {"FrmInv"}, "",
     {"MENU_Fermer.wav"}},
    {"KeyH_WithoutDestination", nullptr, {}, Key(Qt::Key_H), {}, {}, "", {},
     Bubble("Aucune destination selectionn\xE9" "e !")},
    {"KeyT_ShowsWorldMap", nullptr, {}, Key(Qt::Key_T), {"frmCarte"}, {}, "", {"MENU_Valider.wav"}},
    {"KeyT_HidesWorldMap", nullptr, Key(Qt::Key_T), Key(Qt::Key_T), {}, {"frmCarte"}, "", {"MENU_Fermer.wav"}},
    {"KeyShift_RunsWithAnArrow", nullptr, {}, Hold({Qt::Key_Shift, Qt::Key_Down}), {}, {}, "playermove|1|2|$", {},
     [](PlayerSession&) { EXPECT_EQ(Characters[LocalSlot].Y, 6); }},
    {"KeyCtrl_Attacks", nullptr, {}, Hold({Qt::Key_Control}), {}, {}, "attack1|$", {}},
    {"KeyW_WithoutTechnique", nullptr, {}, Hold({Qt::Key_W}), {}, {}, "", {},
     Bubble("Aucune technique \xE9quip\xE9" "e ! ")},

    // The fixed keys.
    {"KeySpace_OpensTheChat", nullptr, {}, Key(Qt::Key_Space), {"chat"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         QWidget* main = LoadedWindow("frmQuorin");
         EXPECT_TRUE(main->findChild<QWidget*>("txtMyTextBox")->isVisible());
         EXPECT_TRUE(main->findChild<QWidget*>("Shape1")->isVisible());
         EXPECT_EQ(Characters[LocalSlot].ChatActive, 1);
     }},
    {"KeySpace_ResetsTheIdleCount", nullptr, [](PlayerSession& s) { s.PassFor(400); },
     [](PlayerSession& s) {
         ASSERT_GT(Characters[LocalSlot].IdleCount, 0);
         Key(Qt::Key_Space)(s);
         EXPECT_EQ(Characters[LocalSlot].IdleCount, 0);
     },
     {"chat"}, {}, "", {"MENU_Valider.wav"}},
    {"KeyEscape_HidesThePanels", nullptr, ShowEscapePanels, Key(Qt::Key_Escape), {},
     {"chat", "listjoueur", "FraInfo", "FrmInv", "InvDesc", "FrmOptions", "frmCarte", "FrmQuetes", "Amy",
      "gestiontouchesS"},
     "", {"MENU_Fermer.wav"},
     [](PlayerSession&) {
         EXPECT_FALSE(LoadedWindow("frmQuorin")->findChild<QWidget*>("Shape1")->isVisible());
         EXPECT_EQ(Characters[LocalSlot].ChatActive, 0);
     }},
    // Dragging the chat window carries the player list beside it.
    {"DragChat_CarriesThePlayerList", nullptr,
     [](PlayerSession& s) {
         Key(Qt::Key_Space)(s);
         s.PassFor(50);
         s.Click(ChatWindow().ChatPrive);
     },
     [](PlayerSession& s) {
         chat& window = ChatWindow();
         QWidget* list = LoadedWindow("listjoueur");
         ASSERT_TRUE(list && list->isVisible());
         const QPoint chatAt = window.pos(), listAt = list->pos();
         Drag(window.Picture1, QPoint(20, 10), QPoint(40, 30));
         s.PassFor(50);
         EXPECT_EQ(window.pos(), chatAt + QPoint(40, 30));
         EXPECT_EQ(list->pos(), listAt + QPoint(40, 30));
     },
     {"chat", "listjoueur"}, {}, "", {}},
    // A VIP window dragged beyond the screen comes back with its corner at the screen's centre.
    {"DragVip_ComesBackOnScreen", nullptr, Icon(&Menuico::VIP),
     [](PlayerSession& s) {
         frmVIP& vip = VipShopWindow();
         const QRect screen = QGuiApplication::primaryScreen()->geometry();
         Drag(&vip, QPoint(10, 10), QPoint(screen.width() + 50, 0));
         s.PassFor(50);
         // Its corner at the screen's centre, or as near as the window, shown whole, allows.
         EXPECT_EQ(vip.pos(), QPoint(std::min(screen.width() / 2, screen.width() - vip.width()),
                                     std::min(screen.height() / 2, screen.height() - vip.height())));
     },
     {"frmVIP"}, {}, "", {}},
    {"KeyEscape_AsAdministrator", nullptr, Server(kAdminData), Key(Qt::Key_Escape), {}, {},
     "REQUESTEDITITEM2|$ONLINELIST|$PANNELSIACCES|$", {"MENU_Fermer.wav"}},
    {"KeyF1_EndsTheTransformation", nullptr, {}, Key(Qt::Key_F1), {}, {}, "fintransformation|$", {}},
    {"KeyF2_State", nullptr, {}, Key(Qt::Key_F2), {}, {}, "etatjoueur|$", {}},
    {"KeyF3_State1", nullptr, {}, Key(Qt::Key_F3), {}, {}, "etatjoueur1|$", {}},
    {"KeyF4_State2", nullptr, {}, Key(Qt::Key_F4), {}, {}, "etatjoueur2|$", {}},
    {"KeyF5_State3", nullptr, {}, Key(Qt::Key_F5), {}, {}, "etatjoueur3|$", {}},
    {"KeyF12_SavesAScreenshot", nullptr, {}, Key(Qt::Key_F12), {}, {}, "", {},
     [](PlayerSession& s) {
         EXPECT_TRUE(std::filesystem::exists(s.folder.path() / "Screenshot0.bmp"));
         // The picture is the main window as the screen shows it: the HUD over the view is in it.
         const QImage shot((s.folder.path() / "Screenshot0.bmp").string().c_str());
         QWidget* main = LoadedWindow("frmQuorin");
         ASSERT_EQ(shot.size(), main->size());
         QWidget& hud = PlayerHudWindow();
         const QPoint inHud(hud.width() / 2, hud.height() / 2);
         const QPoint inShot = hud.mapToGlobal(inHud) - main->mapToGlobal(QPoint(0, 0));
         ASSERT_TRUE(shot.rect().contains(inShot));
         EXPECT_EQ(shot.pixel(inShot), hud.grab().toImage().pixel(inHud));
         EXPECT_NE(shot.pixel(inShot), main->grab().toImage().pixel(inShot));
         // The "Screenshot ok!" notice is on its way: the main window's notice timer runs.
         EXPECT_TRUE(MainGameWindow().Timer2->isActive());
     }},
    {"KeyEnd_TurnsClockwise", nullptr, {}, Key(Qt::Key_End), {}, {}, "playerdir|2|$", {},
     [](PlayerSession&) { EXPECT_EQ(Characters[LocalSlot].Dir, 2); }},
    {"KeyUp_HidesTheStepWindows", nullptr, ShowStepWindows,
     Hold({Qt::Key_Up}), {}, {"DemandeTP", "boutique", "frmTrade"}, "playermove|0|1|$", {}},
    {"KeyDown_HidesTheStepWindows", nullptr, ShowStepWindows,
     Hold({Qt::Key_Down}), {}, {"DemandeTP", "boutique", "frmTrade"}, "playermove|1|1|$", {}},
    {"KeyLeft_HidesTheStepWindows", nullptr, ShowStepWindows,
     Hold({Qt::Key_Left}), {}, {"DemandeTP", "boutique", "frmTrade"}, "playermove|2|1|$", {}},
    {"KeyRight_HidesTheStepWindows", nullptr, ShowStepWindows,
     Hold({Qt::Key_Right}), {}, {"DemandeTP", "boutique", "frmTrade"}, "playermove|3|1|$", {}},
    {"KeyEnter_OnAShopZone", nullptr, {}, Key(Qt::Key_Return), {"boutique"}, {}, "mapgetitem|$",
     {"MENU_Valider.wav", "MENU_Valider.wav"}, [](PlayerSession&) { EXPECT_EQ(Characters[LocalSlot].TradeShop, 4); }, {{9, 4, ""}}},
    // Enter acts going down and coming up alike.
    {"KeyEnter_OnASpecialWarp", nullptr, {}, Key(Qt::Key_Return), {"DemandeTP"}, {}, "mapgetitem|$",
     {"MENU_Valider.wav", "MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_EQ(FromQString(HudWindow<DemandeTP>().questiontxt->toPlainText()), "Aller au donjon ?");
     },
     {{13, 0, "Aller au donjon ?"}}},
    {"KeyEnter_OnAChest", nullptr, {}, Key(Qt::Key_Return), {"FrmCoffre"}, {}, "mapgetitem|$opencoffre|$opencoffre|$",
     {"MENU_Valider.wav", "MENU_Valider.wav"}, {}, {{17, 0, ""}}, {{"opencoffre", ChestScript()}}},
    {"KeyEnter_OnASecretPassage", nullptr, {}, Key(Qt::Key_Return), {}, {}, "mapgetitem|$010184|$", {}, {},
     {{16, 0, ""}}},
    // The player faces down: the neighbour below is the sign or the door.
    {"KeyEnter_FacingASign", nullptr, {}, Key(Qt::Key_Return), {"FrmtxtQ"}, {}, "mapgetitem|$", {},
     [](PlayerSession& s) {
         EXPECT_TRUE(s.PassUntil([] { return FromQString(NpcTextWindow().TxtQ2->toPlainText()) == "Bienvenue"; }))
             << FromQString(NpcTextWindow().TxtQ2->toPlainText());
     },
     {{14, 0, "Bienvenue", 5, 6}}},
    {"KeyEnter_FacingACodeDoor", nullptr, [](PlayerSession& s) { s.dialogs.inputAnswers.push_back("1234"); },
     Key(Qt::Key_Return), {}, {}, "mapgetitem|$OUVRIRE|5|6|$", {},
     [](PlayerSession& s) {
         ASSERT_EQ(s.dialogs.shown.size(), 1u);
         EXPECT_EQ(s.dialogs.shown[0].text, "Veuillez entre le mot de passe :");
         EXPECT_EQ(s.dialogs.shown[0].title, "Code");
         s.dialogs.shown.clear();
     },
     {{23, 0, "1234", 5, 6}}},
    {"KeyEscape_WithTheNpcTextShown", nullptr,
     [](PlayerSession& s) {
         Key(Qt::Key_O)(s);
         Key(Qt::Key_Return)(s);
         s.PassUntil([] { return FromQString(NpcTextWindow().TxtQ2->toPlainText()) == "Bienvenue"; });
     },
     Key(Qt::Key_Escape), {"FrmOptions"}, {"FrmtxtQ"}, "", {"MENU_Fermer.wav"}, {}, {{14, 0, "Bienvenue", 5, 6}}},

    // The icon bar.
    {"IconToggle_ShowsAndHidesTheIconBar", nullptr, {},
     [](PlayerSession& s) {
         FrmMenuPlayer* toggle = Window<FrmMenuPlayer>("FrmMenuPlayer");
         ASSERT_TRUE(toggle && toggle->isVisible());
         s.Click(toggle->Label1);
         s.PassFor(50);
         // Checked between the two clicks. The row's final check sees the bar hidden, which would
         // also hold if neither click had done anything.
         EXPECT_TRUE(Shown("Menuico"));
         s.Click(toggle->Label1);
     },
     {}, {"Menuico"}, "", {}},
    {"IconINV_ShowsInventory", nullptr, {}, Icon(&Menuico::INV), {"FrmInv"}, {}, "",
     {"MENU_Valider.wav"}},
    {"IconGUILDE_AsksForTheGuildMenu", nullptr, {}, Icon(&Menuico::GUILDE), {"FrmGuildCreation"}, {},
     "ONLINELIST|$guildmenu|$", {"MENU_Valider.wav"}, {}, {}, {{"guildmenu", "guildmenucreation|$"}}},
    {"IconSTATS_ShowsCharacterSheet", nullptr, {}, Icon(&Menuico::STATS), {"FraInfo"}, {"listjoueur"}, "",
     {"MENU_Valider.wav"}},
    {"IconCARTE_ShowsWorldMap", nullptr, {}, Icon(&Menuico::CARTE), {"frmCarte"}, {}, "", {"MENU_Valider.wav"}},
    {"IconVIP_ShowsVipShop", nullptr, {}, Icon(&Menuico::VIP), {"frmVIP"}, {}, "refreshcredit$", {"MENU_Valider.wav"}},
    {"IconLabel2_ShowsRanking", nullptr, {}, Icon(&Menuico::Label2), {"Classement"}, {}, "", {"MENU_Valider.wav"}},
    {"IconOPTIONS_ShowsOptions", nullptr, {}, Icon(&Menuico::OPTIONS), {"FrmOptions"}, {}, "", {"MENU_Valider.wav"}},
    {"IconOPTIONS_HidesOptions", nullptr, Key(Qt::Key_O), Icon(&Menuico::OPTIONS), {}, {"FrmOptions"}, "",
     {"MENU_Fermer.wav"}},

    // The server's messages that open or fill a window.
    {"MessageIngame_UnloadsTheLoadingWindow", nullptr, {}, [](PlayerSession&) {}, {},
     {"Chargement"}, "", {}},
    {"MessageIngame_FillsTheHud", nullptr, {}, [](PlayerSession&) {}, {"FrmPlayer"}, {}, "", {},
     [](PlayerSession&) {
         EXPECT_EQ(TextOf(PlayerHudWindow().lbllevel), "12");
         EXPECT_FALSE(PlayerHudWindow().face->pixmap().isNull()); // the sample folder's face of sprite 1
     }},
    // The face of the player's sprite, once its picture is there (Game Data/K/<sprite>.png).
    {"MessagePlayerdata_ShowsTheFaceOfTheSprite", nullptr,
     [](PlayerSession& s) {
         QImage face(16, 16, QImage::Format_RGB32);
         face.fill(qRgb(200, 30, 30));
         QByteArray png;
         QBuffer buffer(&png);
         buffer.open(QIODevice::WriteOnly);
         ASSERT_TRUE(face.save(&buffer, "PNG"));
         s.folder.Write("Game Data/K/2.png", std::string_view(png.constData(), static_cast<size_t>(png.size())));
     },
     Server("playerdata|1|Yann|2|1|5|5|1|0|0||0|0|12|0|0|0|0|0|0|0|0|0|0|$"), {"FrmPlayer"}, {}, "", {},
     [](PlayerSession&) {
         const QPixmap face = PlayerHudWindow().face->pixmap();
         ASSERT_FALSE(face.isNull());
         EXPECT_EQ(face.toImage().pixel(8, 8), qRgb(200, 30, 30));
     }},
    {"MessagePlayerinv_RefreshesTheInventory", nullptr,
     [](PlayerSession& s) {
         s.ServerSends(kItems);
         Key(Qt::Key_I)(s);
     },
     Server(InventoryScript(1, 7, 1)), {"FrmInv"}, {}, "", {},
     [](PlayerSession&) {
         FrmInv& inv = InventoryWindow();
         EXPECT_FALSE(SamePicture(inv.picInv[0], inv.picInv[1]));
         EXPECT_TRUE(SamePicture(inv.picInv[1], inv.picInv[23]));
     }},
    // Each tick of the shake swings the view through its places, painting each, and ends at rest (a
    // place equal to the one before moves nothing: 23 places, 22 moves).
    {"MessageQuorinmouve_ShakesTheView", nullptr, {}, Server("quorinmouve|$"), {}, {}, "", {},
     [](PlayerSession& s) {
         QWidget* view = LoadedWindow("frmQuorin")->findChild<QWidget*>("picScreen");
         ViewWatch watch(view);
         EXPECT_TRUE(s.PassUntil([&] { return watch.places.size() >= 22; }));
         const std::vector<int> swing(watch.places.begin(), watch.places.begin() + std::min<size_t>(22, watch.places.size()));
         EXPECT_EQ(swing, (std::vector<int>{11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 5}));
         EXPECT_GE(watch.paints, 23);
         EXPECT_EQ(view->x(), 5);
     }},
    {"MessageLettres_ShowsTheLetter", nullptr, {}, Server("lettres|Bonjour <b>Yann</b>|$"), {"Lettre"}, {}, "",
     {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_EQ(FromQString(HudWindow<Lettre>().TextLettre->toPlainText()), "Bonjour <b>Yann</b>");
     }},
    // Closing the letter unloads it; the next letter makes it again beside the main window.
    {"MessageLettres_GluesTheLetterToTheMainWindow", nullptr,
     [](PlayerSession& s) {
         s.ServerSends("lettres|Bonjour|$");
         s.Click(HudWindow<Lettre>().FemreLettre);
     },
     Server("lettres|Bonjour|$"), {"Lettre"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         const QWidget* main = LoadedWindow("frmQuorin");
         const QWidget* letter = LoadedWindow("Lettre");
         EXPECT_EQ(letter->x(), main->x() + TwipsToPixels(main->width() * kTwipsPerPixel - 9500));
         EXPECT_EQ(letter->y(), main->y() + TwipsToPixels(main->height() * kTwipsPerPixel - 6000));
     }},
    {"MessageImages_ShowsThePicture", nullptr, {}, Server("images|1|$"), {"photo"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) { EXPECT_FALSE(HudWindow<photo>().Picphoto->Picture().isNull()); }},
    {"MessageImages_GluesThePictureToTheMainWindow", nullptr,
     [](PlayerSession& s) {
         s.ServerSends("images|1|$");
         s.Click(HudWindow<photo>().FermePhoto);
     },
     Server("images|1|$"), {"photo"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         const QWidget* main = LoadedWindow("frmQuorin");
         const QWidget* picture = LoadedWindow("photo");
         EXPECT_EQ(picture->x(), main->x() + TwipsToPixels(main->width() * kTwipsPerPixel - 9500));
         EXPECT_EQ(picture->y(), main->y() + TwipsToPixels(main->height() * kTwipsPerPixel - 6000));
     }},
    // A glued window the player dragged away is back at its place after the next pass.
    {"DragLettre_ComesBackBesideTheMainWindow", nullptr, Server("lettres|Bonjour|$"),
     [](PlayerSession& s) {
         QWidget* letter = LoadedWindow("Lettre");
         const QPoint glued = letter->pos();
         Drag(letter, QPoint(20, 20), QPoint(-60, 45));
         ASSERT_EQ(letter->pos(), glued + QPoint(-60, 45));
         s.PassFor(50);
         EXPECT_EQ(letter->pos(), glued);
     },
     {"Lettre"}, {}, "", {}},
    {"MessageListevide_ShowsTheFriends", nullptr, {}, Server("listevide|$"), {"Amy"}, {}, "", {"MENU_Valider.wav"}},
    {"MessageOuvrircarte_ShowsTheWorldMap", nullptr, {}, Server("ouvrircarte|$"), {"frmCarte"}, {}, "", {}},
    {"MessageTp3_UnlocksADestination", nullptr, Key(Qt::Key_T), Server("tp3|$"), {"frmCarte"}, {}, "", {},
     [](PlayerSession&) { EXPECT_TRUE(WorldMapWindow().TP[3]->isVisible()); }},
    {"MessageGuildmenuadmin_ShowsTheGuild", nullptr, {}, Server("guildmenuadmin|$"), {"FrmGuild"}, {}, "", {"MENU_Valider.wav"}},
    {"MessagePlayerinvupdate_RefreshesTheInventory", nullptr,
     [](PlayerSession& s) {
         s.ServerSends(kItems);
         Key(Qt::Key_I)(s);
     },
     Server("playerinvupdate|3|1|7|1|0|$"), {"FrmInv"}, {}, "", {},
     [](PlayerSession&) {
         FrmInv& inv = InventoryWindow();
         EXPECT_FALSE(SamePicture(inv.picInv[2], inv.picInv[1]));
     }},
    {"MessageOpencoffre_ShowsTheChest", nullptr, Server(kItems), Server(ChestScript()), {"FrmCoffre"}, {}, "",
     {"MENU_Valider.wav"},
     [](PlayerSession&) {
         FrmCoffre& chest = ChestWindow();
         EXPECT_FALSE(SamePicture(chest.picItem[1], chest.picItem[0]));
         EXPECT_TRUE(SamePicture(chest.picItem[0], chest.picItem[19]));
         CentredOnTheMainWindow(chest);
     }},
    {"MessageTrade_ShowsTheShop", nullptr, [](PlayerSession& s) { s.ServerSends(kItems); ShopMenuWindow().show(); },
     Server(TradeScript()), {"frmTrade", "InvDesc"}, {"boutique"}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         frmTrade& trade = TradeWindow();
         EXPECT_EQ(TextOf(trade.lblTradeFor), "Potion bleue");
         EXPECT_EQ(TextOf(trade.lblQuantity), "25");
         EXPECT_EQ(Characters[LocalSlot].TradeShop, 4);
     }},
    {"MessageHotel_OpensTheAuctionHouse", nullptr, {}, Server("hotel|$"), {"FrmHDV"}, {}, "whdvachat||0|0$", {},
     [](PlayerSession&) {
         FrmHDV& hdv = AuctionHouseWindow();
         EXPECT_TRUE(hdv.Acheter->isVisible());
         EXPECT_FALSE(hdv.Vendre->isVisible());
     }},
    // The currency (item 1) the player carries, on the character sheet and on both auction pages,
    // whether it arrives with the auction house open or before it opens.
    {"MessagePlayerinv_ShowsTheCurrencyInTheAuctionHouse", nullptr,
     [](PlayerSession& s) { s.ServerSends(ItemScript(1, "Tavos", 1, 11) + "hotel|$"); },
     [](PlayerSession& s) {
         s.ServerSends(InventoryScript(3, 1, 250));
         EXPECT_TRUE(s.PassUntil([] { return TextOf(AuctionHouseWindow().TavosAchat) == "250"; }, 8000));
     },
     {"FrmHDV"}, {}, "", {}, [](PlayerSession&) { EXPECT_EQ(TextOf(AuctionHouseWindow().TavosVendre), "250"); }},
    {"MessageHotel_ShowsTheCurrency", nullptr,
     [](PlayerSession& s) {
         s.ServerSends(ItemScript(1, "Tavos", 1, 11) + InventoryScript(3, 1, 250));
         EXPECT_TRUE(s.PassUntil([] { return TextOf(CharacterSheetWindow().lblpiece) == "250"; }, 8000));
     },
     Server("hotel|$"), {"FrmHDV"}, {}, "whdvachat||0|0$", {},
     [](PlayerSession&) {
         FrmHDV& hdv = AuctionHouseWindow();
         EXPECT_EQ(TextOf(hdv.TavosAchat), "250");
         EXPECT_EQ(TextOf(hdv.TavosVendre), "250");
     }},
    {"MessageHdvitempage_FillsTheBuyPage", nullptr, Both(Server(kItems), Server("hotel|$")),
     Server(AuctionPageScript()), {"FrmHDV"}, {}, "", {},
     [](PlayerSession&) {
         FrmHDV& hdv = AuctionHouseWindow();
         EXPECT_EQ(TextOf(hdv.Page), "2 / 5");
         EXPECT_EQ(TextOf(hdv.Descrip[0]), "Epee en vente par Chloe Pour 300 Tavos");
         EXPECT_EQ(TextOf(hdv.Descrip[1]), "");
     }},
    {"MessageHdvvente_FillsTheSellPage", nullptr, Both(Server(kItems), Server("hotel|$")), Server(SalesScript()),
     {"FrmHDV"}, {}, "", {},
     [](PlayerSession&) {
         FrmHDV& hdv = AuctionHouseWindow();
         EXPECT_EQ(TextOf(hdv.TaxeVente[0]), "En cours");
         EXPECT_EQ(TextOf(hdv.NomObjet[1]), "Nom de l'objet");
     }},
    {"MessageRefreshhdv_AsksForTheBuyPageAgain", nullptr, Server("hotel|$"), Server("refreshhdv|$"), {"FrmHDV"}, {},
     "whdvachat||0|0$", {}},
    {"MessageOuvrirfusionobjet_ShowsTheFusionWindow", nullptr, {}, Server("ouvrirfusionobjet|$"),
     {"frmfusionobjet"}, {}, "", {}},

    // Notices, chat tabs and the server's question.
    {"MessageMsgbull_ShowsTheNotice", nullptr, {}, Server("msgbull|La porte est fermee.|$"), {"frmInfoBulle"}, {}, "",
     {}, Bubble("La porte est fermee.")},
    {"MessageOpenchat2_OpensThePrivateTab", nullptr, Key(Qt::Key_Space), Server("openchat2|Chloe|$"), {"chat"}, {}, "",
     {"msg.wav"},
     [](PlayerSession&) {
         chat& window = ChatWindow();
         EXPECT_TRUE(window.TabButton(2)->isVisible());
         // The message names tab 2, so tab 1 must stay away although its number is lower.
         EXPECT_FALSE(window.TabButton(1)->isVisible());
         EXPECT_EQ(TextOf(window.TabName(2)), "Chloe");
         EXPECT_TRUE(window.txtchat2->isVisible());
     }},
    // The tab is not in view: the line waits there and the tab button lights up.
    {"MessageSendchat2_WritesInThePrivateTab", nullptr,
     Both(Key(Qt::Key_Space), Server("openchat2|Chloe|$")), Server("sendchat2|  Salut Yann  |Chloe|$"), {"chat"}, {},
     "", {"msg.wav"},
     [](PlayerSession&) {
         chat& window = ChatWindow();
         // The line is added below an empty first one, hence the leading newline, and the blanks
         // around the message are cut.
         EXPECT_EQ(PlainText(window.TabBox(2)), "\nChloe: Salut Yann");
         QTextCursor last(window.TabBox(2)->document());
         // The colour belongs to the characters and not to the box, so it is read at the end of
         // the last line.
         last.movePosition(QTextCursor::End);
         EXPECT_EQ(last.charFormat().foreground().color(), QColor(255, 255, 255)); // the partner's lines are white
         EXPECT_FALSE(window.TabBox(2)->isVisible());
         EXPECT_EQ(PlainText(window.TabBox(1)), "");
     }},
    {"MessagePrompt_AnswersTheQuestion", nullptr,
     [](PlayerSession& s) { s.dialogs.messageAnswers.push_back(MsgResult::Yes); },
     Server("prompt|  Rejoindre le tournoi ?  |12abc|$"), {}, {}, "prompt|6|12|$", {},
     [](PlayerSession& s) {
         ASSERT_EQ(s.dialogs.shown.size(), 1u);
         // The blanks around the question are cut, and its number is read leniently: "12abc" goes
         // back as 12. The 6 in the reply stands for Yes.
         EXPECT_EQ(s.dialogs.shown[0].text, "Rejoindre le tournoi ?");
         EXPECT_EQ(s.dialogs.shown[0].title, "Serveur d'essai");
         EXPECT_EQ(s.dialogs.shown[0].buttons, MsgButtons::YesNo);
         s.dialogs.shown.clear();
     }},

    // Window calls while the server's question waits in its modal box.
    {"UnderAQuestion_MessageLettres_ShowsTheLetter", nullptr, {},
     UnderTheQuestion([](PlayerSession& s) {
         // The play loop is held in the prompt's handler, so the message is sent directly and
         // events are pumped; a wait that counts on play passes would not fit here.
         s.server.Send("lettres|Bonjour Yann|$");
         EXPECT_TRUE(PumpUntil([] { return Shown("Lettre") != nullptr; }, 3000));
     }),
     {"Lettre"}, {}, "prompt|6|12|$", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_FALSE(ReceptionFailed());
         EXPECT_EQ(PlainText(HudWindow<Lettre>().TextLettre), "Bonjour Yann");
     }},
    {"UnderAQuestion_MessageQuorinmouve_ShakesTheView", nullptr, {},
     UnderTheQuestion([](PlayerSession& s) {
         QWidget* view = LoadedWindow("frmQuorin")->findChild<QWidget*>("picScreen");
         // In place before the message goes out, so the first move is not lost while the box's
         // event loop turns.
         ViewWatch watch(view);
         s.server.Send("quorinmouve|$");
         EXPECT_TRUE(PumpUntil([&] { return watch.places.size() >= 22; }, 5000));
         EXPECT_EQ(view->x(), 5);
     }),
     {}, {}, "prompt|6|12|$", {}, [](PlayerSession&) { EXPECT_FALSE(ReceptionFailed()); }},
    // The box blocks the main window: the key never reaches the game, then or later; once the box
    // is answered the same key opens the inventory.
    {"UnderAQuestion_KeyI_IsNotSeen", nullptr, {},
     Both(UnderTheQuestion([](PlayerSession& s) {
              WindowKey(Qt::Key_I)(s);
              // Time for the key to arrive if the box did not stop it. Without the wait the two
              // checks below would pass before anything could have happened.
              PumpFor(200);
              EXPECT_FALSE(Shown("FrmInv"));
              EXPECT_TRUE(s.SoundsSinceMark().empty());
          }),
          [](PlayerSession& s) {
              // The box is gone by now, so a key that had merely been held back would have opened
              // the inventory already. Sending the same key again shows that the way to the game
              // is open.
              EXPECT_FALSE(Shown("FrmInv"));
              WindowKey(Qt::Key_I)(s);
          }),
     {"FrmInv"}, {}, "prompt|6|12|$", {"MENU_Valider.wav"}, [](PlayerSession&) { EXPECT_FALSE(ReceptionFailed()); }},

    // Duo and guild.
    {"MessageDuo_ShowsTheInvitation", nullptr, {}, Server("duo|Chloe|$"), {}, {}, "", {"MENU_Fermer.wav"},
     [](PlayerSession&) {
         frmQuorin& main = MainGameWindow();
         // The invitation is a panel inside the main window, not a window of its own, so the row's
         // list of shown windows cannot name it.
         EXPECT_TRUE(main.PicDUO->isVisible());
         EXPECT_EQ(TextOf(main.lblduo), "Chloe");
     }},
    {"MessageDemarreduo_ShowsTheDuoBarAboveTheMainWindow", nullptr, {}, Server("demarreduo|Chloe|$"), {"FrmDuo"}, {},
     "", {},
     [](PlayerSession&) {
         const frmQuorin& main = MainGameWindow();
         FrmDuo& duo = DuoWindow();
         EXPECT_EQ(TextOf(duo.lblduo), "Chloe");
         // The bar's lower edge ends 20 twips above the main window: its top is the main window's
         // top less its own height and those 20.
         EXPECT_EQ(duo.y(), TwipsToPixels(main.TopTwips() - (duo.HeightTwips() + 20)));
         EXPECT_EQ(duo.x(), main.x());
     }},
    {"MessageFermeduo_UnloadsTheDuoBar", nullptr, Server("demarreduo|Chloe|$"), Server("fermeduo|$"), {}, {"FrmDuo"},
     "", {"MENU_Fermer.wav"}, [](PlayerSession&) { EXPECT_EQ(LoadedDuoWindow(), nullptr); }},
    {"MessageDemandedeguild_ShowsTheInvitation", nullptr, {}, Server("demandedeguild|Chloe|$"), {}, {}, "",
     {"MENU_Fermer.wav"},
     [](PlayerSession&) {
         frmQuorin& main = MainGameWindow();
         EXPECT_TRUE(main.PicAddGuild->isVisible());
         EXPECT_EQ(TextOf(main.lblnameG), "Chloe");
     }},
    {"MessageGuildmenumembre_ShowsTheGuildWithoutItsAdministration", nullptr,
     Server("playerdata|1|Yann|1|1|5|5|1|0|0|Les Loups |1|0|12|0|0|0|0|0|0|0|0|0|0|$"), Server("guildmenumembre|$"),
     {"FrmGuild"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         FrmGuild& guild = GuildWindow();
         // The guild's name came with a blank at its end, and it is shown as sent.
         EXPECT_EQ(TextOf(guild.lblGuildName), "Liste des membres de la Guilde : Les Loups ");
         // The member form of the message opens the same window as guildmenuadmin but must keep
         // the administration panel hidden.
         EXPECT_FALSE(guild.picadmin->isVisible());
     }},
    {"MessageListeguilde_FillsTheMembers", nullptr, Server("guildmenumembre|$"),
     Server("listeguilde|2|  Yann |3|Chloe|1|$"), {"FrmGuild"}, {}, "", {},
     [](PlayerSession&) { EXPECT_EQ(Lines(GuildWindow().ListGUILDE), (std::vector<std::string>{"Yann", "Chloe"})); }},

    // Player lists and friends.
    {"MessageListenligne_FillsTheFriendsOnline", nullptr, Server("listevide|$"), Server("listenligne|2| Chloe |Anna|$"),
     {"Amy"}, {}, "", {},
     [](PlayerSession&) {
         // The names lose the blanks around them, and the list of friends offline stays empty:
         // each message fills its own list.
         EXPECT_EQ(Lines(FriendsWindow().listAmiONLINE), (std::vector<std::string>{"Chloe", "Anna"}));
         EXPECT_EQ(FriendsWindow().ListAmiOFFLINE->count(), 0);
     }},
    {"MessageListhorsligne_FillsTheFriendsOffline", nullptr, Server("listevide|$"), Server("listhorsligne|1| Marc |$"),
     {"Amy"}, {}, "", {},
     [](PlayerSession&) {
         EXPECT_EQ(Lines(FriendsWindow().ListAmiOFFLINE), std::vector<std::string>{"Marc"});
         EXPECT_EQ(FriendsWindow().listAmiONLINE->count(), 0);
     }},
    // The player list is sorted; the guild's invitation list keeps the server's order.
    {"MessageOnlinelist_FillsThePlayerLists", nullptr, {}, Server("onlinelist|3| Yann |x|Chloe|y|Anna|z|$"), {}, {}, "",
     {},
     [](PlayerSession&) {
         // Each name on the wire is followed by a second field, here x, y and z, which must not
         // end up in the lists.
         EXPECT_EQ(Lines(PlayerListWindow().lstOnline), (std::vector<std::string>{"Anna", "Chloe", "Yann"}));
         EXPECT_EQ(Lines(GuildWindow().guildlist), (std::vector<std::string>{"Yann", "Chloe", "Anna"}));
     }},
    {"MessageNoteami_ShowsTheNote", nullptr, Server("listevide|$"), Server("noteami|  Rencontre au port  |$"), {"Amy"},
     {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) { EXPECT_EQ(FromQString(FriendsWindow().NoteTxt->text()), "Rencontre au port"); }},

    // Tournament and credits.
    {"MessageCreationtournoi_ShowsTheTournament", nullptr, {}, Server("creationtournoi|$"), {"frmTournoi"}, {}, "", {},
     [](PlayerSession&) { EXPECT_GT(TournamentWindow().cmbNbr->count(), 0); }},
    {"MessageMescredits_ShowsTheCredits", nullptr, Icon(&Menuico::VIP), Server("mescredits|42|$"), {"frmVIP"}, {}, "",
     {},
     [](PlayerSession&) {
         // The amount stands in several labels of the window, and all of them must change
         // together.
         for (QLabel* label : VipShopWindow().credit)
             EXPECT_EQ(TextOf(label), "42");
     }},

    // Quests.
    {"MessageQmsg_TypesTheSpeech", nullptr, Key(Qt::Key_Q), Server("qmsg|Bonjour \\$ !|$"), {"FrmtxtQ"}, {"FrmQuetes"},
     "", {},
     [](PlayerSession& s) {
         EXPECT_TRUE(s.PassUntil([] { return PlainText(NpcTextWindow().TxtQ2) == "Bonjour Yann !"; }))
             << PlainText(NpcTextWindow().TxtQ2);
     }},
    {"MessageQuetecour_OffersATimedQuest", nullptr, Server(QuestScript()), Server("quetecour|1|$"), {"FrmtxtQ"}, {}, "",
     {},
     [](PlayerSession& s) {
         // The yes/no panel belongs to the main window, while the quest's text goes into the NPC
         // text window.
         EXPECT_TRUE(MainGameWindow().PicQueteOuiNon->isVisible());
         EXPECT_TRUE(s.PassUntil([] { return PlainText(NpcTextWindow().TxtQ2) == "Chasse les loups, Yann."; }))
             << PlainText(NpcTextWindow().TxtQ2);
         EXPECT_EQ(Characters[LocalSlot].QuestNum, 1);
         // The game keys wait for the answer.
         Key(Qt::Key_O)(s);
         s.PassFor(100);
         // O opens the options at other times, as KeyO_ShowsOptions checks. The pause before this
         // line gives a wrongly accepted key the time to show its effect.
         EXPECT_FALSE(Shown("FrmOptions"));
     }},
    // A quest already under way is asked for again, whatever the offer names.
    {"MessageQuetecour_WithAQuestUnderWay", nullptr, Both(Server(QuestScript()), Server(PlayerQuestScript(1))),
     Server("quetecour|2|$"), {}, {"FrmtxtQ"}, "DEMAREQUETE|1|$", {},
     [](PlayerSession&) {
         // Quest 1 is timed, so its clock must be showing, and no new question may appear. The
         // request carries 1 although the offer named 2.
         EXPECT_TRUE(MainGameWindow().tmpsquete->isVisible());
         EXPECT_FALSE(MainGameWindow().PicQueteOuiNon->isVisible());
     }},
    // The progress the server keeps is the quest the log shows when it opens.
    {"MessagePlayerquete_IsTheQuestOfTheLog", nullptr, Server(QuestScript()), Both(Server(PlayerQuestScript(1)), Key(Qt::Key_Q)),
     {"FrmQuetes"}, {}, "listequete|$", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         // The name is padded to a fixed 40 characters: "Les loups" has 9, so 31 blanks follow.
         EXPECT_EQ(TextOf(QuestLogWindow().lblquete), "Les loups" + std::string(31, ' '));
         EXPECT_EQ(PlainText(QuestLogWindow().quetetxt), "Chasse les loups, Yann.");
     }},
    {"MessageTempsquete_StartsTheQuestClock", nullptr, {}, Server("tempsquete|125|$"), {}, {}, "", {},
     [](PlayerSession&) {
         frmQuorin& main = MainGameWindow();
         EXPECT_TRUE(main.tmpsquete->isVisible());
         // 125 seconds are 2 minutes and 5 seconds, both written with two digits; the colon is
         // part of the minutes label.
         EXPECT_EQ(TextOf(main.minute), "02:");
         EXPECT_EQ(TextOf(main.seconde), "05");
         EXPECT_TRUE(main.quetetimersec->isActive());
     }},

    // Character sheet, HUD and techniques.
    {"MessagePlayerworneq_ShowsTheWornWeapon", nullptr, Both(Server(kSwordInSlot2), Key(Qt::Key_S)),
     Server("playerworneq|1|0|2|0|0|0|0|$"), {"FraInfo"}, {}, "", {},
     [](PlayerSession&) {
         FraInfo& sheet = CharacterSheetWindow();
         // The message gives inventory slots and not item numbers: the 2 points to the slot
         // holding the sword, and the 0 before it means no armour is worn.
         EXPECT_FALSE(sheet.WeaponImage->pixmap().isNull());
         EXPECT_TRUE(sheet.ArmorImage->pixmap().isNull());
     }},
    {"MessagePlayerstatspacket_FillsTheSheetAndTheHud", nullptr,
     [](PlayerSession& s) {
         // The sword is known and worn before the stats arrive, because the sheet needs its bonus
         // to split the strength.
         s.ServerSends(kSwordInSlot2 + "playerworneq|1|0|2|0|0|0|0|$");
         Key(Qt::Key_S)(s);
     },
     Server(kStats), {"FraInfo"}, {}, "", {},
     [](PlayerSession&) {
         FraInfo& sheet = CharacterSheetWindow();
         // The server's 25 includes the sword's 5, so the sheet shows 20 and the bonus apart. The
         // other values have no bonus and appear alone.
         EXPECT_EQ(TextOf(sheet.lblSTR), "20 (+5)");
         EXPECT_EQ(TextOf(sheet.lblDEF), "12");
         EXPECT_EQ(TextOf(sheet.lblSPEED), "8");
         EXPECT_EQ(TextOf(sheet.lblMAGI), "10");
         EXPECT_EQ(TextOf(sheet.Niveaux), "13");
         EXPECT_EQ(BarTwips(&FraInfo::barreFORCE), 900);
         EXPECT_EQ(BarTwips(&FraInfo::barreDEFENSE), 0);
         EXPECT_EQ(BarTwips(&FraInfo::barreENERGIE), 2250);
         FrmPlayer& hud = PlayerHudWindow();
         // 150 of 600 is a quarter, and 545 twips for a quarter put a full bar at about 2180.
         EXPECT_EQ(hud.sexp->WidthTwips(), 545);
         // The expected tip is made with the same helper on a spare label, so the comparison holds
         // whatever the helper adds around the text.
         QLabel tip;
         SetPlainToolTip(&tip, "EXP : 150 / 600");
         EXPECT_EQ(hud.xpcaption->toolTip(), tip.toolTip());
         EXPECT_EQ(hud.sexp->toolTip(), tip.toolTip());
     }},
    // A training message: a value of 10 or more ends the cycle (the bar empties), below it the bar stays.
    {"MessageUpdateforce_EndsATrainingCycle", nullptr, ShowTrainedSheet, Server("updateforce|10|$"), {"FraInfo"}, {}, "",
     {"MENU_Points.wav"},
     [](PlayerSession&) {
         // 10 is the first value that ends the cycle: the bar falls from 900 to 0, and the stored
         // progress restarts at 0 instead of keeping 10.
         EXPECT_EQ(BarTwips(&FraInfo::barreFORCE), 0);
         EXPECT_EQ(Characters[LocalSlot].ForceProgress, 0);
     }},
    {"MessageUpdatedefense_KeepsTheBar", nullptr,
     SheetAfter("playerstatspacket|25|12|8|10|600|150|13|4|3|10|12|$"),
     Server("updatedefense|7|$"), {"FraInfo"}, {}, "", {"MENU_Points.wav"},
     [](PlayerSession&) {
         // The bar keeps the 675 of the earlier 3 points while the stored progress moves to 7,
         // which would be 1575. The message updates the value without redrawing the bar, and the
         // strength bar is untouched as well.
         EXPECT_EQ(BarTwips(&FraInfo::barreDEFENSE), 675);
         EXPECT_EQ(BarTwips(&FraInfo::barreFORCE), 900);
         EXPECT_EQ(Characters[LocalSlot].DefenseProgress, 7);
     }},
    {"MessageUpdateenergie_EndsATrainingCycle", nullptr, ShowTrainedSheet, Server("updateenergie|12|$"), {"FraInfo"},
     {}, "", {"MENU_Points.wav"},
     [](PlayerSession&) {
         // 12 lies above the limit of 10 and ends the cycle just as 10 does; the 2 points over are
         // not carried on.
         EXPECT_EQ(BarTwips(&FraInfo::barreENERGIE), 0);
         EXPECT_EQ(Characters[LocalSlot].EnergyProgress, 0);
     }},
    {"MessageUpdatevitesse_KeepsTheBar", nullptr,
     SheetAfter("playerstatspacket|25|12|8|10|600|150|13|4|0|10|6|$"),
     Server("updatevitesse|9|$"), {"FraInfo"}, {}, "", {"MENU_Points.wav"},
     [](PlayerSession&) {
         // The bar stays at 1350 for the 6 points of the stats message, though the progress is now
         // 9.
         EXPECT_EQ(BarTwips(&FraInfo::barreVITESSE), 1350);
         EXPECT_EQ(Characters[LocalSlot].SpeedProgress, 9);
     }},
    {"MessagePlayerhp_FillsTheLifeBar", nullptr, {}, Server("playerhp|300|150|12|$"), {"FrmPlayer"}, {}, "", {},
     [](PlayerSession&) {
         // The message gives the maximum first and the current value second. 150 of 300 fills half
         // of a bar of 1950 twips.
         EXPECT_EQ(PlayerHudWindow().svie->WidthTwips(), 975);
         EXPECT_EQ(TextOf(PlayerHudWindow().lvie), "150 / 300");
     }},
    {"MessagePlayermp_FillsTheEnergyBar", nullptr, {}, Server("playermp|200|80|$"), {"FrmPlayer"}, {}, "", {},
     [](PlayerSession&) {
         // The same full width as the life bar: 80 of 200 is 0.4, and 0.4 of 1950 is 780.
         EXPECT_EQ(PlayerHudWindow().smana->WidthTwips(), 780);
         EXPECT_EQ(TextOf(PlayerHudWindow().lmana), "80 / 200");
     }},
    {"MessageSpells_ShowsTheTechniques", nullptr, Server(SpellScript(3, "Boule de feu") + SpellScript(5, "Soin")),
     Server("spells|3|3|0|5|$"), {"Spellmenu"}, {}, "", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         Spellmenu& menu = SpellMenuWindow();
         // Three slots arrive, the second one empty. It is left out of the list, but the numbers
         // remain those of the slots, so technique 5 is listed as 3 and not as 2. A list row is
         // therefore not a slot number.
         EXPECT_EQ(Lines(menu.lstSpells), (std::vector<std::string>{"1 : Boule de feu", "3 : Soin"}));
         EXPECT_EQ(menu.lstSpells->currentRow(), 0);
         const frmQuorin& main = MainGameWindow();
         // The left edge is offset from the main window by 100 twips plus the menu's own width,
         // and the top by 550.
         EXPECT_EQ(menu.x(), TwipsToPixels(main.LeftTwips() + 100 + menu.WidthTwips()));
         EXPECT_EQ(menu.y(), TwipsToPixels(main.TopTwips() + 550));
     }},
    {"MessageSpells_HidesTheTechniques", nullptr,
     Both(Server(SpellScript(3, "Boule de feu")), Server("spells|1|3|$")), Server("spells|0|$"), {}, {"Spellmenu"}, "",
     {"MENU_Fermer.wav"},
     [](PlayerSession&) { EXPECT_EQ(Lines(SpellMenuWindow().lstSpells), std::vector<std::string>{"1 : Boule de feu"}); }},

    // Real presses on the main window's controls: each reaches its control only (no "search", the
    // player list that a press on the view hides stays), and starts no drag of the window.
    {"PressDuoOui_AcceptsTheDuo", nullptr, WithPlayerList(Server("duo|Chloe|$")), PressOn([] { return Main().Label2; }),
     {"listjoueur"}, {}, "duooui|Chloe|$", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_FALSE(Main().PicDUO->isVisible());
         EXPECT_EQ(Main().DragImg, 0);
     }},
    // With the chat window open over the view's lower part, the answers stand clear of it.
    {"PressDuoOui_WithTheChatOpen", nullptr, Both(Key(Qt::Key_Space), Server("duo|Chloe|$")),
     PressOn([] { return Main().Label2; }), {"chat"}, {}, "duooui|Chloe|$", {"MENU_Valider.wav"}},
    {"PressGuildOui_WithTheChatOpen", nullptr, Both(Key(Qt::Key_Space), Server("demandedeguild|Chloe|$")),
     PressOn([] { return Main().Label11yes; }), {"chat"}, {}, "addok|Chloe|$", {"MENU_Valider.wav"}},
    {"PressQuestOui_WithTheChatOpen", nullptr, Both(Key(Qt::Key_Space), OfferTheQuest),
     PressOn([] { return Main().Label1; }), {"chat"}, {"FrmtxtQ"}, "DEMAREQUETE|1|$", {"MENU_Valider.wav"}},
    {"PressDuoNon_RefusesTheDuo", nullptr, WithPlayerList(Server("duo|Chloe|$")), PressOn([] { return Main().Label6; }),
     {"listjoueur"}, {}, "duonon|Chloe|$", {"MENU_Valider.wav"},
     [](PlayerSession&) { EXPECT_FALSE(Main().PicDUO->isVisible()); }},
    {"PressGuildOui_JoinsTheGuild", nullptr, WithPlayerList(Server("demandedeguild|Chloe|$")),
     PressOn([] { return Main().Label11yes; }), {"listjoueur"}, {}, "addok|Chloe|$", {"MENU_Valider.wav"},
     [](PlayerSession&) { EXPECT_FALSE(Main().PicAddGuild->isVisible()); }},
    {"PressGuildNon_DeclinesTheGuild", nullptr, WithPlayerList(Server("demandedeguild|Chloe|$")),
     PressOn([] { return Main().Label20no; }), {"listjoueur"}, {}, "adddecline|Chloe|$", {"MENU_Fermer.wav"},
     [](PlayerSession&) { EXPECT_FALSE(Main().PicAddGuild->isVisible()); }},
    {"PressQuestOui_AcceptsTheQuest", nullptr, WithPlayerList(OfferTheQuest), PressOn([] { return Main().Label1; }),
     {"listjoueur"}, {"FrmtxtQ"}, "DEMAREQUETE|1|$", {"MENU_Valider.wav"},
     [](PlayerSession&) {
         EXPECT_FALSE(Main().PicQueteOuiNon->isVisible());
         EXPECT_TRUE(Main().tmpsquete->isVisible());
     }},
    {"PressQuestNon_RefusesTheQuest", nullptr, WithPlayerList(OfferTheQuest), PressOn([] { return Main().Label4; }),
     {"listjoueur"}, {"FrmtxtQ"}, "DEMAREQUETE|0|$", {"MENU_Fermer.wav"},
     [](PlayerSession&) {
         EXPECT_FALSE(Main().PicQueteOuiNon->isVisible());
         EXPECT_EQ(Characters[LocalSlot].QuestNum, 0);
     }},
    {"PressQuestClock_DoesNothing", nullptr, WithPlayerList(Server("tempsquete|125|$")),
     PressOn([] { return Main().seconde; }), {"listjoueur"}, {}, "", {},
     [](PlayerSession&) {
         EXPECT_TRUE(Main().tmpsquete->isVisible());
         EXPECT_EQ(Main().DragImg, 0);
     }},
    // "_" minimises; the window does not follow the mouse afterwards.
    {"PressMinimise_MinimisesWithoutADrag", nullptr, {},
     [](PlayerSession&) {
         frmQuorin& main = Main();
         const QPoint before = main.pos();
         PlayerSession::ClickAt(main.Label5);
         EXPECT_TRUE(main.isMinimized());
         EXPECT_EQ(main.DragImg, 0);
         PlayerSession::MoveTo(main.Picture1, QPoint(300, 12));
         EXPECT_EQ(main.pos(), before);
         main.showNormal();
         PlayerSession::ClickAt(main.Label20mimn);
         EXPECT_TRUE(main.isMinimized());
         EXPECT_EQ(main.DragImg, 0);
         main.showNormal();
     },
     {}, {}, "", {}},
    // "X" keeps its press: let go elsewhere, the client goes on, the window does not follow the
    // mouse, and nothing reaches the view. (Its release over it ends the client: that end is a
    // throw in a test, which must not cross the toolkit's event delivery, so the close itself is
    // tried through its handler in the main window's own tests.)
    {"PressClose_LetGoElsewhere_DoesNothing", nullptr, WithPlayerList([](PlayerSession&) {}),
     [](PlayerSession&) {
         frmQuorin& main = Main();
         const QPoint at = main.pos();
         ExpectUncovered(main.menu_quit);
         PlayerSession::PressAt(main.menu_quit);
         PlayerSession::MoveTo(main.Picture1, QPoint(200, 12));
         PlayerSession::ReleaseAt(main.Picture1, QPoint(200, 12));
         EXPECT_EQ(main.pos(), at);
         EXPECT_EQ(main.DragImg, 0);
     },
     {"listjoueur", "frmQuorin"}, {}, "", {}},
    // The frame drags the window and the visible windows with it; the drag ends with its button.
    {"DragMainWindow_CarriesTheHud", nullptr, {},
     [](PlayerSession&) {
         frmQuorin& main = Main();
         const QPoint from(200, 12), main0 = main.pos(), hud0 = PlayerHudWindow().pos();
         PlayerSession::PressAt(main.Picture1, from);
         PlayerSession::MoveTo(main.Picture1, from + QPoint(30, 20));
         // The window came along: the mouse, where it was let go, is again over the point grabbed.
         PlayerSession::ReleaseAt(main.Picture1, from);
         EXPECT_EQ(main.pos(), main0 + QPoint(30, 20));
         EXPECT_EQ(PlayerHudWindow().pos(), hud0 + QPoint(30, 20));
         PlayerSession::MoveTo(main.Picture1, from + QPoint(30, 20));
         EXPECT_EQ(main.pos(), main0 + QPoint(30, 20));
     },
     {"FrmPlayer"}, {}, "", {}},
    // A release with no press on an answer, a press and release on the frame alone: nothing.
    {"ReleaseWithoutPress_DoesNothing", nullptr, Server("duo|Chloe|$"),
     [](PlayerSession&) {
         PlayerSession::ReleaseAt(Main().Label2);
         const QPoint at = Main().pos();
         PlayerSession::ClickAt(Main().Picture1, QPoint(200, 12));
         EXPECT_EQ(Main().pos(), at);
     },
     {}, {}, "", {}, [](PlayerSession&) { EXPECT_TRUE(Main().PicDUO->isVisible()); }},
    // A press on the view leaves chat mode and discards the half-typed line; Enter then picks up.
    {"PressView_ThenEnterPicksUp", nullptr,
     [](PlayerSession& s) {
         Key(Qt::Key_Space)(s);
         QTest::keyClicks(Main().txtMyTextBox, "sal");
     },
     [](PlayerSession& s) {
         PlayerSession::ClickAt(Main().picScreen, QPoint(100, 100));
         s.PassFor(50);
         Key(Qt::Key_Return)(s);
     },
     {"chat"}, {}, "search|3|3|$mapgetitem|$", {},
     [](PlayerSession&) {
         EXPECT_FALSE(Main().txtMyTextBox->isVisible());
         EXPECT_EQ(FromQString(Main().txtMyTextBox->text()), "");
     }},
    // Every slot takes a press on its last row of pixels; the captions under the grid act on the slot
    // pressed last.
    {"PressInventory_EverySlotSelectsItself", nullptr, InventoryWith(InventoryScript(20, 3, 2)),
     [](PlayerSession&) {
         FrmInv& inv = InventoryWindow();
         for (int i = 0; i < 24; ++i) {
             PlayerSession::ClickAt(inv.picInv[i], kSlotBottom);
             EXPECT_EQ(SelectedInvSlot, i + 1);
             PlayerSession::ClickAt(inv.picInv[i], QPoint(16, 0));
             EXPECT_EQ(SelectedInvSlot, i + 1);
         }
     },
     {"FrmInv"}, {}, "", {}},
    {"PressInventoryUse_UsesTheSlotPressed", nullptr, InventoryWith(InventoryScript(20, 3, 2)),
     [](PlayerSession&) {
         PlayerSession::ClickAt(InventoryWindow().picInv[19], kSlotBottom);
         PlayerSession::ClickAt(InventoryWindow().lblUseItem);
     },
     {"FrmInv"}, {}, "USEITEM|20|$", {"MENU_Valider.wav"}},
    {"PressInventoryDrop_DropsTheSlotPressed", nullptr, InventoryWith(InventoryScript(21, 7, 1)),
     [](PlayerSession&) {
         PlayerSession::ClickAt(InventoryWindow().picInv[20], kSlotBottom);
         PlayerSession::ClickAt(InventoryWindow().lblDropItem);
     },
     {"FrmInv"}, {}, "MAPDROPITEM|21|0|$", {}},
    {"PressInventorySell_OutsideASaleZone", nullptr, InventoryWith(InventoryScript(21, 7, 1)),
     [](PlayerSession&) {
         PlayerSession::ClickAt(InventoryWindow().picInv[20], kSlotBottom);
         PlayerSession::ClickAt(InventoryWindow().Label2);
     },
     {"FrmInv"}, {}, "", {"MENU_Valider.wav"}, Bubble("Tu n'es pas dans une Zone de vente !")},
    {"PressInventoryClose_HidesItAndItsTooltip", nullptr, Both(InventoryWith(InventoryScript(21, 7, 1)), HoverSlot21),
     PressOn([] { return InventoryWindow().Label1; }), {}, {"FrmInv", "InvDesc"}, "", {"MENU_Fermer.wav"}},
    {"KeyI_HidesTheTooltipWithTheInventory", nullptr, Both(InventoryWith(InventoryScript(21, 7, 1)), HoverSlot21),
     Key(Qt::Key_I), {}, {"FrmInv", "InvDesc"}, "", {"MENU_Fermer.wav"}},
    // The other player's inventory, which an administrator opens, closes with its caption.
    {"PressOtherInventoryClose_HidesIt", nullptr,
     Server(kAdminData + kItems + "playerinvcible|x|1|Yann|12|5|6|7|8|4|2|0|" + [] {
         std::string rest;
         for (int i = 2; i <= 24; ++i)
             rest += "0|0|0|";
         return rest;
     }() + "$"),
     [](PlayerSession& s) {
         ASSERT_TRUE(Shown("FrmInvJoueur"));
         PressOn([] { return Window<FrmInvJoueur>("FrmInvJoueur")->lblFermer; })(s);
     }, {}, {"FrmInvJoueur"}, "",
     {"MENU_Fermer.wav"}},
    // The inventory unloaded while the button is down on its drop caption: the release does nothing.
    {"PressInventory_UnloadedUnderTheButton", nullptr, InventoryWith(InventoryScript(21, 7, 1)),
     [](PlayerSession&) {
         FrmInv& inv = InventoryWindow();
         PlayerSession::ClickAt(inv.picInv[20]);
         PlayerSession::PressAt(inv.lblDropItem);
         const QPoint at = inv.lblDropItem->mapToGlobal(inv.lblDropItem->rect().center());
         UnloadInventoryWindow();
         // The button comes up over what is now under the mouse: the main window.
         PlayerSession::ReleaseAt(Main().Picture1, Main().Picture1->mapFromGlobal(at));
         EXPECT_EQ(LoadedInventoryWindow(), nullptr);
     },
     {}, {"FrmInv"}, "", {}},
};

// GoogleTest calls this to print the parameter in its messages. It is found through the type of
// its argument, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PlayedCase : public ::testing::TestWithParam<Case> {};

TEST_P(PlayedCase, AsThePlayerSeesIt) {
    const Case& c = GetParam();
    if (c.missing) GTEST_SKIP() << "not wired to its window yet: " << c.missing;
    int index = 0;
    while (std::string_view(kCases[index].name) != c.name) ++index;
    PlayerSession session(index, c.tiles, c.rules);
    const bool played = session.Play([&](PlayerSession& s) {
        if (c.before) {
            c.before(s);
            s.PassFor(100);
        }
        s.Mark();
        c.action(s);
        auto settled = [&] {
            for (const std::string& w : c.shown)
                if (!Shown(w)) return false;
            for (const std::string& w : c.hidden)
                if (Shown(w)) return false;
            return s.SentSinceMark().size() >= c.sent.size();
        };
        s.PassUntil(settled);
        // Anything more the action would send arrives within a few passes.
        s.PassFor(150);
        for (const std::string& w : c.shown)
            EXPECT_TRUE(Shown(w)) << w << " is not shown";
        for (const std::string& w : c.hidden)
            EXPECT_FALSE(Shown(w)) << w << " is shown";
        EXPECT_EQ(s.SentSinceMark(), c.sent);
        EXPECT_EQ(s.SoundsSinceMark(), c.sounds);
        if (c.check) c.check(s);
        EXPECT_TRUE(s.dialogs.shown.empty()) << s.dialogs.shown.front().text;
        // Every window shown lies whole on the screen (one larger than the screen, its corner).
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->isMinimized()) continue;
            const QRect r = w->frameGeometry();
            const bool fits = r.width() <= screen.width() && r.height() <= screen.height();
            EXPECT_TRUE(fits ? screen.contains(r) : screen.contains(r.topLeft()))
                << FromQString(w->objectName()) << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    });
    ASSERT_TRUE(played) << session.failure;
}

// The names become part of the test names, for which GoogleTest accepts letters, digits and
// underscores and allows no duplicates.
INSTANTIATE_TEST_SUITE_P(Rows, PlayedCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace client::test
