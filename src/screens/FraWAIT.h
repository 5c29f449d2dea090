// The wait box: a small frameless picture shown over the login screen while a request to the
// server is pending; it has no behaviour of its own.
#pragma once

#include "widgets/player_window.h"

namespace client {

class FraWAIT : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraWAIT(QWidget* owner);
};

} // namespace client
