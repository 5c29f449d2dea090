// The character choice: the account's three slots after a login. A filled slot's START plays that
// character, an empty slot's CREER opens the character creation; the close button leaves for the
// login screen and closes the connection. Built by "allchars" and gone once a character is chosen.
#pragma once

#include "widgets/player_window.h"
#include "screens/background_animation.h"
#include "widgets/click_label.h"

#include <memory>

namespace client {

// The slot 1..3 of the last click on a slot button.
inline int ChosenSlot = 0;

class fraPers : public PlayerWindow {
    Q_OBJECT
public:
    explicit fraPers(QWidget* owner);
    ~fraPers() override;

    void Use_Click(int index);
    void Label2_Click();

    QWidget* Pic = nullptr; // the background picture: drag handle
    std::unique_ptr<BackgroundAnimation> animation;
    QLabel* lblname[3]{};
    QLabel* lblclass[3]{};
    QLabel* lbllevel[3]{};
    ClickLabel* Use[3]{};
    ClickLabel* Label2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace client
