/*
 * Shows a numbered picture in two layers, a frame and the picture inside it, both read from files
 * named after the same number. ShowPhoto gets the window from its slot, fills both layers and
 * shows it; closing unloads it, so the next call builds a new one.
 */
#include "panels/photo.h"

#include "panels/frmQuorin.h"
#include "panels/hud_windows.h"
#include "panels/social_controls.h"
#include "platform/paths.h"

#include <QImage>

#include <string>

namespace client {
namespace {

// The picture file `folder`/<number>.png, or a null image when it is missing or no picture.
QImage LoadNumberedPicture(std::string_view folder, std::string_view number) {
    const std::string name = std::string(number) + ".png";
    if (!IsBareFileName(name)) return {};
    const auto bytes = ReadAppFile(std::string(folder) + "/" + name);
    if (!bytes) return {};
    QImage image;
    // Data that cannot be decoded leaves the image null, the same result as a missing file.
    image.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
    return image;
}

} // namespace

photo::photo() : PlayerWindow("photo") {
    SetGeometryTwips(0, 0, 4800, 5400);
    SetSkin("Themes/D/33.yrk");
    SetAlpha(255);
    EnableDrag();
    Picphoto = new PictureBox(this);
    Picphoto->setObjectName("Picphoto");
    Picphoto->setGeometry(TwipsToPixels(240), TwipsToPixels(480), TwipsToPixels(4320), TwipsToPixels(4680));
    // As a child of Picphoto it is placed relative to the frame: 360 twips in on each side, so 600
    // from the window's left edge.
    Picture1 = new PictureBox(Picphoto);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(TwipsToPixels(360), TwipsToPixels(360), TwipsToPixels(3600), TwipsToPixels(3960));
    Picture1->hide();
    FermePhoto = MakeSpot(this, this, "FermePhoto", 4320, 60, 420, 360, &photo::FermePhoto_Click);
}

void photo::FermePhoto_Click() {
    UnloadHudWindow<photo>();
}

void ShowPhoto(std::string_view number) {
    photo& window = HudWindow<photo>();
    window.Picphoto->SetPicture(LoadNumberedPicture("Themes/Pic", number));
    window.SetAlpha(255);
    window.ShowOwned(&MainGameWindow());
    // Showing the window does not reveal a child that was hidden explicitly, as the constructor
    // did.
    window.Picture1->show();
    window.Picture1->SetPicture(LoadNumberedPicture("Game Data/L", number));
}

} // namespace client
