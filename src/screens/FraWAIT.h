// The wait box: a small frameless picture shown over the login screen while a request to the
// server is pending; it has no behaviour of its own.
#pragma once

#include <QLabel>
#include <QWidget>

namespace client {

class FraWAIT : public QWidget {
    Q_OBJECT
public:
    explicit FraWAIT(QWidget* owner);
    QLabel* Pic = nullptr;
};

} // namespace client
