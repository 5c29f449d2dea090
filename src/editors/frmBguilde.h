// The quest-block dialog (code 27): the quest to have completed and the face, both written as their bars move
// (they start at 0), and the text shown (written on save).
#pragma once

#include "editors/attribute_dialog.h"

#include <QPlainTextEdit>
namespace client {
class PictureBox;
}

namespace client {

class frmBguilde : public AttributeDialog {
public:
    frmBguilde();
    QScrollBar *scrlNum1 = nullptr, *scrollfac = nullptr;
    QLabel *lblNum1 = nullptr, *lblnomquete = nullptr, *lblface = nullptr;
    PictureBox* picfaces = nullptr;
    QPlainTextEdit* nom = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmBguilde& QuestBlockDialog();
frmBguilde* LoadedQuestBlockDialog();
void UnloadQuestBlockDialog();

} // namespace client
