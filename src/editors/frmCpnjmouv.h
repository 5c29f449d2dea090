// The NPC movement editor: the route of one map-NPC slot of the map being edited (the local player's
// map, slot PathNpcSlot) — start cell, two waypoints, round, random start and movement, standing
// still facing a direction. Points are typed or picked on the game view: while the window is open
// PathPickMode is on, and every press or move over the view writes the cell under the mouse into
// the boxes of point PathPointIndex. Only a save writes the route, and only its listed bytes; the
// route reaches the server with the next map upload.
//
// Check boxes: th ("Tout au hasard") stands for psh and mvh together; imob ("Immobile") and mvh
// exclude each other. The enabled state of every control follows from the four ticks.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>

namespace client {

class ClickLabel;

class frmCpnjmouv : public QWidget {
public:
    frmCpnjmouv();

    QCheckBox *psh, *th, *imob, *mvh, *boucle;
    std::array<QLineEdit*, 3> x{}, y{};  // 0 start, 1 first waypoint, 2 second waypoint
    QLabel *lblX, *lblY;                 // "X :", "Y :" of the start
    std::array<QLabel*, 4> lblPoint{};   // the waypoint labels: x1, y1, x2, y2
    std::array<QPushButton*, 3> defxy{}; // defxy, defxy1, defxy2
    QPushButton *haut, *bas, *gauche, *droite;
    QLabel* dirok;
    ClickLabel *lblSave, *imgSave, *lblCancel, *imgCancel;

    int ChosenDir = 1;      // 0 up, 1 down, 2 left, 3 right
    int32_t SlotNpcNum = 0; // the NPC chosen for the slot in the properties window

    // Fills the boxes and ticks from the route of slot PathNpcSlot.
    void Form_Load();
    void Save_Click();
    void Cancel_Click();
    // "Définir..." of point 0, 1 or 2.
    void defxy_Click(int point);
    void Direction_Click(int dir);
    // A cell picked on the game view, for point PathPointIndex.
    void PointPicked(int32_t column, int32_t row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyEnabling();
};

frmCpnjmouv* LoadedNpcMovementEditor();
void UnloadNpcMovementEditor();

// "Plus..." of slot n in the properties window: PathPickMode on, PathNpcSlot = n, the editor loaded
// for that slot (again when it was open for another one), captioned, shown without owner and focused.
void OpenNpcMovementEditor(int32_t slot);

} // namespace client
