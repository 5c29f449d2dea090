/*
 * Gives a window and its controls the pictures found in the window's folder. ApplyFormPictures
 * lists that folder once, reduces each file name to a lower-case stem and sends the loaded image
 * to the background, the window icon or the controls of that name. LoadFormPicture uses the same
 * matching to return a single picture. The controls must exist and carry their object names and
 * sizes before ApplyFormPictures runs, since both are read at that moment.
 */
#include "widgets/form_pictures.h"

#include "core/picture_file.h"
#include "platform/paths.h"
#include "platform/surface_view.h"
#include "platform/text_encoding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace client {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// accented bytes can be.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "Tp3.PNG" -> "tp3" when its extension is one of a picture's; empty otherwise.
std::string PictureStem(std::string_view file) {
    // Only the last extension is cut: "a.png.yrk" gives "a.png". A file named just ".png" gives an
    // empty stem.
    const std::string lower = Lower(file);
    for (std::string_view ext : {".png", ".yrk"})
        if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0)
            return lower.substr(0, lower.size() - ext.size());
    return {};
}

// Proportions are not kept. A control with no width or height gets the picture unscaled.
QImage Fitted(const QImage& picture, QSize size) {
    if (picture.size() == size || size.isEmpty()) return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ApplyToControl(QWidget* control, const QImage& picture) {
    if (auto* box = dynamic_cast<PictureBox*>(control)) {
        box->SetPicture(Fitted(picture, box->size()));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setPixmap(QPixmap::fromImage(Fitted(picture, label->size())));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // The icon keeps the picture's own size; the icon size is raised to the whole button, as
        // the default would draw it small.
        button->setIcon(QPixmap::fromImage(picture));
        button->setIconSize(button->size());
    }
}

// The window's background: a picture under every other control that lets the mouse through to
// the window (which may be dragged by its background).
void ApplyBackground(QWidget* window, const QImage& picture) {
    auto* back = new QLabel(window);
    back->setObjectName("FormPicture");
    back->setAttribute(Qt::WA_TransparentForMouseEvents);
    back->setGeometry(window->rect());
    back->setPixmap(QPixmap::fromImage(Fitted(picture, window->size())));
    back->lower();
    // A child added to a window already on screen stays hidden until shown.
    back->show();
}

} // namespace

std::string FormPictureFolder(std::string_view window) {
    if (!IsBareFileName(window)) return {};
    return "Forms/" + std::string(window);
}

QImage LoadFormPicture(std::string_view window, std::string_view control) {
    const std::string folder = FormPictureFolder(window);
    if (folder.empty() || !IsBareFileName(control)) return {};
    const std::string wanted = Lower(control);
    for (const std::string& file : ListAppFolder(folder))
        if (PictureStem(file) == wanted) {
            QImage picture = LoadPictureFile(folder + "/" + file, false);
            // A match that fails to load does not end the search, so a second file of the same
            // stem can still serve.
            if (!picture.isNull()) return picture;
        }
    return {};
}

void ApplyFormPictures(QWidget* window) {
    const std::string name = FromQString(window->objectName());
    const std::string folder = FormPictureFolder(name);
    if (folder.empty()) return;
    const std::vector<std::string> files = ListAppFolder(folder);
    if (files.empty()) return;
    // Taken before the loop, so the label ApplyBackground adds is not among the controls.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const std::string& file : files) {
        const std::string stem = PictureStem(file);
        // An empty stem would match every control that has no object name.
        if (stem.empty()) continue;
        const QImage picture = LoadPictureFile(folder + "/" + file, false);
        if (picture.isNull()) continue;
        if (stem == "form") {
            ApplyBackground(window, picture);
        } else if (stem == "icon") {
            window->setWindowIcon(QPixmap::fromImage(picture));
        } else {
            for (QWidget* control : controls)
                if (Lower(FromQString(control->objectName())) == stem) ApplyToControl(control, picture);
        }
    }
}

} // namespace client
