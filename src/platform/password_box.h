// A password box: what is typed shows as one "*" a character, cannot be read back from the screen,
// and cannot be copied or dragged out (the toolkit's password mode); only the mask character is
// ours (a style of the box that differs from the application's in that hint alone), the toolkit
// drawing "●" by default.
#pragma once

#include <QLineEdit>

namespace client {

inline constexpr char16_t kPasswordMask = u'*';

// Puts `box` in password mode with the "*" mask; the box's own style sheet still applies.
void MaskAsPassword(QLineEdit* box);

} // namespace client
