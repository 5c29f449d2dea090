#include "panels/Spellmenu.h"

#include "core/sound.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<Spellmenu> g_window;
}

Spellmenu::Spellmenu() : PlayerWindow("Spellmenu") {
    SetGeometryTwips(0, 0, 3000, 3600);
    EnableDrag();
    lstSpells = new QListWidget(this);
    lstSpells->setObjectName("lstSpells");
    lstSpells->setGeometry(TwipsToPixels(150), TwipsToPixels(150), TwipsToPixels(2700), TwipsToPixels(3300));
    for (int n = 1; n <= 6; ++n) {
        pic[n] = new PictureBox(this);
        pic[n]->setObjectName(QStringLiteral("pic%1").arg(n));
        pic[n]->setGeometry(TwipsToPixels(150) + (n - 1) * 34, TwipsToPixels(3450) - 32, 32, 32);
        pic[n]->hide();
    }
}

void Spellmenu::ToggleBeside(PlayerWindow& main) {
    if (isVisible()) {
        hide();
        PlaySfx("MENU_Fermer.wav");
        return;
    }
    PlaySfx("MENU_Valider.wav");
    MoveTwips(main.LeftTwips() + 100 + WidthTwips(), main.TopTwips() + 550);
    ShowOwned(&main);
}

void Spellmenu::ShowSpellList(const std::vector<std::string>& entries) {
    lstSpells->clear();
    for (const std::string& entry : entries)
        lstSpells->addItem(ToQString(entry)); // list items are plain text
    if (lstSpells->count() > 0) lstSpells->setCurrentRow(0);
}

Spellmenu& SpellMenuWindow() {
    return g_window.Get();
}
Spellmenu* LoadedSpellMenuWindow() {
    return g_window.Loaded();
}
void UnloadSpellMenuWindow() {
    g_window.Unload();
}

} // namespace client
