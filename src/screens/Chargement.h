// The loading window shown while the game world is set up: a frame picture and inside it the
// progress bar Picture2, whose width in twips is the progress (0 to 4640).
#pragma once

#include "widgets/player_window.h"

#include <QLabel>

namespace client {

class Chargement : public PlayerWindow {
    Q_OBJECT
public:
    explicit Chargement(QWidget* owner);
    // Sets the bar's width in twips and repaints it at once.
    void SetProgressTwips(double twips);
    double ProgressTwips() const { return progressTwips_; }

    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;

private:
    double progressTwips_ = 0;
};

} // namespace client
