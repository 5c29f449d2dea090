#include "screens/FraWAIT.h"

#include "screens/window_kit_standin.h"

namespace client {

FraWAIT::FraWAIT(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("FraWAIT");
    setFixedSize(Twips(4635), Twips(855));
    Pic = new QLabel(this);
    Pic->setGeometry(rect());
    Pic->setPixmap(LoadSkin("Themes/L/8.yrk"));
    SetWindowTransparency(this, 250);
}

} // namespace client
