/*
 * Builds a fixed-size window from two nested labels and shows progress by resizing the inner one,
 * which starts hidden at zero.
 */
#include "screens/Chargement.h"

#include "core/scrambler.h"

#include <cmath>

namespace client {

Chargement::Chargement(QWidget* owner) : PlayerWindow("Chargement", owner) {
    SetLayered(false);
    SetGeometryTwips(0, 0, 4635, 855);
    Picture1 = new QLabel(this);
    Picture1->setGeometry(0, 0, TwipsToPixels(4640), TwipsToPixels(860));
    Picture1->setPixmap(LoadSkin("Themes/L/9.yrk"));
    Picture2 = new QLabel(Picture1);
    Picture2->setStyleSheet("background: rgb(0,192,0);");
    Picture2->setPixmap(LoadSkin("Themes/L/10.yrk"));
    SetProgressTwips(0);
}

void Chargement::SetProgressTwips(double twips) {
    progressTwips_ = twips;
    // At 15 twips to a pixel, 2320 twips round to 155 pixels.
    Picture2->setGeometry(0, 0, static_cast<int>(std::lround(twips / 15)), TwipsToPixels(860));
    Picture2->setVisible(twips > 0);
    // An immediate repaint shows progress even if the caller does not return to the event loop.
    Picture2->repaint();
}

} // namespace client
