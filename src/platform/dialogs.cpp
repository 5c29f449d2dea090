#include "platform/dialogs.h"

#include "platform/text_encoding.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace client {
namespace {

class QtDialogs final : public DialogProvider {
public:
    MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        QMessageBox box;
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQString(text));
        box.setWindowTitle(ToQString(title));
        switch (icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        }
        int r = box.exec();
        if (r == QMessageBox::Yes) return MsgResult::Yes;
        if (r == QMessageBox::No) return MsgResult::No;
        if (r == QMessageBox::Cancel) return MsgResult::Cancel;
        return MsgResult::Ok;
    }

    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override {
        bool ok = false;
        QString answer = QInputDialog::getText(nullptr, ToQString(title), ToQString(prompt), QLineEdit::Normal,
                                               ToQString(defaultText), &ok);
        if (!ok) return std::nullopt;
        return FromQString(answer);
    }
};

DialogProvider* g_provider = nullptr;

} // namespace

DialogProvider& Dialogs() {
    static QtDialogs real;
    return g_provider ? *g_provider : real;
}

void SetDialogProvider(DialogProvider* provider) { g_provider = provider; }

} // namespace client
