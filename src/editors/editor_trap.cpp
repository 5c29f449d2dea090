/*
 * Runs an editor action and turns the errors it raises into a refusal box with a number and a
 * description.
 */
#include "editors/editor_trap.h"

#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <exception>
#include <new>
#include <string>

namespace client {

void ShowEditorRefusal(std::string_view text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, ApplicationTitle);
}

void RefuseMissingRecord(long long number) {
    ShowEditorRefusal("Fiche N\xB0" + std::to_string(number) + " introuvable.");
}

void RunEditorAction(const std::function<void()>& action) {
    auto refuse = [](int number, std::string_view description) {
        ShowEditorRefusal("Action annul\xE9" "e (erreur " + std::to_string(number) + " : " +
                          std::string(description) + ").");
    };
    try {
        action();
    } catch (const ClientError& e) {
        refuse(e.number, e.description);
    } catch (const std::bad_alloc&) {
        refuse(7, "M\xE9moire insuffisante");
    } catch (const std::exception&) {
        refuse(5, "Argument ou appel de proc\xE9" "dure incorrect");
    }
}

} // namespace client
