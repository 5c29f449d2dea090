// Handlers of the administration and editor messages: "editspell", "updatespell", "spelleditor",
// "playerinvcible", "updateitem", "edititem", "updateshop", "editmap", "updatequete", "pannelsiacces",
// "donnerrr", "donnerrr1", "itemeditor", "itemeditor2", "queteeditor", "npceditor", "updatenpc", "editnpc",
// "editquetes", "shopeditor", "editshop", "emoticoneditor", "updateemoticon", "editemoticon",
// "arroweditor", "editarrow", "updatearrow", "mapreport".
// Not built yet: every name is accepted and ignored.
#include "net/dispatch.h"
#include "net/handlers.h"

namespace client {

void RegisterAdminHandlers() {}

} // namespace client
