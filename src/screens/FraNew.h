// Stand-ins for the account-creation window and the password change until their work lands.
#pragma once

#include "platform/player_window.h"

namespace client {

class FraNew : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraNew(QWidget* owner) : PlayerWindow("FraNew", owner) {
        SetLayered(false);
        SetGeometryTwips(0, 0, 6000, 4500);
    }
};

class FraCle : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraCle(QWidget* owner) : PlayerWindow("FraCle", owner) {
        SetLayered(false);
        SetGeometryTwips(0, 0, 6000, 4500);
    }
};

} // namespace client
