// Whole-record uploads: every field in its place (fixtures whose fields all differ, so a swapped
// pair shows), the texts trimmed or padded, the fields left out, the paste variants numbered with
// the target and filled from the copied record, and the emoticon's local INI write and its mark.
#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/record_upload.h"
#include "platform/error.h"
#include "platform/ini.h"
#include "support/sent_messages.h"
#include "support/server_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace client {
namespace {

using test::EncodeNotation;
using test::SentMessages;

// "|p|p+1|...|last" for the fields numbered from `first` to `last`, each holding its own position.
std::string Positions(int first, int last) {
    // An empty range (`first` above `last`) gives an empty string. Each number brings its own
    // leading separator and none follows the last, so Positions(4, 6) is "|4|5|6" and the caller
    // adds the closing "|$" itself.
    std::string out;
    for (int i = first; i <= last; ++i)
        out += "|" + std::to_string(i);
    return out;
}

// The record tables and EditorCopySource are globals that outlive a test, so whatever one body
// fills in has to be reset before the next body runs.
class RecordUpload : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultLimits();
        // The bodies write straight into the tables by index, so the tables need their size before
        // a test starts.
        SizeLimitTables();
        // 0 stands for no copied record. The paste test near the end never sets a source and
        // relies on this value.
        EditorCopySource = 0;
    }

    // Takes any upload that has a record number as its one argument. The capture is local, so a
    // test may call this several times and each call counts its own messages. The count is checked
    // with EXPECT because the fatal ASSERT macros only compile in functions that return void.
    std::string SentOnce(void (*upload)(int32_t), int32_t n) {
        SentMessages sent;
        upload(n);
        EXPECT_EQ(sent.messages.size(), 1u);
        return EncodeNotation(sent.Only());
    }
};

// Here the numbers are merely distinct and rising, not the positions of the fields: 11 travels
// right after the name. The -1 in the middle also shows that a negative value keeps its sign.
void FillItem(ItemTemplate& r) {
    r.Name = FitText("Sabre", 20);
    r.Pic = 11;
    r.Type = 12;
    r.Data1 = 13;
    r.Data2 = 14;
    r.Data3 = 15;
    r.StrReq = 16;
    r.DefReq = 17;
    r.SpeedReq = 18;
    r.ClassReq = -1;
    r.AccessReq = 19;
    r.AddHP = 20;
    r.AddMP = 21;
    r.AddSP = 22;
    r.AddStr = 23;
    r.AddDef = 24;
    r.AddMagi = 25;
    r.AddSpeed = 26;
    r.AddEXP = 27;
    r.Desc = "Lame";
    r.AttackSpeed = 28;
    r.NameColour = 29;
    r.NoDrop = 30;
    r.Sound = "coup.wav";
    r.LevelReq = 31;
    r.StrPercent = 32;
    r.DefPercent = 33;
    r.MagiPercent = 34;
    r.SpeedPercent = 35;
    r.Text1 = "txt";
    r.Paperdoll = 36;
    r.PaperdollPic = 37;
    // 90 and 91 occur nowhere in the expected text, so either field slipping into the message
    // would break the comparison.
    r.ItemFlag = 90; // never sent
    r.SexReq = 91;   // never sent
}

// Everything after the record number, so that the direct upload and the paste can share it. "Lame"
// has 4 characters and 146 spaces follow: the description travels 150 wide, while the other texts
// carry no padding.
const std::string kItemFields = "|Sabre|11|12|13|14|15|16|17|18|-1|19|20|21|22|23|24|25|26|27|Lame" +
                                std::string(146, ' ') + "|28|29|30|coup.wav|31|32|33|34|35|txt|36|37|$";

TEST_F(RecordUpload, ItemInFieldOrderWithItsDescriptionAtFullWidth) {
    FillItem(ItemTemplates[7]);
    EXPECT_EQ(SentOnce(UploadItem, 7), "SAVEITEM|7" + kItemFields);
    // Pasting record 7 over record 12 numbers the copy 12 and leaves record 12 alone.
    EditorCopySource = 7;
    // The argument is the target and EditorCopySource names the record that supplies the fields.
    // Record 12 is still empty here, so its own contents could not produce this message.
    EXPECT_EQ(SentOnce(UploadCopiedItem, 12), "SAVEITEM|12" + kItemFields);
    EXPECT_EQ(ItemTemplates[12].Name, "");
}

TEST_F(RecordUpload, DescriptionKeepsItsWidthWhenFramingBytesAreDropped) {
    FillItem(ItemTemplates[7]);
    // The \xED byte must not reach the message, and the width must still come out at 150.
    // "La\xEDme" is 5 characters, "Lame" only 4, so the expected text ends in 146 spaces; padding
    // counted before the byte is dropped would leave the field one short.
    ItemTemplates[7].Desc = FitText("La\xED"
                                    "me",
                                    kItemDescWidth);
    EXPECT_EQ(SentOnce(UploadItem, 7), "SAVEITEM|7" + kItemFields);
}

TEST_F(RecordUpload, NpcSendsItsFiftyFourFields) {
    NpcTemplate& r = NpcTemplates[4];
    r.Name = FitText("Loup", 20);
    r.AttackSay = " Grr ";
    // Counting starts after the record number, name and speech, which are fields 1 to 3, so Sprite
    // gets 4. With each value equal to its position, the expected message is simply a run of
    // numbers.
    int v = 3; // the number of the field each value travels in
    for (int32_t* f : {&r.Sprite, &r.SpawnSecs})
        *f = ++v;
    // These two are bytes and cannot join the int32_t pointer lists, yet they travel between
    // SpawnSecs (5) and STR (8), so they take 6 and 7 here.
    r.Behavior = static_cast<uint8_t>(++v);
    r.Range = static_cast<uint8_t>(++v);
    // The order is that of the message, not of the structure: the first drop takes 26 to 28, but
    // the second starts at 34, after two extras and the three shooting fields. Reordering this
    // list changes what the test demands.
    for (int32_t* f : {&r.STR,
                       &r.DEF,
                       &r.SPEED,
                       &r.MAGI,
                       &r.BigSprite,
                       &r.HP,
                       &r.Exp,
                       &r.NpcValue,
                       &r.Quest1,
                       &r.Invincible,
                       &r.Decor,
                       &r.Face,
                       &r.Quest2,
                       &r.Quest3,
                       &r.Quest4,
                       &r.Quest5,
                       &r.ShopNum,
                       &r.ScriptCase,
                       &r.Drops[1].Item,
                       &r.Drops[1].Value,
                       &r.Drops[1].Chance,
                       &r.NpcExtra[1],
                       &r.NpcExtra[2],
                       &r.CanShoot,
                       &r.ProjectileNum,
                       &r.ShotChance,
                       &r.Drops[2].Item,
                       &r.Drops[2].Value,
                       &r.Drops[2].Chance,
                       &r.Drops[3].Item,
                       &r.Drops[3].Value,
                       &r.Drops[3].Chance})
        *f = ++v;
    // The blocks are counted from 1, and each gives a flag and then a quest number: block 1 takes
    // 40 and 41, block 5 takes 48 and 49.
    for (int b = 1; b <= 5; ++b) {
        r.QuestBlocks[b].Flag = ++v;
        r.QuestBlocks[b].QuestNum = ++v;
    }
    for (int32_t* f : {&r.HideHP, &r.HideName, &r.CancelAttack, &r.CancelVelsor, &r.LogoRow})
        *f = ++v;
    // Guards the lists above: an entry added or lost would shift every later value, and the test
    // stops here before comparing a message built on wrong numbers.
    ASSERT_EQ(v, 54);
    for (int i = 3; i <= 8; ++i)
        r.NpcExtra[i] = 900 + i; // not sent

    // The speech was stored as " Grr " and goes out without its outer spaces.
    EXPECT_EQ(SentOnce(UploadNpc, 4), "SAVENPC|4|Loup|Grr" + Positions(4, 54) + "|$");

    // A pasted NPC is copied by the server: only the two numbers go.
    EditorCopySource = 4;
    // The target comes first, then the source.
    EXPECT_EQ(SentOnce(RequestNpcCopy, 11), "savenpc2|11|4|$");
}

TEST_F(RecordUpload, SpellAndItsCopyWithTheSoundTrimmed) {
    SpellTemplate& r = SpellTemplates[6];
    r.Name = FitText("Feu", 20);
    r.ClassReq = 3;
    r.LevelReq = 4;
    r.Type = 5;
    r.VitalMod = 6;
    r.ReservedValue = 7;
    r.SpareValue = 8;
    r.Cost = 9;
    // The spaces are there to tell the two paths apart: the direct upload below sends them as
    // stored, the paste sends "feu.wav". It is the one difference between the messages besides the
    // record number.
    r.Sound = " feu.wav ";
    r.Range = 11;
    r.AnimSheet = 12;
    r.AnimFrameMs = 13;
    r.AnimFrames = 14;
    r.AreaEffect = 15;
    r.BigSpell = 16;
    r.Icon = 17;
    r.WarpMap = 18;
    r.WarpX = 19;
    r.WarpY = 20;
    r.Desc = "Brule";
    EXPECT_EQ(SentOnce(UploadSpell, 6),
              "savespell|6|Feu|3|4|5|6|7|8|9| feu.wav |11|12|13|14|15|16|17|18|19|20|Brule|$");
    EditorCopySource = 6;
    EXPECT_EQ(SentOnce(UploadCopiedSpell, 9),
              "savespell|9|Feu|3|4|5|6|7|8|9|feu.wav|11|12|13|14|15|16|17|18|19|20|Brule|$");
}

TEST_F(RecordUpload, ShopCarriesAllSixtySixTradeLines) {
    ShopTemplate& r = ShopTemplates[2];
    r.Name = FitText("Forge", 20);
    // One text has spaces in front and the other behind, so between them they show trimming at
    // both ends.
    r.JoinSay = FitText("  Bienvenue", kShopSayWidth);
    r.LeaveSay = "Adieu  ";
    r.FixesItems = 5;
    r.FixItem = 6;
    // FixItem holds 6, so the first trade line takes 7 to 10. Four values for each of 66 lines
    // make 264, and the last line ends at 270.
    int v = 6;
    for (int i = 1; i <= kShopTradeLineCount; ++i) {
        ShopTradeLine& line = r.TradeLines[i];
        line.GiveItem = ++v;
        line.GiveValue = ++v;
        line.GetItem = ++v;
        line.GetValue = ++v;
    }
    EXPECT_EQ(SentOnce(UploadShop, 2), "SAVESHOP|2|Forge|Bienvenue|Adieu" + Positions(5, 270) + "|$");
    // An empty shop still sends every line.
    EditorCopySource = 3;
    // Shop 3 was never filled, while the target, shop 2, still holds the values from above; any of
    // them showing up would mean the paste read the wrong record. The four bars in a row enclose
    // three empty texts: name, greeting and farewell.
    std::string empty = "SAVESHOP|2||||0|0";
    for (int i = 0; i < 4 * kShopTradeLineCount; ++i)
        empty += "|0";
    EXPECT_EQ(SentOnce(UploadCopiedShop, 2), empty + "|$");
}

TEST_F(RecordUpload, QuestCarriesItsFifteenStepsAndRewards) {
    QuestTemplate& r = QuestTemplates[3];
    r.Name = FitText("Quete", kQuestNameWidth);
    r.Target1 = 3;
    r.Target2 = 4;
    r.Target3 = 5;
    r.Description = "Aide moi ";
    r.Answer = "oui";
    r.NpcReply = "merci";
    r.TimeLimit = 9;
    r.Type = 10;
    r.FinalText = "fin";
    r.Face = 12;
    std::string steps;
    for (int i = 1; i <= kQuestStepCount; ++i) {
        // Each step takes four fields, three numbers and a text. Step 1 starts at 13 and step 15
        // at 69, which ends the steps at 72; the rewards then carry on from 73.
        int at = 13 + 4 * (i - 1);
        r.Steps[i] = {at, at + 1, at + 2, "s" + std::to_string(i)};
        steps += Positions(at, at + 2) + "|s" + std::to_string(i);
    }
    int v = 72;
    for (int32_t* f : {&r.RewardExp, &r.RewardItem1, &r.RewardItem2, &r.RewardItem3, &r.RewardQty1,
                       &r.RewardQty2, &r.RewardQty3, &r.Cases})
        *f = ++v;
    // The description keeps its trailing space, unlike the shop's texts.
    const std::string fields =
        "|Quete|3|4|5|Aide moi |oui|merci|9|10|fin|12" + steps + Positions(73, 80) + "|$";
    EXPECT_EQ(SentOnce(UploadQuest, 3), "SAVEQUETE|3" + fields);
    EditorCopySource = 3;
    EXPECT_EQ(SentOnce(UploadCopiedQuest, 15), "SAVEQUETE|15" + fields);
}

TEST_F(RecordUpload, ArrowAndItsCopy) {
    ArrowTemplates[8] = {" Fleche ", 3, 4, 5, "tir.wav", 6};
    EXPECT_EQ(SentOnce(UploadArrow, 8), "SAVEARROW|8|Fleche|3|4|5|tir.wav|6|$");
    EditorCopySource = 8;
    EXPECT_EQ(SentOnce(UploadCopiedArrow, 100), "SAVEARROW|100|Fleche|3|4|5|tir.wav|6|$");
}

TEST_F(RecordUpload, PasteWithoutACopiedRecordIsAnIndexErrorAndSendsNothing) {
    SentMessages sent;
    // The NPC paste is not in this list because it sends the two numbers without reading a record.
    for (auto paste :
         {UploadCopiedItem, UploadCopiedSpell, UploadCopiedShop, UploadCopiedQuest, UploadCopiedArrow}) {
        // Caught by hand instead of with EXPECT_THROW so that the error number can be checked too.
        // ADD_FAILURE does not end the test, so the remaining pastes still run.
        try {
            paste(2);
            ADD_FAILURE() << "no error";
        } catch (const ClientError& e) {
            EXPECT_EQ(e.number, 9);
        }
    }
    // One capture spans all five pastes, so this covers each of them.
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(RecordUpload, EmoticonIsWrittenLocallyAndSentUnlessMarked) {
    struct Case {
        const char* config; // config.ini content, nullptr for no file
        bool sent;
    };
    const Case cases[] = {
        {nullptr, true},
        {"[modif]\r\nemot3=emot3\r\n", false},
        {"[MODIF]\r\nEMOT3 = emot3\r\n", false}, // sections and keys match without regard to case
        {"[modif]\r\nemot3=emot4\r\n", true},
        {"[modif]\r\nemot3=EMOT3\r\n", true}, // the value must be the key's name exactly
        {"[modif]\r\nemot2=emot2\r\n", true},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the config.ini and emoticons.ini of the previous case
        // from deciding this one.
        test::TempAppFolder folder;
        // Values cached from the previous case's folder must not answer for the new one.
        ClearIniCache();
        if (c.config) folder.Write("config.ini", c.config);
        Emoticons[3] = {17, " /rire "};
        SentMessages sent;
        UploadEmoticon(3);
        // A null pointer cannot be streamed as text, so the case without a file needs a label.
        const char* label = c.config ? c.config : "none";
        // The local write is checked in every case: the mark holds back the message only.
        EXPECT_EQ(GetIniValue("EMOTICONS", "EmoticonC3", "emoticons.ini"), "/rire") << label;
        EXPECT_EQ(GetIniValue("EMOTICONS", "Emoticon3", "emoticons.ini"), "17") << label;
        // The message has the text before the number, the reverse of the order in which the record
        // is filled above.
        if (c.sent)
            EXPECT_EQ(EncodeNotation(sent.Only()), "SAVEEMOTICON|3|/rire|17|$") << label;
        else
            EXPECT_TRUE(sent.messages.empty()) << label;
    }
    // The last folder is gone by now, and its values must not reach a later test.
    ClearIniCache();
}

} // namespace
} // namespace client
