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
void FillShopEditor() {
    Note("FillShopEditor");
}
void UnloadItemEditor() {
    Note("UnloadItemEditor");
}
void UnloadShopEditor() {
    Note("UnloadShopEditor");
}

} // namespace client
