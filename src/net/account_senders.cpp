#include "net/account_senders.h"

#include "core/numbers.h"
#include "net/connection.h"
#include "net/framing.h"
#include "platform/host_info.h"
#include "platform/ini.h"
#include "screens/login_windows.h"

namespace client {
namespace {

std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

std::array<std::string, 4> ClientTokens() {
    std::array<std::string, 4> tokens;
    for (int i = 0; i < 4; ++i)
        tokens[i] = GetIniValue("CLIENT", "Token" + std::to_string(i + 1), "Config/ClientId.ini");
    return tokens;
}

void SendLoginRequest(std::string_view accountName, std::string_view password) {
    std::string computer = ComputerName();
    std::string adapter = addressMac();
    auto tokens = ClientTokens();
    std::string name = Trimmed(accountName);
    SendMessage("demandelogin",
                {name, password, ClientVersionMajor, ClientVersionMinor, ClientVersionRevision, tokens[0],
                 tokens[1], tokens[2], tokens[3], adapter, computer});
}

void SendAccountCreation(std::string_view accountName, std::string_view password,
                         std::string_view securityKey) {
    std::string name = Trimmed(accountName), pass = Trimmed(password);
    std::string key = Trimmed(securityKey);
    SendMessage("addcompte", {name, pass, key});
    SetLoginBoxes(name, pass);
    UnloadAccountCreation();
    ShowWaitBox();
    ShowLoginScreen();
}

void SendCharacterCreation(std::string_view characterName, int characterNumber, int slot) {
    UnloadCharacterCreation();
    UnloadCharacterChoice();
    ShowWaitBox();
    std::string name = Trimmed(characterName);
    SendMessage("addachara", {name, characterNumber, slot});
}

void SendCharacterChoice(int slot) {
    SendMessage("usagatovel", {slot});
}

} // namespace client
