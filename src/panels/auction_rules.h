// The auction house's records and the rules of its input boxes, in std types. The server keeps the
// listings, computes the tax and performs every sale; the client keeps only what the last answer
// showed. A buy row keeps the listing id as the server sent it; a sale row keeps the id plus 1, so
// that 0 marks a sale row that is not listed. Texts are Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client {

struct AuctionEntry {
    int32_t ItemNum = 0;
    std::string Amount = "0";
    uint8_t Flag = 0;
    std::string Price = "0";
    std::string Seller;
    int32_t ListingId = 0;
    int32_t InvSlot = 0; // sale rows: the inventory slot that filled the row
};

inline constexpr int kAuctionRows = 7; // offers per buy page
inline constexpr int kSaleRows = 6;

inline std::array<AuctionEntry, kAuctionRows> AuctionListing;
inline std::array<AuctionEntry, kSaleRows> AuctionSales;

// 1 sorted by price, else 2 by level, else 0.
int AuctionSortValue(bool byPrice, bool byLevel);

// What a quantity or unit-price box keeps of typed text: its last character goes while the text is
// not empty and is not a number or is the number 0 ("12a" keeps "12", "0" keeps "").
std::string KeepSaleNumber(std::string text);

// The tax shown for a typed unit price: 1.5 % of it as a decimal number when it is above 999,
// else "0". Information only; the server computes the real tax.
std::string SaleTaxText(std::string_view price);

// "Combien de <name>(<amount>) voulez vous acheter ".
std::string BuyPrompt(std::string_view trimmedName, std::string_view amount);

// The quantity an answer to the buy question asks for: nothing when the answer is missing, not a
// number, or below 1 once rounded to a whole number, or too large. Like every other quantity the
// client sends (a drop, a sale), a purchase asks for at least one item: "0", "-2" or "0.4" buy
// nothing and are not sent.
std::optional<int32_t> BuyQuantity(const std::optional<std::string>& answer);

} // namespace client
