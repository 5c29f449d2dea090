// Screenshots of the main game window: a capture of the window as the screen shows it, saved as the
// first free Screenshot<i>.bmp of the program folder (i from 0 up). A capture that fails saves nothing.
#pragma once

#include <QImage>

#include <string>

class QWidget;

namespace client {

// A picture of the whole window as it shows on the screen (the game's windows are frameless, so the
// frame is its edge): the windows it owns, the HUD and the open panels, are drawn over it where they
// lie; a null image when there is no window or nothing could be captured.
QImage CaptureForm(QWidget* window);

// The name of the first Screenshot<i>.bmp that does not exist.
std::string NextScreenshotName();

// Saves `picture` as a BMP file under the first free name and returns that name; "" (and no file)
// when the picture is null or the file could not be written.
std::string SaveScreenshot(const QImage& picture);

// Captures `window` and saves it; true only when a file was written (the caller shows its success
// notice only then).
bool TakeScreenshot(QWidget* window);

} // namespace client
