// The account-creation window: account name, password typed twice and security key, checked here
// and handed to SendAccountCreation, which sends them and takes this window away. Borderless, not
// layered, not draggable; while it exists the login screen is hidden. Modeless.
#pragma once

#include "widgets/player_window.h"
#include "screens/background_animation.h"
#include "widgets/click_label.h"

#include <QLineEdit>

#include <memory>

namespace client {

class FraNew : public PlayerWindow {
    Q_OBJECT
public:
    explicit FraNew(QWidget* owner);
    ~FraNew() override;

    // Create: the checks, then the send (which destroys this window).
    void Label8_Click();
    // Close: destroys this window and shows the login screen.
    void Label1_Click();

    QLineEdit* compte = nullptr;
    QLineEdit* motdepasse = nullptr;
    QLineEdit* confirm = nullptr;
    QLineEdit* cledesecurite = nullptr;
    ClickLabel* Label2[4]{};
    ClickLabel* Label8 = nullptr;
    ClickLabel* Label1 = nullptr;
    std::unique_ptr<BackgroundAnimation> animation;
};

} // namespace client
