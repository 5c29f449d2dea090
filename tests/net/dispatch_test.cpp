// Dispatch of server messages: field readings, name matching and stage order, the error trap and
// its box, and what happens after the box.
#include "net/dispatch.h"

#include "platform/error.h"
#include "platform/process.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace client {
namespace {

using namespace std::string_literals;
using test::MessageRecorder;

// Selects which numeric reading of Message a table row goes through; Read() maps the value to the
// method.
enum class Reading { Int32, Int16, Byte, Strict, Number };

struct ReadingCase {
    std::string_view text;
    Reading reading;
    double value;             // when no error
    std::optional<int> error; // the error number expected instead
};

// Reads part 1, because part 0 is the message name. Returning double lets one table hold all five
// readings, and a double represents every 32-bit integer exactly.
double Read(const Message& m, Reading r) {
    switch (r) {
    case Reading::Int32:
        return m.Int32(1);
    case Reading::Int16:
        return m.Int16(1);
    case Reading::Byte:
        return m.Byte(1);
    case Reading::Strict:
        return m.StrictInt32(1);
    case Reading::Number:
        return m.Number(1);
    }
    // Reached only by a value outside the enum. NAN equals nothing, so such a row fails its
    // comparison.
    return NAN;
}

TEST(MessageFields, ReadingsOfNumbers) {
    // The lenient readings take the number at the front, skip spaces even between digits and give
    // 0 when there is none. Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5
    // gives -2. The range is checked after rounding, so 255.5 becomes 256 and overflows a byte.
    // The strict reading accepts surrounding spaces but raises a type mismatch on an empty text or
    // a trailing letter.
    const ReadingCase cases[] = {
        {"12abc", Reading::Int32, 12, {}},
        {" 1 2", Reading::Int32, 12, {}},
        {"&H10", Reading::Int32, 16, {}},
        {"&O17", Reading::Int32, 15, {}},
        {"12.5", Reading::Int32, 12, {}},
        {"13.5", Reading::Int32, 14, {}},
        {"-2.5", Reading::Int32, -2, {}},
        {"1e3", Reading::Int32, 1000, {}},
        {"", Reading::Int32, 0, {}},
        {"abc", Reading::Int32, 0, {}},
        {"-7", Reading::Int32, -7, {}},
        {"2147483647", Reading::Int32, 2147483647, {}},
        {"2147483648", Reading::Int32, 0, ErrOverflow},
        {"-32768", Reading::Int16, -32768, {}},
        {"32768", Reading::Int16, 0, ErrOverflow},
        {"255", Reading::Byte, 255, {}},
        {"300", Reading::Byte, 0, ErrOverflow},
        {"-1", Reading::Byte, 0, ErrOverflow},
        {"255.5", Reading::Byte, 0, ErrOverflow},
        {" 42 ", Reading::Strict, 42, {}},
        {"42", Reading::Strict, 42, {}},
        {"", Reading::Strict, 0, ErrTypeMismatch},
        {"4x", Reading::Strict, 0, ErrTypeMismatch},
        {"9999999999", Reading::Strict, 0, ErrOverflow},
        {"12.25xyz", Reading::Number, 12.25, {}},
        {"1234567890123456789", Reading::Number, 1234567890123456789.0, {}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        std::string_view parts[] = {"name", c.text};
        // The count of 2 makes index 1 the last readable part.
        Message m(parts, 2);
        if (c.error) {
            try {
                Read(m, c.reading);
                // Reached only when the reading returned normally. ADD_FAILURE records the failure
                // without throwing, so the handler below does not swallow it.
                ADD_FAILURE() << "no error";
            } catch (const ClientError& e) {
                EXPECT_EQ(e.number, *c.error);
            }
        } else {
            EXPECT_EQ(Read(m, c.reading), c.value);
        }
    }
}

TEST(MessageFields, TextsAndPartsBeyondTheLast) {
    // The fourth part is empty but present, so reading index 3 gives an empty text, while index 4
    // is past the count and raises an error.
    std::string_view parts[] = {"name", "  a b  ", "12abc", ""};
    Message m(parts, 4);
    EXPECT_EQ(m.Text(1), "  a b  ");
    EXPECT_EQ(m.Trimmed(1), "a b");
    EXPECT_EQ(m.NumberText(2), "12");
    EXPECT_EQ(m.Text(3), "");
    try {
        m.Text(4);
        ADD_FAILURE() << "read past the last part";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.number, ErrIndexOutOfRange);
    }
}

TEST(Dispatch, NamesAreLowerCasedAndWorldMessagesHandledOnce) {
    // The recorder notes each handled message with its parts joined by bars and its name as it was
    // sent. A final zero byte yields one more, empty part, hence the closing bar in "NPCMOVE|3|1|"
    // and none in "PlayerMove|2". Literals are split wherever a digit follows \0, since the
    // compiler would otherwise read both as one octal escape.
    MessageRecorder rec({"npcmove", "playermove", "playerhp", "updateitem", "saymsg", "mapmsg"});
    HandleServerMessage("NPCMOVE\0"
                        "3\0"
                        "1\0"s);
    HandleServerMessage("PlayerMove\0"
                        "2"s);
    HandleServerMessage("playerhp\0"
                        "1\0"
                        "2\0"
                        "3\0"s);
    HandleServerMessage("UpdateItem\0"
                        "5"s);
    HandleServerMessage("mapmsg\0hi"s);
    HandleServerMessage("npcmove2\0"
                        "1"s);         // unknown: ignored
    // A name that is only the beginning of a known one does not match either.
    HandleServerMessage("npcmov"s);    // unknown: ignored
    HandleServerMessage("\0npcmove"s); // empty name: ignored
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"NPCMOVE|3|1|", "PlayerMove|2", "playerhp|1|2|3|",
                                                  "UpdateItem|5", "mapmsg|hi"}));
    // The world stage alone never runs a main handler.
    HandleWorldMessage("playerhp\0"
                       "1"s);
    HandleWorldMessage("npcmove\0"
                       "9"s);
    EXPECT_EQ(rec.seen.back(), "npcmove|9");
    // Five entries came from the full dispatch and one from the two world-stage calls, so
    // "playerhp" added nothing there.
    EXPECT_EQ(rec.seen.size(), 6u);
}

TEST(Dispatch, NamesSpelledWithCapitalsAreNeverReached) {
    // Handlers are installed under these names, yet none runs: an incoming name is lower-cased
    // before the lookup, so it cannot equal a listed name that contains capitals, even when sent
    // in exactly that spelling.
    MessageRecorder rec({"BANKPORT", "avanceTP", "avanceVQ"});
    for (const char* text : {"BANKPORT", "bankport", "avanceTP", "AVANCETP", "avancevq"})
        HandleServerMessage(text);
    EXPECT_TRUE(rec.seen.empty());
}

TEST(Dispatch, EveryListedNameTakesAHandler) {
    size_t count = 0;
    const MessageName* names = MessageNames(count);
    for (size_t i = 0; i < count; ++i) {
        std::string_view name = names[i].name;
        // Installing a handler returns the one it replaces, which is the way to look at it. The
        // next line puts it back, so the table ends up unchanged.
        MessageHandler installed = SetMessageHandler(name, {});
        SetMessageHandler(name, installed);
        // Only the three names no server sends in that spelling are left without a handler.
        const bool unreached = name == "BANKPORT" || name == "avanceTP" || name == "avanceVQ";
        EXPECT_EQ(static_cast<bool>(installed), !unreached) << name;
    }
    EXPECT_THROW(SetMessageHandler("nosuchmessage", {}), std::logic_error);
}

TEST(Dispatch, NestedMessageLeavesTheOuterPartsIntact) {
    std::vector<std::string> outer;
    MessageRecorder inner({"sound"});
    // The outer handler dispatches a second message before it reads its own parts. The inner one
    // has four parts against three, so storage shared between the two would show "x" and "y" in
    // place of "http" and "two".
    MessageHandler previous = SetMessageHandler("lance", [&](const Message& m) {
        HandleServerMessage("sound\0x\0y\0z"s);
        for (size_t i = 0; i < m.PartCount(); ++i)
            outer.emplace_back(m.Text(i));
    });
    HandleServerMessage("lance\0http\0two"s);
    SetMessageHandler("lance", previous);
    EXPECT_EQ(inner.seen, std::vector<std::string>{"sound|x|y|z"});
    EXPECT_EQ(outer, (std::vector<std::string>{"lance", "http", "two"}));
}

// One failing handler, the message that reaches it and the part of the box text that depends on
// the error.
struct TrapCase {
    std::string name;
    std::string message;
    MessageHandler handler;
    std::string detail; // what the box shows after the opening words
};

TEST(Dispatch, ErrorShowsTheReceptionBoxThenShutsDown) {
    // The error number opens each detail: 9 for a missing part, 6 for an overflow, and 5 for an
    // exception that is not a ClientError. Accented letters are single bytes, as in \xE9. The
    // literal is split after it when the next letter is a hexadecimal digit, such as the d of
    // "dure", which would otherwise join the escape.
    const TrapCase cases[] = {
        // A field read beyond the last part.
        {"playerhp",
         "playerhp\0"
         "1\0"
         "2"s,
         [](const Message& m) { m.Int32(3); },
         "9 Description : L'indice n'appartient pas \xE0 la s\xE9lection Source : client"},
        // A byte field holding 300, in a world message.
        {"playermove",
         "playermove\0"
         "1\0"
         "300"s,
         [](const Message& m) { m.Byte(2); },
         "6 Description : D\xE9passement de capacit\xE9 Source : client"},
        {"sound", "sound"s, [](const Message&) { throw std::runtime_error("x"); },
         "5 Description : Argument ou appel de proc\xE9"
         "dure incorrect Source : client"},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearReceptionFailure();
        test::ScriptedDialogs dialogs;
        TestExitGuard exit;
        MessageHandler previous = SetMessageHandler(c.name, c.handler);
        EXPECT_THROW(HandleServerMessage(c.message), ProcessExit);
        // Restored before the checks, because a failing ASSERT below leaves the test at once and
        // would leave the throwing handler installed.
        SetMessageHandler(c.name, previous);
        EXPECT_EQ(exit.exits(), 1);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "Erreur");
        EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.shown[0].text,
                  "Une erreur de r\xE9"
                  "ception du serveur c'est produite(Num\xE9ros de l'erreur : " +
                      c.detail + "). Si le probl\xE9me p\xE9rsiste veulliez contacter un administrateur.");
    }
    ClearReceptionFailure();
}

// While the box is open (its own nested loop runs) a message that comes in is not handled.
class DispatchingDialogs final : public DialogProvider {
public:
    // Installs itself as the provider for as long as it lives; the destructor removes it, so no
    // pointer to a dead object stays behind.
    DispatchingDialogs() { SetDialogProvider(this); }
    ~DispatchingDialogs() override { SetDialogProvider(nullptr); }
    MsgResult MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
        ++boxes;
        // Stands for a message arriving while the box is open. The failure must already be marked
        // at this point, or the handler for "sound" would run here.
        HandleServerMessage("sound");
        return MsgResult::Ok;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
    int boxes = 0;
};

TEST(Dispatch, NothingIsDispatchedOnceTheBoxShows) {
    MessageRecorder rec({"sound"});
    DispatchingDialogs dialogs;
    TestExitGuard exit;
    // The message consists of its name alone, so reading part 5 fails and opens the box.
    MessageHandler previous = SetMessageHandler("lance", [](const Message& m) { m.Int32(5); });
    EXPECT_THROW(HandleServerMessage("lance"), ProcessExit);
    SetMessageHandler("lance", previous);
    EXPECT_EQ(dialogs.boxes, 1);
    EXPECT_TRUE(ReceptionFailed());
    // The exit exception has already left the dispatcher, but the failure is still marked, so this
    // message is dropped too. Only ClearReceptionFailure lets the same message through, which the
    // single record at the end confirms.
    HandleServerMessage("sound");
    EXPECT_TRUE(rec.seen.empty());
    ClearReceptionFailure();
    HandleServerMessage("sound");
    EXPECT_EQ(rec.seen.size(), 1u);
}

} // namespace
} // namespace client
