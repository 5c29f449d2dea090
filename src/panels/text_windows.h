// The information bubble (panels/frmInfoBulle.cpp) and the NPC text window's typewriter
// (panels/FrmtxtQ.cpp) as the game reaches them (core/text_windows.h). The assembly installs one.
#pragma once

#include "core/text_windows.h"

namespace client {

class PanelTextWindows final : public TextWindows {
public:
    void ShowInfoBubble(std::string_view text) override;
    void RevealNpcText() override;
};

} // namespace client
