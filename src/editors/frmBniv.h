// The level-block dialog (code 25): the level below which the player is stopped and the face, both written as
// their bars move, and the text shown (written on save; it starts empty).
#pragma once

#include "editors/attribute_dialog.h"

#include <QPlainTextEdit>
namespace client {
class PictureBox;
}

namespace client {

class frmBniv : public AttributeDialog {
public:
    frmBniv();
    QScrollBar *scrlNum1 = nullptr, *scrollfac = nullptr;
    QLabel *lblNum1 = nullptr, *lblface = nullptr;
    PictureBox* picfaces = nullptr;
    QPlainTextEdit* message = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmBniv& LevelBlockDialog();
frmBniv* LoadedLevelBlockDialog();
void UnloadLevelBlockDialog();

} // namespace client
