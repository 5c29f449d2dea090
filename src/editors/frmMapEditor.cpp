/*
 * Runs the map editor's tile palette window and opens, switches and closes the windows that go
 * with it. OpenMapEditor turns MapEditing on, installs the hooks through which the game view hands
 * over its mouse input, places the windows round the main one and loads sheet 0. Presses and drags
 * on the palette go to shared functions, after which the window redraws its red frame from the
 * shared PaletteFrame and PaletteSelection values. The two mode buttons keep ShowAttributeLetters
 * and LayerMode opposite. The two quit buttons ask first, then end the editing, drop the unload
 * hook and delete the map's backup.
 */
#include "editors/frmMapEditor.h"
#include "editors/frmMapReport.h"
#include "editors/editor_trap.h"

#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/game_view_mouse.h"
#include "core/graphics_counts.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "editors/FrmAttributs.h"
#include "editors/FrmCouches.h"
#include "editors/frmMapProperties.h"
#include "editors/map_editing.h"
#include "net/framing.h"
#include "core/map_upload.h"
#include "platform/dialogs.h"
#include "widgets/player_window.h"
#include "platform/surface_view.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace client {
namespace {
WindowSlot<frmMapEditor> g_window;

// At 15 twips to the pixel, 800 gives 53.3, cut to 53. The palette and its scroll bar start at
// this y and resizeEvent subtracts it from the window height, so they all follow a change here.
constexpr int kTopAreaHeight = 53; // 800 twips above the palette
constexpr int kPaletteWidth = kPaletteColumns * 32;
constexpr int kScrollBarWidth = 17;

ClickLabel* Button(QWidget* parent, const char* name, const char* tip, QRect at) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    if (tip) label->setToolTip(ToQString(tip));
    label->setGeometry(at);
    // Stretches the skin to the label's rectangle, so a picture of another size still fills the
    // button.
    label->setScaledContents(true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Shows a skin in a picture; a skin that does not load leaves the picture empty.
void SetSkin(QLabel* picture, const char* path) {
    picture->setPixmap(LoadSkin(path));
}

// Makes `w` a tool window owned by the main game window, keeping its flags.
void OwnByMainWindow(QWidget* w) {
    // setParent hides the widget and, without the flags argument, would clear its window flags and
    // embed it in the main window as a plain child. Callers that want it visible call show()
    // afterwards; a window that already has this parent is left alone and stays on screen.
    QWidget* main = &WindowLinks().MainWindow();
    if (w->parentWidget() != main) {
        const Qt::WindowFlags flags = w->windowFlags();
        w->setParent(main, flags);
    }
}

QRect MainRect() {
    return WindowLinks().MainWindow().frameGeometry();
}

void PlaceLayerToolbar() {
    FrmCouches& bar = LayerToolbar();
    const QRect main = MainRect();
    // Centres the bar over the main window: main x 100, main width 800 and bar width 300 give 100
    // + 400 - 150 = 350. The y can come out negative when the main window is near the top, so
    // FitOnScreen follows the move.
    bar.move(main.x() + main.width() / 2 - bar.frameGeometry().width() / 2,
             main.y() - bar.frameGeometry().height());
    FitOnScreen(&bar);
}

void HideWindow(QWidget* w) {
    // Accepts null, because the Loaded... functions give null for a window that does not exist.
    if (w) w->hide();
}

// The palette's sheet surface loaded for the game view, or nullptr.
const Surface* SheetSurface(int sheet) {
    return IsTileSheetLoaded(sheet) ? &TileSheets[sheet] : nullptr;
}

// A sheet that is not loaded releases the surface, so the previous sheet's picture is not kept
// under the new sheet number.
void LoadPaletteSurface(int sheet) {
    if (const Surface* s = SheetSurface(sheet))
        PaletteSurface = *s; // the same file, colour key from its pixel (0, 0)
    else
        PaletteSurface.Release();
}

int32_t OwnMap() {
    return PlayerMapOf(LocalSlot);
}

} // namespace

frmMapEditor::frmMapEditor() {
    setObjectName("frmMapEditor");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(ToQString("Editeur de Cartes"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x40, 0x40)); // &H00404000&
    setPalette(pal);

    // The 8 is a margin of 4 on each side: the palette starts at x 4 and the scroll bar ends 4
    // pixels before the right edge. resizeEvent computes the same sum, so change both together.
    const int width = kPaletteWidth + kScrollBarWidth + 8;
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, width, 24);
    Label1 = Button(Picture1, "Label1", "Quitter sans sauvegarder", QRect(4, 0, 24, 24));
    Label2 = Button(Picture1, "Label2", "Sauvegarder et quitter", QRect(30, 0, 24, 24));
    // A hex escape swallows every hex digit after it, so a text changed here must not have a
    // letter from a to f directly after one.
    Label3 = Button(Picture1, "Label3", "Propri\xE9t\xE9 de la Map", QRect(56, 0, 24, 24));
    Label4 = Button(Picture1, "Label4", "ScreenShot Mode", QRect(82, 0, 24, 24));
    // This button and the next two are children of the window, not of Picture1. Being created
    // after Picture1, they are stacked above it and stay visible on the strip.
    Couche = Button(this, "Couche", "Dessiner des couches de dessin", QRect(112, 0, 24, 24));
    Attrib = Button(this, "Attrib", "Placer des attributs", QRect(138, 0, 24, 24));
    Retour = Button(this, "Retour", "/!\\ 1 seul retour possible !", QRect(164, 0, 24, 24));

    tilescmb = new QComboBox(this);
    tilescmb->setObjectName("tilescmb");
    tilescmb->setGeometry(4, 27, 120, 22);

    picBack = new QWidget(this);
    picBack->setObjectName("picBack");
    picBack->setGeometry(4, kTopAreaHeight, kPaletteWidth, 448);
    // A child of picBack, which therefore clips it: the picture keeps its height of 448 (14 rows
    // of 32) while a shorter window only shrinks picBack.
    picBackSelect = new PictureBox(picBack);
    picBackSelect->setObjectName("picBackSelect");
    picBackSelect->setGeometry(0, 0, kPaletteWidth, 448);
    picBackSelect->setMouseTracking(false);
    // Without click focus the picture would get no key events, and the filter could not see Shift.
    picBackSelect->setFocusPolicy(Qt::ClickFocus);
    picBackSelect->installEventFilter(this);
    shpSelected = new QFrame(picBackSelect);
    shpSelected->setObjectName("shpSelected");
    shpSelected->setStyleSheet("QFrame { border: 1px solid red; background: transparent; }");
    // The frame lies over the picture; letting the mouse through keeps presses on the selected
    // tile reaching picBackSelect and its filter.
    shpSelected->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpSelected->setGeometry(0, 0, 32, 32);

    scrlPicture = new QScrollBar(Qt::Vertical, this);
    scrlPicture->setObjectName("scrlPicture");
    // One step of the bar is one tile row: its value times 32 is the pixel offset given to
    // PaintPalette.
    scrlPicture->setPageStep(10);
    scrlPicture->setRange(0, 0);
    scrlPicture->setGeometry(4 + kPaletteWidth, kTopAreaHeight, kScrollBarWidth, 448);

    resize(width, kTopAreaHeight + 448);

    // activated fires only for a choice by the user, not for setCurrentIndex, so code that changes
    // the sheet has to call tilescmb_Click itself.
    connect(tilescmb, &QComboBox::activated, this, Trapped([this](int) { tilescmb_Click(); }));
    connect(scrlPicture, &QScrollBar::valueChanged, this, Trapped([this](int) { ScrollPalette(); }));
    connect(Couche, &ClickLabel::clicked, this, Trapped([this] { Couche_Click(); }));
    connect(Attrib, &ClickLabel::clicked, this, Trapped([this] { Attrib_Click(); }));
    connect(Label4, &ClickLabel::clicked, this, Trapped([this] { Label4_Click(); }));
    connect(Label3, &ClickLabel::clicked, this, Trapped([] { OpenMapProperties(); }));
    // These two may unload this window: nothing of it is used after them.
    connect(Label1, &ClickLabel::clicked, this, Trapped([] { QuitMapEditorWithoutSaving(); }));
    connect(Label2, &ClickLabel::clicked, this, Trapped([] { SaveAndQuitMapEditor(); }));
    connect(Retour, &ClickLabel::clicked, this, Trapped([] { RestoreMapBackup(); }));
}

void frmMapEditor::Form_Load() {
    Picture1->setPixmap(LoadSkin("Themes/C/5.yrk"));
    SetSkin(Couche, "Themes/C/3.yrk");
    SetSkin(Attrib, "Themes/C/2.yrk");
    SetSkin(Retour, "Themes/C/7.yrk");
    // These two flags match the skins set above: the editor starts in layer mode, as after
    // Couche_Click.
    ShowAttributeLetters = false;
    LayerMode = true;
}

// yOffset is in sheet pixels, not rows. A sheet that is not loaded counts as the default width and
// height 0, and leaves the picture cleared.
void frmMapEditor::PaintPalette(int sheet, int yOffset) {
    const Surface* surface = SheetSurface(sheet);
    picBackSelect->ClearPicture();
    const int sheetWidth = surface ? surface->Width() : kPaletteWidth;
    const int sheetHeight = surface ? surface->Height() : 0;
    picBackSelect->resize(sheetWidth, picBackSelect->height());
    scrlPicture->setMaximum(PaletteScrollMax(sheetHeight, picBackSelect->height()));
    picBack->resize(picBackSelect->width(), picBack->height());
    if (surface) CopySurfaceToPicture(surface, picBackSelect, 0, yOffset);
    picBackSelect->update();
}

void frmMapEditor::tilescmb_Click() {
    const int sheet = tilescmb->currentIndex();
    // The index is -1 while the list is empty. Items are added in order from 0, so the index is
    // also the sheet number.
    if (sheet < 0 || sheet > 255) return; // the sheet byte of a cell holds 0..255
    LoadPaletteSurface(sheet);
    PaletteSheet = sheet;
    picBack->resize(picBackSelect->width(), picBack->height());
    PaintPalette(PaletteSheet, scrlPicture->value() * 32);
    const int tallest = picBackSelect->height() + kTopAreaHeight;
    if (height() > tallest) resize(width(), tallest);
}

void frmMapEditor::ScrollPalette() {
    const Surface* surface = SheetSurface(PaletteSheet);
    // The maximum is set before the value is read, because lowering it can pull the value down;
    // the steps below then use a row within the new range.
    scrlPicture->setMaximum(PaletteScrollMax(surface ? surface->Height() : 0, picBackSelect->height()));
    FollowPaletteScroll(scrlPicture->value(), picBack->height());
    ShowSelectionFrame();
    PaintPalette(PaletteSheet, scrlPicture->value() * 32);
}

void frmMapEditor::ShowSelectionFrame() {
    // Only copies the shared frame values into the widget, so it must be called after each change
    // to them.
    shpSelected->setGeometry(PaletteFrameLeft, PaletteFrameTop, PaletteSelectionWidth,
                             PaletteSelectionHeight);
    shpSelected->setVisible(PaletteFrameVisible);
}

void frmMapEditor::Couche_Click() {
    SetSkin(Couche, "Themes/C/3.yrk");
    SetSkin(Attrib, "Themes/C/2.yrk");
    ShowAttributeLetters = false;
    LayerMode = true;
    FrmCouches& bar = LayerToolbar();
    // Ownership comes before show(), since changing the parent hides the bar.
    OwnByMainWindow(&bar);
    PlaceLayerToolbar();
    bar.fraLayers->show();
    bar.show();
    // Asks for the loaded window only, so that none is created just to be hidden.
    if (FrmAttributs* a = LoadedAttributeWindow()) {
        a->fraAttribs->hide();
        a->hide();
    }
}

void frmMapEditor::Attrib_Click() {
    SetSkin(Couche, "Themes/C/4.yrk");
    SetSkin(Attrib, "Themes/C/1.yrk");
    ShowAttributeLetters = true;
    LayerMode = false;
    if (FrmCouches* bar = LoadedLayerToolbar()) bar->fraLayers->hide();
    FrmAttributs& a = AttributeWindow();
    a.fraAttribs->show();
    // A selection of several tiles made in layer mode is not carried into attribute mode; the
    // frame is redrawn right after the reset.
    ResetPaletteFrameSize();
    ShowSelectionFrame();
    HideWindow(LoadedLayerToolbar());
    OwnByMainWindow(&a);
    a.show();
}

void frmMapEditor::Label4_Click() {
    HideMapObjects = !HideMapObjects;
}

bool frmMapEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picBackSelect) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) ShiftHeld = true;
        break;
    case QEvent::KeyRelease:
        // The release of any key ends the held state, not only that of Shift.
        ShiftHeld = false;
        break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint p = m->position().toPoint();
        // The lambda holds the event pointer, which is valid only until this filter returns, so
        // the action must run within this call.
        RunEditorAction([this, m, p] {
            if (m->button() == Qt::LeftButton)
                PickPaletteTile(kEditorLeftButton, 0, p.x(), p.y(), scrlPicture->value());
            // Comes after the pick, so that in attribute mode the frame keeps its reset size
            // wherever the press lands.
            if (ShowAttributeLetters) ResetPaletteFrameSize();
            ShowSelectionFrame();
        });
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        // On a move event button() is always NoButton; the held buttons are in buttons().
        if (m->buttons() & Qt::LeftButton) {
            const QPoint p = m->position().toPoint();
            RunEditorAction([this, p] {
                DragPaletteSelection(p.x(), p.y(), scrlPicture->value());
                ShowSelectionFrame();
            });
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMapEditor::keyReleaseEvent(QKeyEvent* event) {
    // Covers releases that reach the window while the focus is not on the palette picture.
    ShiftHeld = false;
    QWidget::keyReleaseEvent(event);
}

void frmMapEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    RunEditorAction([this] {
        // The window is as wide as the palette and its scroll bar, and never taller than the
        // palette picture; the viewport and the scroll bar take the height below the top area.
        const int tallest = picBackSelect->height() + kTopAreaHeight;
        const int wide = picBackSelect->width() + kScrollBarWidth + 8;
        // With a picture 448 high the limit is 448 + 53 = 501. A window dragged to 600 is resized
        // to 501, and the event that follows finds both tests false, so this ends after one
        // correction.
        if (width() != wide || height() > tallest) {
            resize(wide, std::min(height(), tallest));
            return; // the resize comes back here
        }
        // A window 300 high leaves 247 for the viewport; one lower than the top area gives 0
        // instead of a negative size.
        const int viewHeight = std::max(0, height() - kTopAreaHeight);
        picBack->resize(picBack->width(), viewHeight);
        scrlPicture->resize(kScrollBarWidth, viewHeight);
        const Surface* surface = SheetSurface(PaletteSheet);
        scrlPicture->setMaximum(PaletteScrollMax(surface ? surface->Height() : 0, picBackSelect->height()));
        if (FrmCouches* bar = LoadedLayerToolbar()) bar->setWindowState(Qt::WindowNoState);
    });
}

frmMapEditor& MapEditorWindow() {
    return g_window.Get([](frmMapEditor& w) { w.Form_Load(); });
}
frmMapEditor* LoadedMapEditorWindow() {
    return g_window.Loaded();
}
void UnloadMapEditorWindow() {
    g_window.Unload();
}

void OpenMapEditor() {
    frmMapEditor& editor = MapEditorWindow();
    SetSkin(LayerToolbar().Picture1_0, "Themes/C/6.yrk");
    // Starts from the present count, so opening again adds only missing sheets: with 3 items and
    // LastTileSheet 5 it adds Tiles3 to Tiles5. The cap of 255 matches the test in tilescmb_Click.
    for (int n = editor.tilescmb->count(); n <= LastTileSheet && n <= 255; ++n)
        editor.tilescmb->addItem(QStringLiteral("Tiles%1").arg(n));
    MapEditing = true;
    // The game view hands its editing presses and moves over; they act only while MapEditing. They
    // come through the main window's events, so they run under the editors' trap here: a fault in
    // one press is shown and the editing goes on.
    GameViewEditorHooks& hooks = EditorHooks();
    hooks.WriteMapBackup = Trapped([] { WriteMapBackup(); });
    hooks.OnMapEditorMouse =
        Trapped([](int button, int shift, float x, float y) { OnMapEditorMouse(button, shift, x, y); });
    hooks.AttributeWindowVisible = AttributeWindowVisible;
    hooks.EditCellAttribute = Trapped([](int32_t column, int32_t row) { EditCellAttribute(column, row); });
    // Captures nothing and reaches the windows through their unload functions, so it holds no
    // pointer that could outlive them. Both quit functions clear it.
    UnloadMapEditorWindows = [] {
        UnloadLayerToolbar();
        UnloadMapEditorWindow();
        UnloadAttributeWindow();
    };

    FrmCouches& bar = LayerToolbar();
    OwnByMainWindow(&bar);
    bar.show();
    OwnByMainWindow(&editor);
    editor.show();

    const QRect main = MainRect();
    PlaceLayerToolbar();
    FrmAttributs& attributes = AttributeWindow();
    OwnByMainWindow(&attributes);
    // The attribute window is placed here but not shown. Attrib_Click shows it later without
    // moving it, whereas the layer toolbar is placed again by Couche_Click.
    attributes.move(main.x() - attributes.frameGeometry().width(), main.y() + TwipsToPixels(200));
    FitOnScreen(&attributes);
    editor.move(main.x() + main.width(), main.y());
    FitOnScreen(&editor);

    SendMessage("mapreport");

    PlaceMapReport();

    // The send let events in; the editor may have been closed meanwhile.
    frmMapEditor* open = LoadedMapEditorWindow();
    // The reference `editor` may no longer refer to a living window after the send, so only `open`
    // is used from here on.
    if (!open) return;
    if (open->tilescmb->count() > 0) {
        open->tilescmb->setCurrentIndex(0);
        open->tilescmb_Click();
    }
    // Repeats the choice of sheet 0 for the case of an empty list, where tilescmb_Click was not
    // called.
    LoadPaletteSurface(0);
    PaletteSheet = 0;
    open->PaintPalette(0, open->scrlPicture->value() * 32);
    open->ShowSelectionFrame();
}

void CloseMapEditor() {
    // Cleared first, so that the game view's hooks no longer act while the windows are taken down.
    MapEditing = false;
    HideWindow(LoadedMapEditorWindow());
    HideWindow(LoadedLayerToolbar());
    // The attribute window is only hidden here; QuitMapEditorWithoutSaving unloads it afterwards.
    HideWindow(LoadedAttributeWindow());
    if (frmMapEditor* e = LoadedMapEditorWindow()) e->unsetCursor();
    if (QWidget* q = WindowLinks().LoadedMainWindow()) q->unsetCursor();
    const int32_t map = OwnMap();
    // Read before the music starts, because the title is taken from WorldMaps[map]. Contains is
    // asked again below, as the read comes in between.
    if (WorldMaps.Contains(map)) ReadMapCache(map);
    UnloadLayerToolbar();
    UnloadMapEditorWindow();
    if (WorldMaps.Contains(map)) StartMusicPlayback(TrimSpaces(WorldMaps[map].Music));
}

void SendMapFromEditor() {
    UploadMapAndCloseEditor();
}

void QuitMapEditorWithoutSaving() {
    if (MsgBox("Es-tu sur de vouloir renoncer \xE0 tes changements?", MsgButtons::YesNo, MsgIcon::Question) ==
        MsgResult::No)
        return;
    // Kept from before the closing, so that the backup deleted at the end is that of the map the
    // player was on when confirming.
    const int32_t map = OwnMap();
    // Label4 may have left the objects hidden; without this they would stay so after the editor is
    // gone.
    HideMapObjects = false;
    CloseMapEditor();
    UnloadAttributeWindow();
    UnloadMapEditorWindows = nullptr;
    HideWindow(LoadedWindow("frmMapReport"));
    DeleteMapBackup(map);
}

void SaveAndQuitMapEditor() {
    if (MsgBox("Es-tu s\xFBr de vouloir faire ces changements?", MsgButtons::YesNo, MsgIcon::Question) ==
        MsgResult::No)
        return;
    const int32_t map = OwnMap();
    HideMapObjects = false;
    // This call also closes the editor, which is why CloseMapEditor is not called here as it is
    // when quitting without saving.
    SendMapFromEditor();
    UnloadMapEditorWindows = nullptr;
    HideWindow(LoadedWindow("frmMapReport"));
    DeleteMapBackup(map);
}

} // namespace client
