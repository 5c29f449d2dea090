/*
 * Asks the player to confirm a warp and sends "warpspec" on a yes. Ask fills in the question and
 * shows the window; each of the three buttons ends by hiding it.
 */
#include "panels/DemandeTP.h"

#include "core/drawing_common.h"
#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"

namespace client {
namespace {

bool OnSpecialWarpTile() {
    WorldMap* map = drawing::CurrentMap();
    if (!map) return false;
    const CharacterState& me = Characters[LocalSlot];
    // Contains runs first so that Cell is not asked for a position outside the grid.
    return map->Cells.Contains(me.X, me.Y) && map->Cell(me.X, me.Y).Attribute == kSpecialWarpAttribute;
}

} // namespace

DemandeTP::DemandeTP() : PlayerWindow("DemandeTP") {
    SetGeometryTwips(0, 0, 4500, 2100);
    SetSkin("Themes/D/10.yrk");
    SetAlpha(255);
    questiontxt = MakeTextBox(this);
    questiontxt->setObjectName("questiontxt");
    questiontxt->setGeometry(TwipsToPixels(240), TwipsToPixels(300), TwipsToPixels(4020), TwipsToPixels(900));
    OuiTP = MakeSpot(this, this, "OuiTP", 600, 1380, 1200, 420, &DemandeTP::OuiTP_Click);
    NonTP = MakeSpot(this, this, "NonTP", 2700, 1380, 1200, 420, &DemandeTP::NonTP_Click);
    Fermer = MakeSpot(this, this, "Fermer", 4080, 60, 360, 360, &DemandeTP::Fermer_Click);
}

void DemandeTP::Ask(std::string_view question) {
    questiontxt->setPlainText(ToQString(question));
    ShowOwned(&MainGameWindow());
}

void DemandeTP::OuiTP_Click() {
    PlaySfx("MENU_Valider.wav");
    // Tested at the click, not when the question was shown: a player who has since left the tile
    // sends nothing, yet the window still closes.
    if (OnSpecialWarpTile()) SendMessage("warpspec");
    hide();
}

void DemandeTP::NonTP_Click() {
    PlaySfx("MENU_Fermer.wav");
    hide();
}

void DemandeTP::Fermer_Click() {
    NonTP_Click();
}

} // namespace client
