/*
 * Keeps the three installed links as plain pointers that it neither owns nor frees, and turns a
 * null one into an exception on access.
 */
#include "widgets/window_links.h"

#include <stdexcept>

namespace client {
namespace {
GameWindowLinks* g_game = nullptr;
LoginRoadLinks* g_road = nullptr;
EditorLinks* g_editors = nullptr;

template <typename Links>
Links& Installed(Links* links) {
    if (!links) throw std::logic_error("no window links installed");
    return *links;
}
} // namespace

GameWindowLinks& WindowLinks() { return Installed(g_game); }
LoginRoadLinks& RoadLinks() { return Installed(g_road); }
EditorLinks& EditorWindowLinks() { return Installed(g_editors); }

// Replaces all three at once; passing null uninstalls one.
void SetWindowLinks(GameWindowLinks* game, LoginRoadLinks* road, EditorLinks* editors) {
    g_game = game;
    g_road = road;
    g_editors = editors;
}

} // namespace client
