/*
 * Adds one to the shared counter MapEditorOpenings on every call.
 */
#include "editors/map_editor_standin.h"

namespace client {

void OpenMapEditor() {
    ++MapEditorOpenings;
}

} // namespace client
