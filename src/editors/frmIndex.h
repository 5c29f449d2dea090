// The index picker: one list line per record of the kind the editing flags name, a search box, and
// the buttons that ask the server for a record to edit, copy and paste records, and delete one.
// A fixed tool window with a caption, owned by the main game window; it lives from the first
// FillIndexList until "Fermer". Enter anywhere in it acts as "Editer...". Every action takes the
// record from the selected line (EditIndex = position + 1) and acts on nothing when no line is
// selected or the record is no longer in its table.
#pragma once

#include "editors/editing_exchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <string>

namespace client {

class frmIndex : public QWidget {
public:
    frmIndex();

    QListWidget* lstIndex;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* cmdOk;     // "Editer..."
    QPushButton* Command1;  // "Supprimer"
    QPushButton* Command2;  // "Copier"
    QPushButton* Command3;  // "Coller"
    QPushButton* cmdCancel; // "Fermer"

    void cmdOk_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdCancel_Click();
    void Text1_Change();

    // The selected list position, -1 when none.
    int SelectedPosition() const;
    std::string LineText(int position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLine(int position, const std::string& text);
};

frmIndex& IndexWindow(); // made hidden on first use
frmIndex* LoadedIndexWindow();
void UnloadIndexWindow();

// Shows the picker over the main game window and fills it with the kind's lines, the first one
// selected; `restoreLastEdited` then selects the line last sent for editing (when 1 or more).
void FillIndexList(EditorKind kind, bool restoreLastEdited = false);

// The local record file that deleting record `number` removes ("items/item12.zto", ...); empty for
// the kinds without one.
std::string RecordFilePath(EditorKind kind, int32_t number);

} // namespace client
