/*
 * Writes small ini files into a temporary program folder and checks what the readers answer and
 * which bytes the writers leave behind. Paths are relative to that folder, so each test creates it
 * before anything else. Reading is forgiving about case and blanks, while writing touches only the
 * lines it must and refuses a request whole when any part of it could break the line structure.
 */
#include "platform/ini.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using test::TempAppFolder;

TEST(Ini, ReadsLikeThePrivateProfileReader) {
    TempAppFolder dir;
    dir.Write("Config/Account.ini", "; comment\r\n[info]\r\nAccount =  Bob  \r\naccount=second\r\n"
                                    "[CONFIG]\r\nMusic=1\r\nQuoted=\"a b\"\r\nLatin=\xE9t\xE9\r\n"
                                    "noequals\r\n[info]\r\nPassword=late\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"INFO", "account", "Bob"},      // case-insensitive, trimmed, first match wins
        {"config", "MUSIC", "1"},        //
        {"CONFIG", "Quoted", "a b"},     // one pair of quotes removed
        {"CONFIG", "Latin", "\xE9t\xE9"}, // Windows-1252 bytes kept
        {"CONFIG", "missing", ""},       //
        {"nosuch", "Music", ""},         //
        {"INFO", "Password", "late"},    // a repeated section still answers
    };
    // The path is also spelled in another case than the file on disk, so the lookup ignores case
    // in the file name as well as in section and key.
    for (const Case& c : cases) EXPECT_EQ(GetIniValue(c.section, c.key, "config/account.INI"), c.want) << c.key;
    EXPECT_EQ(GetIniValue("INFO", "Account", "Config/Missing.ini"), "");
}

TEST(Ini, LongValuesAreCutAt254) {
    TempAppFolder dir;
    std::string value(300, 'x');
    // Storing 300 characters reports success, yet only 254 come back: the caller gets no sign that
    // the rest is gone.
    ASSERT_TRUE(PutIniValue("A", "k", value, "t.ini"));
    EXPECT_EQ(GetIniValue("A", "k", "t.ini"), std::string(254, 'x'));
}

TEST(Ini, WritesInPlaceAndKeepsOtherLines) {
    TempAppFolder dir;
    dir.Write("Config/Account.ini", "[INFO]\r\nAccount=Bob\r\n; keep me\r\n\r\n[CONFIG]\r\nMusic=1\r\n");
    // The line is found without regard to case but rewritten with the caller's spelling of the
    // key, so "Account" becomes "ACCOUNT" while the header stays [INFO].
    ASSERT_TRUE(PutIniValue("info", "ACCOUNT", "Alice", "Config/Account.ini"));
    // A new key goes after the last filled line of its section, ahead of the blank line that
    // separates it from the next one. A new section goes to the end of the file.
    ASSERT_TRUE(PutIniValue("INFO", "Password", "x", "Config/Account.ini"));
    ASSERT_TRUE(PutIniValue("NEW", "Screen", "2", "Config/Account.ini"));
    EXPECT_EQ(dir.Read("Config/Account.ini"),
              "[INFO]\r\nACCOUNT=Alice\r\n; keep me\r\nPassword=x\r\n\r\n[CONFIG]\r\nMusic=1\r\n[NEW]\r\nScreen=2\r\n");
    EXPECT_EQ(GetIniValue("INFO", "account", "Config/Account.ini"), "Alice");
}

TEST(Ini, CreatesFileAndFolder) {
    TempAppFolder dir;
    ASSERT_TRUE(PutIniValue("CONFIG", "Music", "1", "Config/New.ini"));
    EXPECT_EQ(dir.Read("Config/New.ini"), "[CONFIG]\r\nMusic=1\r\n");
}

TEST(Ini, RefusesLineBreaksAndNul) {
    TempAppFolder dir;
    dir.Write("a.ini", "[S]\r\nk=v\r\n");
    // The explicit length 3 keeps the text after the NUL; built from the literal alone, the string
    // would end at "x" and be a valid value. The first text, if written as it is, would add a
    // second [S] section.
    for (std::string bad : {std::string("x\r\n[S]\r\nk=evil"), std::string("x\ny"), std::string("x\0y", 3)}) {
        EXPECT_FALSE(PutIniValue("S", "k", bad, "a.ini"));
        EXPECT_FALSE(PutIniValue(bad, "k", "v", "a.ini"));
        EXPECT_FALSE(PutIniValue("S", bad, "v", "a.ini"));
    }
    EXPECT_EQ(dir.Read("a.ini"), "[S]\r\nk=v\r\n");
}

TEST(Ini, SeveralKeysGoInOneRewriteOrNotAtAll) {
    TempAppFolder dir;
    dir.Write("Config/Yann.ini", "[MAC1]\r\nmacro=0\r\n[MAC2]\r\nmacro=0\r\n");
    // MAC1 and MAC2 are replaced in place, while MAC3 is not in the file yet and is appended.
    const IniWrite writes[] = {{"MAC1", "macro", "11"}, {"MAC2", "macro", "12"}, {"MAC3", "macro", "13"}};
    ASSERT_TRUE(PutIniValues(writes, "Config/Yann.ini"));
    EXPECT_EQ(dir.Read("Config/Yann.ini"),
              "[MAC1]\r\nmacro=11\r\n[MAC2]\r\nmacro=12\r\n[MAC3]\r\nmacro=13\r\n");
    EXPECT_EQ(GetIniValue("MAC3", "macro", "Config/Yann.ini"), "13");

    // One refused key refuses them all: the file stays as it was.
    const IniWrite refused[] = {{"MAC1", "macro", "21"}, {"MAC2", "macro", "x\r\n[MAC1]"}};
    EXPECT_FALSE(PutIniValues(refused, "Config/Yann.ini"));
    EXPECT_EQ(GetIniValue("MAC1", "macro", "Config/Yann.ini"), "11");
}

TEST(Ini, SeesChangesMadeOnDisk) {
    TempAppFolder dir;
    dir.Write("a.ini", "[S]\r\nk=1\r\n");
    EXPECT_EQ(GetIniValue("S", "k", "a.ini"), "1");
    // This write goes past PutIniValue and no cache is cleared, so the reader has to notice the
    // change by itself. The value also grows by a character, which changes the file's size.
    dir.Write("a.ini", "[S]\r\nk=22\r\n");
    EXPECT_EQ(GetIniValue("S", "k", "a.ini"), "22");
}

} // namespace
} // namespace client
