// The sound-cell dialog (code 12): the sound files of SFX/ ("Aucun" first); choosing one plays it. Only
// saving closes it.
#pragma once

#include "editors/attribute_dialog.h"

#include <QListWidget>

#include <string>
#include <string_view>
#include <vector>

namespace client {

class frmSound : public AttributeDialog {
public:
    frmSound();
    QListWidget* lstSound = nullptr;
    void Save() override;
    void Cancel() override;
    void FillFromCell(const MapCell& cell) override;
};

frmSound& SoundCellDialog();
frmSound* LoadedSoundCellDialog();
void UnloadSoundCellDialog();

} // namespace client

namespace client {

// The names of the ".wav" files of `folder` in proper case ("MENU_Valider.wav" gives
// "Menu_valider.wav"), sorted: the same listing the editors' sound lists show.
std::vector<std::string> SoundFileNames(std::string_view folder);
// Fills a sound list with "Aucun" and then SoundFileNames(folder): target 1 is frmSound's list,
// 3, 4 and 5 the lists lstSound of frmEditArrows, frmItemEditor and frmSpellEditor when loaded.
void ListSoundFiles(std::string_view folder, int target);

} // namespace client
