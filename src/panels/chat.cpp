/*
 * Builds the chat window and moves lines and clicks through it. Incoming text goes through
 * AddChatText or AddPrivateChatText to AppendLine, which writes into a box whether or not that box
 * is in view. Clicks on the tabs go through ShowOnly, which swaps the four boxes lying at the same
 * place. The chat line itself belongs to the main game window, so several handlers also reach into
 * frmQuorin, and the local player's record keeps the idle count and the chat flag.
 */
#include "panels/chat.h"

#include "panels/enter_world.h"
#include "panels/frmQuorin.h"
#include "core/game_text.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/listjoueur.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QTextCursor>
#include <QTextDocument>

namespace client {
namespace {

WindowSlot<chat> g_window;

constexpr const char* kTabSkin = "Themes/D/29.yrk";
constexpr const char* kNewsSkin = "Themes/D/31.yrk";

QTextEdit* MakeChatBox(QWidget* parent, const char* name, bool visible) {
    QTextEdit* box = MakeTextBox(parent);
    box->setObjectName(name);
    box->setGeometry(8, 28, 338, 142);
    // The window's background shows through the boxes.
    box->setFrameShape(QFrame::NoFrame);
    // The viewport is a widget of its own inside the text box and would otherwise paint its own
    // background over the window's picture.
    box->viewport()->setAutoFillBackground(false);
    box->setStyleSheet("QTextEdit { background: transparent; }");
    // The oldest lines go once the box holds ChatHistoryLines, so a long game or a flooding
    // server cannot make the box grow without end.
    box->document()->setMaximumBlockCount(ChatHistoryLines);
    box->setVisible(visible);
    return box;
}

ClickLabel* MakeClickLabel(QWidget* parent, const char* name, QRect pixels, std::string_view caption) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(caption));
    label->setGeometry(pixels);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

PictureBox* MakeTabButton(QWidget* parent, const char* name, int index) {
    auto* button = new PictureBox(parent);
    button->setObjectName(name);
    // Tabs stand 86 pixels apart and are 82 wide: the third starts at 250 and ends at 332, just
    // short of the closing label at 336.
    button->setGeometry(78 + index * 86, 4, 82, 20);
    button->hide();
    return button;
}

// Appends `text` at the end of `box`, bold, in game colour `colour`, and keeps the end in view
// with the caret before the last character.
void AppendLine(QTextEdit* box, std::string_view text, int colour) {
    // The colour is looked up before the document is touched, so a number that raises an error
    // leaves the box unchanged.
    const QColor shade = QColor::fromRgb(QBColor(colour));
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(shade);
    format.setFontWeight(QFont::Bold);
    cursor.insertText(ToQString(text), format);
    cursor.movePosition(QTextCursor::End);
    // One step back from the end puts the caret before the final line break of a common-channel
    // line, so the view stops at the text and not at the empty block after it.
    cursor.movePosition(QTextCursor::PreviousCharacter);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

// The main game window when one is loaded.
frmQuorin* Main() {
    // Null when no main window is loaded, so callers test the result before they use its controls.
    return dynamic_cast<frmQuorin*>(LoadedWindow("frmQuorin"));
}

} // namespace

chat::chat() : PlayerWindow("chat") {
    SetGeometryTwips(0, 0, 5310, 2670);
    // Created first, so the boxes, tabs and labels made later stack above it; the window is
    // dragged by whatever part of the picture they leave free.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, width(), height());
    // The player list, while visible, moves with the window.
    EnableDrag(Picture1)->onMoved = [](QPoint delta) {
        if (QWidget* list = LoadedWindow("listjoueur"); list && list->isVisible()) list->move(list->pos() + delta);
    };

    txtchat2 = MakeChatBox(this, "txtchat2", true);
    Tchat1 = MakeChatBox(this, "Tchat1", false);
    Tchat2 = MakeChatBox(this, "Tchat2", false);
    Tchat3 = MakeChatBox(this, "Tchat3", false);

    bouton1 = MakeTabButton(this, "bouton1", 0);
    bouton2 = MakeTabButton(this, "bouton2", 1);
    bouton3 = MakeTabButton(this, "bouton3", 2);
    // The name and close labels are children of their tab button, so they show and hide with it,
    // and their positions count from its corner.
    Name1 = MakeClickLabel(bouton1, "Name1", QRect(2, 2, 64, 16), "");
    Name2 = MakeClickLabel(bouton2, "Name2", QRect(2, 2, 64, 16), "");
    Name3 = MakeClickLabel(bouton3, "Name3", QRect(2, 2, 64, 16), "");
    Label1 = MakeClickLabel(bouton1, "Label1", QRect(68, 2, 12, 16), "x");
    Label2 = MakeClickLabel(bouton2, "Label2", QRect(68, 2, 12, 16), "x");
    Label3 = MakeClickLabel(bouton3, "Label3", QRect(68, 2, 12, 16), "x");
    ChatGlobal = MakeClickLabel(this, "ChatGlobal", QRect(8, 4, 66, 20), "Global");
    ChatPrive = MakeClickLabel(this, "ChatPrive", QRect(8, 172 - 4, 66, 10), "");
    Label4 = MakeClickLabel(this, "Label4", QRect(336, 4, 14, 16), "X");

    connect(ChatGlobal, &ClickLabel::clicked, this, [this] { ChatGlobal_Click(); });
    connect(ChatPrive, &ClickLabel::clicked, this, [this] { ChatPrive_Click(); });
    connect(Label4, &ClickLabel::clicked, this, [this] { Label4_Click(); });
    const std::pair<ClickLabel*, int> names[] = {{Name1, 1}, {Name2, 2}, {Name3, 3}};
    for (const auto& [label, tab] : names)
        connect(label, &ClickLabel::clicked, this, [this, n = tab] { Name_Click(n); });
    const std::pair<ClickLabel*, int> closers[] = {{Label1, 1}, {Label2, 2}, {Label3, 3}};
    for (const auto& [label, tab] : closers)
        connect(label, &ClickLabel::clicked, this, [this, n = tab] { CloseTab_Click(n); });
}

void chat::Form_Load() {
    const QPixmap background = LoadSkin("Themes/D/4.yrk");
    // A null pixmap is skipped so that a failed load does not wipe the picture already set.
    if (!background.isNull()) Picture1->SetPicture(background.toImage());
    for (int tab = 1; tab <= 3; ++tab) SetTabSkin(tab, false);
}

QTextEdit* chat::TabBox(int tab) const {
    return tab == 1 ? Tchat1 : tab == 2 ? Tchat2 : tab == 3 ? Tchat3 : nullptr;
}
PictureBox* chat::TabButton(int tab) const {
    return tab == 1 ? bouton1 : tab == 2 ? bouton2 : tab == 3 ? bouton3 : nullptr;
}
QLabel* chat::TabName(int tab) const {
    return tab == 1 ? Name1 : tab == 2 ? Name2 : tab == 3 ? Name3 : nullptr;
}

int chat::VisiblePrivateTab() const {
    for (int tab = 1; tab <= 3; ++tab)
        if (TabBox(tab)->isVisibleTo(this)) return tab;
    return 0;
}

void chat::ShowOnly(QTextEdit* box) {
    // A pointer that is none of the four, null included, hides them all.
    for (QTextEdit* b : {txtchat2, Tchat1, Tchat2, Tchat3}) b->setVisible(b == box);
}

void chat::SetTabSkin(int tab, bool news) {
    const QPixmap skin = LoadSkin(news ? kNewsSkin : kTabSkin);
    if (!skin.isNull()) TabButton(tab)->SetPicture(skin.toImage());
}

void chat::ChatGlobal_Click() {
    SetAlpha(255);
    if (isVisible()) SetWindowTransparency(this, 255);
    if (frmQuorin* main = Main()) main->ActivateChatLine();
    ShowOnly(txtchat2);
}

void chat::Name_Click(int tab) {
    SetAlpha(255);
    if (isVisible()) SetWindowTransparency(this, 255);
    if (Characters.Contains(LocalSlot)) {
        Characters[LocalSlot].IdleCount = 0;
        Characters[LocalSlot].ChatActive = 1;
    }
    // Opening the conversation puts the ordinary skin back, which clears the news mark.
    SetTabSkin(tab, false);
    ShowOnly(TabBox(tab));
}

void chat::CloseTab_Click(int tab) {
    if (!Characters.Contains(LocalSlot)) return;
    // Only the request goes out; the tab, its box and the partner's name stay as they are here.
    SendMessage("quitchat", {Characters[LocalSlot].ChatPartners[tab]});
}

void chat::ChatPrive_Click() {
    SetAlpha(255);
    if (isVisible()) SetWindowTransparency(this, 255);
    listjoueur& list = PlayerListWindow();
    list.SetAlpha(255);
    // The label works as a toggle: a second click hides the list and returns before the placing
    // code below.
    if (list.isVisible()) {
        if (frmQuorin* main = Main()) main->Shape1->show();
        list.hide();
        PlaySfx("MENU_Fermer.wav");
        return;
    }
    PlaySfx("MENU_Valider.wav");
    // The list's left edge goes to this window's right edge, with their tops level.
    list.MoveTwips(LeftTwips() + WidthTwips(), TopTwips());
    list.ShowOwned(Main());
}

void chat::Label4_Click() {
    hide();
    if (frmQuorin* main = Main()) {
        main->Shape1->hide();
        main->txtMyTextBox->hide();
        // The focus goes to the game picture once the chat line is hidden, so that the next keys
        // reach the game.
        main->picScreen->setFocus();
    }
    if (Characters.Contains(LocalSlot)) Characters[LocalSlot].ChatActive = 0;
    PlaySfx("MENU_Fermer.wav");
}

chat& ChatWindow() {
    return g_window.Get([](chat& w) { w.Form_Load(); });
}
chat* LoadedChatWindow() {
    return g_window.Loaded();
}
void UnloadChatWindow() {
    g_window.Unload();
}

void AddChatText(std::string_view text, int colour) {
    // The break goes at the end here, while a private line brings its own at the front; the empty
    // block it leaves counts towards ChatHistoryLines.
    std::string line(text);
    line += '\n';
    AppendLine(ChatWindow().txtchat2, line, colour);
}

void AddPrivateChatText(int tab, std::string_view line, int colour) {
    // The tab must be 1 to 3: TabBox gives null for any other number, and AppendLine uses the box
    // without a test.
    AppendLine(ChatWindow().TabBox(tab), line, colour);
}

void OpenChatWindow() {
    chat& window = ChatWindow();
    frmQuorin* main = Main();
    window.SetAlpha(255);
    // A window already on screen keeps the place the player dragged it to; only a hidden one is
    // placed again, with the opening sound.
    if (window.isVisible()) {
        SetWindowTransparency(&window, 255);
    } else {
        PlaySfx("MENU_Valider.wav");
        if (main) {
            // The chat's bottom edge ends up ChatBottomOffset twips above the main window's: with
            // 600, that is 40 pixels at 15 twips a pixel.
            window.MoveTwips(main->LeftTwips() + ChatLeftOffset,
                             main->TopTwips() + main->HeightTwips() - window.HeightTwips() - ChatBottomOffset);
        }
        window.ShowOwned(main);
    }
}

} // namespace client
