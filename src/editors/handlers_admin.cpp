// Handlers of the administration and editor messages: the administration panel and its answers
// ("pannelsiacces", "donnerrr", "donnerrr1", "itemeditor2", "playerinvcible"), the map list and the
// map editor ("mapreport", "editmap"), the list answers of the seven record kinds (they set the
// kind's flag and refill the index picker) and the whole records ("edit<kind>" stores and opens the
// kind's editor on the record the message numbers, "update<kind>" only stores). A message that
// would open a window the local access level does not allow is ignored: the server decides, and
// the client keeps administration windows from a player. A record is read whole into a copy
// before it replaces the stored one, so a missing or out-of-range field (reception error) leaves
// the table as it was; a record number outside its table raises error 9 the same way.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "editors/editing_exchange.h"
#include "editors/frmItemEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmMapReport.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmSpellEditor.h"
#include "editors/frmadmin.h"
#include "editors/frmMapEditor.h"
#include "core/other_inventory_labels.h"
#include "widgets/window_links.h"
#include "net/dispatch.h"
#include "editors/admin_handlers.h"
#include "platform/error.h"
#include "platform/text_encoding.h"

#include <string>
#include <vector>

namespace client {
namespace {

// Used for text whose record field has a set width: the raw field goes through FitText with that
// width. Texts copied with std::string(m.Text(...)) instead keep the length they arrive with.
std::string Fixed(const Message& m, size_t field, size_t width) {
    return FitText(m.Text(field), width);
}

// The record `n` of `table`, checked before anything is read (error 9 when it is not there).
template <class T> T& RecordOf(Table<T>& table, int32_t n) {
    // Gives a reference into the table, so callers that assign it to a plain variable get their
    // own copy. They change that copy and write it back as the last step.
    return table[n];
}

// Field 1 is the record number and fields 2 to 33 the values. The number is returned so that
// StoreAndEdit can hand it to the editor; as the plain "updateitem" handler the same function just
// stores. A value added to the message shifts the field numbers after it, which are written out by
// hand.
int32_t ReadItem(const Message& m) {
    const int32_t n = m.Int32(1);
    ItemTemplate r = RecordOf(ItemTemplates, n);
    r.Name = Fixed(m, 2, kNameWidth);
    r.Pic = m.Int32(3);
    r.Type = m.Byte(4);
    r.Data1 = m.Int32(5);
    r.Data2 = m.Int32(6);
    r.Data3 = m.Int32(7);
    r.StrReq = m.Int32(8);
    r.DefReq = m.Int32(9);
    r.SpeedReq = m.Int32(10);
    r.ClassReq = m.Int32(11);
    r.AccessReq = m.Byte(12);
    r.AddHP = m.Int32(13);
    r.AddMP = m.Int32(14);
    r.AddSP = m.Int32(15);
    r.AddStr = m.Int32(16);
    r.AddDef = m.Int32(17);
    r.AddMagi = m.Int32(18);
    r.AddSpeed = m.Int32(19);
    r.AddEXP = m.Int32(20);
    r.Desc = Fixed(m, 21, kItemDescWidth);
    r.AttackSpeed = m.Int32(22);
    r.NameColour = m.Int32(23);
    r.NoDrop = m.Int32(24);
    r.Sound = std::string(m.Text(25));
    r.LevelReq = m.Int32(26);
    r.StrPercent = m.Int32(27);
    r.DefPercent = m.Int32(28);
    r.MagiPercent = m.Int32(29);
    r.SpeedPercent = m.Int32(30);
    r.Text1 = std::string(m.Text(31));
    r.Paperdoll = m.Int32(32);
    r.PaperdollPic = m.Int32(33);
    // The single write to the table. Every read that can fail lies above it, so nothing that may
    // raise an error should be added below.
    ItemTemplates[n] = std::move(r);
    return n;
}

// Takes three fields in a row, so a caller's next value starts at field + 3. With field 26 the
// drop uses 26, 27 and 28, and the full NPC record goes on at 29.
void ReadDrop(const Message& m, size_t field, NpcDrop& d) {
    d.Item = m.Int32(field);
    d.Value = m.Int32(field + 1);
    d.Chance = m.Int32(field + 2);
}

// Five pairs in a row, ten fields in all: block b has its flag at field + 2 * (b - 1) and its
// quest number right after it. Started at 40, block 3 reads 44 and 45 and the caller resumes at
// 50. The blocks are numbered from 1.
void ReadQuestBlocks(const Message& m, size_t field, NpcTemplate& r) {
    for (int32_t b = 1; b <= 5; ++b, field += 2) {
        r.QuestBlocks[b].Flag = m.Int32(field);
        r.QuestBlocks[b].QuestNum = m.Int32(field + 1);
    }
}

// The full NPC layout, fields 2 to 54. The three drops are not together: the first sits at 26 to
// 28, the other two at 34 to 39, after the projectile values. ReadUpdatedNpc has its own
// numbering, so a change to the message must be made in each function separately.
int32_t ReadNpc(const Message& m) {
    const int32_t n = m.Int32(1);
    NpcTemplate r = RecordOf(NpcTemplates, n);
    r.Name = Fixed(m, 2, kNameWidth);
    r.AttackSay = std::string(m.Text(3));
    r.Sprite = m.Int32(4);
    r.SpawnSecs = m.Int32(5);
    r.Behavior = m.Byte(6);
    r.Range = m.Byte(7);
    r.STR = m.Int32(8);
    r.DEF = m.Int32(9);
    r.SPEED = m.Int32(10);
    r.MAGI = m.Int32(11);
    r.BigSprite = m.Int32(12);
    r.HP = m.Int32(13);
    r.Exp = m.Int32(14);
    r.NpcValue = m.Int32(15);
    r.Quest1 = m.Int32(16);
    r.Invincible = m.Int32(17);
    r.Decor = m.Int32(18);
    r.Face = m.Int32(19);
    r.Quest2 = m.Int32(20);
    r.Quest3 = m.Int32(21);
    r.Quest4 = m.Int32(22);
    r.Quest5 = m.Int32(23);
    r.ShopNum = m.Int32(24);
    r.ScriptCase = m.Int32(25);
    ReadDrop(m, 26, r.Drops[1]);
    r.NpcExtra[1] = m.Int32(29);
    r.NpcExtra[2] = m.Int32(30);
    r.CanShoot = m.Int32(31);
    r.ProjectileNum = m.Int32(32);
    r.ShotChance = m.Int32(33);
    ReadDrop(m, 34, r.Drops[2]);
    ReadDrop(m, 37, r.Drops[3]);
    ReadQuestBlocks(m, 40, r);
    r.HideHP = m.Int32(50);
    r.HideName = m.Int32(51);
    r.CancelAttack = m.Int32(52);
    r.CancelVelsor = m.Int32(53);
    r.LogoRow = m.Int32(54);
    NpcTemplates[n] = std::move(r);
    return n;
}

// The reduced NPC record; the values it does not carry that the server left out are cleared.
int32_t ReadUpdatedNpc(const Message& m) {
    // Shares names but not positions with ReadNpc: HP, for one, is field 5 here and 13 there.
    // Field 7 is not read, so Invincible follows Quest1 at field 8.
    const int32_t n = m.Int32(1);
    NpcTemplate r = RecordOf(NpcTemplates, n);
    r.Name = Fixed(m, 2, kNameWidth);
    r.Sprite = m.Int32(3);
    r.BigSprite = m.Int32(4);
    r.HP = m.Int32(5);
    r.Quest1 = m.Int32(6);
    r.Invincible = m.Int32(8);
    r.Decor = m.Int32(9);
    r.Face = m.Int32(10);
    r.Quest2 = m.Int32(11);
    r.Quest3 = m.Int32(12);
    r.Quest4 = m.Int32(13);
    r.Quest5 = m.Int32(14);
    r.ShopNum = m.Int32(15);
    r.ScriptCase = m.Int32(16);
    ReadDrop(m, 17, r.Drops[1]);
    r.NpcExtra[1] = m.Int32(20);
    r.NpcExtra[2] = m.Int32(21);
    r.CanShoot = m.Int32(22);
    r.ProjectileNum = m.Int32(23);
    r.ShotChance = m.Int32(24);
    r.Behavior = m.Byte(25);
    ReadDrop(m, 26, r.Drops[2]);
    ReadDrop(m, 29, r.Drops[3]);
    ReadQuestBlocks(m, 32, r);
    r.HideHP = m.Int32(42);
    r.HideName = m.Int32(43);
    r.CancelAttack = m.Int32(44);
    r.CancelVelsor = m.Int32(45);
    r.LogoRow = m.Int32(46);
    // Since the copy began as the stored record, these values would otherwise survive from an
    // earlier full message. After this they stay empty or 0 in the table until an "editnpc"
    // message stores the whole record again.
    r.AttackSay.clear();
    r.SpawnSecs = 0;
    r.Range = 0;
    r.STR = r.DEF = r.SPEED = r.MAGI = 0;
    r.Exp = 0;
    NpcTemplates[n] = std::move(r);
    return n;
}

// One layout, fields 2 to 21, serves both "editspell" and "updatespell", so a change here affects
// both. The description is taken at its full length, unlike an item's, which is fitted to
// kItemDescWidth.
int32_t ReadSpell(const Message& m) {
    const int32_t n = m.Int32(1);
    SpellTemplate r = RecordOf(SpellTemplates, n);
    r.Name = Fixed(m, 2, kNameWidth);
    r.ClassReq = m.Int32(3);
    r.LevelReq = m.Int32(4);
    r.Type = m.Int32(5);
    r.VitalMod = m.Int32(6);
    r.ReservedValue = m.Int32(7);
    r.SpareValue = m.Int32(8);
    r.Cost = m.Int32(9);
    r.Sound = std::string(m.Text(10));
    r.Range = m.Byte(11);
    r.AnimSheet = m.Int32(12);
    r.AnimFrameMs = m.Int32(13);
    r.AnimFrames = m.Int32(14);
    r.AreaEffect = m.Int32(15);
    r.BigSpell = m.Byte(16);
    r.Icon = m.Int32(17);
    r.WarpMap = m.Int32(18);
    r.WarpX = m.Int32(19);
    r.WarpY = m.Int32(20);
    r.Desc = std::string(m.Text(21));
    SpellTemplates[n] = std::move(r);
    return n;
}

// Five single values come first, then the trade lines in groups of four. As with the other
// readers, a failure in any trade line drops the whole copy, and the stored shop keeps its old
// lines.
int32_t ReadShop(const Message& m) {
    const int32_t n = m.Int32(1);
    ShopTemplate r = RecordOf(ShopTemplates, n);
    r.Name = Fixed(m, 2, kNameWidth);
    r.JoinSay = Fixed(m, 3, kShopSayWidth);
    r.LeaveSay = Fixed(m, 4, kShopSayWidth);
    r.FixesItems = m.Byte(5);
    r.FixItem = m.Int32(6);
    size_t field = 7;
    for (int32_t i = 1; i <= kShopTradeLineCount; ++i, field += 4) {
        ShopTradeLine& line = r.TradeLines[i];
        line.GiveItem = m.Int32(field);
        line.GiveValue = m.Int32(field + 1);
        line.GetItem = m.Int32(field + 2);
        line.GetValue = m.Int32(field + 3);
    }
    ShopTemplates[n] = std::move(r);
    return n;
}

// The short shop message changes the name alone; greetings, repair values and trade lines remain
// as stored.
int32_t ReadShopName(const Message& m) {
    const int32_t n = m.Int32(1);
    // Called for its index check only; the result is not needed. The name is then read into a
    // local first, so an error in field 2 comes before the table is touched.
    RecordOf(ShopTemplates, n);
    std::string name = Fixed(m, 2, kNameWidth);
    ShopTemplates[n].Name = std::move(name);
    return n;
}

// Fields 1 to 12 (number through Face); `strictFace` reads Face as a whole-text number.
void ReadQuestHead(const Message& m, QuestTemplate& r, bool strictFace) {
    // Fills the caller's copy and never the table, so both quest readers can add to it or give it
    // up before storing. Names are fitted to kQuestNameWidth, which is separate from the
    // kNameWidth of the other kinds.
    r.Name = Fixed(m, 2, kQuestNameWidth);
    r.Target1 = m.Int32(3);
    r.Target2 = m.Int32(4);
    r.Target3 = m.Int32(5);
    r.Description = std::string(m.Text(6));
    r.Answer = std::string(m.Text(7));
    r.NpcReply = std::string(m.Text(8));
    r.TimeLimit = m.Int32(9);
    r.Type = m.Int32(10);
    r.FinalText = std::string(m.Text(11));
    r.Face = strictFace ? m.StrictInt32(12) : m.Int32(12);
}

// The message stops at the head, so the steps, rewards and Cases of the stored quest are carried
// over by the copy and written back unchanged.
int32_t ReadQuestHeadOnly(const Message& m) {
    const int32_t n = m.Int32(1);
    QuestTemplate r = RecordOf(QuestTemplates, n);
    ReadQuestHead(m, r, true);
    QuestTemplates[n] = std::move(r);
    return n;
}

int32_t ReadQuest(const Message& m) {
    const int32_t n = m.Int32(1);
    QuestTemplate r = RecordOf(QuestTemplates, n);
    ReadQuestHead(m, r, false);
    // Step s starts at 13 + 4 * (s - 1), with three numbers and then its text: step 1 uses 13 to
    // 16, step 2 uses 17 to 20.
    size_t field = 13;
    for (int32_t s = 1; s <= kQuestStepCount; ++s, field += 4) {
        QuestStep& step = r.Steps[s];
        step.StepA = m.Int32(field);
        step.StepB = m.Int32(field + 1);
        step.StepC = m.Int32(field + 2);
        step.StepText = std::string(m.Text(field + 3));
    }
    // The rewards are read at fixed positions, not from where the loop ended. Fields 13 to 72
    // leave room for 60 / 4 = 15 steps, so a different kQuestStepCount needs new numbers here too.
    r.RewardExp = m.Int32(73);
    r.RewardItem1 = m.Int32(74);
    r.RewardItem2 = m.Int32(75);
    r.RewardItem3 = m.Int32(76);
    r.RewardQty1 = m.Int32(77);
    r.RewardQty2 = m.Int32(78);
    r.RewardQty3 = m.Int32(79);
    r.Cases = m.Int32(80);
    QuestTemplates[n] = std::move(r);
    return n;
}

// Serves both emoticon messages, which share the layout of number, command and picture.
int32_t ReadEmoticon(const Message& m) {
    const int32_t n = m.Int32(1);
    EmoticonEntry r = RecordOf(Emoticons, n);
    r.Command = std::string(m.Text(2));
    r.Pic = m.Int32(3);
    Emoticons[n] = std::move(r);
    return n;
}

// The editor message leaves out Pic and Range, which keep their stored values. The order also
// differs from ReadArrow: Sound is field 3 here and 6 there, Cost is 4 here and 5 there.
int32_t ReadArrowHead(const Message& m) {
    const int32_t n = m.Int32(1);
    ArrowTemplate r = RecordOf(ArrowTemplates, n);
    r.Name = std::string(m.Text(2));
    r.Sound = std::string(m.Text(3));
    r.Cost = m.Int32(4);
    r.Big = m.Byte(5);
    ArrowTemplates[n] = std::move(r);
    return n;
}

int32_t ReadArrow(const Message& m) {
    const int32_t n = m.Int32(1);
    ArrowTemplate r = RecordOf(ArrowTemplates, n);
    r.Name = std::string(m.Text(2));
    r.Pic = m.Int32(3);
    r.Range = m.Byte(4);
    r.Cost = m.Int32(5);
    r.Sound = std::string(m.Text(6));
    r.Big = m.Byte(7);
    ArrowTemplates[n] = std::move(r);
    return n;
}

// The access levels below which the client opens no administration window on the server's word:
// the panel and another player's inventory need an access above 0, the map list and the map editor
// 2, the index picker and the record editors 3, as their launchers ask.
constexpr int32_t kPanelAccess = 1;
constexpr int32_t kMapAccess = 2;
constexpr int32_t kEditorAccess = 3;

bool LocalAccessAtLeast(int32_t level) {
    return LocalAccess() >= level;
}

// The picker now lists `kind`, so `kind` alone is being edited: a list answer of another kind that
// came late (the one an editor's close asks for) must not leave its flag set, or the picker's
// actions would go to that kind while it shows this one.
void OnListAnswer(EditorKind kind) {
    if (!LocalAccessAtLeast(kEditorAccess)) return;
    ClearEditorModes();
    EditingFlag(kind) = true;
    FillIndexList(kind, true);
}

void OnPlayerInvCible(const Message& m) {
    if (!LocalAccessAtLeast(kPanelAccess)) return;
    const int32_t p = m.Int32(2);
    if (p < 1 || p > MaxPlayers || !Characters.Contains(p)) RaiseError(ErrIndexOutOfRange, "client");
    OtherInventoryLabels labels = FrmInvJoueurLabels;
    labels.lblname = "Nom du joueur : " + std::string(m.Text(3));
    labels.lbllevel = "Level du joueur : " + m.NumberText(4);
    labels.lblstr = "Force du joueur : " + m.NumberText(5);
    labels.lbldef = "Defense du joueur : " + m.NumberText(6);
    labels.lblmagi = "Magie du joueur : " + m.NumberText(7);
    labels.lblspeed = "Vitesse du joueur : " + m.NumberText(8);
    InventorySlot held[kInventorySlots + 1];
    for (int32_t i = 1; i <= kInventorySlots; ++i) {
        const size_t k = 3 * static_cast<size_t>(i) + 6;
        held[i] = {m.Int32(k), m.Int32(k + 1), m.Int32(k + 2)};
        if (held[i].ItemNum == 1) labels.lblTavos = "Tavos du joueur : " + IntText(held[i].Value);
    }
    for (int32_t i = 1; i <= kInventorySlots; ++i) {
        StoreInvItem(p, i, held[i].ItemNum);
        StoreInvAmount(p, i, held[i].Value);
        StoreInvDurability(p, i, held[i].Dur);
    }
    FrmInvJoueurLabels = std::move(labels);
    if (frmadmin* admin = LoadedAdminWindow()) admin->hide();
    WindowLinks().ShowOtherInventoryWindow();
    WindowLinks().FillOtherInventory(p);
}

// Field i is the name of map i, so the message needs MaxMaps fields. Lines take the form "12:
// name" and are gathered in a local list, which replaces MapReportLines only once all names have
// been read. CopiedMap goes back to 0 with each new list.
void OnMapReport(const Message& m) {
    if (!LocalAccessAtLeast(kMapAccess)) return;
    std::vector<std::string> lines;
    for (int32_t i = 1; i <= MaxMaps; ++i) lines.push_back(IntText(i) + ": " + std::string(m.Trimmed(static_cast<size_t>(i))));
    MapReportLines = std::move(lines);
    ShowMapReport();
    CopiedMap = 0;
}

// The record is stored under the number the message gives (F1), and the editor is filled from that
// record and saves to it, whatever the picker has chosen since.
template <int32_t (*Read)(const Message&), void (*Fill)(int32_t)> void StoreAndEdit(const Message& m) {
    // Tested before Read runs, so a refused message does not even store its record. The plain
    // "update" handlers have no such test, as they open nothing.
    if (!LocalAccessAtLeast(kEditorAccess)) return;
    // Read is evaluated first and has stored the record by the time Fill is called with its
    // number. An error raised in Read leaves the editor as it was.
    Fill(Read(m));
}

} // namespace

// Connects each message name to its handler. The names are matched as text, so they must stay
// exactly as the server sends them, including the differing "editquetes" and "updatequete".
void RegisterAdminHandlers() {
    SetMessageHandler("pannelsiacces", [](const Message&) {
        if (LocalAccessAtLeast(kPanelAccess)) ShowAdminWindow();
    });
    // This answer and the next put field 3 into a widget of the panel. Showing the panel is left
    // to "pannelsiacces".
    SetMessageHandler("donnerrr", [](const Message& m) { AdminWindow().Macaff->setText(ToQString(m.Text(3))); });
    SetMessageHandler("donnerrr1", [](const Message& m) { AdminWindow().PCaff->setText(ToQString(m.Text(3))); });
    SetMessageHandler("playerinvcible", OnPlayerInvCible);
    SetMessageHandler("mapreport", OnMapReport);
    SetMessageHandler("itemeditor2", [](const Message&) { AdminWindow().FillItemList(); });
    SetMessageHandler("editmap", [](const Message&) {
        if (LocalAccessAtLeast(kMapAccess)) OpenMapEditor();
    });

    SetMessageHandler("itemeditor", [](const Message&) {
        // Tested here as well because OnListAnswer returns silently when the level is too low, and
        // the panel's item list would then be filled regardless.
        if (!LocalAccessAtLeast(kEditorAccess)) return;
        OnListAnswer(EditorKind::Items);
        AdminWindow().FillItemList();
    });
    SetMessageHandler("npceditor", [](const Message&) { OnListAnswer(EditorKind::Npcs); });
    SetMessageHandler("shopeditor", [](const Message&) { OnListAnswer(EditorKind::Shops); });
    SetMessageHandler("spelleditor", [](const Message&) { OnListAnswer(EditorKind::Spells); });
    SetMessageHandler("queteeditor", [](const Message&) { OnListAnswer(EditorKind::Quests); });
    SetMessageHandler("emoticoneditor", [](const Message&) { OnListAnswer(EditorKind::Emoticons); });
    SetMessageHandler("arroweditor", [](const Message&) { OnListAnswer(EditorKind::Arrows); });

    // Read and Fill are template arguments, so each pairing becomes a function of its own. They
    // must belong to the same record kind: both take just a number, so the compiler would accept a
    // mismatch.
    SetMessageHandler("edititem", StoreAndEdit<ReadItem, FillItemEditor>);
    SetMessageHandler("updateitem", ReadItem);
    SetMessageHandler("editnpc", StoreAndEdit<ReadNpc, FillNpcEditor>);
    // The two messages of a kind may differ in size. For NPCs and shops the "edit" message is the
    // fuller one; for quests and arrows it is the "update" message, and the "edit" one brings only
    // part of the record.
    SetMessageHandler("updatenpc", ReadUpdatedNpc);
    SetMessageHandler("editspell", StoreAndEdit<ReadSpell, FillSpellEditor>);
    SetMessageHandler("updatespell", ReadSpell);
    SetMessageHandler("editshop", StoreAndEdit<ReadShop, FillShopEditor>);
    SetMessageHandler("updateshop", ReadShopName);
    SetMessageHandler("editquetes", StoreAndEdit<ReadQuestHeadOnly, FillQuestEditor>);
    SetMessageHandler("updatequete", ReadQuest);
    SetMessageHandler("editemoticon", StoreAndEdit<ReadEmoticon, FillEmoticonEditor>);
    SetMessageHandler("updateemoticon", ReadEmoticon);
    SetMessageHandler("editarrow", StoreAndEdit<ReadArrowHead, FillArrowEditor>);
    SetMessageHandler("updatearrow", ReadArrow);
}

} // namespace client
