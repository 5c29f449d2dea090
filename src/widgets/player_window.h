// The player-window kit: the look and habits every window a player sees shares.
//
// - Frameless, owned by an owner window (shown above it, gone with it, not in the task bar); a
//   window without owner is a top-level window of its own.
// - Geometry in twips, 15 to the pixel, as every window position of the game is written.
// - Layered: pixels of the colour key RGB(255,150,150) are cut out of the window (clicks and the
//   windows below show through them) and the alpha 0..255 becomes the window's opacity.
// - A skin (Themes/<letter>/<n>.yrk, scrambled) painted as the background picture; skins are
//   unscrambled in memory and decoded once, then served from a cache. A missing skin leaves the
//   window without background and shows nothing.
// - Dragged by its background picture (or any surface given): the grabbed point stays under the
//   mouse.
// - Enter in one of its text boxes presses its main button.
// - Opening plays "MENU_Valider.wav", closing "MENU_Fermer.wav".
//
// A window is a class deriving from PlayerWindow, named as the game names it (the object name is
// that name too, so other code can find a loaded window with LoadedWindow):
//
//     class FrmExample : public PlayerWindow {
//     public:
//         FrmExample() : PlayerWindow("FrmExample") {
//             SetGeometryTwips(0, 0, 3870, 1020);
//             SetSkin("Themes/D/20.yrk");
//             txtName = new QLineEdit(this);
//             cmdOk = new QPushButton(this);
//             SetMainButton(cmdOk);
//             EnableDrag();          // the background picture drags the window
//         }
//         QLineEdit* txtName;
//         QPushButton* cmdOk;
//     };
//     ... window.SetAlpha(245); window.Open(frmQuorin);  ... window.Close();
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QAbstractButton;

namespace client {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr QRgb kColourKey = 0xFFFF9696; // RGB(255, 150, 150)

// Nearest pixel of a twips value (either sign); pixels to twips is exact.
int TwipsToPixels(int twips);
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The region of `image` that is not of the key colour (compared on red, green and blue).
QRegion KeyMask(const QImage& image, QRgb colourKey = kColourKey);

// Makes `window` layered: its rendered pixels of `colourKey` are cut out of it and `alpha`
// (0..255, clamped) becomes its opacity. True when it was applied. Called again whenever the
// window's look changes (a new skin, a new size).
bool SetWindowTransparency(QWidget* window, int alpha, QRgb colourKey = kColourKey);
// A program that never looks at its windows (the fuzz target, offscreen) sets only the opacity:
// the cut-out takes a rendering of the whole window each time.
void SkipWindowCutOutsForTests(bool skip);

// The decoded skin of a scrambled picture file of the program folder; a null pixmap when the file
// is missing or is no picture. Decoded once per file.
QPixmap LoadSkin(std::string_view relativePath);
void ClearSkinCache();

// The loaded top-level window of that name (its object name), or nullptr.
QWidget* LoadedWindow(std::string_view name);

// After a drag of the shop, VIP and tournament windows: a window whose top-left corner left the
// screen comes back with it at the screen's centre (nearer its top-left corner when the window
// would not be whole on the screen there).
void KeepOnScreen(QWidget* window);

// Moves `window` the least so that it lies whole within the screen's area for windows (the task
// bar left out): every window the game places goes through here when it is shown or placed, so a
// place computed beside another window never leaves it out of reach. A window larger than the
// area keeps its top-left corner inside. The screen is the one under the window's centre, else the
// primary one.
void FitOnScreen(QWidget* window);
// Centres `window` on `over` (the screen's area when nullptr), then fits it on the screen.
void CentreOn(QWidget* window, const QWidget* over);

// The drag of a window by one of its surfaces: button down grabs, moves keep the grabbed point
// under the mouse, button up lets go. `onMoved` sees each displacement (in pixels), for windows
// that carry companions with them.
class WindowDrag : public QObject {
public:
    WindowDrag(QWidget* window, QWidget* surface);
    bool Active() const { return active_; }
    std::function<void(QPoint delta)> onMoved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool active_ = false;
    QPoint grabGlobal_;
    QPoint startPos_;
};

class PlayerWindow : public QWidget {
public:
    explicit PlayerWindow(std::string_view name, QWidget* owner = nullptr);

    // Position and size in twips.
    void SetGeometryTwips(int left, int top, int width, int height);
    void MoveTwips(int left, int top);
    int LeftTwips() const { return PixelsToTwips(x()); }
    int TopTwips() const { return PixelsToTwips(y()); }
    int WidthTwips() const { return PixelsToTwips(width()); }
    int HeightTwips() const { return PixelsToTwips(height()); }

    // The background picture; a missing skin leaves none.
    void SetSkin(std::string_view relativePath);
    const QPixmap& Skin() const { return skin_; }

    // The alpha applied whenever the window is shown layered (255 unless set).
    void SetAlpha(int alpha);
    int Alpha() const { return alpha_; }
    // Windows that are not layered show without key and alpha.
    void SetLayered(bool layered) { layered_ = layered; }
    // Takes the key of what the window shows now (a picture of a control changed), when it is
    // shown layered.
    void RefreshShape();

    // Makes `owner` the owner (nullptr: none) and shows the window, layered. A window the game
    // never placed (still at the corner where it was made) opens centred on its owner the first
    // time; every window is fitted on the screen.
    void ShowOwned(QWidget* owner);
    // ShowOwned and the opening sound.
    void Open(QWidget* owner);
    // Hides the window with the closing sound.
    void Close();

    // What Enter in a text box of the window does.
    void SetMainButton(QAbstractButton* button);
    void SetMainAction(std::function<void()> action) { mainAction_ = std::move(action); }

    // Makes `surface` (the window itself when nullptr) drag the window.
    WindowDrag* EnableDrag(QWidget* surface = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetOwner(QWidget* owner);

    QPixmap skin_;
    int alpha_ = 255;
    bool layered_ = true;
    bool shownOnce_ = false;
    std::function<void()> mainAction_;
};

} // namespace client
