#include "panels/auction_messages.h"

#include "core/game_panels.h"
#include "net/dispatch.h"
#include "net/framing.h"
#include "panels/FrmHDV.h"
#include "panels/auction_rules.h"
#include "core/item_rules.h"
#include "platform/error.h"

#include <array>
#include <limits>

namespace client {
namespace {

// "refreshhdv": the page that shows asks again for its contents; with the window closed neither
// page is visible and nothing is sent.
void OnRefreshHdv(const Message&) {
    FrmHDV* w = LoadedAuctionHouseWindow();
    if (!w) return;
    if (w->Vendre->isVisible()) {
        SendMessage("whdvvente");
    } else if (w->Acheter->isVisible()) {
        const std::string search = w->SearchText();
        SendMessage("whdvachat", {search, "0", static_cast<long long>(AuctionPaging.CurrentPage) - 1});
    }
}

void OnHdvItemPage(const Message& m) {
    const int32_t page = m.Int32(1), count = m.Int32(2);
    std::array<AuctionEntry, kAuctionRows> rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        const size_t k = 3 + 6 * r;
        const int32_t item = m.Int32(k);
        if (item <= 0) continue; // an empty row, whatever its other fields hold
        CheckItemNumber(item);
        AuctionEntry& e = rows[r];
        e.ItemNum = item;
        e.Amount = m.Text(k + 1);
        e.Price = m.Text(k + 3);
        e.Seller = m.Text(k + 4);
        e.ListingId = m.Int32(k + 5);
    }
    AuctionPaging.CurrentPage = page;
    AuctionPaging.PageCount = count;
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].InvSlot = AuctionListing[r].InvSlot;
        AuctionListing[r] = std::move(rows[r]);
    }
    AuctionHouseWindow().ShowOfferPage();
}

void OnHdvVente(const Message& m) {
    std::array<AuctionEntry, kSaleRows> rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        const size_t k = 1 + 6 * r;
        const int32_t item = m.Int32(k);
        if (item <= 0) continue;
        CheckItemNumber(item);
        AuctionEntry& e = rows[r];
        e.ItemNum = item;
        e.Amount = m.NumberText(k + 1);
        e.Price = m.Text(k + 3);
        e.Seller = m.Text(k + 4);
        // Kept plus 1, so that 0 marks a row that is not listed.
        const int32_t id = m.Int32(k + 5);
        if (id == std::numeric_limits<int32_t>::max()) RaiseError(ErrOverflow, "client");
        e.ListingId = id + 1;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].InvSlot = AuctionSales[r].InvSlot; // the filling slot is the client's, not the server's
        AuctionSales[r] = std::move(rows[r]);
    }
    AuctionHouseWindow().ShowSaleRows();
}

} // namespace

void RegisterAuctionHandlers() {
    SetMessageHandler("refreshhdv", OnRefreshHdv);
    SetMessageHandler("hdvitempage", OnHdvItemPage);
    SetMessageHandler("hdvvente", OnHdvVente);
}

} // namespace client
