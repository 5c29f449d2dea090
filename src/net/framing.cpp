/*
 * Turns a name and its fields into one framed byte string and hands it to the connection.
 * SendMessage goes through BuildMessage, which sizes and drives a MessageWriter: the constructor
 * writes the name, Add puts a separator before each field, Finish closes the message. Field text
 * passes through AppendCleanText on its way in.
 */
#include "net/framing.h"

#include "net/connection.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace client {

bool MessageKeepsTrailer(std::string_view name) {
    // Sent without the separator before the end mark. "demandedeconnexion" is listed in the form
    // the status poll sends; the login screen sends it once with the separator (Trailer::Separator).
    static constexpr std::array<std::string_view, 13> kBare = {
        "respawn",     "refreshcredit", "whdvvente",          "globalmsg", "adminmsg",
        "repquizz",    "usestatpoint",  "vipachat",           "whdvachat", "wachatitem",
        "wajoutvente", "wanulvente",    "demandedeconnexion",
    };
    for (std::string_view bare : kBare)
        if (bare == name) return false;
    return true;
}

void AppendCleanText(std::string& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Whole runs between dropped bytes are copied: for "a", 0, "b" the hit at index 1 appends
        // "a" and moves from to 2, and the last append adds "b".
        if (text[i] == NetDelimiter || text[i] == NetEndChar) {
            out.append(text, from, i - from);
            from = i + 1;
        }
    }
    out.append(text, from, text.size() - from);
}

std::string CleanFieldText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendCleanText(out, text);
    return out;
}

MessageWriter::MessageWriter(std::string_view name, size_t expectedSize) : nameSize_(name.size()) {
    out_.reserve(std::max(expectedSize, name.size() + 2));
    out_.append(name);
}

MessageWriter& MessageWriter::Add(const MessageField& f) {
    out_.push_back(NetDelimiter);
    if (f.IsText()) {
        AppendCleanText(out_, f.Text());
    } else {
        // The longest long long, -9223372036854775808, takes 20 characters, so the conversion
        // fits; to_chars writes no terminator, hence the append up to end.
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, f.Number());
        (void)ec;
        out_.append(digits, end);
    }
    return *this;
}

MessageWriter& MessageWriter::Add(std::initializer_list<MessageField> fields) {
    for (const MessageField& f : fields)
        Add(f);
    return *this;
}

std::string MessageWriter::Finish(Trailer trailer) {
    // A view into out_, so the trailer is decided before the push_backs below, which may
    // reallocate the buffer.
    std::string_view name(out_.data(), nameSize_);
    bool separator =
        trailer == Trailer::Separator || (trailer == Trailer::ByName && MessageKeepsTrailer(name));
    if (separator) out_.push_back(NetDelimiter);
    out_.push_back(NetEndChar);
    std::string done = std::move(out_);
    out_.clear();
    return done;
}

std::string BuildMessage(std::string_view name, std::initializer_list<MessageField> fields, Trailer trailer) {
    size_t size = name.size() + 2;
    // An upper bound, since cleaning only shortens text: "playermove" with two numbers reserves 12
    // + 2 * 21 = 54 bytes.
    for (const MessageField& f : fields)
        size += 1 + (f.IsText() ? f.Text().size() : 20);
    MessageWriter writer(name, size);
    writer.Add(fields);
    return writer.Finish(trailer);
}

void SendMessage(std::string_view name, std::initializer_list<MessageField> fields, Trailer trailer) {
    SendToServer(BuildMessage(name, fields, trailer));
}

} // namespace client
