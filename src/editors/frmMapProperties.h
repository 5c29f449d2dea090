// The map properties window: the header of the map being edited (the local player's map) — name,
// the four neighbouring maps, zone kind, music, the marker above players and the fifteen NPC slots —
// and the way to the movement editor of each slot. It changes only the local map record; the header
// reaches the server with the next map upload.
//
// The NPC lists hold "Pas de PNJ" then one entry per NPC number, so a list's index is the NPC number
// of its slot. A stored value that no entry shows (a zone kind above 2, an NPC number outside
// 0..MaxNpcs) leaves its list without a selection, and a save keeps that stored value until an entry
// is chosen. Opening, saving and cancelling leave the music stopped.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace client {

class ClickLabel;

inline constexpr int kMapNpcListCount = 15;

class frmMapProperties : public QWidget {
public:
    frmMapProperties();

    QLineEdit *txtName, *txtUp, *txtDown, *txtLeft, *txtRight;
    QComboBox* cmbMoral;
    QCheckBox* CheckAureole;
    QListWidget* lstMusic;
    QPushButton *cmdPlay, *cmdStop; // "Jouer", "Stop"
    std::array<QComboBox*, kMapNpcListCount> cmbNpc{};
    // Copy(k), k 0..13, sits on the row of slot k + 2 and copies the slot above.
    std::array<QPushButton*, kMapNpcListCount - 1> Copy{};
    // plus(n), n 1..15 (plus[0] is unused).
    std::array<QPushButton*, kMapNpcListCount + 1> plus{};
    QPushButton* cmdClearNpcs; // "Retirer les PNJ de la carte"
    ClickLabel *lblSave, *imgSave, *lblCancel, *imgCancel;

    // Fills the window from the local player's map record.
    void InitMPr();
    // "Aucune" then the music files of `folder` (relative to the program folder).
    void ListMusicFiles(std::string_view folder);

    void Save_Click();
    void Cancel_Click();
    void Copy_Click(int k);
    void plus_Click(int n);
    void ClearNpcs_Click();
    void Play_Click();
    void Stop_Click();

    // The selected music entry's text, empty when none is selected.
    std::string SelectedMusic() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the record held when the window was filled, kept for the lists that cannot show it.
    std::array<int32_t, kMapNpcListCount> heldNpcs_{};
    int32_t heldMoral_ = 0;
    std::string heldMusic_;
};

// Made hidden on first use (its load stops the music).
frmMapProperties& MapPropertiesWindow();
frmMapProperties* LoadedMapPropertiesWindow();
void UnloadMapPropertiesWindow();

// The map editor's properties button: shows the window modeless, owned by the main game window,
// and fills it.
void OpenMapProperties();

} // namespace client
