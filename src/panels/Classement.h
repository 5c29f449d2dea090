// The ranking window: thirty places in three columns of ten (places 1..10 on the left, 21..30 in
// the middle, 11..20 on the right), filled by the server's ranking; the first three of each column
// are gold, silver and orange, the others white. The icon bar opens it.
#pragma once

#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>

#include <array>
#include <string_view>

namespace client {

class Classement : public PlayerWindow {
public:
    Classement();

    void Label2_Click(); // close

    // Label1(1..30); index 0 unused.
    std::array<QLabel*, 31> Label1{};
    ClickLabel* Label2 = nullptr;
};

Classement& RankingWindow();
Classement* LoadedRankingWindow();
void UnloadRankingWindow();

// The icon bar: placed 70 twips right of and 450 twips below the main window's top-left corner,
// the opening sound, shown over the main game window.
void ShowRankingWindow();

// Place `place` (1..30) of the ranking shows `text`.
void SetRankingText(int place, std::string_view text);

} // namespace client
