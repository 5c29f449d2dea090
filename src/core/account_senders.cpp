/*
 * Builds and sends the messages that lead from the login screen to a chosen character.
 * SendLoginRequest gathers the tokens, adapter address and computer name afresh at each call, so a
 * changed setting counts at the next attempt. The two creation senders also switch windows, in
 * opposite orders: the account one sends first, the character one closes its windows first.
 */
#include "core/account_senders.h"

#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "net/connection.h"
#include "net/framing.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "core/login_windows.h"

#include <cstdio>

#include <cstdio>

namespace client {
std::array<std::string, 4> ClientTokens() {
    std::array<std::string, 4> tokens;
    std::string missing;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string key = "Token" + std::to_string(i + 1);
        tokens[i] = GetIniValue("CLIENT", key, "Config/ClientId.ini");
        // An absent key and an empty value count the same. With Token2 and Token4 empty, missing
        // becomes "Token2, Token4" and count is 2, which picks "them".
        if (tokens[i].empty()) {
            missing += (missing.empty() ? "" : ", ") + key;
            ++count;
        }
    }
    // The server refuses a client it does not recognise; whoever runs this install should learn why
    // without reading the traffic.
    if (!missing.empty())
        std::fprintf(stderr, "Config/ClientId.ini [CLIENT]: no %s; the login request sends %s empty.\n",
                     missing.c_str(), count == 1 ? "it" : "them");
    return tokens;
}

void SendLoginRequest(std::string_view accountName, std::string_view password) {
    std::string computer = ComputerName();
    std::string adapter = addressMac();
    auto tokens = ClientTokens();
    std::string name = TrimSpaces(accountName);
    // The fields are told apart by position: an empty token or adapter address still takes its
    // place.
    SendMessage("demandelogin",
                {name, password, ClientVersionMajor, ClientVersionMinor, ClientVersionRevision, tokens[0],
                 tokens[1], tokens[2], tokens[3], adapter, computer});
}

void SendAccountCreation(std::string_view accountName, std::string_view password,
                         std::string_view securityKey) {
    std::string name = TrimSpaces(accountName), pass = TrimSpaces(password);
    std::string key = TrimSpaces(securityKey);
    SendMessage("addcompte", {name, pass, key});
    // The boxes get the trimmed texts just sent: " ab " went out as "ab" and is filled in as "ab".
    SetLoginBoxes(name, pass);
    UnloadAccountCreation();
    ShowWaitBox();
    ShowLoginScreen();
}

void SendCharacterCreation(std::string_view characterName, int characterNumber, int slot) {
    UnloadCharacterCreation();
    UnloadCharacterChoice();
    ShowWaitBox();
    std::string name = TrimSpaces(characterName);
    SendMessage("addachara", {name, characterNumber, slot});
}

void SendCharacterChoice(int slot) {
    SendMessage("usagatovel", {slot});
}

std::string addressMac() {
    auto bytes = AdapterHardwareAddress();
    return bytes ? MakeMacAddress(*bytes, "-") : std::string();
}

std::string MakeMacAddress(const std::vector<uint8_t>& bytes, std::string_view separator) {
    // Any length but six gives an empty text.
    if (bytes.size() != 6) return {};
    std::string out;
    for (size_t i = 0; i < 6; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        if (i) out += separator;
        out += pair;
    }
    return out;
}

} // namespace client
