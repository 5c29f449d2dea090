#include "editors/editor_standins.h"

namespace client {
namespace {
void Note(std::string call) {
    EditorStandinCalls.push_back(std::move(call));
}
} // namespace

void FillItemEditor() {
    Note("FillItemEditor");
}
void FillNpcEditor() {
    Note("FillNpcEditor");
}
void FillSpellEditor() {
    Note("FillSpellEditor");
}
void FillShopEditor() {
    Note("FillShopEditor");
}
void UnloadItemEditor() {
    Note("UnloadItemEditor");
}
void UnloadNpcEditor() {
    Note("UnloadNpcEditor");
}
void UnloadSpellEditor() {
    Note("UnloadSpellEditor");
}
void UnloadShopEditor() {
    Note("UnloadShopEditor");
}

} // namespace client
