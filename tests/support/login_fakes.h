// Scripted stand-ins for the desktop services of the login road: a secret store held in memory
// (or one that never answers), a recorder of opened web addresses and of started programs. Each
// installs itself for its lifetime.
#pragma once

#include "platform/launch.h"
#include "platform/secret_store.h"
#include "platform/web_links.h"

#include <map>
#include <string>
#include <vector>

namespace client::test {

class ScriptedSecretStore final : public SecretStore {
public:
    explicit ScriptedSecretStore(bool available = true) : available(available) { SetSecretStore(this); }
    ~ScriptedSecretStore() override { SetSecretStore(nullptr); }
    bool Store(std::string_view account, std::string_view secret) override {
        if (!available) return false;
        secrets[std::string(account)] = std::string(secret);
        return true;
    }
    std::optional<std::string> Lookup(std::string_view account) override {
        auto it = secrets.find(std::string(account));
        if (!available || it == secrets.end()) return std::nullopt;
        return it->second;
    }
    void Remove(std::string_view account) override {
        if (available) secrets.erase(std::string(account));
    }
    bool available;
    std::map<std::string, std::string> secrets;
};

class RecordingWebOpener final : public WebOpener {
public:
    RecordingWebOpener() { SetWebOpener(this); }
    ~RecordingWebOpener() override { SetWebOpener(nullptr); }
    void Open(std::string_view address) override { opened.emplace_back(address); }
    std::vector<std::string> opened;
};

class RecordingLauncher final : public ProgramLauncher {
public:
    RecordingLauncher() { SetProgramLauncher(this); }
    ~RecordingLauncher() override { SetProgramLauncher(nullptr); }
    bool Start(std::string_view relative) override {
        started.emplace_back(relative);
        return true;
    }
    std::vector<std::string> started;
};

} // namespace client::test
