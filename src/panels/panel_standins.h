// Windows the icon bar shows that are not built yet: the VIP shop frmVIP and the ranking window
// Classement. Each procedure does what the icon bar asks of that window
// (place, show over the main game window, the opening sound) on the window of that name when one
// is loaded, and nothing else; the window's own work replaces it with its accessor.
#pragma once

namespace client {

// frmVIP: 10 twips right of and below the main window's top-left corner, "MENU_Valider.wav".
void ShowVipShop();
// Classement: 70 twips right of and 450 twips below that corner, "MENU_Valider.wav".
void ShowRankingWindow();

} // namespace client

