// Widgets that show outside text (server notices, player names, chat, item names) show it as plain
// text. Qt's labels and tool tips guess rich text from the content by default, which would let a
// server or another player inject markup and make the widget load files; these helpers fix the
// format once, so a window never depends on what the text looks like. Texts are Windows-1252.
#pragma once

#include <QColor>
#include <QLabel>
#include <QTextEdit>

#include <string_view>

namespace client {

// A label that never interprets its text.
QLabel* MakeLabel(QWidget* parent, std::string_view text = {});
void SetLabelText(QLabel* label, std::string_view text);

// A read-only text box that takes no rich text, from the user or from code (a "rich text box"
// of the game: coloured runs appended by code, never parsed markup).
QTextEdit* MakeTextBox(QWidget* parent);

// Appends `text` at the end of the box in `colour`, as literal characters.
void AppendText(QTextEdit* box, std::string_view text, const QColor& colour);

// A tool tip showing `text` literally.
void SetPlainToolTip(QWidget* widget, std::string_view text);

} // namespace client
