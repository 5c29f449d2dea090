// What the social messages ask of windows not built yet: the tournament window frmTournoi, the
// ranking Classement (its labels Label1(1..30)), the VIP shop frmVIP (its credit labels
// credit(0..2)) and the administration panel's player list frmadmin.ErreurActualise. The texts are
// kept here so the windows show them when they are built; each open function shows the loaded
// window of that name over the main game window, if any, and does nothing else.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Classement's Label1(1..30); index 0 unused.
inline std::array<std::string, 31> RankingTexts;
// frmVIP's credit(0), credit(1) and credit(2).
inline std::array<std::string, 3> VipCreditTexts;
// frmadmin.ErreurActualise, in order.
inline std::vector<std::string> AdminOnlineList;

// frmTournoi shown modeless over the main game window.
void ShowTournamentWindow();

} // namespace client
