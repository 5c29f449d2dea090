/*
 * Builds the layer toolbar and turns its clicks into changes of the shared map-editing state.
 * Checking an option writes SelectedLayer; the fill and clear areas call FillMapLayer and
 * ClearMapLayer without naming a layer. Saving asks for confirmation, then goes through
 * SendMapFromLayers to UploadMap. One WindowSlot holds the window, and the free functions at the
 * end reach and unload it.
 */
#include "editors/FrmCouches.h"
#include "editors/editor_trap.h"

#include "core/play_state.h"
#include "core/map_upload.h"
#include "platform/dialogs.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QButtonGroup>

namespace client {
namespace {
WindowSlot<FrmCouches> g_window;

// The label gets no text or picture of its own: only the tooltip and the hand cursor mark the area
// on the strip beneath it.
ClickLabel* ClickArea(QWidget* parent, const char* name, const char* tip, int x) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setToolTip(ToQString(tip));
    label->setGeometry(x, 4, 28, 40);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
} // namespace

FrmCouches::FrmCouches() {
    setObjectName("FrmCouches");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(ToQString("Barre Outils"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x00)); // &H000080FF&
    setPalette(pal);
    setFixedSize(TwipsToPixels(8520), TwipsToPixels(735));

    fraLayers = new QFrame(this);
    fraLayers->setObjectName("fraLayers");
    // rect() is right here only because setFixedSize has already run; the strip label below takes
    // its size from this frame in turn.
    fraLayers->setGeometry(rect());
    Picture1_0 = new QLabel(fraLayers);
    Picture1_0->setObjectName("Picture1_0");
    Picture1_0->setGeometry(fraLayers->rect());

    // Index i means the same layer in names, in fields and in MapLayer, since the loop casts i to
    // MapLayer. A larger kMapLayerCount without new entries here would leave null pointers, and
    // the loop writes through fields[i].
    const char* names[kMapLayerCount] = {"optGround", "optMask",    "optAnim",   "optMask2", "optM2Anim",
                                         "optMask3",  "optM3Anim",  "optFringe", "optFAnim", "optFringe2",
                                         "optF2Anim", "optFringe3", "optF3Anim"};
    QRadioButton** fields[kMapLayerCount] = {&optGround, &optMask,    &optAnim,   &optMask2, &optM2Anim,
                                             &optMask3,  &optM3Anim,  &optFringe, &optFAnim, &optFringe2,
                                             &optF2Anim, &optFringe3, &optF3Anim};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kMapLayerCount; ++i) {
        auto* option = new QRadioButton(Picture1_0);
        option->setObjectName(names[i]);
        option->setGeometry(14 + i * 34, 24, 16, 16);
        group->addButton(option, i);
        *fields[i] = option;
        // The group is exclusive, so one click toggles two options, the old one off and the new
        // one on; only the one going on may write SelectedLayer.
        connect(option, &QRadioButton::toggled, this, Trapped([i](bool on) {
            if (on) SelectedLayer = static_cast<MapLayer>(i);
        }));
    }
    optGround->setChecked(true);
    SelectedLayer = MapLayer::Ground;

    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the d of "diteur" is one.
    Label2scxc = ClickArea(Picture1_0, "Label2scxc",
                           "Enregistre la Map sans fermer l'\xE9"
                           "diteur",
                           460);
    Labelxxxx = ClickArea(Picture1_0, "Labelxxxx",
                          "Recouvre la map de la couche selectionn\xE9"
                          "e",
                          494);
    Label1 = ClickArea(Picture1_0, "Label1",
                       "Supprime la couche compl\xE8te selectionn\xE9"
                       "e",
                       528);
    connect(Label2scxc, &ClickLabel::clicked, this, Trapped([this] { Label2scxc_Click(); }));
    connect(Labelxxxx, &ClickLabel::clicked, this, Trapped([] { FillMapLayer(); }));
    connect(Label1, &ClickLabel::clicked, this, Trapped([] { ClearMapLayer(); }));
}

// Built by hand from the members, so its order must be kept in step with the arrays in the
// constructor.
std::array<QRadioButton*, kMapLayerCount> FrmCouches::LayerOptions() const {
    return {optGround, optMask,  optAnim,    optMask2,  optM2Anim,  optMask3, optM3Anim,
            optFringe, optFAnim, optFringe2, optF2Anim, optFringe3, optF3Anim};
}

void FrmCouches::Label2scxc_Click() {
    if (MsgBox("Es-tu s\xFBr de vouloir faire ces changements?", MsgButtons::YesNo, MsgIcon::Question) ==
        MsgResult::No)
        return;
    HideMapObjects = false;
    SendMapFromLayers();
}

void SendMapFromLayers() {
    UploadMap();
}

FrmCouches& LayerToolbar() {
    return g_window.Get();
}
FrmCouches* LoadedLayerToolbar() {
    return g_window.Loaded();
}
void UnloadLayerToolbar() {
    g_window.Unload();
}

} // namespace client
