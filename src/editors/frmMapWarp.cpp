/*
 * Edits the target of a warp: a map number, a cell on that map and, for the special warp, a
 * question. The values live in the shared PendingAttribute: the constructor loads map and cell
 * from it, FillFromCell can replace them with those of a map cell, and Save writes everything back
 * before closing, while Cancel just closes. One slot holds the dialog; MapWarpDialog gives it, and
 * the base class is handed UnloadMapWarpDialog as its unload function.
 */
#include "editors/frmMapWarp.h"
#include "editors/editor_trap.h"

#include "core/limits.h"
#include "platform/numbers.h"
#include "editors/map_editing.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmMapWarp> g_window;
}

frmMapWarp::frmMapWarp()
    : AttributeDialog("frmMapWarp", "T\xE9l\xE9portation", ".T\xE9l\xE9porter.", 230, true) {
    unload = UnloadMapWarpDialog;
    Caption("Carte :", 8, 8, 60);
    txtMap = new QLineEdit("1", fraFields);
    txtMap->setObjectName("txtMap");
    txtMap->setAlignment(Qt::AlignRight);
    txtMap->setGeometry(70, 6, 80, 22);
    Caption("X", 8, 36, 20);
    scrlX = Bar("scrlX", 0, MaxMapX, 54, &lblX);
    Caption("Y", 8, 76, 20);
    scrlY = Bar("scrlY", 0, MaxMapY, 94, &lblY);
    Label4 = Caption("Question \xE0 poser au joueur :", 8, 120, 280);
    Text1 = new QLineEdit(fraFields);
    Text1->setObjectName("Text1");
    Text1->setGeometry(8, 140, 280, 22);
    Caption("Info : ", 8, 170, 280);
    auto* note = Caption("Ne pas \xE9"
                         "crire de texte dans la textbox pour faire une t\xE9l\xE9portation normal avec "
                         "annimation TP.",
                         8, 188, 288);
    note->setWordWrap(true);
    note->resize(288, 36);
    Command1 = new QPushButton(ToQString("D\xE9"
                                         "finir..."),
                               fraFields);
    Command1->hide();

    const PendingAttributeValues& p = PendingAttribute;
    // A negative stored coordinate is taken as 0.
    scrlX->setValue(std::max(0, p.WarpX));
    scrlY->setValue(std::max(0, p.WarpY));
    txtMap->setText(QString::number(p.WarpMap));
    // Called by hand because the signal is connected only below: a stored map of 0 becomes 1 here.
    txtMap_Change();
    connect(txtMap, &QLineEdit::textChanged, this, Trapped([this] { txtMap_Change(); }));
}

void frmMapWarp::ShowQuestion(bool show) {
    Label4->setVisible(show);
    Text1->setVisible(show);
}

// An empty box counts as 0, so clearing it puts 1 back at once; a number above MaxMaps also
// becomes 1, not MaxMaps. The setText fires this handler again, which ends there because 1 passes
// the test.
void frmMapWarp::txtMap_Change() {
    const double v = Val(FromQString(txtMap->text()));
    if (v <= 0 || v > MaxMaps) txtMap->setText("1");
}

void frmMapWarp::Save() {
    PendingAttributeValues& p = PendingAttribute;
    p.WarpMap = RoundToInt32(Val(FromQString(txtMap->text())));
    p.WarpX = scrlX->value();
    p.WarpY = scrlY->value();
    // The hidden box of a plain warp is empty unless a special warp's cell filled it.
    p.WarpQuestion = Text1->isHidden() ? std::string() : FromQString(Text1->text());
    Close();
}

void frmMapWarp::Cancel() {
    Close();
}

// Setting the text runs txtMap_Change, so a cell whose Data1 is 0 shows map 1. Text1 changes only
// for code 13 and otherwise keeps what it held.
void frmMapWarp::FillFromCell(const MapCell& cell) {
    txtMap->setText(QString::number(cell.Data1));
    scrlX->setValue(cell.Data2);
    scrlY->setValue(cell.Data3);
    if (cell.Attribute == 13) Text1->setText(ToQString(cell.String1));
}

frmMapWarp& MapWarpDialog() {
    return g_window.Get();
}
frmMapWarp* LoadedMapWarpDialog() {
    return g_window.Loaded();
}
void UnloadMapWarpDialog() {
    g_window.Unload();
}

} // namespace client
