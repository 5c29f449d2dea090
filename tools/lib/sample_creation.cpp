#include "sample_creation.h"

#include "sample_art.h"

#include "screens/FraNewPers.h"
#include "screens/account_form.h"

#include <QLinearGradient>
#include <QPainter>

namespace client::tools {
namespace {

// The window's controls, in twips, as the window places them.
const QRect kWindow = FormRect(0, 0, 12195, 6645);
const QRect kPicture = FormRect(2230, 680, 7790, 2575);    // intro; the big pictures lie over it
const QRect kCharacter = FormRect(2230, 680, 7785, 2565);
const QRect kNamePanel = FormRect(3550, 5735, 5820, 825);
const QRect kNameBox = FormRect(1320, 450, 2775, 210);      // inside the name panel
const QRect kCreateButton = FormRect(4800, 240, 855, 375);  // inside the name panel
const QRect kClose = FormRect(11280, 0, 885, 375);
constexpr int kFrameWidth = 690, kFrameHeight = 675;        // the white frame of a chosen portrait

// The locked areas: Label1, Label3, Label4, Label5 lie over portraits 21, 20, 19 and 18; Label6
// over a portrait that has no click area.
const QRect kLocked[] = {FormRect(9120, 4320, 495, 615), FormRect(4320, 5040, 495, 615),
                         FormRect(5400, 5040, 495, 615), FormRect(6360, 5040, 615, 615),
                         FormRect(7440, 5040, 615, 615)};
constexpr int kExtraSprite = 22; // the player sprite of the portrait without a click area

const QColor kGold(206, 172, 96);

// A sunken well around `box`: the pictures and portraits seem set into the window.
void DrawWell(QPainter& p, const QRect& box, int margin) {
    const QRect well = box.adjusted(-margin, -margin, margin, margin);
    p.fillRect(well, QColor(16, 16, 26));
    p.setPen(QColor(14, 12, 20));
    p.drawRect(well.adjusted(0, 0, -1, -1));
    p.setPen(kGold);
    p.drawRect(well.adjusted(1, 1, -2, -2));
}

void DrawPadlock(QPainter& p, const QPointF& centre, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.scale(size / 16.0, size / 16.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(34, 26, 30), 4.2));
    p.drawArc(QRectF(-4.5, -9, 9, 11), 0, 180 * 16);
    p.setPen(QPen(QColor(196, 200, 210), 2.4));
    p.drawArc(QRectF(-4.5, -9, 9, 11), 0, 180 * 16);
    p.setPen(QPen(QColor(34, 26, 30), 1.2));
    QLinearGradient body(0, -3, 0, 8);
    body.setColorAt(0, QColor(250, 214, 110));
    body.setColorAt(1, QColor(170, 120, 40));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-7, -3, 14, 11), 2, 2);
    p.setBrush(QColor(40, 30, 24));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 1.5), 1.6, 1.6);
    p.drawRect(QRectF(-0.7, 1.5, 1.4, 3.8));
    p.restore();
}

// A portrait: the head and shoulders of its sprite; a locked one greyed, darkened and padlocked.
void DrawPortrait(QPainter& p, const CreationPortrait& portrait) {
    const QRect& tile = portrait.tile;
    QImage face = HudFaceImage(portrait.sprite, tile.width());
    if (portrait.locked) {
        face = face.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        QPainter shade(&face);
        shade.fillRect(face.rect(), QColor(12, 12, 12, 110));
    }
    p.setPen(kGold);
    p.drawRect(tile.adjusted(-1, -1, 0, 0));
    p.drawImage(tile.topLeft(), face, QRect(0, 0, tile.width(), tile.height()));
    if (portrait.locked) DrawPadlock(p, QRectF(tile).center() + QPointF(0, 3), tile.width() * 0.45);
}

} // namespace

std::vector<CreationPortrait> CreationPortraits() {
    std::vector<CreationPortrait> portraits;
    for (const PortraitEntry& entry : kPortraits) {
        // Inside the place of the portrait's white frame, clear of the frame's two pixels.
        const QRect frame = FormRect(entry.frameLeft, entry.frameTop, kFrameWidth, kFrameHeight);
        const QRect click = FormRect(entry.clickLeft, entry.clickTop, entry.clickWidth, entry.clickHeight);
        bool locked = false;
        for (const QRect& area : kLocked) locked |= area.intersects(click);
        portraits.push_back({frame.adjusted(3, 3, -3, -3), entry.number, locked});
    }
    // Label6's portrait: a frame's size, centred across the area, on the row's line.
    const QRect area = kLocked[4];
    const QRect frame(area.center().x() - TwipsToPixels(kFrameWidth) / 2, portraits[18].tile.top() - 3,
                      TwipsToPixels(kFrameWidth), TwipsToPixels(kFrameHeight));
    portraits.push_back({frame.adjusted(3, 3, -3, -3), kExtraSprite, true});
    return portraits;
}

QImage CreationBackground() {
    QImage image = SkinImage(kWindow.width(), kWindow.height(), QColor(58, 64, 104));
    QPainter p(&image);
    const int band = 22; // the skin's title band at this height
    DrawCaption(p, QRect(8, 3, kClose.left() - 16, band), QString::fromUtf8("Cr\u00e9ation de personnage"), 15);
    DrawButton(p, kClose.adjusted(3, 3, -3, -1), "X", QColor(150, 40, 40));
    DrawWell(p, kPicture, 4);
    const std::vector<CreationPortrait> portraits = CreationPortraits();
    QRect gallery;
    for (const CreationPortrait& portrait : portraits) gallery |= portrait.tile;
    DrawWell(p, gallery, 10);
    for (const CreationPortrait& portrait : portraits) DrawPortrait(p, portrait);
    return image;
}

QImage CreationIntro() {
    QImage image(kPicture.size(), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, image.height());
    back.setColorAt(0, QColor(44, 52, 92));
    back.setColorAt(1, QColor(20, 22, 40));
    p.fillRect(image.rect(), back);
    DrawCaption(p, QRect(0, 14, image.width(), 40), "Choisis ton personnage", 28);
    // A row of the first portraits' faces.
    const std::vector<CreationPortrait> portraits = CreationPortraits();
    constexpr int kFaces = 7, kFace = 40, kGap = 10;
    const int left = (image.width() - kFaces * kFace - (kFaces - 1) * kGap) / 2;
    p.setPen(kGold);
    for (int i = 0; i < kFaces; ++i) {
        const QPoint at(left + i * (kFace + kGap), 64);
        p.drawRect(QRect(at, QSize(kFace, kFace)).adjusted(-1, -1, 0, 0));
        p.drawImage(at, HudFaceImage(portraits[static_cast<size_t>(i)].sprite, kFace));
    }
    DrawCaption(p, QRect(0, 112, image.width(), 22),
                QString::fromUtf8("Clique sur un portrait ci-dessous, puis donne-lui un nom."), 13,
                QColor(220, 214, 196));
    // Down below: the portraits.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double cx = image.width() / 2.0;
    for (int i = 0; i < 2; ++i) {
        const double y = 142 + i * 9;
        p.drawPolyline(QPolygonF({QPointF(cx - 12, y), QPointF(cx, y + 8), QPointF(cx + 12, y)}));
    }
    return image;
}

QImage CreationCharacter(int portrait) {
    const int sprite = kPortraits[static_cast<size_t>(portrait)].number;
    QImage image(kCharacter.size(), QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor::fromHsv((sprite * 47 + 20) % 360, 70, 130));
    back.setColorAt(0.8, QColor::fromHsv((sprite * 47 + 20) % 360, 60, 60));
    back.setColorAt(1, QColor(24, 22, 30));
    p.fillRect(image.rect(), back);
    p.setRenderHint(QPainter::Antialiasing);
    // The face, as on the portrait, in a gold medallion.
    const QRect medallion(18, 14, h - 28, h - 28);
    p.setPen(QPen(kGold, 3));
    p.setBrush(QColor(20, 20, 30));
    p.drawRect(medallion.adjusted(-3, -3, 2, 2));
    p.drawImage(medallion.topLeft(), HudFaceImage(sprite, medallion.width()));
    // The whole figure facing the viewer, turned right and from the back, feet near the bottom.
    const double scale = 3.6;
    const int frameW = static_cast<int>(32 * scale), frameH = static_cast<int>(64 * scale);
    const int top = static_cast<int>(h - 8 - 61 * scale);
    const int dirs[3] = {1, 3, 0};
    for (int i = 0; i < 3; ++i) {
        const int x = medallion.right() + 12 + i * (w - medallion.right() - 12 - frameW) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 10, 16, 110));
        p.drawEllipse(QPointF(x + frameW / 2.0, h - 9), 30, 6);
        DrawFigure(p, QRect(x, top, frameW, frameH), sprite, dirs[i]);
    }
    return image;
}

QImage CreationNamePanel() {
    QImage image = SkinImage(kNamePanel.width(), kNamePanel.height(), QColor(70, 60, 100), false);
    QPainter p(&image);
    const int band = 12; // the skin's title band at this height
    DrawCaption(p, QRect(8, 3, kCreateButton.left() - 16, band),
                QString::fromUtf8("Donne un nom \u00e0 ton personnage"), 10);
    DrawCaption(p, QRect(6, kNameBox.top() - 2, kNameBox.left() - 10, kNameBox.height() + 4), "Nom :", 11);
    DrawWell(p, kNameBox, 2);
    p.fillRect(kNameBox, QColor(8, 8, 8)); // the name box's own colour, under it
    DrawButton(p, kCreateButton, QString::fromUtf8("Cr\u00e9er"), QColor(40, 120, 60));
    return image;
}

} // namespace client::tools
