/*
 * Keeps the installed theme functions in one list and runs them in order to fill the dispatcher's
 * slots.
 */
#include "net/handlers.h"

#include <stdexcept>
#include <vector>

namespace client {
namespace {
std::vector<RegisterHandlersFunction>& Themes() {
    // Built on the first call, so it exists before any use.
    static std::vector<RegisterHandlersFunction> themes;
    return themes;
}
} // namespace

void SetHandlerThemes(std::initializer_list<RegisterHandlersFunction> themes) {
    Themes().assign(themes.begin(), themes.end());
}

void RegisterAllHandlers() {
    if (Themes().empty()) throw std::logic_error("no message handler themes installed");
    for (RegisterHandlersFunction theme : Themes()) theme();
}

} // namespace client
