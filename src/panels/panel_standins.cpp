#include "panels/panel_standins.h"

#include "core/frmQuorin.h"
#include "core/sound.h"
#include "platform/player_window.h"

namespace client {
namespace {

// Shows the loaded window `name` over the main game window, layered, at `left`/`top` twips from
// the main window's corner when `place` is set.
void ShowOverMain(const char* name, bool place, int left, int top) {
    frmQuorin& main = MainGameWindow();
    if (QWidget* w = LoadedWindow(name)) {
        auto* window = dynamic_cast<PlayerWindow*>(w);
        if (window) {
            if (place) window->MoveTwips(main.LeftTwips() + left, main.TopTwips() + top);
            window->SetAlpha(255);
            window->ShowOwned(&main);
        } else {
            if (place) w->move(TwipsToPixels(main.LeftTwips() + left), TwipsToPixels(main.TopTwips() + top));
            w->show();
        }
    }
    PlaySfx("MENU_Valider.wav");
}

} // namespace

void ShowVipShop() {
    ShowOverMain("frmVIP", true, 10, 10);
}

void ShowRankingWindow() {
    ShowOverMain("Classement", true, 70, 450);
}

} // namespace client
