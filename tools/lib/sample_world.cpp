#include "sample_world.h"

#include "client_tokens.h"
#include "sample_art.h"
#include "scripted_server.h"

#include "core/world_map.h"
#include "net/framing.h"
#include "core/map_upload.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace client::tools {
namespace {

// The shared limits are highest indexes, so the sizes are one more: 39 + 1 = 40 columns and 29 + 1
// = 30 rows.
constexpr int kWidth = kSampleMapMaxX + 1, kHeight = kSampleMapMaxY + 1;
constexpr int kRevision = 2;
constexpr int kMapItems = 50; // the limits' MaxMapItems
// Ties three places together: the shop cells' Data1, the first field of the "trade" message and
// the trigger that asks for the shop.
constexpr int kShop = 1;

// The cells, one character each:
//   .  grass          ,  grass with flowers   :  path        #  paving    _  planks   d  dark grass
//   s  sand           ~  water (blocked)      S  shop zone   O  portal (a special warp to the field)
//   T  tree (its top drawn over the cell above)  b  bush   r  rock   f  flower bed   x  crate
//   W  wall   w  wall with a window   D  code door   R  roof   e  roof edge   m  market stall
//   %  well   P  sign
using MapText = std::array<const char*, kHeight>;

// Rows are y and characters are x, read as text[y][x]. Every row needs its full 40 characters,
// because Cells reads that many without looking for the string's end, and a row missing at the
// bottom would be a null pointer. The bush border is open at the east end of rows 14 to 16, which
// is where the path leaves for the field; arrivals from there stand at (39, 15).
const MapText kVillage = {
    "........................................",
    "bT.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.b",
    "b,.....,.......,......,.......RRRRRRRR.b",
    "b..............:..........,...eeeeeeee.b",
    "b....,P...,....:.........:....WwWWWWwW.b",
    "b..::::::::::::::::::::::::::::::::....b",
    "b............:.........:.............,.b",
    "b......,.....:.........:...............b",
    "bRRRRRRR.....:...#############.....T...b",
    "beeeeeee.....:...###mmmmmmm###.........b",
    "bWwWWWwW...,.:...####SSSSS####..,......b",
    "bW_____W.....:...#############.........b",
    "bW_x___W.....:...######%######.....,...b",
    "bW___x_W.....:...#############.........b",
    "bWWWDWWW.....::::#############:::::::::.",
    "b...:........::::############::::::::::.",
    "b...:::::::::::::#############:::::::::.",
    "b..,.........,...######:######.........b",
    "b......T...............:...........T...b",
    "b..sssss.......,.......:.......,.......b",
    "b.ss~~~~ss.............::::O...........b",
    "b.s~~~~~~s....T..........r.............b",
    "b.s~~~~~~s.........,...........T.......b",
    "b.ss~~~~ss....,,,,.....................b",
    "b..ssssss.....,ff,......r......,,,.....b",
    "b.............,,,,.............,T,.....b",
    "b..T.....,.........b...........,,,...T.b",
    "b.......................,..............b",
    "b...T........T.........T........T......b",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
};

// The same size and reading order as the village. Rows 14 to 16 begin with path instead of a
// border bush, so they meet the village's open east edge, and a player coming from there is put at
// (0, 15).
const MapText kField = {
    "........................................",
    "T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.T.",
    "b..,,.........,.............,,.........b",
    "b...,....T........~~~~~~.......,.......b",
    "b.............s~~~~~~~~~~s.....T.......b",
    "b...T..........s~~~~~~~~s..............b",
    "b.....,.....,....ssssss.........,,.....b",
    "b.......,,,............................b",
    "b.......,,,.....r..........T...........b",
    "b..T......................,,,......T...b",
    "b.........dddd.............,...........b",
    "b........dddddd........................b",
    "b..P......dddd......,,......r..........b",
    "b..:..................................Tb",
    ":::::::::::::::::::::::::::::::::......b",
    "::::::::::::::::::::..........::::.....b",
    ":::::::::::::::::::::::::::::::::......b",
    "b.........T.......................T....b",
    "b....,,,.......b..........,............b",
    "b....,T,..........ssss.................b",
    "b....,,,........sssssssss......T.......b",
    "b..............sssssssssss.............b",
    "b...T..........ssssssssssss............b",
    "b................sssssssss......,,.....b",
    "b.......r..............................b",
    "b.........,,,,.........T.........T.....b",
    "b.........,ff,.........................b",
    "b.....T...,,,,.............r...........b",
    "b..................T...................b",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
};

// What a sign of the map says (its three lines).
struct SignText {
    const char* lines[3];
};

// Adjacent literals join, so only the commas divide the three lines. The door code told here has
// to stay equal to String1 of the 'D' cell, or the sign misleads the player.
const SignText kVillageSign = {{"Bienvenue au village d'essai !",
                                "Fl\u00e8ches : marcher, Shift + fl\u00e8ches : courir. Entr\u00e9e ou Ctrl devant un "
                                "panneau : le lire.",
                                "La boutique est sur la place (Entr\u00e9e sur les dalles devant l'\u00e9tal). Le "
                                "portail m\u00e8ne aux champs. La maison s'ouvre avec le code 1234."}};
const SignText kFieldSign = {{"Champs de l'Est", "Le village est \u00e0 l'ouest, au bout du chemin.",
                              "Touche de la carte du monde : la carte s'ouvre depuis la barre d'ic\u00f4nes."}};

constexpr int kLayerSheet = 0;

// Starts from plain grass and lets each case change only what differs, so '.' and any character
// without a case stay grass. For example 'x' gives a planks ground, a crate as the mask and
// Attribute 1, which blocks the cell. The sign text is used only by 'P' cells, so all signs of one
// map say the same.
MapCell Cell(char c, const SignText& sign) {
    namespace T = SampleTile;
    MapCell cell;
    cell.Ground = T::Grass;
    // Sets the picture over the ground. With `blocked` false the Attribute is left alone, so the
    // portal, door and sign can carry their own; with true it would overwrite whatever the case
    // had set before.
    auto mask = [&](int tile, bool blocked) {
        cell.Mask = tile;
        cell.MaskSheet = kLayerSheet;
        if (blocked) cell.Attribute = 1;
    };
    switch (c) {
    case ',': cell.Ground = T::GrassFlowers; break;
    case ':': cell.Ground = T::Path; break;
    case '#': cell.Ground = T::Paving; break;
    case '_': cell.Ground = T::Planks; break;
    case 'd': cell.Ground = T::DarkGrass; break;
    case 's': cell.Ground = T::Sand; break;
    // Water is a ground without a mask, so it has to set the blocking attribute itself.
    case '~': cell.Ground = T::Water; cell.Attribute = 1; break;
    // The ground looks like the paving around it; only the attribute and the shop number in Data1
    // make the cell part of the shop.
    case 'S': cell.Ground = T::Paving; cell.Attribute = 9; cell.Data1 = kShop; break;
    case 'O': cell.Ground = T::Path; mask(T::Portal, false); cell.Attribute = 13; break;
    case 'T': mask(T::Tree, true); break;
    case 'b': mask(T::Bush, true); break;
    case 'r': mask(T::Rock, true); break;
    case 'f': mask(T::Flowers, false); break;
    case 'x': cell.Ground = T::Planks; mask(T::Crate, true); break;
    case 'W': mask(T::Wall, true); break;
    case 'w': mask(T::WallWindow, true); break;
    case 'R': mask(T::Roof, true); break;
    case 'e': mask(T::RoofEdge, true); break;
    case 'm': cell.Ground = T::Paving; mask(T::Stall, true); break;
    case '%': cell.Ground = T::Paving; mask(T::Well, true); break;
    case 'D':
        cell.Ground = T::Planks;
        mask(T::Door, false);
        cell.Attribute = 23; // a code door: Enter in front of it asks for the code
        cell.String1 = "1234";
        break;
    case 'P':
        mask(T::Sign, false);
        cell.Attribute = 14;
        cell.String1 = sign.lines[0];
        cell.String2 = sign.lines[1];
        cell.String3 = sign.lines[2];
        break;
    default: break;
    }
    return cell;
}

// Cells are stored row by row, so (x, y) is at y * 40 + x; the second pass and the order of fields
// in "maptiles" both rely on this. A tree at (1, 1) is cell 41 and puts its top on cell 1. The
// second pass starts at row 1, since a trunk in row 0 has no cell above it for a top.
std::vector<MapCell> Cells(const MapText& text, const SignText& sign) {
    std::vector<MapCell> cells;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) cells.push_back(Cell(text[y][x], sign));
    // A tree's top is the fringe of the cell above its trunk, so it is drawn over whoever walks there.
    for (int y = 1; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (text[y][x] == 'T') cells[(y - 1) * kWidth + x].Fringe = SampleTile::TreeTop;
    return cells;
}

// One live NPC of a map: its slot, its definition, where it starts and the way it faces.
struct MapNpc {
    // `slot` is the NPC's place on its map, from 1 to 15, and is what "npcmove" names; `npc` is a
    // number of NpcDefinitions. The same NPC could therefore stand in several slots.
    int slot, npc, x, y, dir;
};

struct SampleMap {
    // Also forms the name of the map's @define line, "map1" or "map2", which Arrive refers to.
    int number;
    const char* name;
    // 0 stands for no neighbour. The links have to mirror each other: map 1 has 2 on its right and
    // map 2 has 1 on its left.
    int left, right; // neighbouring maps across the west and east edges
    // References, not copies: the drawing and the sign have to live as long as the entry, which
    // the constants above do.
    const MapText& text;
    const SignText& sign;
    std::vector<MapNpc> npcs;
    // Only the first kMapItems entries are sent.
    std::vector<std::array<int, 3>> items; // item, x, y
};

// The NPC starting cells are repeated in the "sync" rule, whose steps set out from them: slot 1 of
// the village at (12, 6) and slot 3 of the field at (20, 14). Move one here and the rule has to
// move with it.
const SampleMap kMaps[] = {
    {1, "Plaine d'essai", 0, 2, kVillage, kVillageSign, {{1, 1, 12, 6, 1}, {2, 2, 23, 8, 1}}, {{3, 10, 7}, {11, 32, 16}}},
    {2, "Champs de l'Est", 1, 0, kField, kFieldSign, {{1, 1, 12, 6, 1}, {3, 3, 20, 14, 1}}, {{14, 25, 9}}},
};

// Messages are built as raw bytes, while a scenario is text, so each one passes through here
// before it goes into a rule. Text already written with | and $ must not, as those marks would be
// escaped.
std::string Notation(std::string bytes) {
    return EncodeNotation(bytes);
}

// Everything a client is sent when it arrives on map m: the announcement and the whole map (sent
// whether or not the client has it cached: a cached copy is simply replaced by the same map).
std::string Transfer(const SampleMap& m) {
    // The announcement and the map data carry the same map number and revision.
    std::string out = Notation(BuildMessage("checkformap", {m.number, kRevision}));
    out += Notation(BuildMessage("mapdatas", {m.number, m.name, kRevision, 1, 0, 0, m.left, m.right, "Aucune", 1, 5, 5,
                                              0, "", 0, "", 0, 0, 0}));
    // One message holds all 40 * 30 = 1200 cells, in the row order Cells gives.
    MessageWriter tiles("maptiles");
    for (const MapCell& cell : Cells(m.text, m.sign)) AddMapCellFields(tiles, cell);
    out += Notation(tiles.Finish());
    // Both NPC messages are filled in one loop but finished apart: the "mapnpcs" list goes out
    // before the ground items, the live positions after them.
    MessageWriter npcs("mapnpcs"), live("mapnpcdata");
    for (int slot = 1; slot <= 15; ++slot) {
        // All 15 slots are written, since the fields carry no slot number and an entry's place
        // tells which slot it is. In the field slots 1 and 3 are used, so slot 2 goes out as zeros
        // between them. If two NPCs named one slot, the later would win.
        MapNpc n{slot, 0, 0, 0, 0};
        for (const MapNpc& each : m.npcs)
            if (each.slot == slot) n = each;
        npcs.Add({n.npc, n.x, n.y, 0, 0, 0, 0, 0, 0, 0, 0});
        live.Add({n.npc, n.x, n.y, n.dir});
    }
    out += Notation(npcs.Finish());
    MessageWriter items("mapitemdata");
    // The list has a fixed length too: the village fills two entries and sends 48 of zeros.
    for (int i = 0; i < kMapItems; ++i) {
        if (i < static_cast<int>(m.items.size()))
            items.Add({m.items[i][0], 1, 0, m.items[i][1], m.items[i][2]});
        else
            items.Add({0, 0, 0, 0, 0});
    }
    out += Notation(items.Finish());
    out += Notation(live.Finish());
    out += Notation(BuildMessage("mapdone"));
    return out;
}

// The local player Yann (slot 1, sprite 1, the level 12 warrior of the character list) standing on map m at (x, y).
std::string LocalPlayerAt(int map, int x, int y, int dir) {
    // Slot 1 is the one "loginok" names, and level 12 is repeated in the character list and in
    // PlayerState, so the three have to change together.
    return Notation(BuildMessage("playerdata", {1, "Yann", 1, map, x, y, dir, 0, 0, "", 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0}));
}

// The position goes first, then the map's name as a piece of its own after "~". Arrive(2, 5, 15,
// 3) ends in "~@map2", which is replaced by the whole transfer when the scenario is loaded. Text
// added behind it needs another "~", or it would become part of the name.
std::string Arrive(int map, int x, int y, int dir) {
    return LocalPlayerAt(map, x, y, dir) + "~@map" + std::to_string(map);
}

// The items of the world (name, icon, type). Item 1 is the currency, Tavos: the client counts
// item number 1 as the player's money and treats its type 11 as an amount (the drop and chest
// questions, the tooltip's count).
struct SampleItem {
    int number;
    const char* name;
    int icon, type;
};
constexpr int kTavos = 1, kCurrencyType = 11;
constexpr SampleItem kItems[] = {
    {kTavos, "Tavos", 11, kCurrencyType},     {2, "Bouclier bleu", 1, 4},  {3, "Potion de vie", 2, 5},
    {4, "Potion d'\u00e9nergie", 3, 6},      {5, "Casque", 4, 3},         {6, "Armure de cuir", 5, 2},
    {7, "Anneau", 6, 20},                      {8, "Bottes", 7, 21},        {9, "\u00c9p\u00e9e de bois", 0, 1},
    {11, "Cl\u00e9 du puits", 12, 0},         {14, "Pomme", 14, 0}};

const char* ItemName(int number) {
    for (const SampleItem& i : kItems)
        if (i.number == number) return i.name;
    return "";
}

// The shop's eight offers: the item obtained and its price in Tavos.
constexpr std::pair<int, int> kOffers[] = {{9, 20}, {2, 35}, {3, 5}, {4, 5}, {5, 30}, {6, 45}, {7, 60}, {8, 25}};

// Yann's bag (item, amount) from slot 1; the other slots of the 24 are empty.
constexpr std::pair<int, int> kBag[] = {{9, 1}, {2, 1}, {3, 5}, {kTavos, 250}};
constexpr int kTavosSlot = 4, kFirstFreeSlot = 5;

std::string ItemDefinitions() {
    std::string out;
    for (const SampleItem& i : kItems)
        out += Notation(BuildMessage("updateitem", {i.number, i.name, i.icon, i.type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 0, "Un objet du village d'essai.", 0, 0x1478E6, 0, "", 0, 0, 0, 0, 0,
                                                    "", 0, 0}));
    return out;
}

// The NPC definitions: a villager, the shopkeeper and a farmer of the field.
std::string NpcDefinitions() {
    const struct {
        int number;
        const char* name;
        int sprite;
    } npcs[] = {{1, "Villageois", 2}, {2, "Marchande", 5}, {3, "Paysanne", 9}};
    std::string out;
    for (const auto& n : npcs) {
        MessageWriter m("updatenpc");
        m.Add({n.number, n.name, n.sprite, 0, 100, 0, 0, 1, 0, 0});
        // Ten fields are written above, so these 36 zeros bring the message to 46.
        for (int f = 11; f <= 46; ++f) m.Add(0);
        out += Notation(m.Finish());
    }
    return out;
}

// Yann's state once he stands on his map: life and energy, his statistics and experience (level 12,
// a little training), three points to spend, and a bag with a sword, a shield, five life potions
// and 250 Tavos.
std::string PlayerState() {
    std::string bag = "playerinv|1|";
    for (const auto& [item, amount] : kBag)
        bag += std::to_string(item) + "|" + std::to_string(amount) + "|0|";
    for (size_t slot = std::size(kBag); slot < 24; ++slot)
        bag += "0|0|0|";
    return "playerhp|120|96|12|$playermp|60|45|$playerstatspacket|18|14|11|9|1500|620|12|3|2|1|0|$"
           "playerpoints|3|$" +
           bag + "$";
}

std::string ShopOffers() {
    MessageWriter m("trade");
    m.Add(kShop);
    for (size_t offer = 0; offer < 66; ++offer) {
        if (offer < std::size(kOffers))
            m.Add({kTavos, kOffers[offer].second, kOffers[offer].first, 0}); // paid in Tavos
        else
            m.Add({0, 0, 0, 0});
    }
    return Notation(m.Finish());
}

// The answer to buying offer n: the item lands in the bag's first free slot, the Tavos slot shows
// the price taken, and a notice says so. This server keeps nothing, so every purchase starts again
// from the same bag.
std::string PurchaseAnswer(int offer) {
    const auto [item, price] = kOffers[offer - 1];
    return Notation(BuildMessage("playerinvupdate", {kFirstFreeSlot, 1, item, 1, 0})) +
           Notation(BuildMessage("playerinvupdate", {kTavosSlot, 1, kTavos, kBag[kTavosSlot - 1].second - price, 0})) +
           Notation(BuildMessage("msgbull", {std::string("Achet\u00e9 : ") + ItemName(item) + " pour " +
                                                 std::to_string(price) + " Tavos (rien n'est gard\u00e9)."}));
}

} // namespace

std::string SampleScenario() {
    std::string login = "demandelogin|essai|essai|0|1|0|";
    for (const std::string& token : SampleClientTokens()) login += token + "|";
    const std::string chloe = "playerdata|2|Chloe|3|1|8|8|3|0|0||0|1|3|0|0|0|0|0|0|0|0|0|0|$";

    std::string s;
    auto line = [&](const std::string& text) { s += text + "\n"; };
    line("# What the sample server answers. One rule a line: <trigger> => <script>.");
    line("#   trigger: a message name the client sends, a message's leading bytes (with |), or @connect");
    line("#   script:  | is the separator, $ the end mark, ~ a write boundary, !pause N and !close commands,");
    line("#            @name a script named by an @define line");
    line("# Texts are written in UTF-8 and sent as Windows-1252.");
    line("# Written by make_scenario (tools/lib/sample_world.cpp): change it there and write it again.");
    line("");
    line("# The login screen's status poll: the server is open, 100 places, 3 players connected.");
    line("demandedeconnexion => demandedeconnexion|0|1|100|3|$");
    line("");
    line("# The two maps of 40 x 30 cells, each sent whole when the player arrives there (after the player's");
    line("# own position): 1 the village (a house behind a code door, a sign, the square with a shop and a");
    line("# well, a portal), 2 the field to its east (a wandering farmer, a pond, sand).");
    for (const SampleMap& m : kMaps) line("@define map" + std::to_string(m.number) + " => " + Transfer(m));
    line("");
    line("# The one account: \"essai\", password \"essai\", from a client that sends the sample folder's four");
    line("# identification texts (Config/ClientId.ini). It gets the limits (maps of 40 x 30 cells), two");
    line("# classes and its characters.");
    line(login + " => maxinfo|Serveur d'essai|50|100|100|10|100|5|" + std::to_string(kMapItems) + "|" +
         std::to_string(kSampleMapMaxX) + "|" + std::to_string(kSampleMapMaxY) +
         "|10|100|20|$classesdata|1|Guerrier|10|5|20|8|6|4|1|Mage|6|10|12|5|8|6|2|$allchars|Yann|Guerrier|12||||Chloe|Mage|3|$");
    line("");
    line("# Any other login: refused with a notice.");
    line("demandelogin => plainmsg|Compte inconnu : connecte-toi avec le compte essai, mot de passe essai.|1|$");
    line("");
    line("# A character chosen: the local slot, into the game, the items and NPCs of the world, four");
    line("# destinations of the world map unlocked, the local player on map 1 at 5,5, the sign up to his right,");
    line("# then his life, energy, statistics and bag.");
    line("usagatovel => loginok|1|$ingame|1|$" + ItemDefinitions() + NpcDefinitions() + "tp0|$tp1|$tp3|$tp6|$" +
         Arrive(1, 5, 5, 1) + "~" + PlayerState());
    line("");
    line("# The portal of the village (a special warp) and the world map's teleport both send \"warpspec\":");
    line("# to the field. The world map then names its destination, which moves the player on.");
    line("warpspec => " + Arrive(2, 5, 15, 3));
    line("vendaroth => " + Arrive(1, 22, 15, 1));
    line("morvel => " + Arrive(2, 10, 15, 3));
    line("capitalcity => " + Arrive(1, 21, 11, 0));
    line("desert => " + Arrive(2, 20, 21, 1));
    line("");
    line("# Walking off the village's east edge leads into the field, and back from the field's west edge.");
    line("requestnewmap|3| => " + Arrive(2, 0, 15, 3));
    line("requestnewmap|2| => " + Arrive(1, kSampleMapMaxX, 15, 2));
    line("");
    line("# The shop of the square: eight offers, paid in Tavos (item 1, the currency). Buying puts the item");
    line("# in the bag's first free slot, takes the price from the Tavos and says so in a notice; nothing is");
    line("# kept, so each purchase starts from the same bag.");
    line("demandemagasin|" + std::to_string(kShop) + "| => " + ShopOffers());
    for (int offer = 1; offer <= static_cast<int>(std::size(kOffers)); ++offer)
        line("traderequest|0|" + std::to_string(offer) + "| => " + PurchaseAnswer(offer));
    line("");
    line("# In the world: each position report (\"sync\", every 2.5 s) brings Chloe one step right and back,");
    line("# the NPC in slot 1 one step down and up again, and the farmer of the field (slot 3) round a square.");
    line("sync => " + chloe +
         "spawnnpc|1|1|12|6|1|0|$~playermove|2|9|8|3|1|$npcmove|1|12|7|1|1|$npcmove|3|21|14|3|1|$~!pause 600~"
         "npcmove|3|21|15|1|1|$~!pause 600~playermove|2|8|8|2|1|$npcmove|1|12|6|0|1|$npcmove|3|20|15|2|1|$~!pause 600~"
         "npcmove|3|20|14|0|1|$");
    line("");
    line("# A new account: this server keeps no accounts, so every creation gets the same notice (code 3");
    line("# brings the login screen back with the new name and password filled in).");
    line("addcompte => plainmsg|Compte cr\u00e9\u00e9 ! Ce serveur d'essai ne garde pas les comptes : connecte-toi avec "
         "le compte essai, mot de passe essai.|3|$");
    line("");
    line("# A new character: the account's slots again with the second one filled (this server cannot repeat");
    line("# the name typed, so the new character is always \"Kilian\").");
    line("addachara => allchars|Yann|Guerrier|12|Kilian|Guerrier|1|Chloe|Mage|3|$");
    line("");
    line("# A password change by security key: accepted with a notice.");
    line("changementmotdepasse => plainmsg|Mot de passe chang\u00e9.|0|$");
    return s;
}

} // namespace client::tools
