// The small widgets the item panels are made of: a slot box (a 32 x 32 picture box that reports
// presses, double clicks and hovering) and a caption that acts as a button; and the drawing of an
// item's icon or of the empty-slot skin into a box. Callbacks run last in each event handler, so a
// callback may hide or destroy the box's window.
#pragma once

#include "platform/surface_view.h"

#include <QLabel>

#include <cstdint>
#include <functional>
#include <string_view>

namespace client {

inline constexpr std::string_view kEmptySlotSkin = "Themes/D/37.yrk";

class SlotBox : public PictureBox {
public:
    explicit SlotBox(QWidget* parent, int index);
    int Index() const { return index_; }

    std::function<void(int index, Qt::MouseButton button)> onPress;
    std::function<void(int index)> onDoubleClick;
    std::function<void(int index)> onHover;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
};

// A caption (outside text never: captions are the window's own) that acts on a left click: the
// left button let go over it after it went down on it. The press stays with the caption (it does
// not start the window's drag).
class ActionLabel : public QLabel {
public:
    ActionLabel(QWidget* parent, std::string_view caption);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool pressed_ = false;
};

// The icon of item `itemNum` from the item icon sheet; the box is cleared when the number names no
// record.
void DrawItemIcon(PictureBox* box, int32_t itemNum);
// The empty-slot skin.
void DrawEmptySlot(PictureBox* box);
// The icon for a filled slot, the empty-slot skin otherwise.
void DrawSlot(PictureBox* box, int32_t itemNum);

} // namespace client
