// The world map: eleven destinations the server unlocks one by one, a teleport button and a
// 10-second cooldown that counts down each second while the window lives, shown or hidden. The
// window is hidden on closing, never unloaded, so the chosen destination (1..11, 0 none) and the
// cooldown survive. Teleporting only asks the server ("warpspec" and the destination's word).
#pragma once

#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "widgets/click_label.h"

#include <QPoint>
#include <QTimer>

#include <array>
#include <cstdint>
#include <string_view>

namespace client {

inline constexpr int kWorldMapDestinations = 11;

class frmCarte : public PlayerWindow {
public:
    frmCarte();

    void TP_Click(int index);     // hot spot 0..10
    void GO_Click();
    void timerantiflood_Timer();  // every second
    void Label1_Click();          // close

    int Location = 0;     // 1..11, 0 none
    uint8_t Cooldown = 0; // seconds, 0 ready

    std::array<ClickLabel*, kWorldMapDestinations> TP{};
    // The destination pictures, in hot-spot order (Tortue, District, ... fenlow).
    std::array<PictureBox*, kWorldMapDestinations> Destination{};
    PictureBox* aucunedestination = nullptr;
    ClickLabel* GO = nullptr;
    ClickLabel* Label1 = nullptr;
    QTimer* timerantiflood = nullptr;
};

// The destination word sent for location 1..11.
std::string_view DestinationMessage(int location);
// The picture name shown for location 1..11.
std::string_view DestinationPictureName(int location);
// The top-left corner of the hot spot of location 1..11 on the map, in twips ((0, 0) otherwise).
QPoint DestinationHotSpotTwips(int location);

frmCarte& WorldMapWindow();
frmCarte* LoadedWorldMapWindow();

// The icon bar's map: shown over the main game window, layered with alpha 255, with the opening
// sound.
void ShowWorldMap();
// The server's "ouvrircarte": layered with alpha 245 and shown over the main game window.
void OpenWorldMapFromServer();
// The server's "tp<n>": hot spot n (0..10) becomes visible.
void UnlockDestination(int n);

} // namespace client
