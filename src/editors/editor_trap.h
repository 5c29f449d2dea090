// The trap of the editor windows. Every click, key, timer and mouse reaction of an administration
// or editor window runs under it: a fault inside one action (a table index, a number conversion, a
// file) is shown to the administrator in a box with its number and description, and the action is
// abandoned while the client goes on. The end of the program (ProcessExit) is no error and passes
// through. Connect a reaction through Trapped(...) so it runs under the trap.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace client {

// Runs `action`; an error it raises is shown in the editors' box and goes no further.
void RunEditorAction(const std::function<void()>& action);

// The box of a refused action: `text` (Windows-1252) with the error icon and the application title.
void ShowEditorRefusal(std::string_view text);
// "Fiche N°<n> introuvable." refused: the record an editor was filled from is no longer in its table.
void RefuseMissingRecord(long long number);

namespace detail {
template <class F, class C, class R, class... A> auto TrappedCall(F f, R (C::*)(A...) const) {
    return [f = std::move(f)](A... args) { RunEditorAction([&] { f(args...); }); };
}
template <class F, class C, class R, class... A> auto TrappedCall(F f, R (C::*)(A...)) {
    return [f = std::move(f)](A... args) mutable { RunEditorAction([&] { f(args...); }); };
}
} // namespace detail

// `f` (a lambda with fixed argument types) wrapped so that it runs under the trap; the wrapper has
// the same arguments, so Qt connects it to the same signals.
template <class F> auto Trapped(F f) {
    return detail::TrappedCall(std::move(f), &F::operator());
}
// A member function of `object` run under the trap.
template <class W, class R, class... A> auto Trapped(W* object, R (W::*member)(A...)) {
    return [object, member](A... args) { RunEditorAction([&] { (object->*member)(args...); }); };
}

} // namespace client
