// The checks the account windows make before anything is sent: account creation, password change
// by security key and character creation. Texts are Windows-1252 bytes; a "trimmed" text has its
// leading and trailing spaces removed; comparisons are exact. Each check answers with the first
// refusal in its fixed order, a silent stop, or a pass.
#pragma once

#include <string>
#include <string_view>

namespace client {

struct FormCheck {
    enum class Outcome { Pass, Silent, Refused };
    Outcome outcome = Outcome::Pass;
    std::string text; // the refusal's box text (Refused only)

    bool Passed() const { return outcome == Outcome::Pass; }
};

// Leading and trailing spaces removed (other blanks stay).
std::string TrimSpaces(std::string_view text);
// True when every byte is an ASCII letter a..z, A..Z or a digit 0..9 (an empty text passes).
bool OnlyLettersAndDigits(std::string_view text);

// Account name, password, its confirmation and the security key, as typed.
FormCheck CheckAccountCreation(std::string_view account, std::string_view password,
                               std::string_view confirmation, std::string_view securityKey);
// Account name, security key and new password, as typed.
FormCheck CheckPasswordChange(std::string_view account, std::string_view securityKey,
                              std::string_view newPassword);
// The remembered portrait value ([INFO] Temp of Account.ini, "" when missing) and the name as typed.
FormCheck CheckCharacterCreation(std::string_view portraitValue, std::string_view name);

} // namespace client
