#include "panels/frmInfoBulle.h"
#include "panels/text_windows.h"

#include "platform/plain_text.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>

#include <algorithm>

namespace client {
namespace {

constexpr int kWidth = 3870, kHeight = 1020; // twips
constexpr int kShownAlpha = 200;
constexpr int kFadeAlpha[] = {180, 160, 120, 100, 80, 50, 10}; // steps 1..7

QPointer<frmInfoBulle> g_bubble;

} // namespace

frmInfoBulle::frmInfoBulle() : PlayerWindow("frmInfoBulle") {
    SetGeometryTwips(0, 0, kWidth, kHeight);
    // The notice never takes the keyboard from the window the player is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    txtbox = MakeTextBox(this);
    txtbox->setGeometry(TwipsToPixels(120), TwipsToPixels(80), TwipsToPixels(3615), TwipsToPixels(855));
    txtbox->setFocusPolicy(Qt::NoFocus);
    Timer1 = new QTimer(this);
    Timer1->setInterval(8000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(60);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void frmInfoBulle::Timer1_Timer() {
    Timer2->start();
}

void frmInfoBulle::Timer2_Timer() {
    Timer1->stop();
    ++InfoBubbleFade;
    if (InfoBubbleFade >= 1 && InfoBubbleFade <= 7) {
        SetAlpha(kFadeAlpha[InfoBubbleFade - 1]);
        return;
    }
    SetAlpha(0);
    hide();
    Timer2->stop();
}

frmInfoBulle& InfoBulle() {
    if (!g_bubble) g_bubble = new frmInfoBulle();
    return *g_bubble;
}

void PanelTextWindows::ShowInfoBubble(std::string_view text) {
    frmInfoBulle& bubble = InfoBulle();
    bubble.Timer1->stop();
    bubble.Timer2->stop();
    bubble.txtbox->clear();
    bubble.SetAlpha(kShownAlpha);

    // Above the main game window, right edges aligned; before it exists, above the screen's
    // working area in the same way. A main window at the top of the screen leaves no room above
    // it: the notice then comes down to the screen's top edge, where the player sees it.
    QWidget* main = LoadedWindow("frmQuorin");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect anchor = main ? main->geometry() : screen;
    int left = PixelsToTwips(anchor.x()) + PixelsToTwips(anchor.width()) - bubble.WidthTwips();
    int top = std::max(PixelsToTwips(anchor.y()) - bubble.HeightTwips() - 50, PixelsToTwips(screen.y()));
    bubble.MoveTwips(left, top);

    AppendText(bubble.txtbox, text, Qt::black);
    bubble.txtbox->moveCursor(QTextCursor::Start);
    bubble.SetSkin("Themes/D/20.yrk");
    bubble.ShowOwned(main);
    bubble.Timer1->start();
    bubble.InfoBubbleFade = 0;

    for (const char* name : {"frmTrade", "FrmGuild", "FrmGuildCreation", "frmQuorin"}) {
        QWidget* w = LoadedWindow(name);
        if (w && w->isVisible()) {
            w->activateWindow();
            break;
        }
    }
}

} // namespace client
