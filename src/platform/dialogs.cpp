/*
 * Shows the client's modal boxes with Qt and decides which provider answers for them. Callers
 * reach a provider through Dialogs(), which gives the installed one or else the real one. Texts
 * become QString on the way in, and typed text is converted back on the way out. Both input boxes
 * share Ask, which differs only in whether a corner is given.
 */
#include "platform/dialogs.h"

#include "platform/text_encoding.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace client {
namespace {

class QtDialogs final : public DialogProvider {
public:
    MsgResult MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                     std::string_view title) override {
        QMessageBox box;
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQString(text));
        box.setWindowTitle(ToQString(title));
        switch (icon) {
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::None:
            break;
        }
        switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        }
        // Runs a nested event loop, so timers and other events are still handled while the box is
        // open.
        int r = box.exec();
        if (r == QMessageBox::Yes) return MsgResult::Yes;
        if (r == QMessageBox::No) return MsgResult::No;
        if (r == QMessageBox::Cancel) return MsgResult::Cancel;
        // Closing a Yes/No box ends as No and an OkCancel box as Cancel, because Qt takes those as
        // the escape button; what is left is Ok.
        return MsgResult::Ok;
    }

    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override {
        return Ask(nullptr, prompt, title, defaultText);
    }

    std::optional<std::string> InputBoxAt(int x, int y, std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) override {
        const QPoint corner(x, y);
        // The pointer to the local is enough because Ask returns only after the box has closed.
        return Ask(&corner, prompt, title, defaultText);
    }

    static std::optional<std::string> Ask(const QPoint* corner, std::string_view prompt, std::string_view title,
                                          std::string_view defaultText) {
        QInputDialog box;
        if (corner) box.move(*corner);
        box.setInputMode(QInputDialog::TextInput);
        box.setWindowTitle(ToQString(title));
        box.setLabelText(ToQString(prompt));
        box.setTextValue(ToQString(defaultText));
        // The prompt label would otherwise guess rich text from the prompt's content.
        for (QLabel* label : box.findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        if (box.exec() != QDialog::Accepted) return std::nullopt;
        // Accepting an empty field gives an empty string, which stays distinct from the nullopt of
        // a cancel.
        return FromQString(box.textValue());
    }

    std::optional<uint32_t> ChooseColor(uint32_t initial) override {
        // Red is the low byte: 0x00FF8000 opens on red 0, green 128, blue 255. The top byte is
        // ignored.
        QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                     static_cast<int>((initial >> 16) & 0xFF));
        QColor chosen = QColorDialog::getColor(start, nullptr);
        if (!chosen.isValid()) return std::nullopt;
        // Packs in the same order: red 255, green 128, blue 0 gives 0x000080FF.
        return static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
               static_cast<uint32_t>(chosen.blue()) << 16;
    }
};

// Borrowed pointer: an installed provider has to outlive its use or be replaced with nullptr
// first.
DialogProvider* g_provider = nullptr;

} // namespace

DialogProvider& Dialogs() {
    static QtDialogs real;
    return g_provider ? *g_provider : real;
}

void SetDialogProvider(DialogProvider* provider) {
    g_provider = provider;
}

} // namespace client
