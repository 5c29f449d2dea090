/*
 * Holds the text and number rules behind the auction house's input boxes. Each function works from
 * its arguments alone, so none of them reads or changes the listings.
 */
#include "panels/auction_rules.h"

#include "platform/numbers.h"

#include <cmath>
#include <cstdio>

namespace client {

int AuctionSortValue(bool byPrice, bool byLevel) {
    if (byPrice) return 1;
    if (byLevel) return 2;
    return 0;
}

std::string KeepSaleNumber(std::string text) {
    while (!text.empty() && (!IsNumericText(text) || Val(text) == 0)) text.pop_back();
    return text;
}

std::string SaleTaxText(std::string_view price) {
    const double value = Val(price);
    // Exactly 999 still gives "0"; the first whole price with a tax is 1000, which gives "15".
    if (!(value > 999)) return "0";
    // Fifteen significant digits, as the system writes a double: 1234 gives 18.51, not 18.509999.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", value * 0.015);
    return buf;
}

std::string BuyPrompt(std::string_view trimmedName, std::string_view amount) {
    return "Combien de " + std::string(trimmedName) + "(" + std::string(amount) + ") voulez vous acheter ";
}

std::optional<int32_t> BuyQuantity(const std::optional<std::string>& answer) {
    if (!answer || !IsNumericText(*answer)) return std::nullopt;
    // 2.5 becomes 2 and 3.5 becomes 4, while 0.5 becomes 0 and the range test below refuses it.
    const double v = std::nearbyint(Val(*answer)); // half to even under the default rounding mode
    if (!(v >= 1 && v <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(v);
}

} // namespace client
