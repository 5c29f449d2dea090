#include "core/sheets.h"

namespace client {

void InitDirectDraw() {}
void LoadSurfaces() {}
void DestroyDirectDraw() {}
bool DirectDrawNeedsRestore() { return false; }

} // namespace client
