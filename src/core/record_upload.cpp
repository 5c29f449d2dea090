/*
 * Turns one definition record into one message to the server, its values placed by position. Apart
 * from the NPC paste and the emoticon, a public function pairs a record number with a table entry
 * and passes both to the builder of that kind, so a save and a paste differ mainly in which entry
 * is read. Flat records go out as a single SendMessage list, while records with repeated parts
 * grow in a MessageWriter through ordered Add calls until Finish gives SendToServer its text. The
 * pastes read the shared EditorCopySource, which must be set first.
 */
#include "core/record_upload.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "net/connection.h"
#include "net/framing.h"
#include "platform/ini.h"

#include <string>

namespace client {
namespace {

// The list holds 33 fields with the description at 21, so a value added or moved shifts every
// field behind it.
void SendItem(int32_t number, const ItemTemplate& r) {
    // The description travels at its full width; cleaning first keeps it at that width.
    std::string desc = FitText(CleanFieldText(r.Desc), kItemDescWidth);
    std::string name = TrimSpaces(r.Name);
    SendMessage("SAVEITEM",
                {number,     name,        r.Pic,         r.Type,        r.Data1,       r.Data2,
                 r.Data3,    r.StrReq,    r.DefReq,      r.SpeedReq,    r.ClassReq,    r.AccessReq,
                 r.AddHP,    r.AddMP,     r.AddSP,       r.AddStr,      r.AddDef,      r.AddMagi,
                 r.AddSpeed, r.AddEXP,    desc,          r.AttackSpeed, r.NameColour,  r.NoDrop,
                 r.Sound,    r.LevelReq,  r.StrPercent,  r.DefPercent,  r.MagiPercent, r.SpeedPercent,
                 r.Text1,    r.Paperdoll, r.PaperdollPic});
}

// Sends 54 fields. The first list ends at 25, and the later groups follow in an order that
// separates related values, so they must not be regrouped.
void SendNpc(int32_t number, const NpcTemplate& r) {
    std::string name = TrimSpaces(r.Name), say = TrimSpaces(r.AttackSay);
    MessageWriter m("SAVENPC");
    m.Add({number,     name,     say,          r.Sprite,    r.SpawnSecs, r.Behavior, r.Range,
           r.STR,      r.DEF,    r.SPEED,      r.MAGI,      r.BigSprite, r.HP,       r.Exp,
           r.NpcValue, r.Quest1, r.Invincible, r.Decor,     r.Face,      r.Quest2,   r.Quest3,
           r.Quest4,   r.Quest5, r.ShopNum,    r.ScriptCase});
    // Drop 1 takes fields 26 to 28, apart from drops 2 and 3, which come at 34 to 39 after the
    // shooting values. Folding the three drops into one loop would misplace fields 29 to 39.
    m.Add({r.Drops[1].Item, r.Drops[1].Value, r.Drops[1].Chance, r.NpcExtra[1], r.NpcExtra[2]});
    m.Add({r.CanShoot, r.ProjectileNum, r.ShotChance});
    for (int32_t d = 2; d <= 3; ++d)
        m.Add({r.Drops[d].Item, r.Drops[d].Value, r.Drops[d].Chance});
    // Five pairs of flag and quest number, counted from 1, fill fields 40 to 49.
    for (int32_t b = 1; b <= 5; ++b)
        m.Add({r.QuestBlocks[b].Flag, r.QuestBlocks[b].QuestNum});
    m.Add({r.HideHP, r.HideName, r.CancelAttack, r.CancelVelsor, r.LogoRow});
    SendToServer(m.Finish());
}

void SendSpell(int32_t number, const SpellTemplate& r, bool trimSound) {
    std::string name = TrimSpaces(r.Name);
    // A save sends the sound as stored and a paste sends it trimmed, so padding in the record
    // makes field 10 differ between the two.
    std::string sound = trimSound ? TrimSpaces(r.Sound) : r.Sound;
    SendMessage("savespell", {number,          name,         r.ClassReq,   r.LevelReq, r.Type,  r.VitalMod,
                              r.ReservedValue, r.SpareValue, r.Cost,       sound,      r.Range, r.AnimSheet,
                              r.AnimFrameMs,   r.AnimFrames, r.AreaEffect, r.BigSpell, r.Icon,  r.WarpMap,
                              r.WarpX,         r.WarpY,      r.Desc});
}

void SendShop(int32_t number, const ShopTemplate& r) {
    std::string name = TrimSpaces(r.Name), join = TrimSpaces(r.JoinSay), leave = TrimSpaces(r.LeaveSay);
    MessageWriter m("SAVESHOP", 1024);
    m.Add({number, name, join, leave, r.FixesItems, r.FixItem});
    for (int32_t i = 1; i <= kShopTradeLineCount; ++i) {
        const ShopTradeLine& line = r.TradeLines[i];
        m.Add({line.GiveItem, line.GiveValue, line.GetItem, line.GetValue});
    }
    SendToServer(m.Finish());
}

void SendQuest(int32_t number, const QuestTemplate& r) {
    std::string name = TrimSpaces(r.Name);
    MessageWriter m("SAVEQUETE", 512);
    m.Add({number, name, r.Target1, r.Target2, r.Target3, r.Description, r.Answer, r.NpcReply, r.TimeLimit,
           r.Type, r.FinalText, r.Face});
    // Twelve fields precede the steps, so step i starts at field 4i + 9. Blank steps are sent as
    // well, because the reward fields behind them are found by position.
    for (int32_t i = 1; i <= kQuestStepCount; ++i) {
        const QuestStep& step = r.Steps[i];
        m.Add({step.StepA, step.StepB, step.StepC, step.StepText});
    }
    m.Add({r.RewardExp, r.RewardItem1, r.RewardItem2, r.RewardItem3, r.RewardQty1, r.RewardQty2, r.RewardQty3,
           r.Cases});
    SendToServer(m.Finish());
}

void SendArrow(int32_t number, const ArrowTemplate& r) {
    std::string name = TrimSpaces(r.Name);
    SendMessage("SAVEARROW", {number, name, r.Pic, r.Range, r.Cost, r.Sound, r.Big});
}

} // namespace

void UploadItem(int32_t n) {
    SendItem(n, ItemTemplates[n]);
}
void UploadCopiedItem(int32_t n) {
    // The number sent is the target n while the content comes from the copied entry; the local
    // entry n is not changed here.
    SendItem(n, ItemTemplates[EditorCopySource]);
}
void UploadNpc(int32_t n) {
    SendNpc(n, NpcTemplates[n]);
}
void RequestNpcCopy(int32_t n) {
    // Only the two numbers travel, so local edits to the source that were not uploaded are not
    // part of the copy request.
    SendMessage("savenpc2", {n, EditorCopySource});
}
void UploadSpell(int32_t n) {
    SendSpell(n, SpellTemplates[n], false);
}
void UploadCopiedSpell(int32_t n) {
    SendSpell(n, SpellTemplates[EditorCopySource], true);
}
void UploadShop(int32_t n) {
    SendShop(n, ShopTemplates[n]);
}
void UploadCopiedShop(int32_t n) {
    SendShop(n, ShopTemplates[EditorCopySource]);
}
void UploadQuest(int32_t n) {
    SendQuest(n, QuestTemplates[n]);
}
void UploadCopiedQuest(int32_t n) {
    SendQuest(n, QuestTemplates[EditorCopySource]);
}
void UploadArrow(int32_t n) {
    SendArrow(n, ArrowTemplates[n]);
}
void UploadCopiedArrow(int32_t n) {
    SendArrow(n, ArrowTemplates[EditorCopySource]);
}

void UploadEmoticon(int32_t n) {
    const EmoticonEntry& e = Emoticons[n];
    std::string number = std::to_string(n);
    std::string command = TrimSpaces(e.Command);
    const std::string commandKey = "EmoticonC" + number, pictureKey = "Emoticon" + number;
    const std::string picture = std::to_string(e.Pic);
    // For n = 3 the keys are EmoticonC3 for the command and Emoticon3 for the picture.
    const IniWrite writes[] = {{"EMOTICONS", commandKey, command}, {"EMOTICONS", pictureKey, picture}};
    PutIniValues(writes, "emoticons.ini");
    std::string mark = "emot" + number;
    // The file is written before this test, so an emoticon kept local is still saved. For n = 3
    // the upload is skipped when emot3 holds exactly emot3.
    if (GetIniValue("modif", mark, "config.ini") == mark) return;
    SendMessage("SAVEEMOTICON", {n, command, e.Pic});
}

} // namespace client
