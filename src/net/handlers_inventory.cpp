// Handlers of the inventory, shop, chest and auction messages: "opencoffre", "playerinv", "playerinvupdate",
// "ouvrirfusionobjet", "trade", "playerworneq", "refreshhdv", "hdvitempage", "hdvvente".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterInventoryHandlers() {}

} // namespace client
