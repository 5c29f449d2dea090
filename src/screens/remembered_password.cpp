/*
 * Loads and saves the login password across two places: the ini value decides whether a load looks
 * in the secret store, and a save writes that value last, after the store has answered.
 */
#include "screens/remembered_password.h"

#include "core/fixed_text.h"
#include "platform/ini.h"
#include "platform/secret_store.h"

namespace client {
namespace {

constexpr std::string_view kFile = "Config/Account.ini";

} // namespace

std::string LoadRememberedPassword(std::string_view account) {
    std::string stored = GetIniValue("INFO", "Password", kFile);
    if (stored != kSecretStoreMarker) return stored; // an old clear value (or nothing)
    std::string name = TrimSpaces(account);
    if (name.empty()) return {};
    return TrimSpaces(Secrets().Lookup(name).value_or(""));
}

std::string SaveRememberedPassword(std::string_view account, std::string_view password, bool remember) {
    std::string name = TrimSpaces(account);
    std::string value;
    // When the store refuses the password, value stays empty and the ini file gets no marker
    // pointing at it.
    if (remember && !name.empty() && Secrets().Store(name, password)) {
        value = std::string(kSecretStoreMarker);
    } else if (!remember && !name.empty() && GetIniValue("INFO", "Password", kFile) == kSecretStoreMarker) {
        Secrets().Remove(name);
    }
    PutIniValue("INFO", "Password", value, kFile);
    return value;
}

} // namespace client
