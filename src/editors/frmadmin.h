// The administration panel: moderation of a chosen online player, changes of a player's values,
// map commands, the launchers of the data editors and of the map editor, summoning an item and the
// quiz. A fixed tool window with a caption, without owner, shown by the server's "pannelsiacces";
// it lives until "Quitter" or the cross unloads it (the map-editor launcher only hides it). Its
// lists are refilled by the server's messages at any time, also while hidden.
//
// Each command first tests the local player's access level as the server last sent it in the
// player table (a local slot outside the table counts as an ordinary player); the test only
// decides whether the client sends the command, the server checks every one again.
#pragma once

#include "editors/editing_exchange.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace client {

class ClickLabel;

// The access level of the local player (0 ordinary player).
int32_t LocalAccess();

class frmadmin : public QWidget {
public:
    frmadmin();

    QLineEdit* txtPlayer;           // the concerned player, read-only
    QListWidget* ErreurActualise;   // online players
    QLineEdit* Macaff;              // adapter address ("Mac" at design)
    QLineEdit* PCaff;               // computer name ("Ordinateur" at design)
    QLineEdit* txtValeur;           // "Nouvelle valeur:"
    QListWidget* ListeITEM;         // items to summon
    QLineEdit* Question;            // quiz question
    QLineEdit* Reponse;             // quiz answer
    QComboBox* jourbox;             // 1..31
    QComboBox* moisbox;             // 1..12
    QComboBox* anneebox;            // 2012..2025

    // Moderation.
    void Label7_Click();  // kick
    void Label21_Click(); // mute
    void Label22_Click(); // unmute
    void PrisonCell_Click(int cell); // Label3, Label26..Label29: cells 1..5
    void Label13_Click(); // release from prison
    void Label19_Click(); // warp me to the player
    void Label32_Click(); // view the player's inventory
    void Label17_Click(); // warp the player to me
    void Label34_Click(); // map list
    void Label11_Click(); // map respawn
    void Label2_Click();  // position report
    void Label16_Click(); // ban the player
    void Label35_Click(); // ban the account
    void Command7_Click(); // ask for the adapter address
    void Command6_Click(); // ban the adapter address
    void Command9_Click(); // ask for the computer name
    void Command8_Click(); // ban the computer
    void Label77_Click();  // summon the selected item
    void Label23_Click();  // start the quiz
    void Label24_Click();  // cancel the quiz
    void Label14_Click();  // refresh the online list (Label6 too)
    void Info1_Click();
    void Info2_Click();
    void ErreurActualise_Click();

    // The statistic commands, by message name ("SETPLAYERSTR", ...).
    void StatCommand(std::string_view message);

    // The editor launchers.
    void LaunchEditor(EditorKind kind); // Label39..Label44, Label15
    void Label45_Click();               // map editor

    void Label12_Click(); // "Quitter" (Label82, the cross, too)

    // ErreurActualise refilled from the online list the server last sent.
    void ShowOnlineList(const std::vector<std::string>& names);
    // ListeITEM refilled from the item table.
    void FillItemList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickLabel* Command(const char* name, std::string_view caption, int x, int y, std::function<void()> click);
    std::string PlayerName() const;
};

frmadmin& AdminWindow(); // made hidden on first use
frmadmin* LoadedAdminWindow();
void UnloadAdminWindow();
// "pannelsiacces": the panel shown, centred on the screen the first time.
void ShowAdminWindow();

} // namespace client
