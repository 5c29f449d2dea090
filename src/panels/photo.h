// The picture window: a picture item looked at shows its frame (Themes/Pic/<n>.png) with the
// picture itself (Game Data/L/<n>.png) in it. A missing file leaves that picture empty. The play
// loop keeps the window beside the main game window.
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <string_view>

namespace client {

class photo : public PlayerWindow {
public:
    photo();

    void FermePhoto_Click(); // unloads the window

    PictureBox* Picphoto = nullptr;
    PictureBox* Picture1 = nullptr;
    ClickLabel* FermePhoto = nullptr;
};

// Loads picture `number` (its number text) into the window and shows it over the main game window.
// Only a number that makes a bare file name chooses a file.
void ShowPhoto(std::string_view number);

} // namespace client
