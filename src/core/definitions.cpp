// Resets of the definition records and the key-name table.
#include "core/definitions.h"

#include "core/fixed_text.h"

namespace client {

void ResetItem(int32_t n) {
    ItemTemplate& t = ItemTemplates[n];
    t.Name = FitText("", kNameWidth);
    t.Desc = FitText("", kItemDescWidth);
    t.Type = 0;
    t.Data1 = t.Data2 = t.Data3 = 0;
    t.StrReq = t.DefReq = t.SpeedReq = 0;
    // No class is -1 rather than 0, because ClassTemplates starts at index 0.
    t.ClassReq = -1;
    t.AccessReq = 0;
    t.AddHP = t.AddMP = t.AddSP = t.AddStr = t.AddDef = t.AddMagi = t.AddSpeed = t.AddEXP = 0;
    t.AttackSpeed = 1100;
    t.NameColour = 0;
}

void ResetNpc(int32_t n) {
    NpcTemplate& t = NpcTemplates[n];
    for (NpcQuestBlock& block : t.QuestBlocks)
        block = NpcQuestBlock{};
    t.Name = FitText("", kNameWidth);
    t.AttackSay.clear();
    t.Sprite = t.SpawnSecs = 0;
    t.Behavior = t.Range = 0;
    t.STR = t.DEF = t.SPEED = t.MAGI = 0;
    t.BigSprite = t.LogoRow = t.HP = t.Exp = t.NpcValue = t.Quest1 = 0;
    t.Invincible = t.Decor = t.ProjectileNum = t.ShotChance = t.CanShoot = t.Face = 0;
    t.Quest2 = t.Quest3 = t.Quest4 = t.Quest5 = 0;
    t.ShopNum = t.ScriptCase = 0;
    for (NpcDrop& drop : t.Drops)
        drop = NpcDrop{};
    // Only the money range is reset; the other extra values are kept.
    t.NpcExtra[1] = 0;
    t.NpcExtra[2] = 0;
}

void ResetSpell(int32_t n) {
    SpellTemplate& t = SpellTemplates[n];
    // Assigning a fresh record puts every field back to its member default, so the values below
    // have to be set after it.
    t = SpellTemplate{};
    t.Name = FitText("", kNameWidth);
    t.AnimFrameMs = 40;
    // Must be above 0 for anything to show: DrawPlayerSpellAnims ends an entry once its completed
    // cycles reach AnimFrames. With 1, the 11 frames play once, each for more than 40 ms.
    t.AnimFrames = 1;
}

void ResetShop(int32_t n) {
    ShopTemplate& t = ShopTemplates[n];
    t.Name = FitText("", kNameWidth);
    t.JoinSay = FitText("", kShopSayWidth);
    t.LeaveSay = FitText("", kShopSayWidth);
    t.FixesItems = 0;
    // The braces follow the field order, so an empty trade line has a GiveValue of 2 and zeros
    // elsewhere.
    for (ShopTradeLine& line : t.TradeLines)
        line = ShopTradeLine{0, 2, 0, 0};
    t.FixItem = -1;
}

// ResetQuest relies on this for its targets, reply and steps; called alone it leaves the name,
// description and rewards untouched.
void ClearQuestRequirements(int32_t n) {
    QuestTemplate& t = QuestTemplates[n];
    t.Target1 = t.Target2 = t.Target3 = 0;
    t.NpcReply.clear();
    for (QuestStep& step : t.Steps)
        step = QuestStep{1, 0, 0, {}};
}

void ResetQuest(int32_t n) {
    QuestTemplate& t = QuestTemplates[n];
    t.Name = FitText("", kQuestNameWidth);
    t.Type = 0;
    t.Description.clear();
    t.Answer.clear();
    t.TimeLimit = 0;
    t.RewardExp = 0;
    t.RewardItem1 = t.RewardItem2 = t.RewardItem3 = 1;
    t.RewardQty1 = t.RewardQty2 = t.RewardQty3 = 0;
    ClearQuestRequirements(n);
    t.Cases = 0;
    t.FinalText.clear();
    t.Face = 0;
}

void InitKeyNames() {
    long i = 0;
    // The index runs on through both loops: letters fill 0 to 25, digits 26 to 35. Virtual-key
    // codes of letters and digits equal their ASCII values, so "C" lands at index 2 with code 67.
    for (char c = 'A'; c <= 'Z'; ++c, ++i)
        KeyBindings[i] = KeyBinding{std::string(1, c), static_cast<uint8_t>(c)};
    for (char c = '0'; c <= '9'; ++c, ++i)
        KeyBindings[i] = KeyBinding{std::string(1, c), static_cast<uint8_t>(c)};
    // These continue where the loops stop and end at 38, the table's upper bound.
    KeyBindings[36] = KeyBinding{"Ctrl", 17};
    KeyBindings[37] = KeyBinding{"Insert", 45};
    KeyBindings[38] = KeyBinding{"Shift", 16};
}

} // namespace client
