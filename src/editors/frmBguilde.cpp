/*
 * Builds the fields of the quest-block dialog and carries their values into PendingAttribute. The
 * quest and face bars write there from their change handlers, while the message waits for Save.
 * FillFromCell sets the same widgets from a cell, and a bar it moves runs the same handler. The
 * one window lives in g_window, which the free functions at the end reach.
 */
#include "editors/frmBguilde.h"
#include "editors/editor_trap.h"
#include "editors/editor_widgets.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "editors/map_editing.h"
#include "platform/surface_view.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmBguilde> g_window;
QString QuestLabel(int n) {
    // The zero test comes first, so 0 never reaches the quest table; a number without an entry
    // reads the same as no quest.
    if (n == 0 || !QuestTemplates.Contains(n)) return ToQString("Aucune Qu\xEAte.");
    return ToQString(FitText(QuestTemplates[n].Name, 40));
}
} // namespace

frmBguilde::frmBguilde() : AttributeDialog("frmBguilde", "Bloque Qu\xEAte", ".Bloquer Qu\xEAte.", 290) {
    unload = UnloadQuestBlockDialog;
    Caption("Bloquer le joueur si il n'a pas fait la quete N\xB0", 8, 4, 290);
    // The bar names quests: 0..1000, no further than the quest table.
    scrlNum1 = Bar("scrlNum1", 0, std::min(1000, MaxQuests), 24, &lblNum1);
    lblnomquete = Caption("", 8, 46, 290);
    lblnomquete->setObjectName("lblnomquete");
    // Set by hand: the handler is connected further down and would not run for a bar already
    // standing at 0.
    lblnomquete->setText(QuestLabel(0));
    Caption("Visage N\xB0", 8, 68, 150);
    picfaces = new PictureBox(fraFields);
    picfaces->setObjectName("picfaces");
    picfaces->setGeometry(8, 88, 96, 96);
    scrollfac = Bar("scrollfac", 0, LastFacePicture, 190, &lblface);
    Caption("Message + Face que le joueur vera si il n'a pas fait la qu\xEAte :", 8, 214, 290);
    nom = new QPlainTextEdit(fraFields);
    nom->setObjectName("nom");
    nom->setGeometry(8, 244, 288, 42); // below the two lines of its caption
    SetMultiLineText(nom, PendingAttribute.QuestText);
    ShowFacePreview(picfaces, 0);
    connect(scrlNum1, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        PendingAttribute.BlockQuestNum = v;
        lblnomquete->setText(QuestLabel(v));
    }));
    connect(scrollfac, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        PendingAttribute.QuestFace = v;
        ShowFacePreview(picfaces, v);
    }));
}

void frmBguilde::Save() {
    PendingAttribute.QuestText = MultiLineText(nom);
    Close();
}
void frmBguilde::Cancel() {
    Close();
}
void frmBguilde::FillFromCell(const MapCell& cell) {
    SetMultiLineText(nom, cell.String1);
    // Data1 holds the face and Data2 the quest; setValue limits each to its bar's range, so a
    // quest of 1200 gives at most 1000.
    scrollfac->setValue(cell.Data1);
    scrlNum1->setValue(cell.Data2);
}

frmBguilde& QuestBlockDialog() {
    return g_window.Get();
}
frmBguilde* LoadedQuestBlockDialog() {
    return g_window.Loaded();
}
void UnloadQuestBlockDialog() {
    g_window.Unload();
}

} // namespace client
