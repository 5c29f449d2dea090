// A dialog provider for tests: installed for its lifetime, it records every box it is asked to show
// and answers from queues the test fills. A box with no scripted answer fails the test, except an
// OK box, which can only be acknowledged.
#pragma once

#include "platform/dialogs.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace client::test {

class ScriptedDialogs final : public DialogProvider {
public:
    enum class Kind { Message, Input, Colour };
    struct Shown {
        Kind kind;
        std::string text; // message or prompt (Windows-1252)
        std::string title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        std::string defaultText;
        uint32_t initialColour = 0;
        std::optional<std::pair<int, int>> at; // the screen corner asked for an input box
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<uint32_t>> colourAnswers;
    std::vector<Shown> shown;
    // Run once, from inside the next box shown, as events that run while a box is open (a message
    // arriving, say); cleared before it runs.
    std::function<void()> whileOpen;

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> MessageTexts() const;

    MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                     std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    std::optional<std::string> InputBoxAt(int x, int y, std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial) override;
};

} // namespace client::test
