// The pictures of the character creation window: its background with the portraits under the
// window's click areas, the invitation shown before a portrait is chosen, the big picture of each
// character and the name panel. Portrait i draws the player sprite numbered like the character it
// sends (the figure of that row of the player sheet, the face of that HUD face), on the background
// and, larger, in its big picture.
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace client::tools {

// One portrait of the background: its tile in pixels, the player sprite it shows, and whether it
// is one of the locked portraits (greyed, with a padlock).
struct CreationPortrait {
    QRect tile;
    int sprite;
    bool locked;
};

// The 22 portraits of the window's click areas, in their order, then the locked portrait that has
// no click area of its own.
std::vector<CreationPortrait> CreationPortraits();

QImage CreationBackground();              // the window, 813 x 443
QImage CreationIntro();                   // 519 x 172
QImage CreationCharacter(int portrait);   // 519 x 171
QImage CreationNamePanel();               // 388 x 55

} // namespace client::tools
