/*
 * Checks two services the client takes from the desktop: opening web addresses and keeping secrets
 * by name. Addresses go through OpenWebAddress with a recording opener in place, so both its
 * answer and what reached the opener are compared. The secret store is asked while no session bus
 * address is set.
 */
#include "platform/secret_store.h"
#include "platform/web_links.h"
#include "support/login_fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace client {
namespace {

TEST(WebLinks, OnlyHttpAndHttpsAddressesReachTheDesktop) {
    test::RecordingWebOpener opener;
    struct Case {
        const char* address;
        bool opened;
    } cases[] = {
        {"http://forum.example.org/index.php", true},
        {"HTTPS://example.org", true},
        {" https://x.fr/a ", true},
        {"\thttp://exemple.fr/b\r\n", true},
        {" javascript:alert(1) ", false},
        {"http://exemple.fr/c d", false},
        {"", false},
        {"   ", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"Updater.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"http://", false},
    };
    // The opener records across the whole loop, so the list checked below also proves that no
    // refused address got through.
    for (const Case& c : cases)
        EXPECT_EQ(OpenWebAddress(c.address), c.opened) << c.address;
    // The address opened is the one checked: blanks around it are cut once, before the check.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"http://forum.example.org/index.php", "HTTPS://example.org",
                                                       "https://x.fr/a", "http://exemple.fr/b"}));
}

TEST(SecretStore, TheDesktopStoreIsUnavailableWithoutASessionBus) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The copy is taken first because unsetenv may invalidate the pointer from getenv.
    std::string keep = saved ? saved : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    SetSecretStore(nullptr);
    EXPECT_FALSE(Secrets().Store("Bob", "pw"));
    EXPECT_EQ(Secrets().Lookup("Bob"), std::nullopt);
    if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
}

} // namespace
} // namespace client
