// The auction-house messages "refreshhdv", "hdvitempage" and "hdvvente": the server's listings
// fill AuctionListing, AuctionSales and AuctionPaging and the window FrmHDV (made hidden when it
// was never shown). Every item number above 0 must name a record; the message is refused whole
// (error 9 for the dispatcher's trap) before anything is stored.
#pragma once

namespace client {

void RegisterAuctionHandlers();

} // namespace client
