#include "screens/account_form.h"

#include "platform/password_box.h"

#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"

namespace client {

// Width and height are converted on their own, not as the difference between two converted edges.
QRect FormRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QLineEdit* AccountTextBox(QWidget* parent, QRect place, bool masked) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(20);
    box->setFrame(false);
    QFont font("Arial Black");
    font.setPointSizeF(8.25);
    font.setBold(true);
    font.setItalic(true);
    box->setFont(font);
    box->setStyleSheet("QLineEdit { color: white; background: black; }");
    if (masked) MaskAsPassword(box);
    return box;
}

ClickLabel* AccountCaption(QWidget* parent, std::string_view text, QRect place) {
    auto* label = new ClickLabel(parent);
    // Keeps Qt from guessing that a caption containing tags is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
    label->setGeometry(place);
    QFont font("Arial Black");
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: white;");
    return label;
}

// Without text or pixmap the label paints nothing, so the drawn button shows through while the
// label takes the clicks.
ClickLabel* ClickArea(QWidget* parent, QRect place) {
    auto* area = new ClickLabel(parent);
    area->setGeometry(place);
    area->setCursor(Qt::PointingHandCursor);
    return area;
}

void ShowRefusal(std::string_view text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, ApplicationTitle);
}

} // namespace client
