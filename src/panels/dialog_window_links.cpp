// The main game window's answers for the death window (the play loop asks whether it shows and
// shows it when the local player lies knocked out), for the picture window of a picture item and
// for the letter window.
#include "panels/frmQuorin.h"

#include "core/frame_composition.h"
#include "panels/FrmMort.h"
#include "panels/Lettre.h"
#include "panels/photo.h"

namespace client {

bool frmQuorin::DeathWindowVisible() {
    const FrmMort* death = LoadedDeathWindow();
    return death && death->isVisible();
}

void frmQuorin::ShowDeathWindow(int top, int left) {
    ShowDeathWindowAt(top, left);
}

// The picture and letter windows are made again after each close: they are put at their glued
// place at once, not on the main window's next move.
void frmQuorin::ShowPicture(std::string_view numberText) {
    ShowPhoto(numberText);
    GlueNow(GluedWindow::photo);
}

void frmQuorin::ShowLetter(std::string_view text) {
    ShowLetterWindow(text);
    GlueNow(GluedWindow::Lettre);
}

} // namespace client
