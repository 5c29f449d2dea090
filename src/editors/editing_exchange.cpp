/*
 * Maps each kind of definition record to its flag, its remembered list position and its table, so
 * that callers can work with an EditorKind alone. The list path runs from IndexLines over
 * FirstRecord to LastRecord, taking each text from ListedName and its form from IndexLine. The
 * flags and positions are globals handed out by reference, so writing through the result changes
 * the shared state. The closing procedures combine a list request, where the kind has one, with
 * the unloading of the window.
 */
#include "editors/editing_exchange.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "editors/frmItemEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmSpellEditor.h"
#include "core/admin_senders.h"

namespace client {
namespace {

template <class T> bool InTable(const Table<T>& table, int32_t n) {
    return table.Contains(n);
}

} // namespace

// Setting one flag through this reference leaves the other six as they were; ClearEditorModes has
// to run first where only one may be set.
bool& EditingFlag(EditorKind kind) {
    switch (kind) {
    case EditorKind::Items: return EditingItems;
    case EditorKind::Npcs: return EditingNpcs;
    case EditorKind::Shops: return EditingShops;
    case EditorKind::Spells: return EditingSpells;
    case EditorKind::Emoticons: return EditingEmoticons;
    case EditorKind::Arrows: return EditingArrows;
    // Quests leaves the switch and is answered by the return below it, so the function has a
    // result on every path. With no default label, a compiler can still warn about a kind that was
    // added but not handled; the other switches on EditorKind are built the same way.
    case EditorKind::Quests: break;
    }
    return EditingQuests;
}

// The value is a list position counted from 0, not a record number.
int32_t& LastEditedOf(EditorKind kind) {
    switch (kind) {
    case EditorKind::Items: return LastEditedIndex.Items;
    case EditorKind::Npcs: return LastEditedIndex.Npcs;
    case EditorKind::Shops: return LastEditedIndex.Shops;
    case EditorKind::Spells: return LastEditedIndex.Spells;
    case EditorKind::Emoticons: return LastEditedIndex.Emoticons;
    case EditorKind::Arrows: return LastEditedIndex.Arrows;
    case EditorKind::Quests: break;
    }
    return LastEditedIndex.Quests;
}

// EditingQuests is cleared too, although it is declared with the game view. A new kind needs its
// flag added here.
void ClearEditorModes() {
    EditingItems = EditingNpcs = EditingShops = EditingSpells = false;
    EditingEmoticons = EditingArrows = EditingQuests = false;
}

// The separator stays when the text is empty: number 3 without a name gives "3 : ".
std::string IndexLine(int32_t number, std::string_view text) {
    return IntText(number) + " : " + std::string(text);
}

// Read from the table on each call, so the bounds follow a table that is resized; do not keep them
// across a change of the tables.
int32_t FirstRecord(EditorKind kind) {
    switch (kind) {
    case EditorKind::Items: return static_cast<int32_t>(ItemTemplates.lower());
    case EditorKind::Npcs: return static_cast<int32_t>(NpcTemplates.lower());
    case EditorKind::Shops: return static_cast<int32_t>(ShopTemplates.lower());
    case EditorKind::Spells: return static_cast<int32_t>(SpellTemplates.lower());
    case EditorKind::Emoticons: return static_cast<int32_t>(Emoticons.lower());
    case EditorKind::Arrows: return static_cast<int32_t>(ArrowTemplates.lower());
    case EditorKind::Quests: break;
    }
    return static_cast<int32_t>(QuestTemplates.lower());
}

int32_t LastRecord(EditorKind kind) {
    switch (kind) {
    case EditorKind::Items: return static_cast<int32_t>(ItemTemplates.upper());
    case EditorKind::Npcs: return static_cast<int32_t>(NpcTemplates.upper());
    case EditorKind::Shops: return static_cast<int32_t>(ShopTemplates.upper());
    case EditorKind::Spells: return static_cast<int32_t>(SpellTemplates.upper());
    case EditorKind::Emoticons: return static_cast<int32_t>(Emoticons.upper());
    case EditorKind::Arrows: return static_cast<int32_t>(ArrowTemplates.upper());
    case EditorKind::Quests: break;
    }
    return static_cast<int32_t>(QuestTemplates.upper());
}

bool RecordExists(EditorKind kind, int32_t n) {
    switch (kind) {
    case EditorKind::Items: return InTable(ItemTemplates, n);
    case EditorKind::Npcs: return InTable(NpcTemplates, n);
    case EditorKind::Shops: return InTable(ShopTemplates, n);
    case EditorKind::Spells: return InTable(SpellTemplates, n);
    case EditorKind::Emoticons: return InTable(Emoticons, n);
    case EditorKind::Arrows: return InTable(ArrowTemplates, n);
    case EditorKind::Quests: break;
    }
    return InTable(QuestTemplates, n);
}

// The existence test comes before any indexing, so a number outside the table gives an empty text
// instead of an access to a missing record. Emoticons are listed by their Command, the other kinds
// by their Name.
std::string ListedName(EditorKind kind, int32_t n) {
    if (!RecordExists(kind, n)) return {};
    switch (kind) {
    case EditorKind::Items: return TrimSpaces(ItemTemplates[n].Name);
    case EditorKind::Npcs: return TrimSpaces(NpcTemplates[n].Name);
    case EditorKind::Shops: return TrimSpaces(ShopTemplates[n].Name);
    case EditorKind::Spells: return TrimSpaces(SpellTemplates[n].Name);
    case EditorKind::Emoticons: return TrimSpaces(Emoticons[n].Command);
    case EditorKind::Arrows: return TrimSpaces(ArrowTemplates[n].Name);
    case EditorKind::Quests: break;
    }
    return TrimSpaces(QuestTemplates[n].Name);
}

// Row p holds record FirstRecord(kind) + p: in a table from 1 to 3, row 0 is record 1. Nameless
// records keep their line, since leaving one out would shift every row after it. A table whose
// upper bound is below its lower one gives no lines.
std::vector<std::string> IndexLines(EditorKind kind) {
    std::vector<std::string> lines;
    const int32_t last = LastRecord(kind);
    for (int32_t n = FirstRecord(kind); n <= last; ++n) lines.push_back(IndexLine(n, ListedName(kind, n)));
    return lines;
}

// The request goes out before the window is unloaded, and EditingItems is left as it is; only the
// closing of the spell editor touches its flag.
void CloseItemEditor() {
    RequestItemEditor();
    UnloadItemEditor();
}
void CloseNpcEditor() {
    RequestNpcEditor();
    UnloadNpcEditor();
}
void CloseSpellEditor() {
    // Cleared before the request: the list answer may come while it is being sent, and sets it again.
    EditingSpells = false;
    RequestSpellEditor();
    UnloadSpellEditor();
}
void CloseEmoticonEditor() {
    RequestEmoticonEditor();
    UnloadEmoticonEditor();
}
// Nothing is asked of the server for shops and arrows, so closing these editors brings no new
// list.
void CloseShopEditor() {
    UnloadShopEditor();
}
void CloseArrowEditor() {
    UnloadArrowEditor();
}

} // namespace client
