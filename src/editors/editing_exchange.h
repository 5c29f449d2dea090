// The state the index picker, the administration panel's launchers, the editor messages and the
// editors share: seven kind flags saying which kind of definition record the picker serves
// (normally one set while it is open), EditIndex (the record the last picker action chose: the
// selected list position + 1), the list position last sent for editing per kind, the list lines of
// a kind and the close procedures of the editors. EditorCopySource lives with the uploads
// (core/record_upload.h). Only this module, the picker and the editor messages write the flags.
#pragma once

#include "core/game_view_mouse.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

enum class EditorKind { Items, Npcs, Shops, Spells, Emoticons, Arrows, Quests };

inline bool EditingItems = false;
inline bool EditingNpcs = false;
inline bool EditingShops = false;
inline bool EditingSpells = false;
inline bool EditingEmoticons = false;
inline bool EditingArrows = false;
// EditingQuests is the game view's (core/game_view_mouse.h): the view hides the quest editor's owner
// while a pick runs.

// The picker's choice only: an editor keeps the number of the record it was filled from and saves
// there, whatever the picker chooses while it is open.
inline int32_t EditIndex = 0;

// List positions (from 0) of the record last sent for editing, one per kind.
struct LastEditedPositions {
    int32_t Items = 0, Npcs = 0, Shops = 0, Spells = 0, Emoticons = 0, Arrows = 0, Quests = 0;
};
inline LastEditedPositions LastEditedIndex;

bool& EditingFlag(EditorKind kind);
int32_t& LastEditedOf(EditorKind kind);

// All seven kind flags false.
void ClearEditorModes();

// "<n> : <text>" as the picker and the panel's item list show a record.
std::string IndexLine(int32_t number, std::string_view text);
// The name (command for emoticons) of record `number` as listed, trimmed; "" when the record is not
// in its table.
std::string ListedName(EditorKind kind, int32_t number);
// The first and last record number of the kind's table as it is sized now (emoticons from 0).
int32_t FirstRecord(EditorKind kind);
int32_t LastRecord(EditorKind kind);
bool RecordExists(EditorKind kind, int32_t number);
// One line per record of the kind, in increasing number.
std::vector<std::string> IndexLines(EditorKind kind);

// The editors' closing: the list is asked for again where the kind asks for it, then the window
// is unloaded.
void CloseItemEditor();     // "REQUESTEDITITEM"
void CloseNpcEditor();      // "REQUESTEDITNPC"
void CloseSpellEditor();    // "REQUESTEDITSPELL", EditingSpells false
void CloseEmoticonEditor(); // "REQUESTEDITEMOTICON"
void CloseShopEditor();     // no request
void CloseArrowEditor();    // no request

} // namespace client
