// The main game window: the borderless frame (Picture1) holding the game view picScreen, the chat
// input line with its frame, the three answer boxes (quest, duo, guild), the quest clock, the close
// and minimise labels and six timers. It is loaded hidden at start-up and shown when the game is
// entered; closing it ends the client, except while a map transfer is awaited.
//
// Key preview: every key event of the window or one of its controls reaches the window first
// (Form_KeyDown / Form_KeyUp, which hand it to the game keys unless the input is locked), then
// the control, then the window's key press (Form_KeyPress), which may swallow the character.
// Releases of the keyboard's auto-repeat are not key-ups.
//
// Dragging the frame moves the window and every visible floating window of the game with it; the
// three map-editor windows are put back against it, shown or not. Positions are in pixels on screen
// (the frame's own mouse units), twips where a window position of the game is written in twips.
#pragma once

#include "core/game_panels.h"
#include "core/game_view_windows.h"
#include "widgets/player_window.h"
#include "platform/surface_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <string_view>

namespace client {

// The quest clock's minutes and seconds, set with its start by the quest messages.
inline int32_t QuestClockMinutes = 0;
inline int32_t QuestClockSeconds = 0;

// The windows a drag of the main window carries along (when visible), in the order they move.
inline constexpr std::string_view kDraggedWindows[] = {
    "FrmDuo",  "FrmGuildCreation", "QueteIcone", "FrmPlayer", "FrmMenuPlayer", "Menuico",   "boutique",
    "QueteC",  "Lettre",           "photo",      "Spellmenu", "Amy",           "FrmCoffre", "frmTrade",
    "frmInfoBulle", "chat",        "FrmInv",     "FrmOptions", "frmCarte",     "listjoueur", "FrmGuild",
    "FrmQuetes", "FraInfo",        "gestiontouchesS", "FrmtxtQ", "FrmHDV",     "FrmMort",   "Classement",
};

class frmQuorin : public PlayerWindow, public GameViewWindows, public GamePanels {
public:
    frmQuorin();
    ~frmQuorin() override;

    // The window's load event: twips per pixel, the HUD bars' colour, the sheet and the player list
    // loaded hidden.
    void Form_Load();
    // The close request; true when it was refused (a map is awaited). Otherwise the client ends.
    bool Form_Unload();
    // The close label: the closing sound, then the end of the client.
    void menu_quit_Click();

    // The key preview (virtual-key codes; `keyAscii` is the typed character and comes back 0 when
    // the window swallowed it).
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp(int keyCode, int shift);
    void Form_KeyPress(int& keyAscii);

    // The frame's drag, in the frame's pixels.
    void Picture1_MouseDown(int x, int y);
    void Picture1_MouseMove(int x, int y);
    void Picture1_MouseUp();

    // The chat input line: every key-down before the key acts (Enter sends the line), and a press
    // that opens the chat window. ActivateChatLine shows the line with its frame and gives it the
    // keys (chat mode).
    void txtMyTextBox_KeyDown(int keyCode);
    void txtMyTextBox_MouseDown();
    void ActivateChatLine();
    // The end of chat mode by a press on the view or Escape: the line and its frame hidden, the
    // half-typed text discarded.
    void LeaveChatMode();

    // The game view's mouse (buttons 1 left, 2 right; view pixels).
    void picScreen_MouseDown(int button, int shift, float x, float y);
    void picScreen_MouseMove(int button, int shift, float x, float y);

    // The answer boxes and the minimise labels.
    void Label1_Click();  // accept the proposed quest
    void Label4_Click();  // refuse it
    void Label2_Click();  // accept the duo
    void Label6_Click();  // refuse the duo
    void Label11yes_Click(); // join the guild
    void Label20no_Click();  // decline the guild
    void Minimise_Click();   // Label5 and Label20mimn
    // Shows an answer box of the view (quest, duo, guild) at its left, moved up as far as needed to
    // stand clear of the floating windows over the view (the text window, the chat window), so that
    // it can be seen and pressed.
    void ShowAnswerBox(QWidget* box);

    // The timers' ticks.
    void quetetimersec_Timer();
    void quorinmouve_Timer();
    void Timer2_Timer();
    void tmrSync_Timer();
    void Tmrquizz_Timer();
    void tmrAntiFlood_Timer();

    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
    // Seconds before the next guarded chat message may be sent.
    uint8_t Cooldown = 0;
    int DragImg = 0, DragX = 0, DragY = 0;
    // The tile whose ground-item hover text was computed last.
    int32_t LastHoverX = -1, LastHoverY = -1;

    PictureBox* Picture1 = nullptr;
    SurfaceView* picScreen = nullptr;
    QLineEdit* txtMyTextBox = nullptr;
    PictureBox* Shape1 = nullptr;
    PictureBox* PicQueteOuiNon = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    PictureBox* PicDUO = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblduo = nullptr;
    PictureBox* PicAddGuild = nullptr;
    QLabel* lblnameG = nullptr;
    QLabel* Label11yes = nullptr;
    QLabel* Label20no = nullptr;
    PictureBox* tmpsquete = nullptr;
    QLabel* minute = nullptr;
    QLabel* seconde = nullptr;
    PictureBox* ScreenShot = nullptr;
    QLabel* lblGameName = nullptr;
    QLabel* menu_quit = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label20mimn = nullptr;

    QTimer* quetetimersec = nullptr;
    QTimer* quorinmouve = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* tmrSync = nullptr;
    QTimer* Tmrquizz = nullptr;
    QTimer* tmrAntiFlood = nullptr;

    // The view's left edge at rest, in pixels; the shake swings it around this place.
    static constexpr int kViewLeft = 5;
    static constexpr int kViewTop = 32;
    // The answer boxes' top in the view, where nothing floats over them.
    static constexpr int kAnswerBoxTop = 300;

    // What the play loop asks of the window.
    int ViewWidth() override;
    int ViewHeight() override;
    void ShowView() override;
    void Present(const Surface& backBuffer, int marginX, int marginY) override;
    TwipsRect MainWindow() override;
    void HideMainWindow() override;
    void MoveGlued(GluedWindow window, int top, int left) override;
    // Puts a glued window at its place beside this window now.
    void GlueNow(GluedWindow window);
    void UnloadLoadingWindow() override;
    void StartScreenShake() override;
    void StopScreenShake() override;
    void SetLabel(LoopLabel label, std::string_view text) override;
    void SetHudFace(int sprite) override;
    void SetMacroTooltip(int n, std::string_view text) override;

    // What the game keys ask of the windows the main window owns.
    bool ToggleOptionsWindow() override;
    void ToggleInfoWindow() override;
    bool TakeGameScreenshot() override;
    // The inventory and the windows that close around it, the step windows and the shop-zone menu.
    bool ToggleInventoryWindow() override;
    void RefreshInventoryWindows() override;
    void HidePanelsOnEscape() override;
    void HideStepWindows() override;
    void ShowShopMenu() override;
    // The world map and the teleport question (panels/world_map_panels.cpp).
    bool ToggleWorldMap() override;
    void HideWorldMap() override;
    int WorldMapCooldown() override;
    void SetWorldMapCooldown(int seconds) override;
    int WorldMapLocation() override;
    void ShowWarpQuestion(std::string_view question) override;

    // The quest windows, the NPC text window and the quest counter beside the HUD (defined with
    // the quest windows, panels/quest_window_links.cpp).
    bool ToggleQuestLog() override;
    void HideQuestLog() override;
    void SetQuestLogText(std::string_view label, std::string_view text) override;
    bool NpcTextVisible() override;
    void ShowNpcFace(int face) override;
    void ShowTextWindow(std::string_view text) override;
    void HideNpcText() override;
    bool HudVisible() override;
    TwipsRect Hud() override;
    bool QuestIconVisible() override;
    void ShowQuestIcon(bool shown) override;
    void MoveQuestIcon(int top, int left) override;
    void SetQuestIconCount(int count) override;
    // The death window, the picture window and the letter window (panels/dialog_window_links.cpp).
    bool DeathWindowVisible() override;
    void ShowDeathWindow(int top, int left) override;
    void ShowPicture(std::string_view numberText) override;
    void ShowLetter(std::string_view text) override;
    bool AuctionVisible() override;
    void ShowAuctionHouse() override;
    std::string AuctionSearchText() override;
    // The chat window (panels/chat.cpp) and the chat line (panels/main_window_chat_line.cpp).
    void OpenChatBox() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PreviewKey(QObject* watched, QKeyEvent* event);
    QObject* ControlAt(QObject* watched) const;
    void ClickControl(QObject* label);
    // The label the left button went down on, until it is let go.
    QPointer<QObject> pressedControl_;
    int screenshotCounter_ = 0;
    bool inPreview_ = false;
};

// The window, loaded hidden on first use (its Form_Load runs then).
frmQuorin& MainGameWindow();
// nullptr while it is not loaded.
frmQuorin* LoadedMainGameWindow();
void UnloadMainGameWindow();

} // namespace client
