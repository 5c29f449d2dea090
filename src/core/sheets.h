// The drawing surfaces of the game view: set up when the game is entered, released at shutdown.
#pragma once

namespace client {

void InitDirectDraw();
void LoadSurfaces();
void DestroyDirectDraw();
bool DirectDrawNeedsRestore();

} // namespace client
