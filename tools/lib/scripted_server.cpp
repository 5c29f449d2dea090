#include "scripted_server.h"

#include "platform/text_encoding.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>

namespace client::tools {
namespace {

constexpr char kSeparator = '\0';
constexpr char kEnd = '\xED';

// Gives -1 for anything else, which DecodeNotation uses to tell a real \x escape from a plain "x".
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits at unescaped "~", keeping escapes for DecodeNotation.
std::vector<std::string_view> Pieces(std::string_view script) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\\') {
            // Steps over the escaped character, so "a\~b~c" is split into "a\~b" and "c".
            ++i;
        } else if (script[i] == '~') {
            out.push_back(script.substr(from, i - from));
            from = i + 1;
        }
    }
    // The rest is always a piece, even when empty: an empty script gives one empty piece and a
    // script ending in "~" gives an empty last one.
    out.push_back(script.substr(from));
    return out;
}

// Also drops "\r", so scenario lines may end in CR LF. The result is a view into the argument and
// lives no longer than it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// A backslash takes the next character literally unless it is n, r, t or a complete \x escape. One
// at the very end has nothing to escape and is kept as it is.
std::string DecodeNotation(std::string_view n) {
    std::string out;
    out.reserve(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
        char c = n[i];
        if (c == '|') {
            out.push_back(kSeparator);
        } else if (c == '$') {
            out.push_back(kEnd);
        } else if (c == '\\' && i + 1 < n.size()) {
            char e = n[++i];
            if (e == 'n')
                out.push_back('\n');
            else if (e == 'r')
                out.push_back('\r');
            else if (e == 't')
                out.push_back('\t');
            else if (e == 'x' && i + 2 < n.size() && HexDigit(n[i + 1]) >= 0 && HexDigit(n[i + 2]) >= 0) {
                // "\x41" gives 4 * 16 + 1 = 65, the letter A. Without two hex digits behind it the
                // x is kept as a letter.
                out.push_back(static_cast<char>(HexDigit(n[i + 1]) * 16 + HexDigit(n[i + 2])));
                i += 2;
            } else
                out.push_back(e);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The inverse of DecodeNotation. "~" and "!" are escaped so that text in a message cannot be taken
// for a write boundary or a command, and control characters become \x escapes, so a line feed
// turns into \x0A and the rule stays on one line.
std::string EncodeNotation(std::string_view bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Unsigned, because with a signed char the accented letters from 0x80 up would be negative
        // and pass for control characters below.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == kSeparator)
            out += '|';
        else if (c == kEnd)
            out += '$';
        else if (c == '|' || c == '$' || c == '~' || c == '!' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else
            out += c;
    }
    return out;
}

// Appends to `out` without clearing it; after a failure the actions ahead of the bad piece are
// still in there.
bool ParseScript(std::string_view script, std::vector<ScriptAction>& out, std::string* error) {
    bool lastWasWrite = false;
    for (std::string_view piece : Pieces(script)) {
        // Only an unescaped "!" as the very first character makes a command; after a blank or a
        // backslash the piece is text.
        if (!piece.empty() && piece.front() == '!') {
            std::string_view command = Trim(piece.substr(1));
            if (command == "close") {
                out.push_back({ScriptAction::Close, {}, 0});
            } else if (command.substr(0, 5) == "pause") {
                std::string digits(Trim(command.substr(5)));
                char* end = nullptr;
                long ms = std::strtol(digits.c_str(), &end, 10);
                // Nothing may follow the number: "!pause 600" passes, "!pause" and "!pause 600ms"
                // are refused.
                if (digits.empty() || *end != '\0' || ms < 0) {
                    if (error) *error = "bad pause: " + std::string(piece);
                    return false;
                }
                out.push_back({ScriptAction::Pause, {}, static_cast<int>(ms)});
            } else {
                if (error) *error = "unknown command: " + std::string(piece);
                return false;
            }
            // A command between two writes stands in for the gap: "a~!pause 600~b" waits 600 ms
            // and nothing more.
            lastWasWrite = false;
            continue;
        }
        // Two writes in a row get a short pause between them, so "a~b" becomes write, pause,
        // write.
        if (lastWasWrite) out.push_back({ScriptAction::Pause, {}, ScriptedServer::kPieceGapMs});
        out.push_back({ScriptAction::Write, DecodeNotation(piece), 0});
        lastWasWrite = true;
    }
    return true;
}

struct ScriptedServer::Impl {
    struct Rule {
        bool byName;
        std::string match; // the name, or the leading bytes
        std::vector<ScriptAction> script;
    };

    QTcpServer server;
    QPointer<QTcpSocket> client;
    int connections = 0;
    std::string received;
    size_t cutFrom = 0; // received bytes before this are cut into messages
    std::deque<ScriptAction> queue;
    bool waiting = false; // a pause runs
    // Counts the connections' scripts: a pause that ends after its connection was replaced or lost
    // belongs to a script that was dropped, and does nothing.
    unsigned generation = 0;
    std::vector<ScriptAction> onConnect;
    std::vector<Rule> rules;
    void (*log)(std::string_view) = nullptr;

    Impl() {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { Accept(); });
    }

    bool Connected() const { return client && client->state() == QAbstractSocket::ConnectedState; }

    // What is left of the scripts that answered a connection goes with it: a new client never gets
    // the rest of an answer, or a pause, meant for the one before. Scripts sent while no client is
    // connected wait for the next one.
    void DropScripts() {
        queue.clear();
        waiting = false;
        ++generation;
    }

    void Accept() {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            if (client) {
                QObject::disconnect(client, nullptr, &server, nullptr);
                client->abort();
                client->deleteLater();
                DropScripts();
            }
            client = s;
            ++connections;
            // A new connection starts clean: the bytes of the one before (an unfinished message among
            // them) are not cut into its messages.
            received.clear();
            cutFrom = 0;
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Read(s); });
            QObject::connect(s, &QTcpSocket::disconnected, &server, [this, s] {
                if (client == s) DropScripts();
            });
            for (const ScriptAction& a : onConnect)
                queue.push_back(a);
            Run();
        }
    }

    void Read(QTcpSocket* s) {
        QByteArray bytes = s->readAll();
        if (s != client) return; // a replaced connection's last bytes
        received.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        for (;;) {
            size_t end = received.find(kEnd, cutFrom);
            if (end == std::string::npos) break;
            std::string message = received.substr(cutFrom, end - cutFrom);
            cutFrom = end + 1;
            if (log) log(message);
            Answer(message);
        }
    }

    void Answer(const std::string& message) {
        // Without a separator the whole message is its name.
        std::string_view name = std::string_view(message).substr(0, message.find(kSeparator));
        for (const Rule& r : rules) {
            bool hit = r.byName ? name == r.match : message.compare(0, r.match.size(), r.match) == 0;
            if (!hit) continue;
            for (const ScriptAction& a : r.script)
                queue.push_back(a);
            Run();
            // Only the first matching rule answers, so rules work in the order they were added. A
            // message that fits none gets no answer.
            return;
        }
    }

    void Run() {
        while (!waiting && !queue.empty()) {
            ScriptAction& a = queue.front();
            if (a.kind == ScriptAction::Pause) {
                waiting = true;
                int ms = a.milliseconds;
                queue.pop_front();
                QTimer::singleShot(ms, &server, [this, g = generation] {
                    if (g != generation) return; // its script was dropped
                    waiting = false;
                    Run();
                });
                return;
            }
            if (!Connected()) return; // resumes when a client connects
            // Taken off first: a close may end the connection at once, which drops the queue.
            const ScriptAction action = std::move(a);
            queue.pop_front();
            if (action.kind == ScriptAction::Write) {
                client->write(action.bytes.data(), static_cast<qint64>(action.bytes.size()));
                client->flush();
            } else {
                client->flush();
                client->disconnectFromHost();
            }
        }
    }
};

ScriptedServer::ScriptedServer() : impl_(std::make_unique<Impl>()) {}

ScriptedServer::~ScriptedServer() {
    // The socket goes while Impl is still whole. Deleting it also takes it out of its parent, the
    // QTcpServer, so it is not deleted twice; with no client left the delete gets null and does
    // nothing.
    if (impl_->client) impl_->client->abort();
    delete impl_->client.data();
}

bool ScriptedServer::Listen(std::string_view address, uint16_t port) {
    // Takes a numeric address; QHostAddress does not look up host names.
    QHostAddress host(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
    // With port 0 the system picks a free port, which Port() then tells.
    return impl_->server.listen(host, port);
}

uint16_t ScriptedServer::Port() const {
    return impl_->server.serverPort();
}
bool ScriptedServer::HasClient() const {
    return impl_->Connected();
}
int ScriptedServer::Connections() const {
    return impl_->connections;
}

void ScriptedServer::Send(std::string_view script) {
    std::vector<ScriptAction> actions;
    ParseScript(script, actions);
    for (ScriptAction& a : actions)
        impl_->queue.push_back(std::move(a));
    impl_->Run();
}

// The bytes go out as given, without the notation, so | and $ have no meaning here.
void ScriptedServer::SendBytes(std::string_view bytes) {
    impl_->queue.push_back({ScriptAction::Write, std::string(bytes), 0});
    impl_->Run();
}

// Queued like the rest, so earlier writes and pauses are finished first.
void ScriptedServer::Close() {
    impl_->queue.push_back({ScriptAction::Close, {}, 0});
    impl_->Run();
}

bool ScriptedServer::Idle() const {
    // A running pause has already left the queue, so an empty queue alone does not mean that the
    // script is over.
    return impl_->queue.empty() && !impl_->waiting;
}

const std::string& ScriptedServer::ReceivedBytes() const {
    return impl_->received;
}

// Cuts the received bytes again from the start, apart from cutFrom, and leaves out a message whose
// end mark has not come yet.
std::vector<std::string> ScriptedServer::ReceivedMessages() const {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        size_t end = impl_->received.find(kEnd, from);
        if (end == std::string::npos) break;
        out.push_back(impl_->received.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

void ScriptedServer::ClearReceived() {
    impl_->received.clear();
    // Has to go back with the buffer, or the search would begin past its end and miss new
    // messages. The start of an unfinished message is dropped as well.
    impl_->cutFrom = 0;
}

void ScriptedServer::OnConnect(std::string_view script) {
    // Adds to the script already there, so a second call plays after the first.
    ParseScript(script, impl_->onConnect);
}

void ScriptedServer::AddRule(std::string_view trigger, std::string_view script) {
    Impl::Rule rule;
    // "sync" has to equal the message's name, while "requestnewmap|3|" is decoded and compared
    // with the message's leading bytes.
    rule.byName = trigger.find('|') == std::string_view::npos;
    rule.match = rule.byName ? std::string(trigger) : DecodeNotation(trigger);
    ParseScript(script, rule.script);
    impl_->rules.push_back(std::move(rule));
}

namespace {

// The script with every piece "@name" (a piece of its own between "~" boundaries) replaced by
// the script defined under that name.
std::string ExpandDefinitions(std::string_view script, const std::map<std::string, std::string, std::less<>>& defined) {
    std::string out;
    size_t start = 0;
    // Equality is allowed so that a script ending in "~" still gets its empty last piece.
    while (start <= script.size()) {
        size_t end = start;
        while (end < script.size() && script[end] != '~') end += script[end] == '\\' ? 2 : 1;
        // A backslash as the last character steps two places and passes the end; this brings it
        // back.
        end = std::min(end, script.size());
        std::string_view piece = script.substr(start, end - start);
        auto found = piece.size() > 1 && piece.front() == '@' ? defined.find(piece.substr(1)) : defined.end();
        // An unknown "@name" stays as text. A definition's own names were replaced when it was
        // stored, so the inserted script is not searched again.
        out += found != defined.end() ? std::string_view(found->second) : piece;
        if (end >= script.size()) break;
        out += '~';
        start = end + 1;
    }
    return out;
}

// Walks the rules of a scenario in order: `rule` gets each trigger with its script, the scripts it
// names put in (the @define lines are taken here), and returns false to stop. False with `error`
// naming the line when a line is malformed.
bool WalkScenario(std::string_view text, std::string* error,
                  const std::function<bool(std::string_view trigger, const std::string& script)>& rule) {
    std::map<std::string, std::string, std::less<>> defined;
    int number = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Blank and comment lines count too, so an error names the line as an editor shows it.
        ++number;
        // Converted before parsing, so triggers and scripts already hold the bytes that are
        // compared and sent.
        std::string line = FromQString(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
        std::string_view l = Trim(line);
        if (l.empty() || l.front() == '#') continue;
        // The first "=>" divides the line; a later one belongs to the script.
        size_t arrow = l.find("=>");
        // Parsed only to find errors; the rule gets the text, and its actions are thrown away.
        std::vector<ScriptAction> check;
        std::string why;
        std::string script = arrow == std::string_view::npos ? std::string() : ExpandDefinitions(Trim(l.substr(arrow + 2)), defined);
        if (arrow == std::string_view::npos || Trim(l.substr(0, arrow)).empty()) {
            why = "expected '<trigger> => <script>'";
        } else if (!ParseScript(script, check, &why)) {
        } else {
            std::string_view trigger = Trim(l.substr(0, arrow));
            if (trigger.substr(0, 8) == "@define ")
                defined[std::string(Trim(trigger.substr(8)))] = script;
            else if (!rule(trigger, script))
                return true;
            continue;
        }
        // Reached only by a malformed line: `why` was set by the missing trigger or arrow, or by
        // ParseScript. Good lines have left through the continue above.
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    }
    return true;
}

} // namespace

bool ScriptedServer::LoadScenario(std::string_view text, std::string* error) {
    // Rules are added while the text is walked, so those above a malformed line stay in force when
    // this returns false.
    return WalkScenario(text, error, [this](std::string_view trigger, const std::string& script) {
        if (trigger == "@connect")
            OnConnect(script);
        else
            AddRule(trigger, script);
        return true;
    });
}

std::optional<std::string> ScenarioScript(std::string_view scenario, std::string_view trigger) {
    std::optional<std::string> found;
    WalkScenario(scenario, nullptr, [&](std::string_view ruleTrigger, const std::string& script) {
        // The given text only has to begin the rule's trigger, and the first such rule ends the
        // walk: "demandelogin" finds the essai account's rule, which stands above the general one.
        // The script comes back in the notation, with definitions put in.
        if (ruleTrigger.substr(0, trigger.size()) == trigger) found = script;
        return !found;
    });
    return found;
}

std::vector<std::pair<std::string, std::string>> ScenarioRules(std::string_view scenario) {
    std::vector<std::pair<std::string, std::string>> rules;
    WalkScenario(scenario, nullptr, [&](std::string_view trigger, const std::string& script) {
        rules.emplace_back(std::string(trigger), script);
        return true;
    });
    return rules;
}

void ScriptedServer::SetMessageLog(void (*log)(std::string_view)) {
    // Called with each message, without its end mark, before the rules are tried; null turns it
    // off.
    impl_->log = log;
}

} // namespace client::tools
