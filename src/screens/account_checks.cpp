#include "screens/account_checks.h"

#include "platform/numbers.h"

namespace client {
namespace {

FormCheck Refused(std::string_view text) {
    return {FormCheck::Outcome::Refused, std::string(text)};
}

// Both bounds count as inside: with 4 and 24, texts of 4 and 24 bytes pass while 3 and 25 fail.
bool LengthWithin(const std::string& text, size_t least, size_t most) {
    return text.size() >= least && text.size() <= most;
}

} // namespace

std::string TrimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    // An empty or all-space text has no first character; without this return, substr would be
    // given npos and throw.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    // Both positions are inclusive, hence the + 1: "  ab " has first 2 and last 3, giving a length
    // of 2.
    return std::string(text.substr(first, last - first + 1));
}

bool OnlyLettersAndDigits(std::string_view text) {
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        // Explicit ranges keep the answer independent of the locale: an accented letter such as
        // \xE9 lies outside all three and fails.
        bool ok = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9');
        if (!ok) return false;
    }
    return true;
}

FormCheck CheckAccountCreation(std::string_view account, std::string_view password,
                               std::string_view confirmation, std::string_view securityKey) {
    std::string name = TrimSpaces(account), pass = TrimSpaces(password);
    std::string confirm = TrimSpaces(confirmation), key = TrimSpaces(securityKey);
    // The compared copies are already trimmed, so a stray space at either end of one password does
    // not count as a difference.
    if (pass != confirm) return Refused("Erreur de confirmation de mot de passe.");
    // The message is cut in two after \xE9 because a hex escape swallows each hex digit that
    // follows, and the next letter, c, is one.
    if (pass == key)
        return Refused("Le mot de passe doit \xEAtre diff\xE9rent de la cl\xE9 de s\xE9"
                       "curit\xE9.");
    // The text stays empty because a silent stop has no message to show.
    if (name.empty()) return {FormCheck::Outcome::Silent, {}};
    if (!LengthWithin(name, 4, 24))
        return Refused("Le nombre de lettres pour le compte est minimum 4 et maximum 24");
    if (!OnlyLettersAndDigits(name))
        return Refused("Le nom de ton compte ne doit contenir que des lettres et des chiffres.");
    if (!LengthWithin(pass, 4, 24))
        return Refused("Le nombre de lettres pour le mot de passe est minimum 4 et maximum 24");
    if (!OnlyLettersAndDigits(pass))
        return Refused("Ton mot de passe ne doit contenir que des lettres et des chiffres.");
    if (!LengthWithin(key, 4, 24))
        return Refused("Le nombre de lettres pour la cl\xE9 est minimum 4 et maximum 24");
    if (!OnlyLettersAndDigits(key))
        return Refused("Ta Cl\xE9 ne doit contenir que des lettres et des chiffres.");
    return {};
}

// The account name is tested last and only has to be non-empty, so faults in the password or key
// are reported before a blank name.
FormCheck CheckPasswordChange(std::string_view account, std::string_view securityKey,
                              std::string_view newPassword) {
    static constexpr std::string_view kOnlyLettersAndDigits =
        "le nouveau mot de passe de ton compte ne doit contenir que des lettres et des chiffres.";
    std::string name = TrimSpaces(account), key = TrimSpaces(securityKey);
    std::string pass = TrimSpaces(newPassword);
    if (pass.size() <= 4 || key.size() <= 4)
        return Refused("tes informations doivent contenir plus de 5 caract\xE8res.");
    if (!LengthWithin(pass, 6, 24))
        return Refused("Ton nouveau mot de passe doit contenir minimum 6 lettres et maximum 24 lettres");
    if (!OnlyLettersAndDigits(pass)) return Refused(kOnlyLettersAndDigits);
    if (!OnlyLettersAndDigits(key)) return Refused(kOnlyLettersAndDigits);
    if (name.empty() || pass.empty() || key.empty())
        return Refused("Merci de remplir la totalit\xE9 des champs !");
    return {};
}

FormCheck CheckCharacterCreation(std::string_view portraitValue, std::string_view name) {
    // The portrait comes before the name, so a negative value is reported even when the name is
    // blank and would have stopped the check silently.
    if (Val(portraitValue) < 0)
        return Refused(" aucune classe selection\xE9"
                       "e");
    std::string trimmed = TrimSpaces(name);
    if (trimmed.empty()) return {FormCheck::Outcome::Silent, {}};
    if (!OnlyLettersAndDigits(trimmed))
        return Refused("le nom de votre compte ne doit contenir que des lettres et des chiffres.");
    if (trimmed.size() <= 2) return Refused("Le nom de votre personne doit contenir plus de trois lettres.");
    return {};
}

} // namespace client
