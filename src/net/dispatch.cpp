/*
 * Routes a server message to the handler registered for its name. Dispatch splits the text into
 * fields, lower-cases the first one, looks it up in a hash table over kNames and calls the handler
 * stored at the same index, giving it a Message that reads the fields and converts them to
 * numbers. The one Dispatcher is built and filled with handlers on first use, and it keeps a field
 * list per nesting depth because a handler may lead to another dispatch. An error thrown by a
 * handler goes to ShowReceptionError, which stops dispatching until ClearReceptionFailure is
 * called.
 */
#include "net/dispatch.h"

#include "platform/numbers.h"
#include "net/framing.h"
#include "net/handlers.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <new>
#include <stdexcept>
#include <vector>

namespace client {
namespace {

using enum DispatchStage;

// Every name the server sends, in the order the client compares them: the world stage first. A
// name listed twice is reached at its first place only; the three names spelled with capitals
// never equal a lower-cased name and so are never reached.
constexpr MessageName kNames[] = {
    {"spawnnpc", World},
    {"mapnpcdata", World},
    {"mapnpcs", World},
    {"npcattack", World},
    {"mortpnj", World},
    {"npcdir", World},
    {"npcmove", World},
    {"picnpc", World},
    {"npchp", World},
    {"playerdata", World},
    {"avanceTP", World},
    {"avanceVQ", World},
    {"playermove", World},
    {"playerdir", World},
    {"playerxy", World},
    {"hotel", World},
    {"attack1", World},

    {"msgbull", Main},
    {"picvalue", Main},
    {"maxinfo", Main},
    {"demandedeconnexion", Main},
    {"demarreduo", Main},
    {"fermeduo", Main},
    {"duo", Main},
    {"alertmsg", Main},
    {"creationtournoi", Main},
    {"plainmsg", Main},
    {"allchars", Main},
    {"loginok", Main},
    {"classesdata", Main},
    {"ingame", Main},
    {"editspell", Main},
    {"updatespell", Main},
    {"buff", Main},
    {"finbuff", Main},
    {"bouclier", Main},
    {"finbouclier", Main},
    {"decon", Main},
    {"findecon", Main},
    {"para", Main},
    {"finpara", Main},
    {"target", Main},
    {"spells", Main},
    {"spellsupdate", Main},
    {"spelleditor", Main},
    {"quetestp", Main},
    {"openchat1", Main},
    {"openchat2", Main},
    {"openchat3", Main},
    {"quit1", Main},
    {"quit2", Main},
    {"quit3", Main},
    {"potionhp", Main},
    {"potionmp", Main},
    {"potionhpmp", Main},
    {"fintransformationok", Main},
    {"affichetp", Main},
    {"affichetp2", Main},
    {"transformation1", Main},
    {"transformation2", Main},
    {"transformation3", Main},
    {"transformation4", Main},
    {"playerinvcible", Main},
    {"listevide", Main},
    {"noteami", Main},
    {"opencoffre", Main},
    {"playerinv", Main},
    {"playerinvupdate", Main},
    {"elecok", Main},
    {"quorinmouve", Main},
    {"ouvrircarte", Main},
    {"ouvrirfusionobjet", Main},
    {"BANKPORT", Main},
    {"tp1", Main},
    {"tp0", Main},
    {"tp2", Main},
    {"tp4", Main},
    {"tp3", Main},
    {"tp5", Main},
    {"tp6", Main},
    {"tp7", Main},
    {"tp8", Main},
    {"tp9", Main},
    {"tp10", Main},
    {"vq1", Main},
    {"vq2", Main},
    {"vq3", Main},
    {"vq4", Main},
    {"vq5", Main},
    {"vq6", Main},
    {"vq7", Main},
    {"commande", Main},
    {"mescredits", Main},
    {"playerpoints", Main},
    {"updateforce", Main},
    {"updatedefense", Main},
    {"updateenergie", Main},
    {"updatevitesse", Main},
    {"playerlevel", Main},
    {"playerhp", Main},
    {"elec1", Main},
    {"playermp", Main},
    {"mapmsg2", Main},
    {"playerstatspacket", Main},
    {"guildmenucreation", Main},
    {"guildmenuadmin", Main},
    {"guildmenumembre", Main},
    {"listeguilde", Main},
    {"sonvelsor", Main},
    {"attack2", Main},
    {"conoff", Main},
    {"notgo", Main},
    {"checkformap", Main},
    {"mapdown", Main},
    {"notwarp", Main},
    {"mapdatas", Main},
    {"maptiles", Main},
    {"mapitemdata", Main},
    {"mapdone", Main},
    {"saymsg", Main},
    {"globalmsg", Main},
    {"playermsg", Main},
    {"mapmsg", Main},
    {"adminmsg", Main},
    {"erreurtp", Main},
    {"qmsg", Main},
    {"lance", Main},
    {"spawnitem", Main},
    {"updateitem", Main},
    {"edititem", Main},
    {"updateitem", Main},
    {"demandedeguild", Main},
    {"mapkey", Main},
    {"updateshop", Main},
    {"quetecour", Main},
    {"listequete", Main},
    {"playerquete", Main},
    {"finquete", Main},
    {"quetevalide", Main},
    {"terminequete", Main},
    {"tempsquete", Main},
    {"tuerquete", Main},
    {"editmap", Main},
    {"updatequete", Main},
    {"trade", Main},
    {"pannelsiacces", Main},
    {"donnerrr", Main},
    {"donnerrr1", Main},
    {"onlinelist", Main},
    {"listenligne", Main},
    {"listhorsligne", Main},
    {"blitplayerdmg", Main},
    {"npcrate", Main},
    {"npcrate2", Main},
    {"blitnpcdmg", Main},
    {"blitnpcdmg2", Main},
    {"msginfo", Main},
    {"esquiveinfo", Main},
    {"critiqueinfo", Main},
    {"rateinfo", Main},
    {"sendchat1", Main},
    {"sendchat2", Main},
    {"sendchat3", Main},
    {"sound", Main},
    {"changedir", Main},
    {"itemeditor", Main},
    {"itemeditor2", Main},
    {"queteeditor", Main},
    {"npceditor", Main},
    {"updatenpc", Main},
    {"editnpc", Main},
    {"editquetes", Main},
    {"shopeditor", Main},
    {"updateshop", Main},
    {"editshop", Main},
    {"emoticoneditor", Main},
    {"updateemoticon", Main},
    {"editemoticon", Main},
    {"prompt", Main},
    {"updateemoticon", Main},
    {"updateemoticon", Main},
    {"arroweditor", Main},
    {"editarrow", Main},
    {"updatearrow", Main},
    {"checkarrows", Main},
    {"lettres", Main},
    {"images", Main},
    {"checkarrowsnpc", Main},
    {"checksprite", Main},
    {"mapreport", Main},
    {"playerworneq", Main},
    {"spellanim", Main},
    {"checkemoticons", Main},
    {"levelup", Main},
    {"damagedisplay", Main},
    {"refreshhdv", Main},
    {"hdvitempage", Main},
    {"hdvvente", Main},
    {"azer", Main},
};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];
constexpr size_t kLongestName = 32; // longer than any listed name: a longer name matches nothing

// Open-addressing table from name to its first place in kNames; the first place keeps the
// first-match order of the list, so one lookup gives the same handler as the comparisons in order.
class NameTable {
public:
    NameTable() {
        // -1 marks a free slot; other values are indexes into kNames.
        slots_.fill(-1);
        for (size_t i = 0; i < kNameCount; ++i) {
            if (Find(kNames[i].name) >= 0) continue; // a later place of a name listed twice
            size_t s = Hash(kNames[i].name) & kMask;
            // Linear probing: a taken slot sends the name on to the next one, wrapping from 1023
            // to 0.
            while (slots_[s] >= 0)
                s = (s + 1) & kMask;
            slots_[s] = static_cast<int>(i);
        }
    }
    // Gives the index into kNames, or -1 when the probe meets a free slot. The comparison is
    // exact, so the caller lower-cases a received name first.
    int Find(std::string_view name) const {
        size_t s = Hash(name) & kMask;
        while (slots_[s] >= 0) {
            if (kNames[slots_[s]].name == name) return slots_[s];
            s = (s + 1) & kMask;
        }
        return -1;
    }
    // The 32-bit FNV-1a hash. The cast to unsigned char keeps bytes above 127 from being
    // sign-extended, so the result does not depend on whether char is signed.
    static size_t Hash(std::string_view name) {
        uint32_t h = 2166136261u;
        for (char c : name)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

private:
    // One less than a power of two, so that & works as the remainder. The table must stay larger
    // than the number of names: a search for an unknown name ends only at a free slot.
    static constexpr size_t kMask = 1023;
    std::array<int, kMask + 1> slots_;
};

struct Dispatcher {
    NameTable names;
    // Parallel to kNames: handlers[i] belongs to kNames[i]. A name listed twice uses the entry of
    // its first place.
    std::array<MessageHandler, kNameCount> handlers;
    // A deque, because growing it at the end leaves references to its elements valid: an outer
    // Dispatch still uses its own list while a nested one adds the next.
    std::deque<std::vector<std::string_view>> parts; // per nesting depth, reused
    int depth = 0;
    bool failed = false;
    bool registering = false;
};

Dispatcher& TheDispatcher() {
    static Dispatcher* d = [] {
        auto* made = new Dispatcher();
        // Registration is only noted here and runs after the static is complete. Calling it inside
        // the initializer would enter the same initialization again through SetMessageHandler.
        made->registering = true;
        return made;
    }();
    if (d->registering) {
        // Registration functions call SetMessageHandler, which comes back here.
        d->registering = false;
        RegisterAllHandlers();
    }
    return *d;
}

// Cuts at each delimiter and keeps empty fields: n delimiters give n + 1 parts, so a name, a value
// and a closing delimiter give three parts, the last one empty. An empty text gives one empty
// part. The parts are views into the text, which must outlive their use.
void Split(std::string_view text, std::vector<std::string_view>& out) {
    out.clear();
    const char* p = text.data();
    const char* end = p + text.size();
    for (;;) {
        const void* sep = std::memchr(p, NetDelimiter, static_cast<size_t>(end - p));
        if (!sep) {
            out.emplace_back(p, static_cast<size_t>(end - p));
            return;
        }
        const char* s = static_cast<const char*>(sep);
        out.emplace_back(p, static_cast<size_t>(s - p));
        p = s + 1;
    }
}

// Runs the handler of the message's first matching name among the given stages.
void Dispatch(std::string_view text, bool world, bool main) {
    Dispatcher& d = TheDispatcher();
    // After a reception error messages are dropped here, not kept for later.
    if (d.failed) return;
    while (d.parts.size() <= static_cast<size_t>(d.depth))
        d.parts.emplace_back();
    std::vector<std::string_view>& parts = d.parts[static_cast<size_t>(d.depth)];
    Split(text, parts);

    // Split yields at least one part, so the name can be read without a check.
    std::string_view name = parts[0];
    if (name.size() > kLongestName) return;
    char lowered[kLongestName];
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Only A to Z change ('T', 84, becomes 't', 116); accented bytes stay as they are,
        // independent of the locale.
        lowered[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    int index = d.names.Find(std::string_view(lowered, name.size()));
    if (index < 0) return;
    DispatchStage stage = kNames[index].stage;
    // A known name of a stage not asked for is dropped: HandleWorldMessage ignores "playerhp",
    // which is a Main name.
    if ((stage == World && !world) || (stage == Main && !main)) return;
    const MessageHandler& handler = d.handlers[static_cast<size_t>(index)];
    // A listed name without a handler is ignored silently, like an unknown one.
    if (!handler) return;

    // While the handler runs the depth is one higher, so a nested Dispatch fills another list and
    // leaves this message's fields alone. The destructor restores it when an exception leaves,
    // too.
    struct Depth {
        int& n;
        explicit Depth(int& x) : n(x) { ++n; }
        ~Depth() { --n; }
    } depth(d.depth);
    // The trap: ProcessExit (the end of the program) is no error and passes through.
    try {
        // The Message refers to the field list of this depth, so it is valid only during the call;
        // a handler that needs a text later must copy it.
        handler(Message(parts.data(), parts.size()));
    } catch (const ClientError& e) {
        ShowReceptionError(e.number, e.description, e.source);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise report it as
        // number 5.
        ShowReceptionError(7, "M\xE9moire insuffisante", "client");
    } catch (const std::exception&) {
        // The literal is split after \xE9 because the following d is a hex digit and would be read
        // as part of the escape.
        ShowReceptionError(5,
                           "Argument ou appel de proc\xE9"
                           "dure incorrect",
                           "client");
    }
}

} // namespace

// Field 0 is the message name, so the data starts at field 1. A message with too few fields raises
// an error instead of reading past the list.
std::string_view Message::Text(size_t field) const {
    if (field >= count_) RaiseError(ErrIndexOutOfRange, "client");
    return parts_[field];
}

// Removes spaces only, no tabs or other blanks; a field of nothing but spaces becomes empty. The
// result is still a view into the message.
std::string_view Message::Trimmed(size_t field) const {
    std::string_view t = Text(field);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

double Message::Number(size_t field) const {
    const double v = Val(Text(field));
    // A field beyond the double range ("1e400") overflows, as every conversion that does not fit.
    if (!std::isfinite(v)) RaiseError(ErrOverflow, "client");
    return v;
}
// The three rounding readers go through Number, so a value that is not finite is refused before it
// is rounded.
int32_t Message::Int32(size_t field) const {
    return RoundToInt32(Number(field));
}
int16_t Message::Int16(size_t field) const {
    return RoundToInt16(Number(field));
}
uint8_t Message::Byte(size_t field) const {
    return RoundToByte(Number(field));
}
int32_t Message::StrictInt32(size_t field) const {
    // Works on the raw text and bypasses Number. The client:: prefix is needed: without it the
    // member's own name would hide the free function.
    return client::StrictInt32(Text(field));
}
std::string Message::NumberText(size_t field) const {
    return client::NumberText(Text(field));
}

// Replaces a handler and returns the previous one, so that a caller can put it back. The name must
// be spelled as in kNames, since nothing is lower-cased here; an unknown name throws. The first
// use registers the standard handlers before the lookup, so they cannot overwrite the one set
// here.
MessageHandler SetMessageHandler(std::string_view name, MessageHandler handler) {
    Dispatcher& d = TheDispatcher();
    int index = d.names.Find(name);
    if (index < 0) throw std::logic_error("no server message of this name: " + std::string(name));
    MessageHandler previous = std::move(d.handlers[static_cast<size_t>(index)]);
    d.handlers[static_cast<size_t>(index)] = std::move(handler);
    return previous;
}

void HandleServerMessage(std::string_view text) {
    Dispatch(text, true, true);
}

// Runs world-stage names only; a message of the main stage is dropped, not held back for
// HandleServerMessage.
void HandleWorldMessage(std::string_view text) {
    Dispatch(text, true, false);
}

const MessageName* MessageNames(size_t& count) {
    count = kNameCount;
    return kNames;
}

std::string ReceptionErrorText(int number, std::string_view description, std::string_view source) {
    // Split after \xE9 for the same reason as above: c is a hex digit.
    std::string text = "Une erreur de r\xE9"
                       "ception du serveur c'est produite(Num\xE9ros de l'erreur : ";
    text += IntText(number);
    text += " Description : ";
    text += description;
    text += " Source : ";
    text += source;
    text += "). Si le probl\xE9me p\xE9rsiste veulliez contacter un administrateur.";
    return text;
}

namespace {
ReceptionEnd g_receptionEnd = nullptr;
} // namespace

void SetReceptionEnd(ReceptionEnd end) { g_receptionEnd = end; }

void ShowReceptionError(int number, std::string_view description, std::string_view source) {
    // Set before the box opens, so that messages arriving while it is shown are no longer
    // dispatched.
    TheDispatcher().failed = true;
    MsgBox(ReceptionErrorText(number, description, source), MsgButtons::Ok, MsgIcon::Critical, "Erreur");
    // An end has to be installed with SetReceptionEnd beforehand; without one the error leaves as
    // a logic_error after the box.
    if (!g_receptionEnd) throw std::logic_error("no reception end installed");
    g_receptionEnd();
    // The installed end does not return (the shutdown ends the process, or leaves by exception).
    throw std::logic_error("the reception end returned");
}

// The connection code asks this before it cuts, accepts or sends data. As the first call it also
// builds the dispatcher and registers the handlers.
bool ReceptionFailed() {
    return TheDispatcher().failed;
}

// Clears the flag only; the registered handlers stay in place.
void ClearReceptionFailure() {
    TheDispatcher().failed = false;
}

} // namespace client
