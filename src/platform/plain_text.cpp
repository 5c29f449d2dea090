/*
 * Builds labels, text boxes and tool tips that show text literally. Bytes go through ToQString,
 * and Qt's guessing of rich text is switched off or avoided by escaping. New widgets belong to the
 * parent given.
 */
#include "platform/plain_text.h"

#include "platform/text_encoding.h"

#include <QTextCursor>
#include <QTextDocument>

namespace client {

QLabel* MakeLabel(QWidget* parent, std::string_view text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(ToQString(text));
    return label;
}

void SetLabelText(QLabel* label, std::string_view text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
}

QTextEdit* MakeTextBox(QWidget* parent) {
    auto* box = new QTextEdit(parent);
    box->setAcceptRichText(false);
    box->setReadOnly(true);
    // An undo history would grow with each appended piece.
    box->document()->setUndoRedoEnabled(false);
    return box;
}

void AppendText(QTextEdit* box, std::string_view text, const QColor& colour) {
    // A cursor of its own can write although the box is read-only, and it leaves the user's
    // selection alone. No line break is added.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(ToQString(text), format);
}

void SetPlainToolTip(QWidget* widget, std::string_view text) {
    // An escaped paragraph: the tool tip renders it, but nothing of the text is taken as markup.
    QString plain = ToQString(text);
    // An empty string removes the tool tip.
    widget->setToolTip(plain.isEmpty() ? QString() : Qt::convertFromPlainText(plain, Qt::WhiteSpacePre));
}

} // namespace client
