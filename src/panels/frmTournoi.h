// The tournament creation dialog: the number of players (2, 4, 8 or 16) and the entry price, from 0
// to a million tavos, sent to the server, which opens the tournament. The server opens the dialog.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <string_view>

namespace client {

class frmTournoi : public PlayerWindow {
public:
    frmTournoi();

    void TournoiOK_Click(); // create
    void fermer_Click();    // close without creating

    QComboBox* cmbNbr = nullptr;
    QLineEdit* Prix = nullptr;
    ClickLabel* TournoiOK = nullptr;
    ClickLabel* fermer = nullptr;
};

frmTournoi& TournamentWindow();
frmTournoi* LoadedTournamentWindow();
void UnloadTournamentWindow();

// Shows the dialog modeless over the main game window.
void ShowTournamentWindow();

// The player count of list position `index` (0..3); nothing for any other position.
std::optional<int> TournamentPlayerCount(int index);
// True when `price` is a number from 0 to 1000000.
bool IsTournamentPrice(std::string_view price);

} // namespace client
