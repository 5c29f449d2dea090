// The map editor window: its toolbar (quit, save and quit, map properties, screenshot mode), the
// two mode buttons (layers, attributes), the one-step restore, the tile-sheet list tilescmb and the
// tile palette with its selection frame. OpenMapEditor shows it with the layer toolbar around the
// main game window; CloseMapEditor leaves without sending and drops the unsent edits.
//
// Palette pixels: picBackSelect shows the sheet from row scrlPicture (rows of 32 pixels); the
// selection frame shpSelected lies at (PaletteFrameLeft, PaletteFrameTop) in those pixels.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <functional>

namespace client {

class ClickLabel;
class PictureBox;

class frmMapEditor : public QWidget {
public:
    frmMapEditor();

    QLabel* Picture1 = nullptr; // toolbar strip
    ClickLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    ClickLabel *Couche = nullptr, *Attrib = nullptr, *Retour = nullptr;
    QComboBox* tilescmb = nullptr;
    QScrollBar* scrlPicture = nullptr;
    QWidget* picBack = nullptr;
    PictureBox* picBackSelect = nullptr;
    QFrame* shpSelected = nullptr;

    // The window's load event: skins, and layer mode.
    void Form_Load();

    void tilescmb_Click();
    void PaintPalette(int sheet, int yOffset);
    void ScrollPalette();
    void Couche_Click();
    void Attrib_Click();
    void Label4_Click();
    // The selection frame drawn where the palette state says.
    void ShowSelectionFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// Made hidden on first use.
frmMapEditor& MapEditorWindow();
frmMapEditor* LoadedMapEditorWindow();
void UnloadMapEditorWindow();

// Opens the editor on the local player's map (the server's "editmap").
void OpenMapEditor();
// Leaves the editor without sending anything: the map is read again from its cache file.
void CloseMapEditor();
// Sends the whole map and leaves the editor (music and warp to the same map follow).
void SendMapFromEditor();
// The toolbar's quit (without saving) and save-and-quit, each after its question. They unload the
// editor's windows.
void QuitMapEditorWithoutSaving();
void SaveAndQuitMapEditor();

} // namespace client
