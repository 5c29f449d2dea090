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
void FillQuestEditor() {
    Note("FillQuestEditor");
}
void FillEmoticonEditor() {
    Note("FillEmoticonEditor");
}
void FillArrowEditor() {
    Note("FillArrowEditor");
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
void UnloadEmoticonEditor() {
    Note("UnloadEmoticonEditor");
}
void UnloadShopEditor() {
    Note("UnloadShopEditor");
}
void UnloadArrowEditor() {
    Note("UnloadArrowEditor");
}

void ShowMapReport() {
    Note("ShowMapReport");
}

} // namespace client
