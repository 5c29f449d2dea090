/*
 * Checks how a remembered password is divided between the ini file, which holds a marker, and the
 * secret store, which holds the password under the account name. The functions take no store
 * argument, so each test creates its folder and its ScriptedSecretStore before it saves or loads.
 */
#include "screens/remembered_password.h"

#include "platform/ini.h"
#include "support/login_fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using test::ScriptedSecretStore;
using test::TempAppFolder;

std::string StoredValue() {
    return GetIniValue("INFO", "Password", "Config/Account.ini");
}

TEST(RememberedPassword, IsKeptInTheSecretStoreAndNeverInTheFile) {
    TempAppFolder dir;
    ScriptedSecretStore store;
    SaveRememberedPassword("  Bob ", " s3cret ", true);
    // The account name is trimmed before it becomes the key, while the password is stored with its
    // blanks and trimmed only on loading.
    EXPECT_EQ(store.secrets.at("Bob"), " s3cret ");
    EXPECT_EQ(StoredValue(), kSecretStoreMarker);
    EXPECT_EQ(dir.Read("Config/Account.ini").find("s3cret"), std::string::npos);
    EXPECT_EQ(LoadRememberedPassword("Bob"), "s3cret"); // shown trimmed, as the box fills

    // Unticked: nothing remembered, the store forgets it too.
    SaveRememberedPassword("Bob", " s3cret ", false);
    EXPECT_EQ(StoredValue(), "");
    EXPECT_TRUE(store.secrets.empty());
    EXPECT_EQ(LoadRememberedPassword("Bob"), "");
}

TEST(RememberedPassword, WithoutAStoreNothingIsKept) {
    TempAppFolder dir;
    ScriptedSecretStore store(/*available=*/false);
    SaveRememberedPassword("Bob", "s3cret", true);
    // With no store there is no fall back to clear text: the value stays empty.
    EXPECT_EQ(StoredValue(), "");
    EXPECT_EQ(dir.Read("Config/Account.ini").find("s3cret"), std::string::npos);
    EXPECT_EQ(LoadRememberedPassword("Bob"), "");
}

TEST(RememberedPassword, AnOldClearValueIsReadThenReplacedAtTheNextLogin) {
    TempAppFolder dir;
    ScriptedSecretStore store;
    dir.Write("Config/Account.ini", "[INFO]\r\nAccount=Bob\r\nPassword=plainpw\r\n");
    EXPECT_EQ(LoadRememberedPassword("Bob"), "plainpw");
    // Saving the same password again moves it into the store, and the marker overwrites the clear
    // value.
    SaveRememberedPassword("Bob", "plainpw", true);
    EXPECT_EQ(StoredValue(), kSecretStoreMarker);
    EXPECT_EQ(dir.Read("Config/Account.ini").find("plainpw"), std::string::npos);
    EXPECT_EQ(LoadRememberedPassword("Bob"), "plainpw");
}

TEST(RememberedPassword, TheMarkerOfAnotherAccountGivesNothing) {
    TempAppFolder dir;
    ScriptedSecretStore store;
    SaveRememberedPassword("Bob", "s3cret", true);
    // The marker is present in the file, but the lookup goes by account name and the store has no
    // entry for Alice.
    EXPECT_EQ(LoadRememberedPassword("Alice"), "");
}

} // namespace
} // namespace client
