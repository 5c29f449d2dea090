// Message boxes, the input box and the colour chooser. Every box of the client goes through the
// installed provider: the program shows real modal boxes (plain text, never rich text), tests
// install a scripted provider that records each box and answers from a script.
// Colours are the system's colour numbers: 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // Texts are Windows-1252.
    virtual MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                             std::string_view title) = 0;
    // nullopt when the box was cancelled (the caller sees empty text, as the system's box gives).
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) = 0;
    // The input box with its top-left corner at screen pixel (x, y). A provider that places no
    // boxes shows it as InputBox does.
    virtual std::optional<std::string> InputBoxAt(int x, int y, std::string_view prompt, std::string_view title,
                                                  std::string_view defaultText) {
        (void)x;
        (void)y;
        return InputBox(prompt, title, defaultText);
    }
    // The full colour chooser opened on `initial`; nullopt when it was cancelled.
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial) = 0;
};

// The provider in force; the program's real boxes when none was installed.
DialogProvider& Dialogs();
// Installs `provider` (not owned) or, with nullptr, the real boxes again.
void SetDialogProvider(DialogProvider* provider);

inline MsgResult MsgBox(std::string_view text, MsgButtons buttons = MsgButtons::Ok,
                        MsgIcon icon = MsgIcon::None, std::string_view title = {}) {
    return Dialogs().MsgBox(text, buttons, icon, title);
}

inline std::optional<std::string> InputBox(std::string_view prompt, std::string_view title = {},
                                           std::string_view defaultText = {}) {
    return Dialogs().InputBox(prompt, title, defaultText);
}

inline std::optional<std::string> InputBoxAt(int x, int y, std::string_view prompt, std::string_view title = {},
                                             std::string_view defaultText = {}) {
    return Dialogs().InputBoxAt(x, y, prompt, title, defaultText);
}

inline std::optional<uint32_t> ChooseColor(uint32_t initial) {
    return Dialogs().ChooseColor(initial);
}

} // namespace client
