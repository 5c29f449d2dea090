/*
 * Checks a guild name and a logo number before asking the server for a new guild. GuildScroll
 * holds the chosen logo, and each change redraws the preview and the number beside it.
 * Label2_Click applies the two name rules in turn, and a refused name leaves the window open with
 * its text.
 */
#include "panels/FrmGuildCreation.h"

#include "core/sheets.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/social_controls.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<FrmGuildCreation> g_window;
// The scroll range includes both ends, so there are 54 logos. The last one starts at 53 * 32 =
// 1696, and the sheet must be 1728 pixels high to hold it.
constexpr int kLastLogo = 53;
} // namespace

// Compares plain character ranges, so spaces and accented letters are refused too.
bool IsGuildNameText(std::string_view name) {
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

FrmGuildCreation::FrmGuildCreation() : PlayerWindow("FrmGuildCreation") {
    SetGeometryTwips(0, 0, 4500, 3300);
    SetSkin("Themes/D/17.yrk");
    SetAlpha(255);
    txtGuild = new QLineEdit(this);
    txtGuild->setObjectName("txtGuild");
    txtGuild->setGeometry(TwipsToPixels(300), TwipsToPixels(600), TwipsToPixels(3900), TwipsToPixels(330));
    GuildScroll = new QScrollBar(Qt::Horizontal, this);
    GuildScroll->setObjectName("GuildScroll");
    GuildScroll->setRange(0, kLastLogo);
    GuildScroll->setGeometry(TwipsToPixels(300), TwipsToPixels(1260), TwipsToPixels(2700), TwipsToPixels(255));
    picGuild = new PictureBox(this);
    picGuild->setObjectName("picGuild");
    picGuild->setGeometry(TwipsToPixels(3300), TwipsToPixels(1140), 32, 32);
    GuildCount = MakeLabel(this);
    GuildCount->setObjectName("GuildCount");
    GuildCount->setGeometry(TwipsToPixels(3300), TwipsToPixels(1740), TwipsToPixels(600), TwipsToPixels(255));
    Label2 = MakeSpot(this, this, "Label2", 300, 2520, 1800, 420, &FrmGuildCreation::Label2_Click);
    Label3 = MakeSpot(this, this, "Label3", 4080, 60, 360, 360, &FrmGuildCreation::Label3_Click);
    QObject::connect(GuildScroll, &QScrollBar::valueChanged, this, [this] { GuildScroll_Change(); });
    SetMainAction([this] { Label2_Click(); });
    EnableDrag();
    // Loading shows logo 0.
    GuildScroll->setValue(0);
    // Called directly because the scroll bar already stands at 0: setting the same value emits no
    // valueChanged, and the preview would stay empty.
    GuildScroll_Change();
}

void FrmGuildCreation::GuildScroll_Change() {
    const int n = GuildScroll->value();
    const QPixmap sheet = LoadSkin(kRankIconSheetPath);
    // Logo 5 is cut at y 160. If the sheet did not load, the picture is left as it is and only the
    // number changes.
    if (!sheet.isNull()) picGuild->SetPicture(sheet.copy(0, n * 32, 32, 32).toImage());
    SetLabelText(GuildCount, std::to_string(n));
}

void FrmGuildCreation::Label2_Click() {
    const std::string typed = FromQString(txtGuild->text());
    if (!IsGuildNameText(typed)) {
        MsgBox("le nom de ta Guilde ne doit contenir que des lettres et des chiffres.");
        return;
    }
    // An empty name gets past the first test and is stopped here. Five characters are refused and
    // six accepted.
    if (TrimSpaces(typed).size() <= 5) {
        MsgBox("Le nom de ta Guilde doit contenir plus de 5 caract\xE8res.");
        return;
    }
    SendMessage("MAKEGUILD", {LocalPlayerName(), typed, GuildScroll->value()});
    UnloadGuildCreationWindow();
}

void FrmGuildCreation::Label3_Click() {
    PlaySfx("MENU_Fermer.wav");
    UnloadGuildCreationWindow();
}

FrmGuildCreation& GuildCreationWindow() {
    return g_window.Get();
}
FrmGuildCreation* LoadedGuildCreationWindow() {
    return g_window.Loaded();
}
void UnloadGuildCreationWindow() {
    g_window.Unload();
}

} // namespace client
