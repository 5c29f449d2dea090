// Stand-in for the character-creation window until its work lands: the name box and the hidden
// class list that the character choice fills, shown modally.
#pragma once

#include "platform/player_window.h"
#include <QComboBox>
#include <QLineEdit>

namespace client {

class FraNewPers : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraNewPers(QWidget* owner);
    QLineEdit* txtName = nullptr;
    QComboBox* cmbClass = nullptr;
};

// Empties the name box, fills cmbClass with the trimmed class names 0..MaxClassIndex, selects the
// first and shows the window modally; returns when it is closed.
void OpenCharacterCreation();

} // namespace client
