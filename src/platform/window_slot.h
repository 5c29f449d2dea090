// The one-window-per-class rule: a window object is made on first use (hidden) and lives until it
// is unloaded on purpose. Unloading deletes at once, never deferred: the play loop keeps control
// away from the main event loop, so a deferred delete would not run while the game runs. The
// QPointer forgets a window that was destroyed another way (its owner went first).
#pragma once

#include <QPointer>

namespace client {

template <class W> class WindowSlot {
public:
    // The window, made when missing; `onLoad` runs once right after it was made (its load event).
    template <class OnLoad> W& Get(OnLoad onLoad) {
        if (!window_) {
            window_ = new W;
            onLoad(*window_);
        }
        return *window_;
    }
    W& Get() {
        return Get([](W&) {});
    }
    W* Loaded() const { return window_.data(); }
    void Unload() {
        if (W* w = window_.data()) {
            window_.clear();
            delete w;
        }
    }

private:
    QPointer<W> window_;
};

} // namespace client
