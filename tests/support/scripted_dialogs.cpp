/*
 * Answers the client's dialog requests at once from the test's queues instead of waiting for a
 * user. Each request is first recorded in shown; message and input boxes then run whileOpen, and
 * only afterwards is the front of the matching queue taken. A box opened from inside whileOpen is
 * therefore recorded after the outer one but takes its answer first.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <utility>

namespace client::test {
namespace {

// Emptying the member before the call keeps a callback that opens another box from running itself
// again, and lets it set a new whileOpen for a later box.
void RunWhileOpen(std::function<void()>& whileOpen) {
    if (auto run = std::exchange(whileOpen, nullptr)) run();
}

} // namespace

ScriptedDialogs::ScriptedDialogs() {
    SetDialogProvider(this);
}
ScriptedDialogs::~ScriptedDialogs() {
    SetDialogProvider(nullptr);
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
    std::vector<std::string> out;
    for (const Shown& s : shown)
        if (s.kind == Kind::Message) out.push_back(s.text);
    return out;
}

MsgResult ScriptedDialogs::MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                                  std::string_view title) {
    shown.push_back({Kind::Message, std::string(text), std::string(title), buttons, icon, {}, 0, {}});
    RunWhileOpen(whileOpen);
    if (!messageAnswers.empty()) {
        MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    // ADD_FAILURE doesn't stop the test, so a result is still needed: No for YesNo, Cancel for
    // OkCancel, Ok for the rest.
    if (buttons != MsgButtons::Ok) ADD_FAILURE() << "unanswered message box: " << text;
    return buttons == MsgButtons::YesNo      ? MsgResult::No
           : buttons == MsgButtons::OkCancel ? MsgResult::Cancel
                                             : MsgResult::Ok;
}

std::optional<std::string> ScriptedDialogs::InputBox(std::string_view prompt, std::string_view title,
                                                     std::string_view defaultText) {
    shown.push_back({Kind::Input, std::string(prompt), std::string(title), MsgButtons::OkCancel,
                     MsgIcon::None, std::string(defaultText), 0, {}});
    RunWhileOpen(whileOpen);
    // An empty queue is a failure, whereas a queued nullopt is a scripted answer and is returned
    // without one.
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "unanswered input box: " << prompt;
        return std::nullopt;
    }
    auto r = inputAnswers.front();
    inputAnswers.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::InputBoxAt(int x, int y, std::string_view prompt,
                                                       std::string_view title, std::string_view defaultText) {
    // The position is taken beforehand because whileOpen may add entries. With two boxes already
    // shown, this one is entry 2 even if a nested box becomes entry 3, so back() could mark the
    // wrong one.
    const size_t index = shown.size();
    auto answer = InputBox(prompt, title, defaultText);
    shown[index].at = std::pair{x, y};
    return answer;
}

std::optional<uint32_t> ScriptedDialogs::ChooseColor(uint32_t initial) {
    shown.push_back({Kind::Colour, {}, {}, MsgButtons::OkCancel, MsgIcon::None, {}, initial, {}});
    if (colourAnswers.empty()) {
        ADD_FAILURE() << "unanswered colour chooser";
        return std::nullopt;
    }
    auto r = colourAnswers.front();
    colourAnswers.pop_front();
    return r;
}

} // namespace client::test
