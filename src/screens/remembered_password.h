// The password the login screen remembers. Config/Account.ini [INFO] Password holds only a marker
// that says "kept in the secret store under this account's name"; the password itself lives in the
// per-user secret store. Where no store answers, nothing is kept. A value that is not the marker is
// an old password written in clear: it is still honoured, and replaced at the next login that
// remembers the password (or erased at the next one that does not).
#pragma once

#include <string>
#include <string_view>

namespace client {

// Longer than any password the login box accepts (20 characters), so it never reads as one.
inline constexpr std::string_view kSecretStoreMarker = "<kept in the desktop secret store>";

// The password to show for `account` (trimmed), "" when none is remembered.
std::string LoadRememberedPassword(std::string_view account);
// Remembers (or forgets) the password after a login attempt; returns what [INFO] Password now holds.
std::string SaveRememberedPassword(std::string_view account, std::string_view password, bool remember);

} // namespace client
