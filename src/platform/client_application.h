// The application object of the client and the last-resort trap at the event-loop boundary. Every
// event Qt delivers passes notify: event handlers, timers, queued calls and, through them, the slots
// and connected lambdas. An error that no trap of the game caught stops there: a box shows its
// number and description, then the installed end runs (the client's shutdown), so nothing escapes
// into Qt and nothing reaches std::terminate. The end of the process (ProcessExit, as tests see
// it) is no error and passes through.
#pragma once

#include "platform/error.h"

#include <QApplication>

#include <string>

namespace client {

class ClientApplication : public QApplication {
public:
    ClientApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What ends the program after the box (the client's shutdown); ExitProcess(1) until one is set.
using LastResortEnd = void (*)();
void SetLastResortEnd(LastResortEnd end);

// Shows the box for `error` and ends the program (call from a catch block of a trap of last resort).
[[noreturn]] void EndOnUncaughtError(const ClientError& error);

// The text of that box (Windows-1252).
std::string UncaughtErrorText(const ClientError& error);

} // namespace client
