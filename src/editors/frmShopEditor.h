// The shop editor: one shop record (ShopTemplates(n), n the number its fill was given) with its 66 trade
// lines. A line is rewritten in the local record at once by "Mettre à Jour la Ligne"; the name, the greeting
// and farewell texts and the repair settings are written only by "Sauvegarder", which sends the whole shop
// and asks for the shop list again. Cancelling (the labels or the close box) unloads the window and sends
// nothing. A fixed tool window with a caption, owned by the main game window, made by the first fill and
// refilled by every later one. Texts are Windows-1252.
#pragma once

#include <cstdint>

#include "widgets/click_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace client {

class frmShopEditor : public QWidget {
public:
    frmShopEditor();

    // The number of the record the window was filled from (F1 of the answer): the save writes it.
    int32_t RecordNumber = 0;

    QLineEdit* txtName;
    QLabel* lblJoinSay;
    QLineEdit* txtJoinSay; // hidden with its caption
    QLabel* lblLeaveSay;
    QLineEdit* txtLeaveSay; // hidden with its caption
    QCheckBox* chkFixesItems; // hidden
    QLabel* lblItemFix;
    QComboBox* cmbItemFix; // shown while the repair box is ticked
    QListWidget* lstTradeItem;
    QComboBox* cmbItemGive;
    QLineEdit* txtItemGiveValue;
    QComboBox* cmbItemGet;
    QLineEdit* txtItemGetValue;
    ClickLabel* Label8; // "Mettre à Jour la Ligne"
    ClickLabel* Label9;
    ClickLabel* Label18; // "Sauvegarder"
    ClickLabel* Label31;
    ClickLabel* Label29; // "Annuler"
    ClickLabel* Label30;

    void chkFixesItems_Click();
    // Rewrites the selected trade line from the four line controls.
    void Label8_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

frmShopEditor* LoadedShopEditor();

// Fills the window from ShopTemplates(number) and shows it; saving goes to that record.
void FillShopEditor(int32_t number);
// One list line per trade line of the record, the first one selected.
void ListShopTrades();
// Writes the window into the record, sends it, asks for the shop list and unloads the window.
void SaveShopEditor();
void UnloadShopEditor();

} // namespace client
