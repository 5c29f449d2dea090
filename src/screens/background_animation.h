// The looping background of the account windows: five pictures annime0..annime4 and five 300 ms
// timers Timerannime0..Timerannime4. Exactly one timer runs; its tick shows the next picture,
// hides the others and hands over to the next timer. The pictures cycle annime1 (shown by
// Timerannime0), annime2, annime3, annime0; annime4 and Timerannime4 never take part.
#pragma once

#include <QLabel>
#include <QTimer>

#include <array>

namespace client {

class BackgroundAnimation {
public:
    // Builds the pictures inside `parent` (skins `skinPaths`, one per picture) and the timers.
    BackgroundAnimation(QWidget* parent, const std::array<std::string, 5>& skinPaths);
    // Timerannime0 on, the others off.
    void Start();
    void Stop();
    // One tick of the running timer, as its timeout does it.
    void Step();
    int ShownPicture() const; // -1 when none is shown

    std::array<QLabel*, 5> annime{};
    std::array<QTimer*, 5> Timerannime{};

private:
    void Tick(int timer);
};

} // namespace client
