// The pictures designed into windows and their controls, kept as files of the program folder
// beside the animated-picture properties, one folder per window:
//
//   Forms/<window>/Form.png       the window's background, drawn under every control
//   Forms/<window>/Icon.png       the window's icon
//   Forms/<window>/<control>.png  the picture of the control of that name (its object name; a
//                                 control of an array carries its index, TP0..TP10)
//
// A file may instead be a scrambled ".yrk" of the same name, unscrambled in memory. Names match
// without regard to letter case. A picture is stretched to its control's size; a file that names
// no control, or is no picture, is passed over. A window without pictures is left as it is built:
// nothing is missing and nothing is shown for it.
#pragma once

#include <QImage>

#include <string>
#include <string_view>

class QWidget;

namespace client {

// The folder of a window's pictures: "Forms/<window>" (empty when the name is not a bare file name).
std::string FormPictureFolder(std::string_view window);

// The picture of one control of a window (or "Form", "Icon"); a null image when there is none.
QImage LoadFormPicture(std::string_view window, std::string_view control);

// Gives `window` and its controls the pictures of their folder, named by the window's object
// name. Called once by each window when its controls are made.
void ApplyFormPictures(QWidget* window);

} // namespace client
