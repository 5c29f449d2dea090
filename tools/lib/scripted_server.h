// A scripted game server for tests and for people trying the client: it listens on a loopback
// address and port, accepts the client (a new connection replaces the previous one), records every
// byte it receives, and answers with scripted bytes. A connection starts clean: what is left of the
// scripts of the one before (writes, pauses) is dropped when it ends or is replaced, and so are the
// bytes it sent. Scripts sent while no client is connected wait for the next one.
//
// Script notation (readable text for the wire's bytes):
//   |        byte 0, the field separator
//   $        byte 237, the end mark
//   ~        a write boundary: the text before it is written and flushed, and the next piece follows
//            after a short pause, so the client receives the pieces in separate arrivals
//   !close   (a piece of its own) closes the connection, after what was written before it
//   !pause N (a piece of its own) waits N milliseconds before the next piece
//   \| \$ \~ \! \\   the character itself;  \xHH  any byte;  \n \r \t  line feed, return, tab
// So "playermove|3|12|7|$" is one message, "playerm~ove|3|$" the same split over two writes,
// "a|$b|$" two messages in one write, and "maptiles|1|2~!close" a close in the middle of a message.
//
// Rules answer the client: when a received message matches a rule's trigger, the rule's script is
// run. A trigger without "|" matches the message name exactly; a trigger with "|" (in notation)
// matches messages that begin with those bytes. The first matching rule wins.
//
// Scenario files (one rule a line, "#" starts a comment line, text is UTF-8 and sent as
// Windows-1252):
//   @connect => <script>       run when the client connects
//   <trigger> => <script>      run when the client sends a matching message
//   @define <name> => <script> names a script; a later script's piece "@<name>" (a piece of its
//                              own between "~" boundaries) stands for it
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace client::tools {

// The bytes a notation text stands for ("~" and "!" are taken as themselves here).
std::string DecodeNotation(std::string_view notation);
// Bytes written back in the notation (for messages a person reads).
std::string EncodeNotation(std::string_view bytes);

struct ScriptAction {
    enum Kind { Write, Pause, Close } kind;
    std::string bytes;    // Write
    int milliseconds = 0; // Pause
};
// The actions of a script; false with `error` set when a command is malformed.
bool ParseScript(std::string_view script, std::vector<ScriptAction>& out, std::string* error = nullptr);
// The script of the first rule of `scenario` (a scenario file's text) whose trigger begins with
// `trigger`, with the scripts it names put in; nothing when there is no such rule before a line
// that is malformed.
std::optional<std::string> ScenarioScript(std::string_view scenario, std::string_view trigger);
// Every rule of `scenario` in order (trigger, script with its named scripts put in), up to a line
// that is malformed.
std::vector<std::pair<std::string, std::string>> ScenarioRules(std::string_view scenario);

class ScriptedServer {
public:
    // The pause between two pieces of a script split by "~".
    static constexpr int kPieceGapMs = 25;

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // Listens on `address` (e.g. "127.0.13.1") and `port`; false when that fails.
    bool Listen(std::string_view address, uint16_t port);
    uint16_t Port() const;
    bool HasClient() const;
    int Connections() const;

    // Runs a script (see the notation above). Writes wait for a client; pauses run on timers, so this
    // returns at once and the rest happens while the event loop runs.
    void Send(std::string_view script);
    // Writes these exact bytes as one write.
    void SendBytes(std::string_view bytes);
    // Closes the client's connection after what was written.
    void Close();
    // True when no scripted action is waiting.
    bool Idle() const;

    // Everything received, byte for byte.
    const std::string& ReceivedBytes() const;
    // The complete messages received, each without its end mark.
    std::vector<std::string> ReceivedMessages() const;
    void ClearReceived();

    void OnConnect(std::string_view script);
    void AddRule(std::string_view trigger, std::string_view script);
    // Reads a scenario (see above); false with `error` naming the bad line.
    bool LoadScenario(std::string_view text, std::string* error = nullptr);

    // Called with each complete message received (for a tool's log).
    void SetMessageLog(void (*log)(std::string_view message));

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace client::tools
