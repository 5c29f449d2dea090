// What keeps the editors safe on a live world: a fault inside an editor reaction is shown in a box
// and the client goes on; a save whose record left its table is refused with a box; an editor
// opened by an unasked record answer saves under the number that answer gave; the list flag a
// save clears is set again by a list answer that comes while the list request is being sent; and
// the administration messages open their windows only at the access level their launchers ask.
#include "admin_fixture.h"

#include "core/game_view_mouse.h"
#include "core/graphics_counts.h"
#include "core/play_state.h"
#include "editors/admin_handlers.h"
#include "editors/editor_trap.h"
#include "editors/frmMapEditor.h"
#include "editors/map_editing.h"
#include "net/connection.h"
#include "platform/error.h"
#include "widgets/click_label.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace client {
namespace {

using Parts = std::vector<std::string>;
using test::Dispatch;

class EditorSafety : public test::AdminGame {
protected:
    void SetUp() override {
        AdminGame::SetUp();
        RegisterAdminHandlers();
    }
    // A record message of `name` numbered `number`, `count` fields in all, every other field "0".
    static Parts Record(const std::string& name, const std::string& number, size_t count) {
        Parts m{name, number};
        for (size_t k = 2; k <= count; ++k) m.push_back("0");
        return m;
    }
};

TEST_F(EditorSafety, AFaultInAnEditorReactionIsShownAndTheClientGoesOn) {
    QPushButton button;
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, Trapped([&] {
                         ++runs;
                         RaiseError(ErrIndexOutOfRange, "client");
                     }));
    button.click();
    button.click();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Action annul\xE9" "e (erreur 9 : L'indice n'appartient pas \xE0 la s\xE9lection).");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(exits.exits(), 0);
    EXPECT_FALSE(ReceptionFailed()) << "the reception error box is the dispatcher's alone";

    RunEditorAction([] { throw std::out_of_range("x"); });
    EXPECT_EQ(dialogs.shown.back().text, "Action annul\xE9" "e (erreur 5 : Argument ou appel de proc\xE9" "dure incorrect).");
    // The end of the program is no fault of the action.
    EXPECT_THROW(RunEditorAction([] { throw ProcessExit{0}; }), ProcessExit);
}

TEST_F(EditorSafety, AFaultInAPressOnTheGameViewWhileEditingIsShownAndTheEditingGoesOn) {
    MaxMapX = 4;
    MaxMapY = 3;
    SizeLimitTables();
    Characters[LocalSlot].Map = 2;
    OpenMapEditor();
    LayerMode = true;
    // A map whose cells are fewer than the limits say: the press indexes past them.
    WorldMaps[2].Cells.Resize(1, 1);
    GameViewEditorHooks& hooks = EditorHooks();
    ASSERT_TRUE(hooks.OnMapEditorMouse);
    hooks.OnMapEditorMouse(kEditorLeftButton, 0, 3 * 32 + 16, 2 * 32 + 16);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Action annul\xE9"
                                     "e (erreur 9 : L'indice n'appartient pas \xE0 la s\xE9lection).");
    EXPECT_EQ(exits.exits(), 0);
    EXPECT_TRUE(MapEditing);
}

TEST_F(EditorSafety, ASaveOrALineUpdateWhoseRecordLeftItsTableIsRefusedWithABox) {
    struct Case {
        const char* label;
        std::function<void()> open;   // fills the editor from record 3 (emoticon 2)
        std::function<void()> shrink; // the limits change while it is open
        std::function<void()> save;
        std::function<bool()> open_;  // the editor is still there
    };
    const std::vector<Case> cases = {
        {"items", [] { FillItemEditor(3); }, [] { MaxItems = 2; }, [] { SaveItemEditor(); },
         [] { return LoadedItemEditor() != nullptr; }},
        {"NPCs", [] { FillNpcEditor(3); }, [] { MaxNpcs = 2; }, [] { SaveNpcEditor(); },
         [] { return LoadedNpcEditorWindow() != nullptr; }},
        {"techniques", [] { FillSpellEditor(3); }, [] { MaxSpells = 2; }, [] { SaveSpellEditor(); },
         [] { return LoadedSpellEditorWindow() != nullptr; }},
        {"shops", [] { FillShopEditor(3); }, [] { MaxShops = 2; }, [] { SaveShopEditor(); },
         [] { return LoadedShopEditor() != nullptr; }},
        {"shop line update",
         [] {
             FillShopEditor(3);
             LoadedShopEditor()->lstTradeItem->setCurrentRow(0);
         },
         [] { MaxShops = 2; }, [] { LoadedShopEditor()->Label8_Click(); },
         [] { return LoadedShopEditor() != nullptr; }},
        {"quests", [] { FillQuestEditor(3); }, [] { MaxQuests = 2; }, [] { SaveQuestEditor(); },
         [] { return LoadedQuestEditorWindow() != nullptr; }},
        {"emoticons", [] { FillEmoticonEditor(2); }, [] { MaxEmoticons = 1; }, [] { SaveEmoticonEditor(); },
         [] { return LoadedEmoticonEditorWindow() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.open();
        c.shrink();
        SizeLimitTables();
        dialogs.shown.clear();
        c.save();
        EXPECT_TRUE(sent.messages.empty());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, std::string(c.label) == std::string("emoticons") ? "Fiche N\xB0" "2 introuvable."
                                                                                      : "Fiche N\xB0" "3 introuvable.");
        EXPECT_TRUE(c.open_()) << "the administrator closes it";
        EXPECT_EQ(exits.exits(), 0);
        sent.messages.clear();
        RestoreDefaultLimits();
        MaxItems = 4, MaxNpcs = 3, MaxShops = 3, MaxSpells = 8, MaxQuests = 3, MaxEmoticons = 2;
        SizeLimitTables();
    }
}

TEST_F(EditorSafety, AnUnaskedRecordAnswerOpensItsRecordAndTheSaveGoesThere) {
    // No picker line was chosen: EditIndex is 0.
    Dispatch(Record("editnpc", "2", 54));
    ASSERT_NE(LoadedNpcEditorWindow(), nullptr);
    EXPECT_EQ(LoadedNpcEditorWindow()->RecordNumber, 2);
    LoadedNpcEditorWindow()->Label18->clicked();
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.Take().front().rfind("SAVENPC|2|", 0), 0u);
    EXPECT_EQ(exits.exits(), 0);

    Dispatch(Record("editspell", "3", 21));
    ASSERT_NE(LoadedSpellEditorWindow(), nullptr);
    LoadedSpellEditorWindow()->Label18->clicked();
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.Take().front().rfind("savespell|3|", 0), 0u);

    // A number outside the table takes the reception error path, and opens nothing.
    UnloadNpcEditor();
    EXPECT_THROW(Dispatch(Record("editnpc", "9", 54)), ProcessExit);
    EXPECT_TRUE(ReceptionFailed());
    EXPECT_EQ(LoadedNpcEditorWindow(), nullptr);
}

TEST_F(EditorSafety, AListAnswerDuringTheSavesListRequestFindsItsKindSet) {
    // The server's list answer comes while the request is being sent.
    struct Answer {
        const char* request;
        const char* answer;
    };
    static const Answer kAnswers[] = {
        {"REQUESTEDITNPC", "npceditor"}, {"REQUESTEDITSPELL", "spelleditor"}, {"REQUESTEDITQUETES", "queteeditor"}};
    SendHook previous = SetSendHook([&](std::string_view m) {
        sent.messages.emplace_back(m);
        for (const Answer& a : kAnswers)
            if (m.substr(0, std::string_view(a.request).size() + 1) == std::string(a.request) + '\0')
                Dispatch({a.answer});
    });
    FillNpcEditor(2);
    SaveNpcEditor();
    EXPECT_TRUE(EditingNpcs);
    FillSpellEditor(2);
    SaveSpellEditor();
    EXPECT_TRUE(EditingSpells);
    FillQuestEditor(2);
    SaveQuestEditor();
    EXPECT_TRUE(EditingQuests);
    SetSendHook(std::move(previous));
}

// The emoticon list asked for by the emoticon editor's close comes after the administrator opened the
// projectile list, and the projectile list's own answer after it: the picker shows projectiles, and
// "Editer..." asks for the chosen projectile, not an emoticon.
TEST_F(EditorSafety, ALateListAnswerLeavesOnlyTheListedKindBeingEdited) {
    frmadmin& admin = AdminWindow();
    admin.show();
    QWidget* launcher = admin.findChild<QWidget*>("Label41");
    ASSERT_NE(launcher, nullptr);
    QTest::mouseClick(launcher, Qt::LeftButton, {}, launcher->rect().center());
    EXPECT_TRUE(EditingArrows);
    Dispatch({"emoticoneditor"});
    Dispatch({"arroweditor"});
    frmIndex& picker = *LoadedIndexWindow();
    EXPECT_EQ(test::Lines(picker.lstIndex)[4], "5 : Fleche");
    picker.lstIndex->setCurrentRow(4);
    sent.Take();
    QTest::mouseClick(picker.cmdOk, Qt::LeftButton, {}, picker.cmdOk->rect().center());
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"EDITARROW|5|$"}));
    EXPECT_FALSE(EditingEmoticons);
}

TEST_F(EditorSafety, AdministrationWindowsOpenOnlyAtTheirAccessLevel) {
    struct Case {
        int below; // the highest access level that must not open the window
        Parts message;
        std::function<bool()> opened;
    };
    const std::vector<Case> cases = {
        {0, {"pannelsiacces"}, [] { return LoadedAdminWindow() != nullptr; }},
        {1, {"editmap"}, [] { return LoadedMapEditorWindow() != nullptr; }},
        {2, {"npceditor"}, [] { return LoadedIndexWindow() != nullptr || EditingNpcs; }},
        {2, {"itemeditor"}, [] { return LoadedIndexWindow() != nullptr || LoadedAdminWindow() != nullptr; }},
        {2, Record("editnpc", "2", 54), [] { return LoadedNpcEditorWindow() != nullptr; }},
        {2, Record("editemoticon", "1", 3), [] { return LoadedEmoticonEditorWindow() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        for (int access = 0; access <= c.below; ++access) {
            SetAccess(access);
            Dispatch(c.message);
            EXPECT_FALSE(c.opened()) << "access " << access;
            EXPECT_FALSE(ReceptionFailed());
        }
    }
    EXPECT_EQ(NpcTemplates[2].Name, FitText("Npc2", kNameWidth)) << "an ignored record is not stored";
    SetAccess(1);
    Dispatch({"pannelsiacces"});
    EXPECT_NE(LoadedAdminWindow(), nullptr);
}

} // namespace
} // namespace client
