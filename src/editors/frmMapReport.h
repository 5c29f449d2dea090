// The map list: one row per map of the world (row i is map i + 1, "<number>: <trimmed name>"), as
// the server's "mapreport" gives them. It warps the administrator to a map, copies the map he
// stands on, and pastes it onto another map number while he still stands on the copied map. The
// list lives from the first "mapreport"; the copy lasts until the next one.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace client {

// The rows "mapreport" gave, in order, and the map the copy button remembers (0 none).
inline std::vector<std::string> MapReportLines;
inline int32_t CopiedMap = 0;

class frmMapReport : public QWidget {
public:
    frmMapReport();

    QListWidget* lstIndex;
    QPushButton *cmdWarp, *cmdCopy, *cmdPaste; // "S'y rendre !", "Copier", "Coller"

    // The map of the selected row (row + 1), 0 when no row is selected.
    int32_t SelectedMap() const;

    void Warp_Click();
    void Copy_Click();
    void Paste_Click();
};

frmMapReport* LoadedMapReportWindow();
void UnloadMapReportWindow();

// Fills the list from MapReportLines and shows it modeless, owned by the main game window.
void ShowMapReport();
// Puts the loaded list left of the main game window, its bottom edge level with the main window's.
void PlaceMapReport();

} // namespace client
