// Pieces shared by the account-creation and password-change windows: their borderless, unlayered
// frame of 12180 x 6645 twips with the looping background on the left half, their text boxes
// (black, white "Arial Black" 8.25 bold italic, no border, centred, 20 characters), captions, and
// the refusal box.
#pragma once

#include "widgets/click_label.h"

#include <QLineEdit>
#include <QRect>

#include <string_view>

namespace client {

inline constexpr int kAccountFormWidthTwips = 12180;
inline constexpr int kAccountFormHeightTwips = 6645;

QRect FormRect(int left, int top, int width, int height);
QLineEdit* AccountTextBox(QWidget* parent, QRect place, bool masked);
// A plain-text caption; a ClickLabel, so a caption can also act as a button.
ClickLabel* AccountCaption(QWidget* parent, std::string_view text, QRect place);
// A transparent click area over a button drawn on the background.
ClickLabel* ClickArea(QWidget* parent, QRect place);
// A refusal: the text in an OK box titled with the application's title.
void ShowRefusal(std::string_view text);

} // namespace client
