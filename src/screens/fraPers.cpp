/*
 * Shows three character slots in fixed rows over the animated background and turns a click on a
 * slot button into either a character choice sent to the server or the creation window. The
 * caption of the slot button decides which, so whoever fills the rows also sets what a click does.
 * Leaving for the game or for the login screen destroys this window in the middle of its own
 * handler, so those handlers touch no member afterwards.
 */
#include "screens/fraPers.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/sound.h"
#include "core/account_senders.h"
#include "net/connection.h"
#include "platform/text_encoding.h"
#include "screens/FraNewPers.h"
#include "core/login_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace client {
namespace {

int Twips(int twips) {
    return TwipsToPixels(twips);
}

// Tops of the rows in twips, indexed by slot 0 to 2. Within a slot the three lines are 360 apart:
// slot 1 has 3360, 3720 and 4080.
constexpr int kNameY[3] = {1680, 3360, 4920};
constexpr int kClassY[3] = {2040, 3720, 5280};
constexpr int kLevelY[3] = {2400, 4080, 5640};
constexpr int kUseY[3] = {1995, 3705, 5355};

// A template so that plain labels and clickable ones get the same look. The plain text format
// keeps a text with angle brackets from being read as markup.
template <class L> L* SlotLabel(QWidget* parent, const char* caption, int x, int y, const char* colour) {
    auto* label = new L(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setGeometry(Twips(x), Twips(y), Twips(3000), Twips(300));
    QFont font("Arial Black");
    font.setPointSizeF(8.25);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QString("color: %1;").arg(colour));
    return label;
}

} // namespace

fraPers::fraPers(QWidget* owner) : PlayerWindow("fraPers", owner) {
    SetGeometryTwips(0, 0, 12180, 6645);
    // The labels take no keyboard focus, so the window itself must accept it for keyPressEvent to
    // see Enter.
    setFocusPolicy(Qt::StrongFocus);
    SetSkin("Themes/L/7.yrk");
    SetAlpha(245);
    // Created before the other children and so stacked beneath them: the labels get their own
    // clicks, and the background pictures let the mouse through to this drag handle.
    Pic = new QWidget(this);
    Pic->setGeometry(rect());
    EnableDrag(Pic);
    animation = std::make_unique<BackgroundAnimation>(
        this, std::array<std::string, 5>{"Themes/L/2.yrk", "Themes/L/3.yrk", "Themes/L/4.yrk",
                                         "Themes/L/5.yrk", "Themes/L/6.yrk"});
    for (int i = 0; i < 3; ++i) {
        lblname[i] = SlotLabel<QLabel>(this, "Nom", 7680, kNameY[i], "white");
        lblclass[i] = SlotLabel<QLabel>(this, "Classe", 7665, kClassY[i], "white");
        lbllevel[i] = SlotLabel<QLabel>(this, "level", 7680, kLevelY[i], "white");
        Use[i] = SlotLabel<ClickLabel>(this, "", 10935, kUseY[i], "rgb(0,255,0)");
        Use[i]->resize(Twips(1200), Twips(300));
        Use[i]->setCursor(Qt::PointingHandCursor);
        connect(Use[i], &ClickLabel::clicked, this, [this, i] { Use_Click(i); });
    }
    Label2 = new ClickLabel(this);
    Label2->setGeometry(Twips(11640), 0, Twips(495), Twips(375));
    Label2->setCursor(Qt::PointingHandCursor);
    connect(Label2, &ClickLabel::clicked, this, [this] { Label2_Click(); });
    // Loading the window takes the login screen away and starts the background.
    HideLoginScreen();
    animation->Start();
}

fraPers::~fraPers() = default;

void fraPers::Use_Click(int index) {
    if (LocalSlot != 0) return;
    // Set before the connection test, so it changes even when the connection then fails. Index 0
    // becomes slot 1.
    ChosenSlot = index + 1;
    if (!ConnectSocket()) return;
    // Any caption other than CREER, once trimmed, takes the play path.
    if (TrimSpaces(FromQString(Use[index]->text())) != "CREER") {
        int slot = ChosenSlot;
        UnloadCharacterChoice(); // `this` is gone from here on
        StopMusicPlayback();
        StopServerStatusPoll();
        SendCharacterChoice(slot);
        return;
    }
    PlaySfx("MENU_Valider.wav");
    OpenCharacterCreation();
    HideLoginScreen();
}

void fraPers::Label2_Click() {
    PlaySfx("MENU_Fermer.wav");
    CloseSocket();
    UnloadCharacterChoice(); // `this` is gone from here on
    ShowLoginScreen();
}

void fraPers::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter both act as a click on the first slot, so ChosenSlot becomes
    // 1.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Use_Click(0);
    PlayerWindow::keyPressEvent(event);
}

// A call to close() has no effect on this window either; code that wants it gone must destroy it.
void fraPers::closeEvent(QCloseEvent* event) {
    // Only the window's own buttons take it away.
    event->ignore();
}

} // namespace client
