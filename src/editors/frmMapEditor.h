// The map editor window. So far only its tile-sheet list tilescmb, which entering the game fills
// with one entry "Tiles<n>" per tile sheet.
#pragma once

#include <QComboBox>
#include <QWidget>

namespace client {

class frmMapEditor : public QWidget {
public:
    frmMapEditor();
    QComboBox* tilescmb = nullptr;
};

// Made hidden on first use.
frmMapEditor& MapEditorWindow();
frmMapEditor* LoadedMapEditorWindow();
void UnloadMapEditorWindow();

} // namespace client
