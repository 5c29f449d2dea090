/*
 * Turns mouse events on slots and captions into callbacks and paints the slot pictures. A SlotBox
 * passes its own index to the callback, so one function can serve many boxes, and an unset
 * callback is skipped. The drawing functions do nothing for a null box.
 */
#include "panels/item_boxes.h"

#include "core/sheets.h"
#include "core/item_rules.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"

#include <QMouseEvent>

namespace client {

SlotBox::SlotBox(QWidget* parent, int index) : PictureBox(parent), index_(index) {
    resize(kItemIconSize, kItemIconSize);
    // Without tracking, Qt sends moves only while a button is held, and onHover would miss plain
    // hovering.
    setMouseTracking(true);
}

void SlotBox::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(index_, event->button());
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so onPress
// runs once per double click.
void SlotBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick(index_);
}

void SlotBox::mouseMoveEvent(QMouseEvent*) {
    if (onHover) onHover(index_);
}

ActionLabel::ActionLabel(QWidget* parent, std::string_view caption) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(ToQString(caption));
    setCursor(Qt::PointingHandCursor);
}

void ActionLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void ActionLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool pressed = pressed_;
    pressed_ = false;
    // Nothing of the caption is touched after its action: the action may unload the window.
    if (pressed && rect().contains(event->position().toPoint()) && onClick) onClick();
}

// A caption hidden between press and release forgets the press, so a later release cannot fire it.
void ActionLabel::hideEvent(QHideEvent*) { pressed_ = false; }

void DrawItemIcon(PictureBox* box, int32_t itemNum) {
    if (!box) return;
    if (!IsItemNumber(itemNum)) {
        box->ClearPicture();
        return;
    }
    SurfaceRect r = ItemIconSourceRect(ItemTemplates[itemNum].Pic);
    CopySurfaceToPicture(&ItemIconSurface, box, r.x, r.y);
}

void DrawEmptySlot(PictureBox* box) {
    if (!box) return;
    QPixmap skin = LoadSkin(kEmptySlotSkin);
    if (skin.isNull())
        box->ClearPicture();
    else
        box->SetPicture(skin.toImage());
}

// Only 0 counts as empty: another number without a record gives a cleared box, not the empty-slot
// skin.
void DrawSlot(PictureBox* box, int32_t itemNum) {
    if (itemNum != 0)
        DrawItemIcon(box, itemNum);
    else
        DrawEmptySlot(box);
}

} // namespace client
