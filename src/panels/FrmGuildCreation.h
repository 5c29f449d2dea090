// The guild creation window: a name (letters and digits only, more than five characters) and a
// logo 0..53, previewed from the guild-rank icon sheet (logo n is the 32 by 32 square at
// (0, n * 32)). Creating sends the request and unloads the window; the server decides.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <string_view>

namespace client {

class FrmGuildCreation : public PlayerWindow {
public:
    FrmGuildCreation();

    void GuildScroll_Change();
    void Label2_Click(); // create
    void Label3_Click(); // close

    QLineEdit* txtGuild = nullptr;
    QScrollBar* GuildScroll = nullptr;
    PictureBox* picGuild = nullptr;
    QLabel* GuildCount = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
};

// Every character a letter a..z, A..Z or a digit (an empty name passes: the length rule refuses it).
bool IsGuildNameText(std::string_view name);

FrmGuildCreation& GuildCreationWindow();
FrmGuildCreation* LoadedGuildCreationWindow();
void UnloadGuildCreationWindow();

} // namespace client
