/*
 * Fills and shows one letter window: ShowLetterWindow takes it from HudWindow, replaces its text
 * and shows it owned by the main game window, and a click on the spot built in the constructor
 * unloads it.
 */
#include "panels/Lettre.h"

#include "panels/frmQuorin.h"
#include "panels/hud_windows.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"

namespace client {

Lettre::Lettre() : PlayerWindow("Lettre") {
    SetGeometryTwips(0, 0, 4800, 3600);
    SetSkin("Themes/D/23.yrk");
    SetAlpha(255);
    EnableDrag();
    TextLettre = MakeTextBox(this);
    TextLettre->setObjectName("TextLettre");
    TextLettre->setReadOnly(true);
    TextLettre->setGeometry(TwipsToPixels(240), TwipsToPixels(480), TwipsToPixels(4320), TwipsToPixels(2880));
    FemreLettre = MakeSpot(this, this, "FemreLettre", 4320, 60, 420, 360, &Lettre::FemreLettre_Click);
}

void Lettre::FemreLettre_Click() {
    UnloadHudWindow<Lettre>();
}

void ShowLetterWindow(std::string_view text) {
    Lettre& window = HudWindow<Lettre>();
    // The former text is replaced, so letters do not add up in the box.
    window.TextLettre->setPlainText(ToQString(text));
    window.SetAlpha(255);
    window.ShowOwned(&MainGameWindow());
}

} // namespace client
