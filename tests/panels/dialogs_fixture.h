// The small game of the social tests, plus what the death window, the VIP shop, the tournament,
// ranking, picture, fusion, note and other-inventory windows need: web addresses recorded instead
// of opened, and every one of those windows unloaded afterwards.
#pragma once

#include "core/player_table.h"
#include "panels/Classement.h"
#include "panels/FrmInvJoueur.h"
#include "panels/FrmMort.h"
#include "panels/frmTournoi.h"
#include "panels/frmVIP.h"
#include "panels/frmfusionobjet.h"
#include "panels/frminfo.h"
#include "panels/hud_windows.h"
#include "panels/photo.h"
#include "platform/web_links.h"
#include "social_fixture.h"

#include <string>
#include <vector>

namespace client::test {

class RecordingWebOpener final : public WebOpener {
public:
    RecordingWebOpener() { SetWebOpener(this); }
    ~RecordingWebOpener() override { SetWebOpener(nullptr); }
    void Open(std::string_view address) override { opened.emplace_back(address); }
    std::vector<std::string> opened;
};

class DialogGame : public SocialGame {
protected:
    void TearDown() override {
        OnLocalPlayerGetsUp = nullptr;
        UnloadDeathWindow();
        UnloadTournamentWindow();
        UnloadRankingWindow();
        UnloadVipShopWindow();
        UnloadNoteWindow();
        UnloadFusionWindow();
        UnloadOtherInventoryWindow();
        UnloadHudWindow<photo>();
        SocialGame::TearDown();
    }
    RecordingWebOpener web;
};

} // namespace client::test
