// The sample world the sample server plays: two maps of 40 x 30 cells drawn as text (a village
// with a house behind a code door, a sign, a square with a shop and a well, a portal, a pond; a
// field to the east with a wandering farmer), the items and NPCs they show, and every rule of
// the sample scenario. tools/scenarios/sample.txt is this scenario written out by make_scenario:
//     build/release/make_scenario tools/scenarios/sample.txt
#pragma once

#include <string>

namespace client::tools {

// The sample maps' size: the highest cell indexes the server announces.
inline constexpr int kSampleMapMaxX = 39, kSampleMapMaxY = 29;

// The whole scenario text (UTF-8, one rule a line, comments included).
std::string SampleScenario();

} // namespace client::tools
