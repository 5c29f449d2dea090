// The character sheet: the local player's name, class, level, free stat points, the four stats with
// the bonus of the worn equipment, the training progress of each stat (a bar of 225 twips a step,
// 2250 full), the seven collected orbs and the six worn items' icons, and twelve buttons that spend
// free stat points. It shows what the server sent (the labels keep the last values while hidden);
// the only request it makes is "usestatpoint", whatever the free points are: the server decides.
#pragma once

#include "panels/FrmInv.h"
#include "widgets/player_window.h"
#include "widgets/click_label.h"

#include <QLabel>

#include <array>
#include <cstdint>
#include <string>

namespace client {

// The stat codes of "usestatpoint".
enum class StatCode { Strength = 0, Defence = 1, Energy = 2, Speed = 3 };

// The bonuses of the equipment a player wears, summed over the six worn slots.
struct EquipmentBonus {
    int32_t strength = 0, defence = 0, energy = 0, speed = 0;
};
// Worn slots that are set and hold an item add that item's bonuses.
EquipmentBonus EquipmentBonusOf(int32_t slot);

// A stat label: the base value (total minus bonus), then the bonus in brackets when there is one:
// "20 (+5)", "28 (-3)", "25", "20.5 (+5)". Totals are numbers, not bounded to 32 bits.
std::string StatText(double total, int32_t bonus);

inline constexpr int kTrainingStepTwips = 225;
inline constexpr int kTrainingBarTwips = 2250;

class FraInfo : public PlayerWindow {
public:
    FraInfo();

    // The load: layered, twips per pixel, the five skins.
    void Form_Load();

    // Name and class of the local player, as the play loop keeps them.
    void ShowIdentity();
    // The four stat labels from the totals the server sent and the local player's equipment.
    void ShowStats(double strength, double defence, double speed, double energy);
    // A training bar's width in twips (0..2250).
    static void SetBarWidthTwips(QLabel* bar, int twips);
    static int BarWidthTwips(const QLabel* bar);
    // The picture of one worn kind.
    QLabel* WornPictureBox(WornPicture picture) const;
    // Orb n (1..7) becomes visible; any other number changes nothing.
    void ShowOrb(int n);

    // Sends "usestatpoint" with the stat and the amount and starts the refresh wait.
    void UseStatPoint(StatCode stat, int amount);
    void Label1_Click(); // close

    QLabel* Picture1 = nullptr; // background picture: skin and drag handle
    QLabel* lblname = nullptr;
    QLabel* Personnage = nullptr;
    QLabel* Niveaux = nullptr;
    QLabel* lblPoints = nullptr;
    QLabel* lblSTR = nullptr;
    QLabel* lblDEF = nullptr;
    QLabel* lblMAGI = nullptr;
    QLabel* lblSPEED = nullptr;
    QLabel* barreFORCE = nullptr;
    QLabel* barreDEFENSE = nullptr;
    QLabel* barreENERGIE = nullptr;
    QLabel* barreVITESSE = nullptr;
    std::array<QLabel*, 7> VQ{};
    QLabel* WeaponImage = nullptr;
    QLabel* ArmorImage = nullptr;
    QLabel* HelmetImage = nullptr;
    QLabel* ShieldImage = nullptr;
    QLabel* PaperdolleImage = nullptr;
    QLabel* VIPSImage = nullptr;
    QLabel* lblpiece = nullptr; // never shown
    ClickLabel* AddStr = nullptr;
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    ClickLabel* AddDef = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* AddMagi = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* Label7 = nullptr;
    ClickLabel* AddSpeed = nullptr;
    ClickLabel* Label8 = nullptr;
    ClickLabel* Label9 = nullptr;
    ClickLabel* Label1 = nullptr;

    int TwipsPerPixelX = kTwipsPerPixel;
    int TwipsPerPixelY = kTwipsPerPixel;
};

// Loaded hidden on first use (its Form_Load runs then).
FraInfo& CharacterSheetWindow();
FraInfo* LoadedCharacterSheetWindow();
void UnloadCharacterSheetWindow();

// The stat key and the stats icon: hides the sheet when it is visible; otherwise places it against
// the main game window, shows it, redraws the equipment pictures and hides the player list.
void ToggleInfoWindow();

} // namespace client
