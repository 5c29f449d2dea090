#include "screens/background_animation.h"

#include "widgets/player_window.h"

namespace client {
namespace {
// Timer n shows picture kShows[n] and hands over to timer kNext[n].
constexpr int kShows[4] = {1, 2, 3, 0};
constexpr int kNext[4] = {1, 2, 3, 0};
} // namespace

BackgroundAnimation::BackgroundAnimation(QWidget* parent, const std::array<std::string, 5>& skinPaths) {
    for (int i = 0; i < 5; ++i) {
        annime[i] = new QLabel(parent);
        annime[i]->setGeometry(
            QRect(TwipsToPixels(85), TwipsToPixels(360), TwipsToPixels(6080), TwipsToPixels(6220)));
        annime[i]->setPixmap(LoadSkin(skinPaths[i]));
        annime[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        annime[i]->hide();
        Timerannime[i] = new QTimer(parent);
        Timerannime[i]->setInterval(300);
        // The handler holds this object's address, while the connection lasts as long as parent
        // and the timer. The object must therefore stay in place, neither moved nor destroyed,
        // while a timer can still fire.
        if (i < 4) QObject::connect(Timerannime[i], &QTimer::timeout, parent, [this, i] { Tick(i); });
    }
}

void BackgroundAnimation::Start() {
    for (int i = 1; i < 5; ++i)
        Timerannime[i]->stop();
    Timerannime[0]->start();
}

void BackgroundAnimation::Stop() {
    for (QTimer* t : Timerannime)
        t->stop();
}

void BackgroundAnimation::Step() {
    // Must return after one Tick: it starts the next timer, which the loop would otherwise find
    // active and tick as well.
    for (int i = 0; i < 4; ++i)
        if (Timerannime[i]->isActive()) return Tick(i);
}

int BackgroundAnimation::ShownPicture() const {
    for (int i = 0; i < 5; ++i)
        if (!annime[i]->isHidden()) return i;
    return -1;
}

void BackgroundAnimation::Tick(int timer) {
    for (int i = 0; i < 5; ++i)
        annime[i]->setVisible(i == kShows[timer]);
    Timerannime[timer]->stop();
    Timerannime[kNext[timer]]->start();
    // The key of a layered window applies to all it shows: the new picture's key pixels are cut too.
    if (auto* window = dynamic_cast<PlayerWindow*>(annime[0]->window())) window->RefreshShape();
}

} // namespace client
