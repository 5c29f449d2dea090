/*
 * Gives a small window its size, skin and alpha at construction.
 */
#include "screens/FraWAIT.h"

namespace client {

FraWAIT::FraWAIT(QWidget* owner) : PlayerWindow("FraWAIT", owner) {
    SetGeometryTwips(0, 0, 4635, 855);
    SetSkin("Themes/L/8.yrk");
    SetAlpha(250);
}

} // namespace client
