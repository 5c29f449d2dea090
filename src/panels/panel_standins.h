// Windows the icon bar shows that are not built yet: the world map frmCarte, the VIP shop frmVIP
// and the ranking window Classement. Each procedure does what the icon bar asks of that window
// (place, show over the main game window, the opening sound) on the window of that name when one
// is loaded, and nothing else; the window's own work replaces it with its accessor.
#pragma once

namespace client {

// frmCarte: shown over the main game window, layered with alpha 255, "MENU_Valider.wav".
void ShowWorldMap();
// frmVIP: 10 twips right of and below the main window's top-left corner, "MENU_Valider.wav".
void ShowVipShop();
// Classement: 70 twips right of and 450 twips below that corner, "MENU_Valider.wav".
void ShowRankingWindow();

} // namespace client

#include <cstdint>
#include <string_view>

namespace client {

// The character sheet FraInfo's parts that the player-state messages fill (the sheet keeps them
// while hidden). Stand-ins until the sheet has its controls.
enum class TrainingStat { Strength, Defence, Energy, Speed };
// lblPoints: the free stat points as number text.
void SheetShowPoints(std::string_view pointsText);
// lblSTR, lblDEF, lblSPEED, lblMAGI from the totals the server sent, with the worn equipment's
// bonus in brackets.
void SheetShowStats(int32_t strength, int32_t defence, int32_t speed, int32_t energy);
// Niveaux.
void SheetShowLevel(int32_t level);
// barreFORCE, barreDEFENSE, barreENERGIE, barreVITESSE: width in twips.
void SheetSetTrainingBar(TrainingStat stat, int twips);
// VQ(n - 1) for orb n (1..7) is made visible.
void SheetShowOrb(int n);

} // namespace client
