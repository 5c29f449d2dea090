// The auction house: two full-size pages, one visible at a time. The buy page Acheter lists seven
// offers of other players per page (search, sorting, paging) and buys a quantity of one; the sell
// page Vendre holds the player's six sale rows, each filled from the inventory's selected slot and
// put up for sale, or withdrawn once listed. The rows and the paging are what the server's last
// answer said (AuctionListing, AuctionSales, AuctionPaging); the window only fills a sale row from
// the inventory itself. Made hidden on first use (its load empties the search, clears both sort
// boxes and shows the buy page), then hidden and shown.
#pragma once

#include "panels/item_boxes.h"
#include "widgets/player_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace client {

class FrmHDV : public PlayerWindow {
public:
    FrmHDV();

    // "hotel": placed against the main window, shown over it on the buy page.
    void OpenOnBuyPage(PlayerWindow* main);
    std::string SearchText() const;
    int SortValue() const;
    // Fills the tooltip for an offer of item `itemNum`; nothing for 0 or a number without record.
    void description(int32_t itemNum);

    // The server's answers shown: the page label and the seven offer rows; the six sale rows.
    void ShowOfferPage();
    void ShowSaleRows();

    // Buy page.
    void Label1_Click();
    void TriePrix_Click();
    void TrieLevel_Click();
    void Droite_Click();
    void Gauche_Click();
    void achetee_Click();
    void picInv_MouseMove(int row);
    void picInv_Click(int row);
    // Sell page.
    void vendree_Click();
    // A free row takes the selected inventory slot. A listed row keeps what it lists: its
    // "Retirer" withdraws that listing, so the row must go on naming it.
    void PicVend_Click(int row);
    void Ajouter_Click(int row);
    void Nombre_Change(int row);
    void PrixUnite_Change(int row);
    void Ferme_Click();

    QWidget* Acheter;
    QLineEdit* Recherche;
    ActionLabel* Label1;
    QCheckBox* TriePrix;
    QCheckBox* TrieLevel;
    std::array<SlotBox*, 7> picInv{};
    std::array<QLabel*, 7> Descrip{};
    ActionLabel* Gauche;
    ActionLabel* Droite;
    QLabel* Page;
    QLabel* TavosAchat;
    QFrame* SelectedItem;
    ActionLabel* vendree; // vendree(0)
    ActionLabel* FermeAchat; // Ferme(1)

    QWidget* Vendre;
    std::array<SlotBox*, 6> PicVend{};
    std::array<QLabel*, 6> NomObjet{};
    std::array<QLineEdit*, 6> Nombre{};
    std::array<QLineEdit*, 6> PrixUnite{};
    std::array<QLabel*, 6> TaxeVente{};
    std::array<ActionLabel*, 6> Ajouter{};
    QLabel* TavosVendre;
    ActionLabel* achetee; // achetee(1)
    ActionLabel* FermeVente; // Ferme(0)

private:
    void SendBuyRequest(int sort, long long pageIndex);
    void KeepNumber(QLineEdit* box);
};

FrmHDV& AuctionHouseWindow();
FrmHDV* LoadedAuctionHouseWindow();
// The currency amount the play loop shows on both pages: set on the loaded window, and kept for a
// window made later, which starts with it in place of the designer caption.
void ShowAuctionCurrency(std::string_view text);
void UnloadAuctionHouseWindow();
// True while the auction house is loaded and visible.
bool AuctionHouseVisible();

} // namespace client
