// The gallery: every window of the assembled client, opened in the sample program folder the way the
// game opens it (a key, an icon, a server message, the login road's own calls; the administrator's
// windows with an administrator's access), grabbed as the player sees it and checked on its pixels:
//
// - no pixel of the colour key RGB(255,150,150) left inside the window's shape;
// - every caption readable: the contrast ratio between its text colour and the colour behind it is
//   at least 3:1 (the figure accessibility checkers ask of large or bold text and of the parts of
//   a control; the game's captions are bold and its small print is short);
// - no caption wider (or, wrapped, taller) than its control;
// - no caption runs off its window, over another caption or into a field, list or bar;
// - no caption relies on a symbol font (the desktop may lack it: its letters would show instead);
// - every control a player can press shows something: a caption, a picture or a face that stands
//   out from the ground around it (not one flat colour, nor the plain texture of its surroundings).
//
// A finding names the window and the control. Run with GALLERY_FOLDER set (scripts/gallery does
// it), each window's picture is also written there as <row>.png for a person to look at.
//
// Every file of the program folder that the client asked for and did not find while the windows
// were opened is kept, and the last case checks that the list holds only files the game treats as
// optional.
#include "e2e/player_session.h"

#include "core/player_table.h"
#include "editors/FrmAttributs.h"
#include "editors/FrmCouches.h"
#include "editors/attribute_dialog.h"
#include "editors/frmEditArrows.h"
#include "editors/frmEditeurQuetes.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmMapEditor.h"
#include "editors/frmMapProperties.h"
#include "editors/frmMapReport.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"
#include "editors/frmadmin.h"
#include "app/assembly.h"
#include "core/login_messages.h"
#include "core/login_windows.h"
#include "panels/AmiMenu.h"
#include "panels/Amy.h"
#include "panels/Classement.h"
#include "panels/FrmCoffre.h"
#include "panels/FrmDuo.h"
#include "panels/FrmGuild.h"
#include "panels/FrmGuildCreation.h"
#include "panels/FrmGuildSuccesseur.h"
#include "panels/FrmHDV.h"
#include "panels/FrmInv.h"
#include "panels/FrmInvJoueur.h"
#include "panels/FrmMenuPlayer.h"
#include "panels/FrmMort.h"
#include "panels/FrmPlayer.h"
#include "panels/FrmQuetes.h"
#include "panels/FrmtxtQ.h"
#include "panels/InvDesc.h"
#include "panels/Menuico.h"
#include "panels/QueteIcone.h"
#include "panels/Spellmenu.h"
#include "panels/chat.h"
#include "panels/frmCarte.h"
#include "panels/frmInfoBulle.h"
#include "panels/frmQuorin.h"
#include "panels/frmTournoi.h"
#include "panels/frmTrade.h"
#include "panels/frmVIP.h"
#include "panels/frmfusionobjet.h"
#include "panels/frminfo.h"
#include "panels/hud_windows.h"
#include "panels/listjoueur.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "screens/FraCle.h"
#include "panels/FraInfo.h"
#include "screens/FraNew.h"
#include "screens/FraNewPers.h"
#include "screens/FraWAIT.h"
#include "screens/Chargement.h"
#include "screens/fraPers.h"
#include "panels/FrmOptions.h"
#include "panels/Tuto.h"
#include "widgets/click_label.h"
#include "screens/frmMainMenu.h"
#include "panels/gestiontouchesS.h"
#include "support/server_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace client::test {
namespace {

// The comparison is strict, so a ratio of exactly 3.0 passes. Contrast gives figures from 1 (same
// luminance) to 21 (black and white).
constexpr double kMinimumContrast = 3.0;

// --- the checks ---

double Luminance(QRgb c) {
    // Undoes the sRGB curve, since luminance adds up only in linear light. A channel of 128 is
    // 0.502 of the range but about 0.216 of the light; very dark values take the straight part of
    // the curve.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights follow the eye, which sees green as brightest and blue as darkest. They add up
    // to 1, so white gives 1.0 and black 0.0.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Takes the two luminances in either order, as the lighter one is moved on top. The 0.05 keeps
// black from dividing by zero and sets the scale: white on black is 1.05 / 0.05 = 21, and a grey
// of 128 on white is 1.05 / 0.266, about 3.9.
double Contrast(double la, double lb) {
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// The luminance of what lies behind a caption drawn in `ink` over `area`: the median of the pixels
// that are not of the ink's colour (nor within the anti-aliasing of its edges). A caption drawn in
// the colour of its ground leaves no such pixel: the ground is then the ink itself.
double GroundLuminance(const QImage& image, const QRect& area, QRgb ink) {
    std::vector<double> ground;
    // Pixels can be read only inside the picture, so the area is cut to it. The area must overlap
    // the picture, which the caller checks first, because the median below needs at least one
    // pixel.
    const QRect r = area.intersected(image.rect());
    const double inkLuminance = Luminance(ink);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int distance = std::abs(qRed(c) - qRed(ink)) + std::abs(qGreen(c) - qGreen(ink)) +
                                 std::abs(qBlue(c) - qBlue(ink));
            // The distance adds the three channels. With black ink, a pixel of (8,8,8) is 24 away
            // and still counts as ink, while (9,9,9) is 27 away and counts as ground.
            if (distance > 24) ground.push_back(Luminance(c));
        }
    // Less than a quarter of the area being unlike the ink means that the ink's colour fills the
    // ground too. In a box of 1000 pixels, 249 such pixels return the ink's own luminance, hence a
    // contrast of 1 and a finding, while 250 go on to the median.
    if (ground.size() * 4 < static_cast<size_t>(r.width()) * static_cast<size_t>(r.height())) return inkLuminance;
    // Only the middle value has to be in its place, so a full sort is not needed. A median, unlike
    // a mean, is not pulled away by a few half-blended edge pixels or a small ornament behind the
    // text.
    std::nth_element(ground.begin(), ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2), ground.end());
    return ground[ground.size() / 2];
}

// The sum of the three channel differences, from 0 to 765; alpha is left out.
int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether anything is drawn on `area`: some of its pixels stand out from the ground around it (the
// median colour of a band just outside it), as a caption, an icon or a button face does. A spot
// over one flat colour, or over the same plain texture as its surroundings, shows nothing.
bool SomethingDrawn(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty()) return false;
    // The band is 4 pixels wide on each side and is cut to the picture, so a control at the
    // window's edge is compared with the sides that remain.
    const QRect band = area.adjusted(-4, -4, 4, 4).intersected(image.rect());
    std::vector<QRgb> ground;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (!inside.contains(x, y)) ground.push_back(image.pixel(x, y));
    // This pixel stands in for the ground when the area fills the whole picture and leaves no band
    // around it.
    QRgb median = image.pixel(inside.topLeft());
    if (!ground.empty()) {
        // The median is taken for red, green and blue apart, so the result may be a colour that no
        // single pixel has. That is enough here, as it serves only to measure distances from.
        auto channel = [&](int shift) {
            std::vector<int> values;
            for (QRgb c : ground)
                values.push_back((c >> shift) & 0xFF);
            std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
            return values[values.size() / 2];
        };
        median = qRgb(channel(16), channel(8), channel(0));
    }
    // Counts the pixels more than 60 away from the ground: a grey 20 steps lighter in each channel
    // is exactly 60 away and does not count, 21 steps do. At least one pixel in fifty must stand
    // out, so a box of 100 by 20 needs 40 of its 2000.
    int standing = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Distance(image.pixel(x, y), median) > 60) ++standing;
    // A caption's strokes cover a few hundredths of its box at least.
    return standing * 50 >= inside.width() * inside.height();
}

// Names a control for a finding. Controls without an object name fall back to their class, so the
// caption and the position in the window are added to tell several of one class apart.
std::string NameOf(const QWidget* control) {
    std::string name = FromQString(control->objectName());
    if (name.empty()) name = control->metaObject()->className();
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    if (!text.isEmpty()) name += " \"" + text.toStdString() + "\"";
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

// The rectangle the caption's text takes inside its control, and whether it fits.
struct CaptionBox {
    // In the control's own coordinates; callers move it by the control's place in the window
    // before they compare it with the picture or with other controls.
    QRect text;
    bool fits = true;
};

// Measures a caption with the control's own font, in one of two ways. A label is laid out as Qt
// would lay it out, with its margins, alignment and wrapping; anything else is taken for a button,
// whose single line has to fit beside its indicator or inside its frame. The fit is judged on the
// full text before the rectangle is cut to the control.
CaptionBox CaptionOf(const QWidget* control, const QString& text) {
    const QFontMetrics metrics(control->font());
    CaptionBox box;
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A wrapping label is laid out in its real room, so text that is too long shows as extra
        // height. A label on one line gets 100000 pixels instead, so that its natural width comes
        // back.
        box.text = metrics.boundingRect(label->wordWrap() ? room : QRect(room.topLeft(), QSize(100000, room.height())),
                                        flags, text);
        // In a room that wide, centred text would lie tens of thousands of pixels to the right, so
        // it is put back by hand. A centred text of 60 pixels in a room of 100 starts 40 / 2 = 20
        // pixels in; one wider than the room starts at its left edge.
        if (!label->wordWrap()) box.text.moveLeft(room.left() + std::max(0, (room.width() - box.text.width())) *
                                                  ((label->alignment() & Qt::AlignHCenter) ? 1 : 0) / 2);
        // One pixel of rounding is allowed each way. The height is held against at least one line
        // of the font, so a single line in a very low label is no finding, while wrapped text that
        // needs more lines than fit is one.
        box.fits = box.text.width() <= room.width() + 1 && box.text.height() <= std::max(room.height(), metrics.height()) + 1;
        // The cut comes after the fit is judged, which needs the full size. From here on the
        // rectangle covers only what the label has room to show.
        box.text = box.text.intersected(room);
        return box;
    }
    QString shown = text;
    // In a button's text `&` marks the shortcut letter and is not drawn, so it must not add to the
    // width.
    shown.remove('&');
    int room = control->width();
    const QStyle* style = control->style();
    // A check box draws its square and a gap before the text. With a square of 13 and a gap of 6,
    // a control of 100 leaves 81 for the caption, which then starts at 100 - 81 = 19.
    if (qobject_cast<const QCheckBox*>(control)) {
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    } else if (qobject_cast<const QRadioButton*>(control)) {
        room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    } else {
        room -= 4; // the frame of a push button
    }
    const int width = metrics.horizontalAdvance(shown);
    box.fits = width <= room;
    // A push button centres its caption, while the others start theirs where the remaining room
    // begins. A caption that is too wide gives a negative left edge on a push button, which the
    // cut to the control's rectangle removes.
    box.text = QRect((qobject_cast<const QPushButton*>(control) ? (control->width() - width) / 2 : control->width() - room),
                     (control->height() - metrics.height()) / 2, width, metrics.height())
                   .intersected(control->rect());
    return box;
}

// Click labels are listed beside the real buttons because they take presses without being buttons
// to Qt. Plain labels are left out, and so may be blank.
bool Pressable(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const ClickLabel*>(control);
}

// What one look at a window gives: an empty list of findings means that the checks passed. A null
// picture means that no look was taken, which the test relies on to tell whether a window was seen
// inside its wait.
struct Look {
    std::vector<std::string> findings;
    QImage picture;
};

// Grabs the window once and runs the checks on that one picture, so they agree on what was on
// screen. Positions are brought into window coordinates, which are also those of the picture. It
// collects findings instead of failing at the first, so one run tells all there is to say about a
// window.
Look LookAt(QWidget* window) {
    Look look;
    // Layout and repaint events still in the queue are handled first, so the grab shows the
    // finished window.
    QApplication::processEvents();
    look.picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& image = look.picture;
    // A window with a mask shows only what lies inside it, so key colour outside the mask is no
    // finding. Without a mask, the whole rectangle counts.
    const QRegion shape = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();

    int keyed = 0;
    // The alpha byte is set to opaque before the comparison, so only the colour itself decides.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == kColourKey && shape.contains(QPoint(x, y))) ++keyed;
    if (keyed) look.findings.push_back(std::to_string(keyed) + " key-colour pixels");

    // Holds the captions already checked. Each new one is compared with those before it, so an
    // overlapping pair is reported once, under the name of the later control.
    std::vector<std::pair<QWidget*, QRect>> captions;
    // The controls a caption must keep clear of: those a player types into, scrolls or picks from.
    std::vector<QWidget*> fields;
    // The fields are gathered in a pass of their own, because the child list may give a caption
    // before the field it runs into.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisibleTo(window) && control->window() == window &&
            (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control) ||
             qobject_cast<QScrollBar*>(control) || qobject_cast<QComboBox*>(control)))
            fields.push_back(control);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Child widgets that are windows of their own are also found as children, but they are not
        // part of this picture, so their places would mean nothing here. Hidden controls are
        // skipped too.
        if (!control->isVisibleTo(window) || control->window() != window) continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        // The full place is kept for the caption's position, and the visible part is used for
        // reading pixels. A control wholly outside the window's shape or picture is passed over.
        const QRect seen = place.intersected(shape.boundingRect()).intersected(image.rect());
        if (seen.isEmpty()) continue;
        QString text;
        auto* label = qobject_cast<QLabel*>(control);
        // A label that shows a picture or an animation has no caption to read; it is judged
        // further down only if it can be pressed.
        if (label && label->pixmap().isNull() && label->movie() == nullptr) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
        // Where a caption is, what a player sees of the control is its caption.
        QRect face = seen;
        // A text made only of spaces counts as no caption, and the control is then judged on its
        // whole visible face.
        if (!text.trimmed().isEmpty()) {
            static const QStringList kSymbolFonts = {"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3", "Marlett",
                                                     "Symbol"};
            // The font's family is the name the control asked for and not what the desktop put in
            // its place, so the finding comes up even where the symbol font is missing.
            if (kSymbolFonts.contains(control->font().family(), Qt::CaseInsensitive))
                look.findings.push_back(NameOf(control) + ": drawn in the symbol font " +
                                        control->font().family().toStdString());
            const CaptionBox box = CaptionOf(control, text);
            // Narrowing the face to the caption also moves the band it is compared with to just
            // around the text. Without this, the edge of a large button could count as something
            // drawn while its text was invisible.
            if (!box.text.isEmpty()) face = box.text.translated(place.topLeft()).intersected(seen);
            if (!box.fits) look.findings.push_back(NameOf(control) + ": caption wider than its control");
            const QRect behind = box.text.translated(place.topLeft()).intersected(image.rect());
            // GroundLuminance needs at least one pixel, so a caption wholly outside the picture is
            // not measured for contrast.
            if (!behind.isEmpty()) {
                // The ink is read from the control's palette and not guessed from the pixels,
                // where blended edges would blur it.
                const QRgb ink = control->palette().color(control->foregroundRole()).rgb();
                const double ratio = Contrast(Luminance(ink), GroundLuminance(image, behind, ink));
                if (ratio < kMinimumContrast) {
                    // The rounding is for the report alone: a ratio of 2.996 is a finding although
                    // it is printed as 3.00.
                    char figure[16];
                    std::snprintf(figure, sizeof figure, "%.2f", ratio);
                    look.findings.push_back(NameOf(control) + ": caption contrast " + figure + ":1");
                }
            }
            // This rectangle is not cut to the picture, so a part that hangs over the window's
            // edge can still be seen by the check below.
            const QRect drawn = box.text.translated(place.topLeft());
            if (!shape.boundingRect().contains(drawn))
                look.findings.push_back(NameOf(control) + ": caption runs off its window");
            for (const auto& [other, otherRect] : captions)
                if (otherRect.intersects(drawn))
                    look.findings.push_back(NameOf(control) + ": caption drawn over " + NameOf(other));
            // Added only after the comparison above, or the caption would be found to lie over
            // itself.
            captions.emplace_back(control, drawn);
            // A caption inside a list or scroll area belongs to it, and a field may likewise sit
            // inside the captioned control, so related pairs are not counted as meeting.
            for (QWidget* field : fields)
                if (field != control && !field->isAncestorOf(control) && !control->isAncestorOf(field) &&
                    QRect(field->mapTo(window, QPoint(0, 0)), field->size()).intersects(drawn))
                    look.findings.push_back(NameOf(control) + ": caption meets the control " + NameOf(field));
        }
        // Disabled controls are exempt, since a press on them does nothing.
        if (Pressable(control) && control->isEnabled() && !SomethingDrawn(image, face))
            look.findings.push_back(NameOf(control) + ": nothing drawn on a control a player presses");
    }
    return look;
}

// --- the windows ---

using Open = std::function<QWidget*(PlayerSession&)>;

// One window of the gallery and the way to bring it up. The test reads the stage to decide what
// has to be running before `open` is called.
struct Row {
    // Also the name of the test case and of the picture file, so it must be unique and made of
    // letters, digits and underscores, as the test library asks.
    const char* name;
    // LoginRoad rows get an assembled client that has not logged in. InGame rows run inside play,
    // and Administrator rows do the same after the player's access has been raised.
    enum Stage { LoginRoad, InGame, Administrator } stage;
    // Returns the window, or null when it did not come up, which the test reports as not shown.
    Open open;
};

// A window of the login road that waits in its own loop while it is up: `show` starts it, and the
// look is taken from inside the wait, after which the window is hidden, which ends the wait.
Look g_inside;

// Takes the look from a timer, because `show` does not return while the window is up and code
// after it would come too late. The timer fires inside the window's own waiting loop, looks at the
// window on the first tick that finds it visible, and hides it so that `show` can return. The look
// goes to g_inside and the result tells whether a window was seen.
QWidget* LookInsideTheWait(const std::function<void()>& show, const std::function<QWidget*()>& which) {
    Look& look = g_inside;
    QWidget* seen = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen) {
            // The window that opened this one comes back when it closes: it is closed too.
            for (QWidget* w : {static_cast<QWidget*>(CharacterChoiceWindow()), which()})
                if (w && w->isVisible()) w->hide();
            return;
        }
        QWidget* w = which();
        if (!w || !w->isVisible()) return;
        // Set before the look and the hiding, so that later ticks take the closing branch above
        // instead of looking a second time.
        seen = w;
        look = LookAt(w);
        w->hide();
    });
    // The timer must run before `show` is called, as nothing after that call happens until the
    // wait has ended.
    poll.start(10);
    show();
    // Covers a `show` that returns before its window is visible. After 5 seconds the wait is given
    // up and null is returned.
    PumpUntil([&] { return seen != nullptr; }, 5000);
    poll.stop();
    return seen;
}

// Makes an opener for windows that a server message brings up. The script and the lookup are
// copied into it, because the row is built long before it runs. A script may hold several
// messages, each ended by `$`, such as item definitions followed by the list that uses them.
Open Message(std::string script, std::function<QWidget*()> which) {
    return [script, which](PlayerSession& s) {
        s.ServerSends(script);
        return which();
    };
}

// Opens a window directly through its accessor. The accessor is kept as a function pointer and
// called only when the row runs, so the window is not created while the table is being built.
template <class W> Open Shows(W& (*accessor)()) {
    return [accessor](PlayerSession& s) {
        W& w = accessor();
        w.Open(&MainGameWindow());
        s.PassFor(50);
        return static_cast<QWidget*>(&w);
    };
}

// Presses and releases the key, so that it is not left held while the window is looked at. It
// relies on the key settings of the session's program folder.
Open KeyOpens(int key, const char* window) {
    return [key, window](PlayerSession& s) {
        s.Press(key);
        s.Release(key);
        s.PassFor(100);
        return Shown(window);
    };
}

// The icon is given as a pointer to a member, since no icon bar exists yet when the table is
// built. The toggle has to be clicked first: the icons are on a bar that it opens.
Open IconOpens(ClickLabel* Menuico::*icon, const char* window) {
    return [icon, window](PlayerSession& s) {
        s.Click(IconBarToggleWindow().Label1);
        s.PassFor(50);
        s.Click(IconBarWindow().*icon);
        s.PassFor(100);
        return Shown(window);
    };
}

std::string Item(int number, std::string_view name, int picture, int type) {
    return ItemScript(number, name, picture, type);
}

// Must stay above kRows: globals of one file are set up in order, and several rows copy this text
// as they are built.
const std::string kItems = Item(1, "Tavos", 1, 11) + Item(3, "Potion bleue", 3, 6) + Item(7, "Epee", 7, 1);

// A technique with icon 1 (field 17).
std::string SpellScript(int number, std::string_view name) {
    std::string out = "updatespell|" + std::to_string(number) + "|" + std::string(name) + "|";
    // Number and name are fields 1 and 2, and the loop adds fields 3 to 20. Field 10 gets a bare
    // separator, which leaves it empty; field 17 gets 1 and the rest get 0.
    for (int field = 3; field <= 20; ++field)
        out += field == 10 ? "|" : field == 17 ? "1|" : "0|";
    return out + "|$";
}

// Builds a message with a fixed number of places of which only the first is filled. The head and
// both pieces must end in `|`: 20 places of `7|1|` and `0|0|` give `opencoffre|7|1|0|0|` and so on
// up to the closing `$`.
std::string Filled(std::string head, int count, std::string_view filled, std::string_view empty) {
    for (int i = 1; i <= count; ++i)
        head += i == 1 ? std::string(filled) : std::string(empty);
    return head + "$";
}

// Finds the dialog by its base class among the open top-level windows, so one opener serves all
// the attribute codes. The map editor is opened first, as the dialogs belong to it. The return
// type is written out because the two returns, a widget and nullptr, differ in type.
Open AttributeDialogOf(uint8_t code) {
    return [code](PlayerSession& s) -> QWidget* {
        OpenMapEditor();
        OpenAttributeDialogOf(code);
        s.PassFor(50);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<AttributeDialog*>(w) && w->isVisible()) return w;
        return nullptr;
    };
}

// The place of a row in this table sets the number of its session, so a row put in the middle
// shifts the numbers of those after it. Each row runs in a session of its own and can expect
// nothing from the rows before.
const Row kRows[] = {
    // The login road.
    {"frmMainMenu", Row::LoginRoad, [](PlayerSession&) { return static_cast<QWidget*>(&MainMenuWindow()); }},
    {"FraWAIT", Row::LoginRoad,
     [](PlayerSession&) {
         // This call returns with the box still up, so the test can look at it afterwards, unlike
         // the windows that go through LookInsideTheWait.
         client::LoginRoad().ShowWaitBox();
         return static_cast<QWidget*>(WaitBoxWindow());
     }},
    {"FraNew", Row::LoginRoad,
     [](PlayerSession&) {
         client::LoginRoad().ShowAccountCreation();
         return static_cast<QWidget*>(AccountCreationWindow());
     }},
    {"FraCle", Row::LoginRoad,
     [](PlayerSession&) {
         return LookInsideTheWait([] { client::LoginRoad().ShowPasswordChange(); },
                                  [] { return static_cast<QWidget*>(PasswordChangeWindow()); });
     }},
    {"fraPers", Row::LoginRoad,
     [](PlayerSession&) {
         return LookInsideTheWait(
             [] {
                 // Two places are filled and the third is left empty, so the picture shows both
                 // kinds.
                 client::LoginRoad().ShowCharacterChoice(
                     {CharacterSlotInfo{"Yann", "Guerrier", "12"}, CharacterSlotInfo{"Chloe", "Mage", "3"}, {}});
             },
             [] { return static_cast<QWidget*>(CharacterChoiceWindow()); });
     }},
    {"FraNewPers", Row::LoginRoad,
     [](PlayerSession& s) {
         // The creation is reached from an empty place of the character choice.
         QTimer create;
         // A second timer gets past the character choice, which waits in its own loop. It is
         // started before that wait begins and clicks the third place, index 2, which is the empty
         // one.
         QObject::connect(&create, &QTimer::timeout, [&] {
             fraPers* choice = CharacterChoiceWindow();
             if (!choice || !choice->isVisible()) return;
             // Stopped before the click, so that a later tick cannot click again once the creation
             // has opened.
             create.stop();
             s.Click(choice->Use[2]);
         });
         create.start(10);
         return LookInsideTheWait(
             [] {
                 client::LoginRoad().ShowCharacterChoice(
                     {CharacterSlotInfo{"Yann", "Guerrier", "12"}, CharacterSlotInfo{"Chloe", "Mage", "3"}, {}});
             },
             [] { return static_cast<QWidget*>(CharacterCreationWindow()); });
     }},
    {"Chargement", Row::LoginRoad,
     [](PlayerSession&) {
         client::LoginRoad().ShowLoadingWindow();
         return static_cast<QWidget*>(LoadingWindow());
     }},

    // In play.
    {"frmQuorin", Row::InGame, [](PlayerSession&) { return static_cast<QWidget*>(&MainGameWindow()); }},
    {"frmQuorin_DuoInvitation", Row::InGame, Message("duo|Chloe|$", [] { return static_cast<QWidget*>(&MainGameWindow()); })},
    {"frmQuorin_GuildInvitation", Row::InGame,
     Message("demandedeguild|Chloe|$", [] { return static_cast<QWidget*>(&MainGameWindow()); })},
    {"frmQuorin_QuestClock", Row::InGame, Message("tempsquete|125|$", [] { return static_cast<QWidget*>(&MainGameWindow()); })},
    {"FrmPlayer", Row::InGame, [](PlayerSession&) { return Shown("FrmPlayer"); }},
    {"FrmMenuPlayer", Row::InGame, [](PlayerSession&) { return Shown("FrmMenuPlayer"); }},
    {"Menuico", Row::InGame,
     [](PlayerSession& s) {
         s.Click(IconBarToggleWindow().Label1);
         s.PassFor(50);
         return Shown("Menuico");
     }},
    {"FrmInv", Row::InGame,
     [](PlayerSession& s) {
         s.ServerSends(kItems + InventoryScript(2, 7, 1));
         // KeyOpens only makes an opener; the `(s)` behind it runs that opener at once.
         return KeyOpens(Qt::Key_I, "FrmInv")(s);
     }},
    {"InvDesc", Row::InGame,
     [](PlayerSession& s) {
         // The item definitions go ahead of the inventory that refers to them. Item 7, the sword,
         // goes into slot 2, which is index 1 of picInv because the slots are numbered from 1.
         s.ServerSends(kItems + InventoryScript(2, 7, 1));
         KeyOpens(Qt::Key_I, "FrmInv")(s);
         // The mouse over the sword's slot.
         QWidget* slot = InventoryWindow().picInv[1];
         const QPoint at = slot->rect().center();
         // The move is sent to the slot itself with no button held, as for a plain hover, so the
         // place of the real pointer does not matter.
         QMouseEvent move(QEvent::MouseMove, at, slot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(slot, &move);
         s.PassFor(50);
         return Shown("InvDesc");
     }},
    {"FraInfo", Row::InGame,
     [](PlayerSession& s) {
         KeyOpens(Qt::Key_S, "FraInfo")(s);
         // The figures arrive once the window is open, so the picture shows it filled. The window
         // is then looked up again instead of keeping the result of the key press.
         s.ServerSends("playerstatspacket|25|12|8|10|600|150|13|4|0|10|12|$vq1|$vq2|$vq3|$vq4|$vq5|$vq6|$vq7|$");
         return Shown("FraInfo");
     }},
    {"frmCarte", Row::InGame, KeyOpens(Qt::Key_T, "frmCarte")},
    {"FrmOptions", Row::InGame, KeyOpens(Qt::Key_O, "FrmOptions")},
    {"gestiontouchesS", Row::InGame, Shows(&KeyConfigurationWindow)},
    {"Amy", Row::InGame, Message("listevide|$", [] { return Shown("Amy"); })},
    {"AmiMenu", Row::InGame,
     [](PlayerSession& s) {
         // A click on another player of the player list.
         s.ServerSends("onlinelist|2|Yann|x|Chloe|y|$");
         PlayerListWindow().Open(&MainGameWindow());
         s.PassFor(50);
         QListWidget* list = PlayerListWindow().lstOnline;
         const QList<QListWidgetItem*> found = list->findItems("Chloe", Qt::MatchExactly);
         // Without the name in the list there is nothing to click, and the null makes the test
         // report the window as not shown.
         if (found.isEmpty()) return static_cast<QWidget*>(nullptr);
         // The click goes to the list's viewport, because item rectangles are given in the
         // viewport's coordinates.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(found.front()).center());
         s.PassFor(50);
         return Shown("AmiMenu");
     }},
    {"listjoueur", Row::InGame,
     [](PlayerSession& s) {
         s.ServerSends("onlinelist|2|Yann|x|Chloe|y|$");
         PlayerListWindow().Open(&MainGameWindow());
         s.PassFor(50);
         return Shown("listjoueur");
     }},
    {"chat", Row::InGame, KeyOpens(Qt::Key_Space, "chat")},
    {"FrmQuetes", Row::InGame, KeyOpens(Qt::Key_Q, "FrmQuetes")},
    {"FrmtxtQ", Row::InGame, Message("qmsg|Bonjour voyageur !|$", [] { return Shown("FrmtxtQ"); })},
    {"QueteIcone", Row::InGame,
     [](PlayerSession& s) {
         ShowQuestCounter();
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedQuestCounterWindow());
     }},
    {"boutique", Row::InGame,
     [](PlayerSession& s) {
         ShopMenuWindow().Open(&MainGameWindow());
         s.PassFor(50);
         return Shown("boutique");
     }},
    {"frmTrade", Row::InGame,
     Message(kItems + Filled("trade|4|", 66, "3|25|7|0|", "0|0|0|0|"), [] { return Shown("frmTrade"); })},
    {"FrmCoffre", Row::InGame,
     Message(kItems + Filled("opencoffre|", 20, "7|1|", "0|0|"), [] { return Shown("FrmCoffre"); })},
    {"FrmHDV", Row::InGame, Message(kItems + "hotel|$", [] { return Shown("FrmHDV"); })},
    {"frmVIP", Row::InGame, IconOpens(&Menuico::VIP, "frmVIP")},
    {"frmVIP_Page1", Row::InGame,
     [](PlayerSession& s) {
         QWidget* vip = IconOpens(&Menuico::VIP, "frmVIP")(s);
         // The pages of this window are separate rows, so each page gets a picture and findings of
         // its own.
         VipShopWindow().ShowCatalogue(VipShopWindow().Page1);
         s.PassFor(50);
         return vip;
     }},
    {"frmVIP_Credits", Row::InGame,
     [](PlayerSession& s) {
         QWidget* vip = IconOpens(&Menuico::VIP, "frmVIP")(s);
         VipShopWindow().OpenCreditsPage();
         s.PassFor(50);
         return vip;
     }},
    {"Classement", Row::InGame, IconOpens(&Menuico::Label2, "Classement")},
    {"FrmGuildCreation", Row::InGame, Message("guildmenucreation|$", [] { return Shown("FrmGuildCreation"); })},
    {"FrmGuild", Row::InGame, Message("guildmenuadmin|$", [] { return Shown("FrmGuild"); })},
    {"FrmGuildSuccesseur", Row::InGame, Shows(&SuccessorWindow)},
    {"FrmDuo", Row::InGame, Message("demarreduo|Chloe|$", [] { return Shown("FrmDuo"); })},
    {"frmTournoi", Row::InGame, Message("creationtournoi|$", [] { return Shown("frmTournoi"); })},
    {"frmfusionobjet", Row::InGame, Message("ouvrirfusionobjet|$", [] { return Shown("frmfusionobjet"); })},
    {"Lettre", Row::InGame, Message("lettres|Bonjour Yann|$", [] { return Shown("Lettre"); })},
    {"frmInfoBulle", Row::InGame, Message("msgbull|La porte est fermee.|$", [] { return Shown("frmInfoBulle"); })},
    {"photo", Row::InGame, Message("images|1|$", [] { return Shown("photo"); })},
    {"FrmMort", Row::InGame,
     [](PlayerSession& s) {
         // The vertical position comes first in this call, then the horizontal one.
         ShowDeathWindowAt(MainGameWindow().y() + 100, MainGameWindow().x() + 100);
         s.PassFor(50);
         return Shown("FrmMort");
     }},
    {"Spellmenu", Row::InGame, Message(SpellScript(3, "Boule de feu") + "spells|1|3|$", [] { return Shown("Spellmenu"); })},
    {"Tuto", Row::InGame, Message("commande|$", [] { return Shown("Tuto"); })},
    {"DemandeTP", Row::InGame,
     [](PlayerSession& s) {
         HudWindow<DemandeTP>().Open(&MainGameWindow());
         s.PassFor(50);
         return Shown("DemandeTP");
     }},
    {"frminfo", Row::InGame,
     [](PlayerSession& s) {
         ShowInfoNote(&MainGameWindow(), "Une note pour Yann.");
         s.PassFor(50);
         return Shown("frminfo");
     }},

    // The administrator's windows.
    {"frmadmin", Row::Administrator, Message("pannelsiacces|$", [] { return Shown("frmadmin"); })},
    {"frmIndex", Row::Administrator,
     [](PlayerSession& s) {
         FillIndexList(EditorKind::Items);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedIndexWindow());
     }},
    {"frmItemEditor", Row::Administrator,
     [](PlayerSession& s) {
         // The editors are filled by a direct call with number 1, without the list of entries
         // being opened first.
         FillItemEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedItemEditor());
     }},
    {"frmNpcEditor", Row::Administrator,
     [](PlayerSession& s) {
         FillNpcEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedNpcEditorWindow());
     }},
    {"frmSpellEditor", Row::Administrator,
     [](PlayerSession& s) {
         FillSpellEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedSpellEditorWindow());
     }},
    {"frmShopEditor", Row::Administrator,
     [](PlayerSession& s) {
         FillShopEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedShopEditor());
     }},
    {"frmEmoticonEditor", Row::Administrator,
     [](PlayerSession& s) {
         FillEmoticonEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedEmoticonEditorWindow());
     }},
    {"frmEditArrows", Row::Administrator,
     [](PlayerSession& s) {
         FillArrowEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedArrowEditorWindow());
     }},
    {"frmEditeurQuetes", Row::Administrator,
     [](PlayerSession& s) {
         FillQuestEditor(1);
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedQuestEditorWindow());
     }},
    {"frmMapEditor", Row::Administrator,
     [](PlayerSession& s) {
         OpenMapEditor();
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedMapEditorWindow());
     }},
    {"FrmCouches", Row::Administrator,
     [](PlayerSession& s) {
         // The layer toolbar comes up together with the map editor, so opening the editor is
         // enough.
         OpenMapEditor();
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedLayerToolbar());
     }},
    {"FrmAttributs", Row::Administrator,
     [](PlayerSession& s) {
         OpenMapEditor();
         s.PassFor(50);
         // The attribute window depends on the palette's mode, so the editor must be open before
         // the click and needs a moment after it.
         s.Click(MapEditorWindow().Attrib); // the palette's attribute mode
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedAttributeWindow());
     }},
    {"frmMapProperties", Row::Administrator,
     [](PlayerSession& s) {
         OpenMapEditor();
         OpenMapProperties();
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedMapPropertiesWindow());
     }},
    {"frmMapReport", Row::Administrator,
     [](PlayerSession& s) {
         ShowMapReport();
         s.PassFor(50);
         return static_cast<QWidget*>(LoadedMapReportWindow());
     }},

    // The attribute dialogs, each by its attribute's code.
    {"Attribute2", Row::Administrator, AttributeDialogOf(2)},
    {"Attribute3", Row::Administrator, AttributeDialogOf(3)},
    {"Attribute5", Row::Administrator, AttributeDialogOf(5)},
    {"Attribute6", Row::Administrator, AttributeDialogOf(6)},
    {"Attribute9", Row::Administrator, AttributeDialogOf(9)},
    {"Attribute10", Row::Administrator, AttributeDialogOf(10)},
    {"Attribute12", Row::Administrator, AttributeDialogOf(12)},
    {"Attribute14", Row::Administrator, AttributeDialogOf(14)},
    {"Attribute18", Row::Administrator, AttributeDialogOf(18)},
    {"Attribute19", Row::Administrator, AttributeDialogOf(19)},
    {"Attribute23", Row::Administrator, AttributeDialogOf(23)},
    {"Attribute25", Row::Administrator, AttributeDialogOf(25)},
    {"Attribute27", Row::Administrator, AttributeDialogOf(27)},
    {"Attribute29", Row::Administrator, AttributeDialogOf(29)},
};

// The files a complete program folder may lack: the game asks for them and does without.
const std::map<std::string, std::string> kOptionalFiles = {
    {"Config/Scrambler.ini", "without it the scrambler uses its own key"},
    {"Music/mainmenu.mp3", "the login music: a missing music file plays nothing, and the folder may ship none"},
    {"Music/Aucune", "a map whose music is \"Aucune\" has none: starting it changes nothing"},
    {"SFX/Aucun", "\"Aucun\", the first entry of the sound lists, names no sound: choosing it plays nothing"},
};

// The local player's own data with 4 in the access field, the ninth after the message name less
// one: slot, name, sprite, map, X, Y and direction come before it. The empty field further on is
// the guild name.
const std::string kAdministrator = "playerdata|1|Yann|1|1|5|5|1|4|0||0|0|12|0|0|0|0|0|0|0|0|0|0|$";

// Holds no state: what a row needs is in its parameter, and the running client is in the session
// made by the test body.
class Gallery : public ::testing::TestWithParam<Row> {};

// The test library finds this by its name and argument and prints the window's name in its
// messages; otherwise it would show the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Writes the picture only when a folder is named; an unset or empty variable writes nothing. The
// folder is created with its parents if needed, and an earlier picture of the same row is
// replaced.
void Keep(const std::string& row, const QImage& picture) {
    const char* folder = std::getenv("GALLERY_FOLDER");
    if (!folder || !*folder) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(row) + ".png");
}

TEST_P(Gallery, EveryWindowLooksRight) {
    const Row& row = GetParam();
    // The parameter does not carry its own place in the table, so it is looked up by name. The
    // search ends because the parameters come from this same table.
    int index = 0;
    while (std::string_view(kRows[index].name) != row.name) ++index;
    PlayerSession session(100 + index, {});
    // Files missed by earlier rows or while the session was set up are dropped, so what is listed
    // below belongs to this window's opening.
    ForgetMissingAppFiles();
    Look look;
    QWidget* window = nullptr;
    if (row.stage == Row::LoginRoad) {
        ASSERT_TRUE(session.failure.empty()) << session.failure;
        AssembleClient();
        // The figure comes from the server's status answer. Waiting for it keeps the login screen
        // from being looked at half filled.
        ASSERT_TRUE(PumpUntil([] { return ServerCapacity == 100; })) << "the login screen got no server status";
        // Emptied first because it is global: a picture left by an earlier row would be taken for
        // this one's.
        g_inside = {};
        window = row.open(session);
        // A picture here means that the window was seen inside its wait and is hidden by now, so
        // that look is used. The other login windows are still up and are looked at here.
        if (!g_inside.picture.isNull())
            look = g_inside;
        else if (window)
            look = LookAt(window);
    } else {
        // The look is taken inside the callback, while play is still running and the window is up.
        ASSERT_TRUE(session.Play([&](PlayerSession& s) {
            if (row.stage == Row::Administrator) s.ServerSends(kAdministrator);
            window = row.open(s);
            if (window) look = LookAt(window);
        })) << session.failure;
    }
    // Read after the look, so files asked for while the window was being painted are counted too.
    std::string missing;
    for (const std::string& name : MissingAppFiles())
        if (!kOptionalFiles.count(name)) missing += "\n  " + name;
    // Checked ahead of the assertion that ends the test, since a missing file may be the very
    // reason why a window did not come up.
    EXPECT_TRUE(missing.empty()) << row.name << " asked for files the program folder lacks:" << missing;
    ASSERT_TRUE(window) << row.name << " was not shown";
    // Kept before the findings are judged, so a window that fails still leaves its picture to look
    // at.
    Keep(row.name, look.picture);
    // The findings are joined into one failure that lists them all under the window's name.
    std::string all;
    for (const std::string& finding : look.findings)
        all += "\n  " + finding;
    EXPECT_TRUE(look.findings.empty()) << row.name << ":" << all;
}

// Each row becomes a test case of its own named after its window, so a single window can be picked
// with the test filter.
INSTANTIATE_TEST_SUITE_P(Windows, Gallery, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace client::test
