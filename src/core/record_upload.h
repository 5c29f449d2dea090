// Whole-record uploads of the data editors: each sends one definition record back to the server in
// its kind's field order, field 1 being the record's number (for a paste, the number the copy goes
// under). The orders here are the ones the server uses when it sends a record. Values go as they
// stand in memory: nothing is tested or clamped on the way. A record number outside its table
// raises error 9 for the caller's trap.
#pragma once

#include <cstdint>

namespace client {

// The record number remembered by the index picker's "Copier", 0 when nothing is copied.
inline int32_t EditorCopySource = 0;

void UploadItem(int32_t n);       // "SAVEITEM" with ItemTemplates(n)
void UploadCopiedItem(int32_t n); // "SAVEITEM" numbered n with ItemTemplates(EditorCopySource)
void UploadNpc(int32_t n);        // "SAVENPC" with NpcTemplates(n)
// "savenpc2": n, EditorCopySource. The server makes the copy.
void RequestNpcCopy(int32_t n);
void UploadSpell(int32_t n); // "savespell" with SpellTemplates(n)
// "savespell" numbered n with SpellTemplates(EditorCopySource), its sound trimmed.
void UploadCopiedSpell(int32_t n);
void UploadShop(int32_t n);        // "SAVESHOP" with ShopTemplates(n): 270 fields
void UploadCopiedShop(int32_t n);  // "SAVESHOP" numbered n with ShopTemplates(EditorCopySource)
void UploadQuest(int32_t n);       // "SAVEQUETE" with QuestTemplates(n): 80 fields
void UploadCopiedQuest(int32_t n); // "SAVEQUETE" numbered n with QuestTemplates(EditorCopySource)
void UploadArrow(int32_t n);       // "SAVEARROW" with ArrowTemplates(n)
void UploadCopiedArrow(int32_t n); // "SAVEARROW" numbered n with ArrowTemplates(EditorCopySource)

// Writes emoticon n (from 0) to emoticons.ini [EMOTICONS] ("EmoticonC<n>" the trimmed command,
// "Emoticon<n>" the picture), then sends "SAVEEMOTICON" unless config.ini [modif] "emot<n>" holds
// its own key name, which marks an emoticon kept on this client only.
void UploadEmoticon(int32_t n);

} // namespace client
