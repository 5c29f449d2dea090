#include "panels/enter_world.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "core/graphics_counts.h"
#include "platform/numbers.h"
#include "core/picture_file.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "core/login_messages.h"
#include "panels/FrmPlayer.h"
#include "panels/QueteIcone.h"
#include "panels/hud_windows.h"
#include "panels/FrmInv.h"
#include "panels/FrmMenuPlayer.h"
#include "panels/Menuico.h"
#include "panels/Spellmenu.h"
#include "panels/frmTrade.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "widgets/window_links.h"
#include "core/login_windows.h"

#include <QComboBox>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace client {
namespace {

constexpr std::string_view kAccountFile = "Config/Account.ini";
std::function<void()> g_enterForTests;

// A skin that cannot be shown gets the picture loader's message and leaves the picture empty.
QPixmap SkinOrMessage(std::string_view path) {
    QPixmap skin = LoadSkin(path);
    // This second load is made for its message; the picture it returns is dropped.
    if (skin.isNull()) LoadPictureFile(path, true);
    return skin;
}

void SetSkinOrMessage(PlayerWindow& window, std::string_view path) {
    SkinOrMessage(path);
    window.SetSkin(path);
}

// The technique number of a macro slot; a value that is no technique of the table reads 0.
int32_t MacroValue(std::string_view text) {
    // nearbyint rounds halves to the even number by default: 2.5 becomes 2 and 3.5 becomes 4. The
    // range test is negated so that NaN fails it too, and it comes before the cast, which needs a
    // value that fits.
    const double v = std::nearbyint(Val(text));
    if (!(v >= 1 && v <= SpellTemplates.upper() && v >= SpellTemplates.lower())) return 0;
    return static_cast<int32_t>(v);
}

void ReadMacros() {
    const std::optional<std::string> file = MacroFileOf(TrimSpaces(PlayerNameOf(LocalSlot)));
    // All six slots are written even without a file, so no macro number of an earlier character
    // stays behind.
    for (int n = 1; n <= 6; ++n) {
        MacroSpell[n] = file ? MacroValue(GetIniValue("MAC" + std::to_string(n), "macro", *file)) : 0;
        if (MacroSpell[n] <= 0) continue;
        const std::string icon = "Game Data/P/grande" + IntText(SpellTemplates[MacroSpell[n]].Icon) + ".png";
        const QImage picture = LoadPictureFile(icon, false);
        SpellMenuWindow().pic[n]->SetPicture(picture);
        HudWindow<SpellMacro>().pic[n]->SetPicture(picture);
    }
}

// The loading window follows the sheets as they load, and the main window appears once they are.
void FollowLoading() {
    OnLoadingStep = [](int group) {
        RoadLinks().SetLoadingProgressTwips(group * kLoadingStepTwips);
    };
    OnDirectDrawReady = [] {
        frmQuorin& main = MainGameWindow();
        main.show();
        RoadLinks().SetLoadingProgressTwips(kLoadingBarFullTwips);
        RoadLinks().ShowLoadingWindowOwned(&main);
    };
}

void PlaceHudWindows(frmQuorin& main) {
    // Positions are twips from the main window's corner: with that at 0, 0 and a size of 10710 by
    // 7290, the toggle lands at 10210, 6810 and the icon bar at 5310, 6640.
    const int T = main.TopTwips(), L = main.LeftTwips(), H = main.HeightTwips(), W = main.WidthTwips();

    FrmMenuPlayer& menu = IconBarToggleWindow();
    menu.SetAlpha(150);
    SkinOrMessage("Themes/B/1.yrk");
    menu.LoadSkinPicture();
    menu.MoveTwips(L + W - 500, T + H - 480);
    menu.ShowOwned(&main);

    Menuico& icons = IconBarWindow();
    icons.MoveTwips(L + W - 5400, T + H - 650);
    icons.SetAlpha(255);

    // Windows parked here get their place and opacity but are not shown.
    auto park = [&](PlayerWindow& w) {
        w.MoveTwips(L + W - 9500, T + H - 6000);
        w.SetAlpha(255);
    };
    park(ShopMenuWindow());
    park(HudWindow<QueteC>());
    park(HudWindow<DemandeTP>());
    park(HudWindow<Lettre>());
    park(HudWindow<photo>());
    main.activateWindow();

    FrmPlayer& hud = PlayerHudWindow();
    hud.MoveTwips(L + 150, T + 550);
    hud.SetAlpha(255);
    hud.ShowOwned(&main);

    // The counter is owned by the HUD window and so is shown after it. A missing player record
    // counts as no quests, which hides the counter.
    QueteIcone& quest = QuestCounterWindow();
    const int32_t quests = Characters.Contains(LocalSlot) ? Characters[LocalSlot].QuestCount : 0;
    if (quests != 0) {
        quest.lblnum->setText(QString::number(quests));
        quest.SetAlpha(240);
        SetSkinOrMessage(quest, "Themes/D/36.yrk");
        quest.ShowOwned(&hud);
    } else {
        quest.hide();
    }
    SetSkinOrMessage(hud, "Themes/D/15.yrk");
    main.activateWindow();
}

// The game window has no place of its own: on its first entry it goes to the centre of the screen,
// at the size the screen setting gives it, so that the windows the game puts above it (the duo bar,
// the layer toolbar), left of it (the attribute window) and right of it (the map editor) find room
// as far as the screen allows. Later entries keep the place the player dragged it to.
void PlaceMainWindowOnce(frmQuorin& main) {
    static QPointer<frmQuorin> placed;
    if (placed == &main) return;
    placed = &main;
    const ScreenPreset* preset = ScreenPresetOf(GetIniValue("CONFIG", "Screen", kAccountFile));
    const QSize size = preset ? QSize(TwipsToPixels(preset->windowWidth), TwipsToPixels(preset->windowHeight)) : main.size();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    main.move(area.left() + std::max(0, (area.width() - size.width()) / 2),
              area.top() + std::max(0, (area.height() - size.height()) / 2));
}

} // namespace

// The result points into kScreenPresets, so the caller frees nothing. The match is exact: 2 gives
// the second row, 4 gives nullptr.
const ScreenPreset* ScreenPresetOf(std::string_view setting) {
    if (TrimSpaces(setting).empty() || !IsNumericText(setting)) return &kScreenPresets[0];
    const double v = Val(setting);
    for (const ScreenPreset& preset : kScreenPresets)
        if (v == preset.number) return &preset;
    return nullptr;
}

std::optional<std::string> MacroFileOf(std::string_view playerName) {
    // Blanks, hyphens and apostrophes are ordinary in names; what could lead the file out of Config/
    // or name no file at all is refused: a folder or drive separator, a leading dot (".." among
    // others), a trailing blank or dot, which a Windows folder would drop, the characters no Windows
    // file name may hold, and control bytes.
    if (playerName.empty() || playerName.front() == '.' || playerName.back() == '.' || playerName.back() == ' ')
        return std::nullopt;
    for (char c : playerName) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return std::nullopt;
    }
    return "Config/" + std::string(playerName) + ".ini";
}

void SetEnterWorldForTests(std::function<void()> enter) {
    g_enterForTests = std::move(enter);
}

void EnterWorld() {
    if (g_enterForTests) {
        g_enterForTests();
        return;
    }
    MapEditing = false;

    QComboBox* sheets = EditorWindowLinks().MapEditorTileList();
    for (int n = sheets->count(); n <= LastTileSheet; ++n)
        sheets->addItem(QStringLiteral("Tiles%1").arg(n));

    frmQuorin& main = MainGameWindow();
    main.setWindowTitle(ToQString(GameTitle));
    main.lblGameName->setText(ToQString(GetIniValue("SERVER0", "Name", "Config/Serveur.ini")));

    const int32_t now = static_cast<int32_t>(GetTickCount());
    CharacterState& me = Characters[LocalSlot];
    me.IdleTick = now;
    me.IdleCount = 0;
    me.HeldTick = now;
    me.HeldCount = 0;
    me.RequestPending = 0;
    me.RequestTick = now;

    // The map's own music starts with the map.
    StopMusicPlayback();
    FollowLoading();
    InitDirectDraw();
    RefreshInventoryWindows();
    // The login screen plays its music without a timer of its own: nothing more to stop.

    PlaceMainWindowOnce(main);
    PlaceHudWindows(main);
    ReadMacros();
    ApplyScreenSize();
}

void ApplyScreenSize() {
    // The offsets are set before the preset is looked up, so they are reset even when an unknown
    // number leaves the window as it is.
    ChatLeftOffset = 120;
    ChatBottomOffset = 600;
    const ScreenPreset* preset = ScreenPresetOf(GetIniValue("CONFIG", "Screen", kAccountFile));
    if (!preset) return;

    frmQuorin& main = MainGameWindow();
    main.Picture1->SetPicture(LoadPictureFile(preset->frameSkin, true));
    main.picScreen->resize(preset->viewWidth, preset->viewHeight);
    // Window measures are twips and need converting, while the view size and the chat tops are
    // pixels already. At 15 twips a pixel, the first row's 10710 by 7290 becomes 714 by 486.
    // Picture1 takes its size from the window and must follow this resize.
    main.resize(TwipsToPixels(preset->windowWidth), TwipsToPixels(preset->windowHeight));
    main.Picture1->resize(main.size());
    main.Label20mimn->move(TwipsToPixels(preset->minimiseLeft), main.Label20mimn->y());
    main.menu_quit->move(TwipsToPixels(preset->closeLeft), main.menu_quit->y());
    main.Shape1->move(main.Shape1->x(), preset->chatFrameTop);
    main.txtMyTextBox->move(main.txtMyTextBox->x(), preset->chatInputTop);
    main.SetAlpha(255);
    if (main.isVisible()) SetWindowTransparency(&main, 255);
}

} // namespace client
