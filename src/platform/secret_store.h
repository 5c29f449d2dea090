// The per-user secret store that keeps a remembered password out of the program folder. The program
// uses the desktop's Secret Service; tests install a scripted store. A store that cannot be reached
// answers "unavailable" quickly (no prompt, no long wait), and callers then keep nothing: a password
// is never written anywhere in clear.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // True when the secret is now held for `account`; false when the store is unavailable.
    virtual bool Store(std::string_view account, std::string_view secret) = 0;
    // The secret held for `account`; nullopt when none is held or the store is unavailable.
    virtual std::optional<std::string> Lookup(std::string_view account) = 0;
    // Forgets the secret of `account` (nothing happens when none is held).
    virtual void Remove(std::string_view account) = 0;
};

// The store in force: the installed one, else the desktop's Secret Service.
SecretStore& Secrets();
// Installs `store` (not owned) or, with nullptr, the desktop's store again.
void SetSecretStore(SecretStore* store);

} // namespace client
