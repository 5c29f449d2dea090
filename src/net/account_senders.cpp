/*
 * Turns login, account and character input into named requests with their fields in a set order,
 * and hands them to SendMessage. Login adds the client version, four stored tokens, the adapter
 * address and the computer name. Account and character creation also close their windows and show
 * the wait box.
 */
#include "net/account_senders.h"

#include "core/fixed_text.h"
#include "core/numbers.h"
#include "net/connection.h"
#include "net/framing.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "net/login_windows.h"

#include <cstdio>

namespace client {
std::array<std::string, 4> ClientTokens() {
    std::array<std::string, 4> tokens;
    // The keys count from 1: i = 0 reads Token1, i = 3 reads Token4.
    for (int i = 0; i < 4; ++i)
        tokens[i] = GetIniValue("CLIENT", "Token" + std::to_string(i + 1), "Config/ClientId.ini");
    return tokens;
}

void SendLoginRequest(std::string_view accountName, std::string_view password) {
    std::string computer = ComputerName();
    std::string adapter = addressMac();
    auto tokens = ClientTokens();
    std::string name = TrimSpaces(accountName);
    SendMessage("demandelogin",
                {name, password, ClientVersionMajor, ClientVersionMinor, ClientVersionRevision, tokens[0],
                 tokens[1], tokens[2], tokens[3], adapter, computer});
}

void SendAccountCreation(std::string_view accountName, std::string_view password,
                         std::string_view securityKey) {
    std::string name = TrimSpaces(accountName), pass = TrimSpaces(password);
    std::string key = TrimSpaces(securityKey);
    SendMessage("addcompte", {name, pass, key});
    // The login boxes get the trimmed values, the same text that was sent.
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
    // Without an adapter address the text is empty; the login request still carries the field, so
    // the fields keep their order.
    return bytes ? MakeMacAddress(*bytes, "-") : std::string();
}

std::string MakeMacAddress(const std::vector<uint8_t>& bytes, std::string_view separator) {
    if (bytes.size() != 6) return {};
    std::string out;
    for (size_t i = 0; i < 6; ++i) {
        // Two hex digits and the terminating zero.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        // The separator goes before each byte but the first: 0, 26, 43 begin the text as 00-1A-2B.
        if (i) out += separator;
        out += pair;
    }
    return out;
}

} // namespace client
