// The password change by security key: account name, security key and new password, checked here
// and sent as "changementmotdepasse"; the window stays open after sending. Borderless, not layered,
// not draggable, shown modally over the login screen. Its close button only hides it (the texts
// stay for the next opening); the account caption destroys it.
#pragma once

#include "widgets/player_window.h"
#include "screens/background_animation.h"
#include "widgets/click_label.h"

#include <QLineEdit>

#include <memory>

namespace client {

class FraCle : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraCle(QWidget* owner);
    ~FraCle() override;

    // Submit: the checks, then the message.
    void Label8_Click();
    // Close: hides the window and shows the login screen.
    void quitte_Click();
    // The account caption: destroys the window and shows the login screen.
    void Label1_Click();

    QLineEdit* login = nullptr;
    QLineEdit* clesecu = nullptr;
    QLineEdit* motdepasse = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* Label8 = nullptr;
    ClickLabel* quitte = nullptr;
    std::unique_ptr<BackgroundAnimation> animation;
};

} // namespace client
