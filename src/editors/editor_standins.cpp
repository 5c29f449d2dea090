/*
 * Appends call names to EditorStandinCalls in the order they are made.
 */
#include "editors/editor_standins.h"

namespace client {
namespace {
void Note(std::string call) {
    EditorStandinCalls.push_back(std::move(call));
}
} // namespace


} // namespace client
