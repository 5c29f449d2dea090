// The four client-identification texts that the sample folder gives the client
// (Config/ClientId.ini [CLIENT] Token1..Token4) and that the sample and scripted servers expect in
// every login request. 87, 93, 91 and 93 characters.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace client::tools {

const std::array<std::string, 4>& SampleClientTokens();

// Writes Config/ClientId.ini with the sample tokens below `folder`.
void WriteClientTokens(const std::filesystem::path& folder);

// The login road's part of a sample folder: the tokens and the skins of the login screen, its
// background animation, the character choice, the wait box, the loading window, the account windows
// and the character creation (Themes/L, the big character pictures in Themes/N).
bool WriteLoginSample(const std::filesystem::path& folder);

} // namespace client::tools
