/*
 * Lets the user pick the script number for a scripted cell. The bar starts from PendingAttribute
 * or, through FillFromCell, from a cell's Data1, and Save writes it back to PendingAttribute
 * before closing.
 */
#include "editors/frmScript.h"

#include "editors/map_editing.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frmScript> g_window;
}

frmScript::frmScript()
    : AttributeDialog("frmScript",
                      "Case Script\xE9"
                      "e",
                      ".Case Script\xE9"
                      "e.",
                      60) {
    unload = UnloadScriptDialog;
    Caption("Num\xE9ro de la Case :", 8, 6, 200);
    scrlScript = Bar("scrlScript", 0, 1000, 28, &lblScript);
    // A negative pending number, such as -1, starts the bar at 0.
    scrlScript->setValue(std::max(0, PendingAttribute.ScriptNum));
}

void frmScript::Save() {
    PendingAttribute.ScriptNum = scrlScript->value();
    Close();
}
void frmScript::Cancel() {
    Close();
}
void frmScript::FillFromCell(const MapCell& cell) {
    scrlScript->setValue(cell.Data1);
}

frmScript& ScriptDialog() {
    return g_window.Get();
}
frmScript* LoadedScriptDialog() {
    return g_window.Loaded();
}
void UnloadScriptDialog() {
    g_window.Unload();
}

} // namespace client
