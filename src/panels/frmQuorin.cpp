/*
 * Runs the main game window: it holds the game view, the frame around it, the chat line, the
 * answer boxes and the quest clock. An event filter on the whole application brings input in: keys
 * pass through PreviewKey to the game and then to the focused widget, while mouse events go to a
 * caption or answer box, the view, or the frame's drag. The play loop uses the same object to
 * present frames, set labels and place other windows, many of them looked up by name and skipped
 * when not loaded. Timers drive the quest clock, the shake, the screenshot notice and the position
 * messages.
 */
#include "panels/frmQuorin.h"

#include "core/definitions.h"
#include "core/frame_composition.h"
#include "core/game_keys.h"
#include "platform/numbers.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/startup.h"
#include "net/framing.h"
#include "panels/FrmHDV.h"
#include "panels/FrmInv.h"
#include "panels/frmTrade.h"
#include "widgets/window_links.h"
#include "panels/FrmPlayer.h"
#include "panels/Spellmenu.h"
#include "panels/frmInfoBulle.h"
#include "panels/listjoueur.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/key_input.h"
#include "platform/plain_text.h"
#include "platform/screenshot.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "panels/FraInfo.h"
#include "panels/FrmOptions.h"
#include "widgets/caption_look.h"
#include "widgets/form_pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace client {
namespace {

WindowSlot<frmQuorin> g_window;

// An inch is 1440 twips, so 96 dots per inch give 15 twips per pixel, 120 give 12 and 144 give 10.
// A screen reporting zero or less falls back on kTwipsPerPixel, which also avoids a division by
// zero.
int TwipsPerPixelOf(double dotsPerInch) {
    if (dotsPerInch <= 0) return kTwipsPerPixel;
    return static_cast<int>(std::lround(1440.0 / dotsPerInch));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QRect pixels) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Qt would otherwise guess the format, and a caption containing markup would be drawn as rich
    // text instead of letter by letter.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(caption));
    label->setGeometry(pixels);
    return label;
}

PictureBox* MakeBox(QWidget* parent, const char* name, QRect pixels, bool visible) {
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(pixels);
    box->setVisible(visible);
    return box;
}

// With enabled false the timer only keeps its interval and waits for a start() elsewhere.
QTimer* MakeTimer(QObject* parent, int interval, bool enabled) {
    auto* timer = new QTimer(parent);
    timer->setInterval(interval);
    if (enabled) timer->start();
    return timer;
}

int WidthTwipsOf(const QWidget* w) { return PixelsToTwips(w->width()); }
int HeightTwipsOf(const QWidget* w) { return PixelsToTwips(w->height()); }

// A window already at the place is left alone: the play loop puts its floating windows back on every pass.
void MoveToTwips(QWidget* w, int left, int top) {
    // The comparison is made in whole pixels, so a difference in twips that rounds to the same
    // pixel causes no move.
    const QPoint at(TwipsToPixels(left), TwipsToPixels(top));
    if (w->pos() != at) w->move(at);
}

// 7 gives "07" and 12 gives "12"; a negative number gets no leading zero.
std::string TwoDigits(int32_t n) { return (n >= 0 && n < 10 ? "0" : "") + IntText(n); }

std::string TrimmedCaption(const QLabel* label) { return FromQString(label->text().trimmed()); }

// A count above 2,147,483,647 turns negative in the cast, so a stored Tick can be below zero.
int32_t Now() { return static_cast<int32_t>(GetTickCount()); }

// Where the view stands during the ticks of one shake; the last is its place at rest.
constexpr int kShakeSteps[] = {11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 11, 1, 11, 1, 11, 1, 11, 5};

} // namespace

frmQuorin::frmQuorin() : PlayerWindow("frmQuorin") {
    // The starting sizes are the first row of kScreenPresets: this window size, a 704 by 448 view,
    // the chat frame at 418, the chat line at 420 and the captions at 9960 and 10280. A change to
    // that row has to be repeated in this constructor.
    SetGeometryTwips(0, 0, 10710, 7290);
    SetLayered(true);

    Picture1 = MakeBox(this, "Picture1", QRect(0, 0, TwipsToPixels(10710), TwipsToPixels(7290)), true);
    // The view is a child of the frame, and the chat line and answer boxes are children of the
    // view. Their coordinates therefore count from the view's corner, and they cannot be seen
    // while the view is hidden.
    picScreen = new SurfaceView(Picture1);
    picScreen->setObjectName("picScreen");
    picScreen->setGeometry(kViewLeft, kViewTop, 704, 448);
    picScreen->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and picScreen_MouseMove
    // would miss the plain movement of the pointer.
    picScreen->setMouseTracking(true);
    picScreen->hide();

    Shape1 = MakeBox(picScreen, "Shape1", QRect(0, 418, 704, 24), false);
    txtMyTextBox = new QLineEdit(picScreen);
    txtMyTextBox->setObjectName("txtMyTextBox");
    txtMyTextBox->setMaxLength(100);
    txtMyTextBox->setToolTip(ToQString("Cliquez sur ici ou Pressez la touche Espace pour parler"));
    txtMyTextBox->setGeometry(4, 420, 696, 20);
    txtMyTextBox->hide();

    // Left 252 centres a box 200 pixels wide in the 704-pixel view: (704 - 200) / 2. The top is
    // only a first choice, which ShowAnswerBox changes when another window covers it.
    PicQueteOuiNon = MakeBox(picScreen, "PicQueteOuiNon", QRect(252, kAnswerBoxTop, 200, 40), false);
    Label1 = MakeLabel(PicQueteOuiNon, "Label1", "Oui", QRect(20, 10, 60, 20));
    Label4 = MakeLabel(PicQueteOuiNon, "Label4", "Non", QRect(120, 10, 60, 20));
    PicDUO = MakeBox(picScreen, "PicDUO", QRect(252, kAnswerBoxTop, 200, 60), false);
    lblduo = MakeLabel(PicDUO, "lblduo", "", QRect(10, 5, 180, 20));
    Label2 = MakeLabel(PicDUO, "Label2", "Oui", QRect(20, 32, 60, 20));
    Label6 = MakeLabel(PicDUO, "Label6", "Non", QRect(120, 32, 60, 20));
    PicAddGuild = MakeBox(picScreen, "PicAddGuild", QRect(252, kAnswerBoxTop, 200, 60), false);
    lblnameG = MakeLabel(PicAddGuild, "lblnameG", "", QRect(10, 5, 180, 20));
    Label11yes = MakeLabel(PicAddGuild, "Label11yes", "Oui", QRect(20, 32, 60, 20));
    Label20no = MakeLabel(PicAddGuild, "Label20no", "Non", QRect(120, 32, 60, 20));

    tmpsquete = MakeBox(Picture1, "tmpsquete", QRect(320, 4, 60, 22), false);
    // The colon belongs to the minutes caption, so whoever sets this text has to add it again, as
    // quetetimersec_Timer does.
    minute = MakeLabel(tmpsquete, "minute", "00:", QRect(2, 2, 28, 18));
    minute->setToolTip(ToQString("Minutes restante avant la fin de la qu\xEAte en cour"));
    seconde = MakeLabel(tmpsquete, "seconde", "00", QRect(30, 2, 28, 18));
    seconde->setToolTip(ToQString("Secondes restante avant la fin de la qu\xEAte en cour"));

    ScreenShot = MakeBox(Picture1, "ScreenShot", QRect(0, 0, 1, 1), false);
    lblGameName = MakeLabel(Picture1, "lblGameName", "Titre Jeu", QRect(40, 4, 200, 20));
    lblGameName->hide();
    Label5 = MakeLabel(Picture1, "Label5", "_", QRect(4, 4, 20, 20));
    Label20mimn = MakeLabel(Picture1, "Label20mimn", "_", QRect(TwipsToPixels(9960), 4, 20, 20));
    menu_quit = MakeLabel(Picture1, "menu_quit", "X", QRect(TwipsToPixels(10280), 4, 20, 20));
    // The title and the minimise and close captions sit on the window's dark frame.
    for (QLabel* caption : {lblGameName, Label5, Label20mimn, menu_quit})
        ShowLightCaption(caption);
    // The designer's pictures of its boxes (the invitations, the quest offer, the quest clock), from
    // the program folder's Forms/frmQuorin when it has them.
    ApplyFormPictures(this);

    // The first three timers wait for an event: a timed quest, StartScreenShake and
    // TakeGameScreenshot. The other three run from construction on.
    quetetimersec = MakeTimer(this, 1000, false);
    quorinmouve = MakeTimer(this, 100, false);
    Timer2 = MakeTimer(this, 900, false);
    tmrSync = MakeTimer(this, 2500, true);
    Tmrquizz = MakeTimer(this, 5000, true);
    tmrAntiFlood = MakeTimer(this, 1000, true);
    connect(quetetimersec, &QTimer::timeout, this, [this] { quetetimersec_Timer(); });
    connect(quorinmouve, &QTimer::timeout, this, [this] { quorinmouve_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(tmrSync, &QTimer::timeout, this, [this] { tmrSync_Timer(); });
    connect(Tmrquizz, &QTimer::timeout, this, [this] { Tmrquizz_Timer(); });
    connect(tmrAntiFlood, &QTimer::timeout, this, [this] { tmrAntiFlood_Timer(); });

    InstallHeldKeyFilter();
    // Sees every key and mouse event of the application first: the key preview and the labels.
    qApp->installEventFilter(this);
}

frmQuorin::~frmQuorin() {
    // A test that set this window as its own fake gets the real ones back.
    if (ViewWindows() == this) SetViewWindows(nullptr);
}

// MainGameWindow hands this to the window slot and the constructor does not call it, so a window
// built directly has none of this set up. Without a primary screen the twips-per-pixel values stay
// as they were.
void frmQuorin::Form_Load() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        TwipsPerPixelY = TwipsPerPixelOf(screen->logicalDotsPerInchY());
        TwipsPerPixelX = TwipsPerPixelOf(screen->logicalDotsPerInchX());
    }
    FrmPlayer& hud = PlayerHudWindow();
    hud.SetBarColour(hud.svie, QColor(208, 11, 0));
    hud.SetBarColour(hud.smana, QColor(208, 11, 0));
    CharacterSheetWindow().hide();
    PlayerListWindow().hide();
}

bool frmQuorin::Form_Unload() {
    // While AwaitingMap is set the close is refused: closeEvent ignores the event and the client
    // keeps running.
    if (AwaitingMap) return true;
    ShutdownClient();
}

void frmQuorin::menu_quit_Click() {
    PlaySfx("MENU_Fermer.wav");
    ShutdownClient();
}

void frmQuorin::closeEvent(QCloseEvent* event) {
    if (Form_Unload()) event->ignore();
}

// --- keys ---

void frmQuorin::Form_KeyDown(int keyCode, int shift) {
    // Either lock keeps the key from the game only. PreviewKey still passes the event on to the
    // focused widget, so typing there goes on.
    if (!InputLocked && !InputLocked2) OnGameKey(1, keyCode, shift);
}

void frmQuorin::Form_KeyUp(int keyCode, int shift) {
    if (!InputLocked && !InputLocked2) OnGameKey(0, keyCode, shift);
}

void frmQuorin::Form_KeyPress(int& keyAscii) {
    if (InputLocked || InputLocked2) return;
    // The game sees the character first, Enter and Escape included; only afterwards are those two
    // set to 0 to mark them as used.
    OnGameKeyPress(keyAscii);
    if (keyAscii == 13) keyAscii = 0;
    if (keyAscii == 27) {
        EscapeKeyPress();
        keyAscii = 0;
        // Takes the keyboard back from the chat line, so that the next keys go to the view.
        picScreen->setFocus();
    }
}

// Handles one key in three stages: Form_KeyDown or Form_KeyUp, then the widget the key was meant
// for, then, for a press that gives a character, Form_KeyPress. A letter typed in the chat line is
// thus already in its text when OnGameKeyPress runs. The result is true on every path, because the
// widget has been served from here and Qt must not deliver the event a second time.
bool frmQuorin::PreviewKey(QObject* watched, QKeyEvent* event) {
    // Comes before the early returns, so the held state is recorded even for an event that goes no
    // further.
    TrackHeldKey(*event);
    const bool press = event->type() == QEvent::KeyPress;
    // The keyboard's auto-repeat sends a release before each repeated press: not a key-up.
    if (!press && event->isAutoRepeat()) {
        event->accept();
        return true;
    }
    const int vk = VirtualKeyOf(*event);
    const int shift = event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0;
    // A key handler may destroy this window or the target widget. Both are watched through
    // QPointer, and once the window is gone the method returns without touching a member.
    QPointer<frmQuorin> self(this);
    QPointer<QObject> target(watched);
    if (vk != 0) press ? Form_KeyDown(vk, shift) : Form_KeyUp(vk, shift);
    if (!self) return true;
    if (target) {
        // sendEvent passes through eventFilter again. The flag stops that second pass from calling
        // PreviewKey without end, and lets the event reach the chat-line branch, the one place
        // where txtMyTextBox_KeyDown is called.
        inPreview_ = true;
        QCoreApplication::sendEvent(target, event);
        if (!self) return true;
        inPreview_ = false;
    }
    if (press) {
        int ascii = KeyAsciiOf(*event);
        if (ascii != 0) Form_KeyPress(ascii);
    }
    // Handled: the key goes no further up the parents (it was already offered to them).
    event->accept();
    return true;
}

// --- the frame's drag ---

void frmQuorin::Picture1_MouseDown(int x, int y) {
    if (QWidget* menu = LoadedWindow("AmiMenu")) menu->hide();
    // The value 10 marks a drag in progress; Picture1_MouseMove does nothing without it. DragX and
    // DragY hold the pressed point in the frame's own pixels.
    DragImg = 10;
    DragX = x;
    DragY = y;
}

void frmQuorin::Picture1_MouseMove(int x, int y) {
    if (DragImg != 10) return;
    const int left = LeftTwips(), top = TopTwips(), width = WidthTwips();
    // These windows are placed by the main window's edges, not by the drag distance: one centred
    // above, one to the left and 200 twips down, one to the right. With left 3000, width 10710 and
    // a window 4000 wide, the first goes to 3000 + 5355 - 2000 = 6355.
    if (QWidget* w = LoadedWindow("FrmCouches")) MoveToTwips(w, left + width / 2 - WidthTwipsOf(w) / 2, top - HeightTwipsOf(w));
    if (QWidget* w = LoadedWindow("FrmAttributs")) MoveToTwips(w, left - WidthTwipsOf(w), top + 200);
    if (QWidget* w = LoadedWindow("frmMapEditor")) MoveToTwips(w, left + width, top);

    // Positions are relative to the frame, which moves along with the window, so DragX and DragY
    // stay fixed during a drag. Pressed at (50, 10) and now at (57, 8), the window moves by (7,
    // -2); the pointer is then over (50, 10) again and the next difference starts from zero.
    const QPoint delta(x - DragX, y - DragY);
    if (delta.isNull()) return;
    move(pos() + delta);
    // Moving by the same distance keeps whatever offset the player gave each of these windows.
    for (std::string_view name : kDraggedWindows) {
        QWidget* w = LoadedWindow(name);
        if (w && w->isVisible()) w->move(w->pos() + delta);
    }
}

void frmQuorin::Picture1_MouseUp() { DragImg = DragX = DragY = 0; }

// --- answer boxes and minimise ---

void frmQuorin::Label1_Click() {
    // Accepting leaves QuestNum set, because quetetimersec_Timer does nothing while it is 0.
    // Refusing, in Label4_Click, clears it and sends 0 under the same message name.
    SendMessage("DEMAREQUETE", {Characters[LocalSlot].QuestNum});
    tmpsquete->show();
    // Looked up after the send, which lets messages in (a "maxinfo" rebuilds the table).
    QuestDelay& delay = Characters[LocalSlot].QuestDelays[1];
    delay.Flag = 1;
    delay.Tick = Now();
    PlaySfx("MENU_Valider.wav");
    QuestPending = true;
    Panels().HideNpcText();
    PicQueteOuiNon->hide();
    InputLocked = false;
}

void frmQuorin::Label4_Click() {
    Characters[LocalSlot].QuestNum = 0;
    SendMessage("DEMAREQUETE", {0});
    tmpsquete->hide();
    QuestPending = false;
    Panels().HideNpcText();
    PlaySfx("MENU_Fermer.wav");
    PicQueteOuiNon->hide();
    InputLocked = false;
}

void frmQuorin::Label2_Click() {
    PlaySfx("MENU_Valider.wav");
    PicDUO->hide();
    // The label's text is itself the reply's argument: what was put in lblduo goes back to the
    // server unchanged. The guild answers do the same with lblnameG, but trim it first.
    SendMessage("duooui", {FromQString(lblduo->text())});
}

void frmQuorin::Label6_Click() {
    PlaySfx("MENU_Valider.wav");
    PicDUO->hide();
    SendMessage("duonon", {FromQString(lblduo->text())});
}

void frmQuorin::Label11yes_Click() {
    PicAddGuild->hide();
    PlaySfx("MENU_Valider.wav");
    SendMessage("addok", {TrimmedCaption(lblnameG)});
}

void frmQuorin::Label20no_Click() {
    PicAddGuild->hide();
    PlaySfx("MENU_Fermer.wav");
    SendMessage("adddecline", {TrimmedCaption(lblnameG)});
}

void frmQuorin::ShowAnswerBox(QWidget* box) {
    // Starts at the usual height and moves the box up past each visible window that overlaps it,
    // leaving 4 pixels between. A box 60 high that meets a window whose top is at 300 in the view
    // goes to 300 - 60 - 4 = 236. The window's place is first converted from screen to view
    // coordinates, since the box is placed inside the view.
    QWidget* parent = box->parentWidget();
    int top = kAnswerBoxTop;
    // Moving above one window may bring the box onto the other: twice over settles it.
    for (int round = 0; round < 2; ++round)
        for (std::string_view name : {"FrmtxtQ", "chat"}) {
            const QWidget* w = LoadedWindow(name);
            if (!w || !w->isVisible()) continue;
            const QRect over(parent->mapFromGlobal(w->geometry().topLeft()), w->size());
            if (over.intersects(QRect(box->x(), top, box->width(), box->height())))
                top = over.top() - box->height() - 4;
        }
    // The view's top edge wins over avoiding the windows: a negative place becomes 0, even if the
    // box then overlaps one of them.
    box->move(box->x(), std::max(0, top));
    box->show();
}

void frmQuorin::Minimise_Click() {
    Shape1->hide();
    QWidget* chat = LoadedWindow("chat");
    if (chat && chat->isVisible() && Val(GetIniValue("CONFIG", "LowEffect", "Config/Account.ini")) == 1)
        SetWindowTransparency(chat, 100);
    showMinimized();
}

// --- timers ---

void frmQuorin::quetetimersec_Timer() {
    // The character may be absent from the table, and indexing is left until its presence is
    // known.
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    if (me.QuestNum <= 0) return;
    GamePanels& panels = Panels();
    // A quest missing from the table has no time limit.
    const int32_t limit = QuestTemplates.Contains(me.QuestNum) ? QuestTemplates[me.QuestNum].TimeLimit : 0;
    // Without a limit the first tick closes the clock instead of counting: the quest number is
    // cleared, the time is noted in QuestDelays[2] and the timer stops.
    if (limit <= 0) {
        me.QuestNum = 0;
        me.QuestDelays[2].Flag = 1;
        me.QuestDelays[2].Tick = Now();
        tmpsquete->hide();
        panels.SetQuestLogText("av2", "-");
        quetetimersec->stop();
        return;
    }
    // Every second shows, mm:00 included: a quest of M minutes lasts M minutes.
    --QuestClockSeconds;
    // The borrow waits until the seconds fall below zero, so 2:00 becomes 1:59 on the next tick
    // and 1:00 is shown for its full second. A one-minute quest ends on the 60th tick, at 0:00.
    if (QuestClockSeconds < 0 && QuestClockMinutes > 0) {
        QuestClockSeconds = 59;
        seconde->setText("59");
        --QuestClockMinutes;
        minute->setText(ToQString(TwoDigits(QuestClockMinutes) + ":"));
    }
    if (QuestClockSeconds <= 0 && QuestClockMinutes <= 0) {
        QuestClockSeconds = 0;
        seconde->setText("0");
        // The c of the last word is written \x63 because a plain c is a hex digit and would be
        // taken into the escape before it.
        ShowInfoBubble("D\xE9sol\xE9, le temps est \xE9\x63oul\xE9...");
        panels.HideQuestLog();
        // The quest number is cleared and the timer stopped before the send, which can let
        // messages in: no further tick can then count the same quest, and the reference to the
        // character is not used after the table may have been rebuilt.
        me.QuestNum = 0;
        quetetimersec->stop();
        tmpsquete->hide();
        panels.SetQuestLogText("av2", "-");
        SendMessage("quetetimerend");
        ClearPlayerQuest();
        panels.SetQuestLogText("av", "/-");
    }
    seconde->setText(ToQString(TwoDigits(QuestClockSeconds)));
}

// Each tick plays the whole row of places in one go, holding up other events until it ends.
// repaint() draws immediately, where update() would merge the requests and show only the last
// place.
void frmQuorin::quorinmouve_Timer() {
    // Each place is painted before the next, so the swing shows.
    for (int left : kShakeSteps) {
        picScreen->move(left, picScreen->y());
        if (picScreen->isVisible()) picScreen->repaint();
    }
}

// The swing repeats every 100 ms until StopScreenShake, which also puts the view back at
// kViewLeft.
void frmQuorin::StartScreenShake() { quorinmouve->start(); }

void frmQuorin::StopScreenShake() {
    quorinmouve->stop();
    picScreen->move(kViewLeft, picScreen->y());
}

void frmQuorin::Timer2_Timer() {
    // One notice takes ten ticks of 900 ms, about 9 seconds: the first sets ScreenshotNotice to
    // -1, the tenth sets it to 0 and stops the timer. The counter is then 0, and the next
    // screenshot begins again from 10.
    if (screenshotCounter_ <= 0) screenshotCounter_ = 10;
    const bool local = Characters.Contains(LocalSlot);
    if (screenshotCounter_ == 10 && local) Characters[LocalSlot].ScreenshotNotice = -1;
    --screenshotCounter_;
    if (screenshotCounter_ == 0) {
        if (local) Characters[LocalSlot].ScreenshotNotice = 0;
        Timer2->stop();
    }
}

void frmQuorin::tmrSync_Timer() {
    if (Playing && !MapEditing) SendMessage("sync", {PlayerXOf(LocalSlot), PlayerYOf(LocalSlot)});
}

// Stopping itself on the first tick makes this a single 5-second delay for each start.
void frmQuorin::Tmrquizz_Timer() { Tmrquizz->stop(); }

void frmQuorin::tmrAntiFlood_Timer() {
    if (Cooldown > 0) --Cooldown;
}

// --- the play loop's view ---

int frmQuorin::ViewWidth() { return picScreen->width(); }
int frmQuorin::ViewHeight() { return picScreen->height(); }
void frmQuorin::ShowView() {
    if (!picScreen->isVisible()) picScreen->show();
}
void frmQuorin::Present(const Surface& backBuffer, int marginX, int marginY) {
    picScreen->Present(backBuffer, marginX, marginY);
}
// Unloaded, not hidden: a later load of the sheets (a lost display mode) finds no loading window to
// show again during the game.
void frmQuorin::UnloadLoadingWindow() { RoadLinks().UnloadLoadingWindow(); }

// The fields go top, left, height, width; swapping the first two would still compile.
TwipsRect frmQuorin::MainWindow() { return TwipsRect{TopTwips(), LeftTwips(), HeightTwips(), WidthTwips()}; }
void frmQuorin::HideMainWindow() { hide(); }

void frmQuorin::MoveGlued(GluedWindow window, int top, int left) {
    // The names are indexed by the value of GluedWindow, so their order must follow that
    // enumeration, and a new value needs its name at the same position.
    static constexpr const char* kNames[] = {"FrmMenuPlayer", "Menuico", "boutique", "QueteC",
                                             "DemandeTP",     "Lettre",  "photo"};
    // MoveToTwips takes left before top, the reverse of this method's own parameters.
    if (QWidget* w = LoadedWindow(kNames[static_cast<int>(window)])) MoveToTwips(w, left, top);
}

void frmQuorin::GlueNow(GluedWindow window) {
    const GluedPlace at = GluedPlaceOf(window, MainWindow());
    MoveGlued(window, at.top, at.left);
}

// The labels the loop keeps current: the character sheet's, the HUD's level and the auction
// house's two currency labels (kept for an auction house made later).
void frmQuorin::SetLabel(LoopLabel label, std::string_view text) {
    switch (label) {
    case LoopLabel::InfoName:
        SetLabelText(CharacterSheetWindow().lblname, text);
        break;
    case LoopLabel::InfoClass:
        SetLabelText(CharacterSheetWindow().Personnage, text);
        break;
    case LoopLabel::Currency:
        SetLabelText(CharacterSheetWindow().lblpiece, text);
        ShowAuctionCurrency(text);
        break;
    case LoopLabel::HudLevel:
        SetLabelText(PlayerHudWindow().lbllevel, text);
        break;
    }
}

void frmQuorin::SetHudFace(int sprite) { PlayerHudWindow().ShowFace(sprite); }

// --- panels the main window owns ---

bool frmQuorin::ToggleOptionsWindow() {
    // The client:: prefix is needed: inside the class the bare name means this method, which would
    // call itself without end. The three methods that follow have the same need.
    return client::ToggleOptionsWindow();
}

void frmQuorin::ToggleInfoWindow() {
    client::ToggleInfoWindow();
}

bool frmQuorin::ToggleInventoryWindow() { return client::ToggleInventoryWindow(); }

void frmQuorin::RefreshInventoryWindows() { client::RefreshInventoryWindows(); }

void frmQuorin::HidePanelsOnEscape() {
    // LoadedWindow only finds windows that exist, so Escape does not build a panel just to hide
    // it. The panels are hidden and not destroyed, so they keep their contents.
    for (std::string_view name : {"chat", "listjoueur", "FraInfo", "FrmInv", "InvDesc", "FrmOptions", "frmCarte",
                                  "FrmQuetes", "Amy"})
        if (QWidget* w = LoadedWindow(name)) w->hide();
    LeaveChatMode();
    if (QWidget* w = LoadedWindow("gestiontouchesS")) w->hide();
}

void frmQuorin::HideStepWindows() {
    for (std::string_view name : {"DemandeTP", "boutique", "frmTrade"})
        if (QWidget* w = LoadedWindow(name)) w->hide();
}

void frmQuorin::ShowShopMenu() { ShowShopMenuWindow(this); }

bool frmQuorin::AuctionVisible() {
    return AuctionHouseVisible();
}

void frmQuorin::ShowAuctionHouse() {
    AuctionHouseWindow().OpenOnBuyPage(this);
}

std::string frmQuorin::AuctionSearchText() {
    FrmHDV* w = LoadedAuctionHouseWindow();
    // With no auction house loaded the search text is empty, and asking for it does not create the
    // window.
    return w ? w->SearchText() : std::string();
}

void frmQuorin::SetMacroTooltip(int n, std::string_view text) {
    SetMacroSlotTip(n, text);
}

bool frmQuorin::TakeGameScreenshot() {
    // The picture is taken before Timer2 starts, so the notice this screenshot brings is not in
    // it. When saving fails the box still holds the new picture, but no notice starts and the
    // result is false.
    const QImage picture = CaptureForm(this);
    ScreenShot->SetPicture(picture);
    if (SaveScreenshot(picture).empty()) return false;
    Timer2->start();
    return true;
}

// --- events ---

bool frmQuorin::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends an event here, false lets it go on to its receiver. The filter also sees
    // the events of other windows, so each branch first checks whom the event is for.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && !inPreview_) {
        // Qt offers a key to the native window object before the widget. That object is not a
        // QWidget, so the cast gives null and the key is previewed only when it reaches the
        // widget.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) return PreviewKey(watched, static_cast<QKeyEvent*>(event));
        return false;
    }
    if (watched == txtMyTextBox) {
        // The line's own handling follows: its key-down sees the text before the key acts.
        if (type == QEvent::KeyPress) txtMyTextBox_KeyDown(VirtualKeyOf(*static_cast<QKeyEvent*>(event)));
        if (type == QEvent::MouseButtonPress) txtMyTextBox_MouseDown();
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) {
        // A press on one of the window's own controls (an answer box, the quest clock, a caption of
        // the frame) is that control's alone: it neither reaches the game view under it nor starts
        // the frame's drag. A caption acts when the left button that pressed it is let go over it.
        auto* e = static_cast<QMouseEvent*>(event);
        if (ControlAt(watched)) {
            if (type == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) pressedControl_ = watched;
            // Other buttons and double clicks are swallowed here without any action.
            if (type != QEvent::MouseButtonRelease || e->button() != Qt::LeftButton) return true;
            const bool pressedHere = pressedControl_ == watched;
            pressedControl_ = nullptr;
            auto* widget = static_cast<QWidget*>(watched);
            // Qt sends the release to the label that was pressed even if the pointer has left it,
            // so the position is checked too: pressing Oui, sliding off and letting go does
            // nothing.
            if (pressedHere && widget->rect().contains(e->position().toPoint())) ClickControl(watched);
            return true;
        }
    }
    if (watched == picScreen && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A press reports only the button that went down, a move every button held. With left held
        // and right then pressed, the press gives 2 and the following moves give 3.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(e->button()) : e->buttons();
        const int button = (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
                           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
        const int shift = (e->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0) |
                          (e->modifiers().testFlag(Qt::ControlModifier) ? 2 : 0) |
                          (e->modifiers().testFlag(Qt::AltModifier) ? 4 : 0);
        const auto x = static_cast<float>(e->position().x()), y = static_cast<float>(e->position().y());
        type == QEvent::MouseButtonPress ? picScreen_MouseDown(button, shift, x, y) : picScreen_MouseMove(button, shift, x, y);
        // The frame behind the view does not see the press (it would start a drag).
        return true;
    }
    if (watched == Picture1) {
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                           type == QEvent::MouseButtonRelease;
        if (!mouse) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress) {
            Picture1_MouseDown(qRound(e->position().x()), qRound(e->position().y()));
            return true;
        }
        if (type == QEvent::MouseMove) {
            // A move with no button held ends a drag whose release went elsewhere.
            if (e->buttons() == Qt::NoButton)
                Picture1_MouseUp();
            else
                Picture1_MouseMove(qRound(e->position().x()), qRound(e->position().y()));
            return true;
        }
        // Presses and moves have returned above, so what remains is a release.
        Picture1_MouseUp();
        return true;
    }
    return false;
}

// The control of the window that owns presses at `watched`: an answer box or the quest clock
// (any of their labels), or one of the frame's captions; nullptr for the view, the frame and the
// chat line, which handle their own presses.
QObject* frmQuorin::ControlAt(QObject* watched) const {
    // Climbing the parents makes a press on a label inside an answer box count for the whole box.
    // Reaching the view or the frame ends the search, which is how the chat line, a child of the
    // view, gives nullptr.
    for (QObject* o = watched; o && o != picScreen && o != Picture1; o = o->parent()) {
        for (QObject* control : {static_cast<QObject*>(PicQueteOuiNon), static_cast<QObject*>(PicDUO),
                                 static_cast<QObject*>(PicAddGuild), static_cast<QObject*>(tmpsquete),
                                 static_cast<QObject*>(menu_quit), static_cast<QObject*>(Label5),
                                 static_cast<QObject*>(Label20mimn)})
            if (o == control) return control;
    }
    return nullptr;
}

void frmQuorin::ClickControl(QObject* label) {
    using Click = void (frmQuorin::*)();
    // Only these labels act. The backgrounds of the boxes and the name labels have no row, so a
    // click on them is swallowed by eventFilter and does nothing.
    const std::pair<QObject*, Click> clicks[] = {
        {menu_quit, &frmQuorin::menu_quit_Click}, {Label1, &frmQuorin::Label1_Click},
        {Label4, &frmQuorin::Label4_Click},       {Label2, &frmQuorin::Label2_Click},
        {Label6, &frmQuorin::Label6_Click},       {Label11yes, &frmQuorin::Label11yes_Click},
        {Label20no, &frmQuorin::Label20no_Click}, {Label5, &frmQuorin::Minimise_Click},
        {Label20mimn, &frmQuorin::Minimise_Click},
    };
    for (const auto& [object, click] : clicks)
        if (label == object) (this->*click)();
}

frmQuorin& MainGameWindow() {
    return g_window.Get([](frmQuorin& w) { w.Form_Load(); });
}

frmQuorin* LoadedMainGameWindow() { return g_window.Loaded(); }

void UnloadMainGameWindow() { g_window.Unload(); }

} // namespace client
