// The window skins of the sample program folder that a player reads: each one draws, at every
// clickable place of its window, a button face with its word (or a close cross), the names beside
// the values and sliders it shows, light grounds where the window writes dark text, and dark slot
// wells where item and technique icons go (the icons keep their dark ground). Places are the
// windows' own, in pixels from the window's top left corner.
//
// A skin of a layered window has its corners cut in the window key colour RGB(255,150,150); a skin
// of a window that is not layered, or a picture inside another window, has none.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <filesystem>
#include <vector>

namespace client::tools {

// One thing drawn on a skin.
struct SkinMark {
    enum Kind {
        Button,    // a button face with its word
        Close,     // a small red button with a cross
        Name,      // a name, left-aligned in the box
        NameRight, // a name, right-aligned in the box
        Ground,    // a light ground for dark text
        Well,      // a dark slot well one pixel larger than the box, for an icon
    } kind;
    QRect box;
    QString text = {};
    QColor colour = {}; // a button's plate; invalid: the skin's own
};

// A skin of `width` x `height` pixels shaded from `base`, its title in the title band (none when
// empty), with `marks` drawn on it.
QImage MarkedSkin(int width, int height, QColor base, const QString& title, const std::vector<SkinMark>& marks,
                  bool cutCorners = true);

// The icon bar's toggle (Themes/B/1): three bars, as a menu button shows them.
QImage IconBarToggleImage();

// One picture of the login road's background animation: the sample village's square seen from
// above, people walking across it one step further in each `frame` (0..4).
QImage LoginSceneFrame(int width, int height, int frame);

// Writes the login road's skins (Themes/L/1..12: the login screen, its background animation, the
// character choice, the wait and loading boxes, the account and password windows). False when a
// file could not be written.
bool WriteLoginSkins(const std::filesystem::path& folder);

// Writes the marked skins of the game's windows, the map editor's skins, the effect and technique
// icons and the main window's pictures (invitations, quest offer, quest clock). False when a file
// could not be written.
bool WriteGameSkins(const std::filesystem::path& folder);

} // namespace client::tools
