// The small symbols the editors draw beside their commands (the check mark of a save, the cross of
// a cancel, the circular arrow of a refresh, the pointer of an action), painted by code in the
// label's own text colour: they need no symbol font, which a desktop may lack.
#pragma once

#include <QLabel>

namespace client {

enum class Symbol { CheckMark, Cross, Refresh, Pointer };

// Shows `symbol` on `label`, centred, as large as the label allows, in the label's text colour.
void ShowSymbol(QLabel* label, Symbol symbol);

} // namespace client
