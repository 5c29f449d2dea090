// Stand-ins for the windows the administration messages and the index picker reach but that are not
// built yet: the data editors (their Fill… procedures and their unloading). The other player's
// inventory FrmInvJoueur and the note window frminfo are real windows (included here for the
// callers). Each stand-in keeps what the real window would show in a record here and notes its
// call in EditorStandinCalls, so the messages' effects can be checked; the real windows replace
// these definitions and read the same records. Texts are Windows-1252.
#pragma once

#include "panels/FrmInvJoueur.h"
#include "panels/frminfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace client {

// Every stand-in call in order ("FillNpcEditor", "UnloadNpcEditor", ...).
inline std::vector<std::string> EditorStandinCalls;

// The editors: each Fill… fills its window from record EditIndex of its table and shows it; each
// Unload… unloads the window (nothing when it is not loaded).

} // namespace client
