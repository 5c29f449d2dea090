#include "platform/password_box.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace client {
namespace {

// The application's style, but for the mask character of password boxes.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return kPasswordMask;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* MaskStyle() {
    // One style for every password box, made with the application's and gone with it.
    static QPointer<QStyle> style;
    if (!style) {
        style = new PasswordStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void MaskAsPassword(QLineEdit* box) {
    box->setStyle(MaskStyle());
    box->setEchoMode(QLineEdit::Password);
}

} // namespace client
