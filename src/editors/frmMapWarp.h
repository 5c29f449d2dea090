// The warp dialog (codes 2 and 13): target map, cell and, for the special warp, the question.
// The map box only ever holds a map number 1..MaxMaps.
#pragma once

#include "editors/attribute_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace client {

class frmMapWarp : public AttributeDialog {
public:
    frmMapWarp();
    QLineEdit* txtMap = nullptr;
    QScrollBar *scrlX = nullptr, *scrlY = nullptr;
    QLabel *lblX = nullptr, *lblY = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

    // Shows or hides the question (special warp or plain warp).
    void ShowQuestion(bool show);
    void txtMap_Change();
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmMapWarp& MapWarpDialog();
frmMapWarp* LoadedMapWarpDialog();
void UnloadMapWarpDialog();

} // namespace client
