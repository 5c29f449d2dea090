// Handlers of the social, guild, travel and ranking messages: the duo bar and its invitation, the
// friends window, the player lists, the guild windows and their invitation, the tournament, the
// ranking, the world map and the VIP credits. A list message is checked against the fields present
// before any list is touched: a count beyond them ends in the reception error and changes nothing.
#include "panels/frmQuorin.h"
#include "core/sound.h"
#include "widgets/window_links.h"
#include "net/dispatch.h"
#include "panels/panel_handlers.h"
#include "panels/Amy.h"
#include "panels/FrmDuo.h"
#include "panels/FrmGuild.h"
#include "panels/FrmGuildCreation.h"
#include "panels/frmCarte.h"
#include "panels/listjoueur.h"
#include "panels/social_controls.h"
#include "panels/Classement.h"
#include "panels/frmTournoi.h"
#include "panels/frmVIP.h"
#include "core/admin_online_list.h"
#include "platform/plain_text.h"

#include <string>

namespace client {
namespace {

// The count of F1; raises error 9 unless the field `lastField(n)` is present.
template <class LastField> int32_t CheckedCount(const Message& m, LastField lastField) {
    const int32_t n = m.Int32(1);
    // Text is called only for the error it raises; its result is dropped. A count of zero or less
    // skips the check and is returned as it is, so the callers' loops from 1 to n do not run and
    // their lists end up empty. The sign test has to come before the conversion to size_t, which
    // would turn a negative count into a huge field number.
    if (n > 0) m.Text(lastField(static_cast<size_t>(n)));
    return n;
}

void OnDemarreDuo(const Message& m) {
    OpenDuoBar(m.Text(1));
}

void OnFermeDuo(const Message&) {
    PlaySfx("MENU_Fermer.wav");
    UnloadDuoWindow();
}

void OnDuo(const Message& m) {
    frmQuorin& main = MainGameWindow();
    // Read before the answer box opens, so a message without the name raises its error while the
    // box is still closed.
    const std::string_view inviter = m.Text(1);
    main.ShowAnswerBox(main.PicDUO);
    SetLabelText(main.lblduo, inviter);
    PlaySfx("MENU_Fermer.wav");
}

// Shows the friends window but leaves both of its name lists as they are; those are filled by
// "listenligne" and "listhorsligne".
void OnListeVide(const Message&) {
    frmQuorin& main = MainGameWindow();
    Amy& friends = FriendsWindow();
    // Puts the friends window's right edge 100 twips inside the main window's. With a main window
    // at 1000, 12000 wide, and a friends window 3000 wide, the left edge is 1000 + 12000 - 3000 -
    // 100 = 9900.
    friends.MoveTwips(main.LeftTwips() + main.WidthTwips() - friends.WidthTwips() - 100, main.TopTwips() + 520);
    friends.ShowOwned(&main);
    PlaySfx("MENU_Valider.wav");
}

void OnNoteAmi(const Message& m) {
    Amy& friends = FriendsWindow();
    friends.ShowNote(m.Trimmed(1));
    // A missing skin leaves the picture as it was.
    if (!LoadSkin("Themes/D/1.yrk").isNull()) friends.SetSkin("Themes/D/1.yrk");
    friends.SetAlpha(255);
    SetWindowTransparency(&friends, 255);
    PlaySfx("MENU_Valider.wav");
}

// Serves both friends lists; the member pointer selects which one is replaced. Name j sits in
// field j + 1, so three names need fields 2 to 4, and a count of 0 just empties the list.
void FillNameList(const Message& m, QListWidget* Amy::*list) {
    const int32_t n = CheckedCount(m, [](size_t n) { return n + 1; });
    QListWidget* box = FriendsWindow().*list;
    box->clear();
    for (int32_t j = 1; j <= n; ++j) AddListText(box, m.Trimmed(static_cast<size_t>(j) + 1));
}

// One pass fills three lists with the same names: the player list, the guild window's list and
// AdminOnlineList. The names sit in the even fields, so for n = 3 fields 2, 4 and 6 are read and
// field 6 must be present; the odd fields after the count are not used.
void OnOnlineList(const Message& m) {
    const int32_t n = CheckedCount(m, [](size_t n) { return 2 * n; });
    QListWidget* players = PlayerListWindow().lstOnline;
    QListWidget* invitable = GuildWindow().guildlist;
    players->clear();
    AdminOnlineList.clear();
    invitable->clear();
    for (int32_t j = 1; j <= n; ++j) {
        const std::string_view name = m.Trimmed(2 * static_cast<size_t>(j));
        AddListText(players, name);
        AdminOnlineList.emplace_back(name);
        AddListText(invitable, name);
    }
    // Called after the loop so that the editor side gets the complete list, also when the count is
    // 0 and the list is empty.
    EditorWindowLinks().ShowAdminOnlineList(AdminOnlineList);
}

void OnGuildMenuCreation(const Message&) {
    PlaySfx("MENU_Valider.wav");
    FrmGuildCreation& creation = GuildCreationWindow();
    creation.SetAlpha(255);
    creation.ShowOwned(&MainGameWindow());
}

// Same field layout as the online list: member j is in field 2 * j.
void OnListeGuilde(const Message& m) {
    const int32_t n = CheckedCount(m, [](size_t n) { return 2 * n; });
    QListWidget* members = GuildWindow().ListGUILDE;
    members->clear();
    for (int32_t j = 1; j <= n; ++j) AddListText(members, m.Trimmed(2 * static_cast<size_t>(j)));
}

void OnDemandeDeGuild(const Message& m) {
    // Taken before the sound and the answer box, so a message without a name causes neither.
    const std::string_view name = m.Text(1);
    PlaySfx("MENU_Fermer.wav");
    frmQuorin& main = MainGameWindow();
    SetLabelText(main.lblnameG, name);
    main.ShowAnswerBox(main.PicAddGuild);
}

void OnAzer(const Message& m) {
    m.Text(30); // all thirty or none
    for (size_t k = 1; k <= 30; ++k) SetRankingText(static_cast<int>(k), m.Text(k));
}

void OnMesCredits(const Message& m) {
    SetVipCredits(m.Text(1));
}

} // namespace

void RegisterSocialHandlers() {
    SetMessageHandler("demarreduo", OnDemarreDuo);
    SetMessageHandler("fermeduo", OnFermeDuo);
    SetMessageHandler("duo", OnDuo);
    SetMessageHandler("creationtournoi", [](const Message&) { ShowTournamentWindow(); });
    SetMessageHandler("listevide", OnListeVide);
    SetMessageHandler("noteami", OnNoteAmi);
    SetMessageHandler("listenligne", [](const Message& m) { FillNameList(m, &Amy::listAmiONLINE); });
    SetMessageHandler("listhorsligne", [](const Message& m) { FillNameList(m, &Amy::ListAmiOFFLINE); });
    SetMessageHandler("onlinelist", OnOnlineList);
    SetMessageHandler("guildmenucreation", OnGuildMenuCreation);
    SetMessageHandler("guildmenuadmin", [](const Message&) { OpenGuildMenu(true); });
    SetMessageHandler("guildmenumembre", [](const Message&) { OpenGuildMenu(false); });
    SetMessageHandler("listeguilde", OnListeGuilde);
    SetMessageHandler("demandedeguild", OnDemandeDeGuild);
    SetMessageHandler("azer", OnAzer);
    SetMessageHandler("ouvrircarte", [](const Message&) { OpenWorldMapFromServer(); });
    // Registers "tp0" to "tp10". Each handler captures n by value because it runs long after the
    // loop variable is gone.
    for (int n = 0; n <= 10; ++n)
        SetMessageHandler("tp" + std::to_string(n), [n](const Message&) { UnlockDestination(n); });
    SetMessageHandler("mescredits", OnMesCredits);
}

} // namespace client
