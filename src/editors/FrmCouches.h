// The layer toolbar: the thirteen layer options (exactly one checked, optGround when made; the
// checked one is SelectedLayer) on the strip skin Themes/C/6.yrk, and the three map-wide
// commands: save without closing, fill the layer, clear the layer. Shown in layer mode above the
// main game window, unloaded when the editor closes.
#pragma once

#include "editors/map_editing.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace client {

class ClickLabel;

class FrmCouches : public QWidget {
public:
    FrmCouches();

    QFrame* fraLayers = nullptr;
    QLabel* Picture1_0 = nullptr; // Picture1(0), the strip
    QRadioButton *optGround = nullptr, *optMask = nullptr, *optAnim = nullptr, *optMask2 = nullptr,
                 *optM2Anim = nullptr, *optMask3 = nullptr, *optM3Anim = nullptr, *optFringe = nullptr,
                 *optFAnim = nullptr, *optFringe2 = nullptr, *optF2Anim = nullptr, *optFringe3 = nullptr,
                 *optF3Anim = nullptr;
    ClickLabel* Label2scxc = nullptr; // save without closing
    ClickLabel* Labelxxxx = nullptr;  // fill the layer
    ClickLabel* Label1 = nullptr;     // clear the layer

    // The option of each layer, in MapLayer order.
    std::array<QRadioButton*, kMapLayerCount> LayerOptions() const;

    void Label2scxc_Click();
};

FrmCouches& LayerToolbar();
FrmCouches* LoadedLayerToolbar();
void UnloadLayerToolbar();

// Sends the whole map without leaving the editor (music and warp to the same map follow).
void SendMapFromLayers();

} // namespace client
