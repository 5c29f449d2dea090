#include "screens/Chargement.h"

#include "screens/window_kit_standin.h"

#include <cmath>

namespace client {

Chargement::Chargement(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("Chargement");
    setFixedSize(Twips(4635), Twips(855));
    Picture1 = new QLabel(this);
    Picture1->setGeometry(TwipsRect(0, 0, 4640, 860));
    Picture1->setPixmap(LoadSkin("Themes/L/9.yrk"));
    Picture2 = new QLabel(Picture1);
    Picture2->setStyleSheet("background: rgb(0,192,0);");
    Picture2->setPixmap(LoadSkin("Themes/L/10.yrk"));
    SetProgressTwips(0);
}

void Chargement::SetProgressTwips(double twips) {
    progressTwips_ = twips;
    Picture2->setGeometry(0, 0, static_cast<int>(std::lround(twips / 15)), Twips(860));
    Picture2->setVisible(twips > 0);
    Picture2->repaint();
}

} // namespace client
