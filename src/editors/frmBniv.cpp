/*
 * Edits the minimum level for a map cell, with a face and a message. Level and face go into
 * PendingAttribute as the bars move, the message only on Save. Cancel closes without undoing bar
 * movements.
 */
#include "editors/frmBniv.h"
#include "editors/editor_trap.h"
#include "editors/editor_widgets.h"

#include "core/graphics_counts.h"
#include "editors/map_editing.h"
#include "platform/surface_view.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmBniv> g_window;
} // namespace

frmBniv::frmBniv() : AttributeDialog("frmBniv", "Case Bloque Niveau", ".Bloquer Niveau.", 270) {
    unload = UnloadLevelBlockDialog;
    Caption("Bloquer si le joueur est en dessous du niveau :", 8, 4, 290);
    scrlNum1 = Bar("scrlNum1", 0, 1000, 24, &lblNum1);
    Caption("Choix du visage :", 8, 50, 150);
    picfaces = new PictureBox(fraFields);
    picfaces->setObjectName("picfaces");
    picfaces->setGeometry(8, 70, 96, 96);
    scrollfac = Bar("scrollfac", 0, LastFacePicture, 172, &lblface);
    // A click in the bar's trough or a page key moves ten faces at once.
    scrollfac->setPageStep(10);
    lblface->setToolTip(ToQString("Num\xE9ros du sprinte du PNJ (sprinte = habit/skin)"));
    Caption("Text \xE0 dire :", 8, 196, 150);
    message = new QPlainTextEdit(fraFields);
    message->setObjectName("message");
    message->setGeometry(8, 216, 288, 48);

    // The face and the text start at 0 and empty; the level comes back.
    scrlNum1->setValue(std::max(0, PendingAttribute.LevelMin));
    // Drawn directly because the bar rests at 0 and emits no change.
    ShowFacePreview(picfaces, 0);
    // Connected after the level was restored above, so showing the stored value does not write it
    // back.
    connect(scrlNum1, &QScrollBar::valueChanged, this, Trapped([](int v) { PendingAttribute.LevelMin = v; }));
    connect(scrollfac, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        PendingAttribute.LevelFace = v;
        ShowFacePreview(picfaces, v);
    }));
}

void frmBniv::Save() {
    PendingAttribute.LevelText = MultiLineText(message);
    Close();
}
void frmBniv::Cancel() {
    Close();
}
void frmBniv::FillFromCell(const MapCell& cell) {
    SetMultiLineText(message, cell.String1);
    // Data1 is the level and Data2 the face, unlike the quest block, which keeps its face in
    // Data1. The bar limits what it receives: a cell level of 1500 becomes 1000, and the handler
    // stores 1000.
    scrlNum1->setValue(cell.Data1);
    scrollfac->setValue(cell.Data2);
}

frmBniv& LevelBlockDialog() {
    return g_window.Get();
}
frmBniv* LoadedLevelBlockDialog() {
    return g_window.Loaded();
}
void UnloadLevelBlockDialog() {
    g_window.Unload();
}

} // namespace client
