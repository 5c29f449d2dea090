// Stand-ins for the account-creation window and the password change until their work lands.
#pragma once

#include <QWidget>

namespace client {

class FraNew : public QWidget {
    Q_OBJECT
public:
    explicit FraNew(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName("FraNew");
        resize(400, 300);
    }
};

class FraCle : public QWidget {
    Q_OBJECT
public:
    explicit FraCle(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName("FraCle");
        resize(400, 300);
    }
};

} // namespace client
