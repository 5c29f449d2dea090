#include "widgets/player_window.h"

#include "core/scrambler.h"
#include "core/sound.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>

namespace client {
namespace {

Qt::WindowFlags FlagsFor(QWidget* owner) {
    // An owned window is a tool window of its owner: above it, not in the task bar.
    return (owner ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint;
}

bool g_skipCutOuts = false;

std::map<std::string, QPixmap>& SkinCache() {
    static std::map<std::string, QPixmap> cache;
    return cache;
}

} // namespace

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

QRegion KeyMask(const QImage& image, QRgb colourKey) {
    if (image.isNull()) return {};
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QImage mask = opaque.createMaskFromColor(colourKey | 0xFF000000u, Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

bool SetWindowTransparency(QWidget* window, int alpha, QRgb colourKey) {
    if (!window) return false;
    window->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    if (g_skipCutOuts) return true;
    // The mask is taken from what the window draws, with no mask in the way of the rendering.
    window->clearMask();
    QImage look = window->grab().toImage();
    if (look.size() != window->size()) look = look.scaled(window->size());
    QRegion shape = KeyMask(look, colourKey);
    if (shape != QRegion(window->rect())) window->setMask(shape);
    return true;
}

void SkipWindowCutOutsForTests(bool skip) { g_skipCutOuts = skip; }

QPixmap LoadSkin(std::string_view relativePath) {
    std::string key = AppPath(relativePath).string();
    if (key.empty()) return {};
    auto& cache = SkinCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto bytes = ReadUnscrambled(relativePath);
    if (!bytes) return {};
    QImage image;
    if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()))) return {};
    QPixmap skin = QPixmap::fromImage(image);
    cache.emplace(key, skin);
    return skin;
}

void ClearSkinCache() {
    SkinCache().clear();
}

QWidget* LoadedWindow(std::string_view name) {
    QString wanted = ToQString(name);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == wanted) return w;
    return nullptr;
}

WindowDrag::WindowDrag(QWidget* window, QWidget* surface) : QObject(surface), window_(window) {
    surface->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Any button grabs the window, and any button let go ends the drag.
        auto* e = static_cast<QMouseEvent*>(event);
        active_ = true;
        grabGlobal_ = e->globalPosition().toPoint();
        startPos_ = window_->pos();
        break;
    }
    case QEvent::MouseMove: {
        if (!active_) break;
        auto* e = static_cast<QMouseEvent*>(event);
        // A move with no button held ends a drag whose release went elsewhere.
        if (e->buttons() == Qt::NoButton) {
            active_ = false;
            break;
        }
        // Moving by the displacement since the grab keeps the grabbed point under the mouse.
        QPoint target = startPos_ + (e->globalPosition().toPoint() - grabGlobal_);
        QPoint delta = target - window_->pos();
        if (delta.isNull()) break;
        window_->move(target);
        if (onMoved) onMoved(delta);
        break;
    }
    case QEvent::MouseButtonRelease:
        active_ = false;
        break;
    default:
        break;
    }
    return false;
}

PlayerWindow::PlayerWindow(std::string_view name, QWidget* owner) : QWidget(owner, FlagsFor(owner)) {
    setObjectName(ToQString(name));
}

void PlayerWindow::SetGeometryTwips(int left, int top, int width, int height) {
    setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlayerWindow::MoveTwips(int left, int top) {
    const QPoint at(TwipsToPixels(left), TwipsToPixels(top));
    if (pos() != at) move(at);
}

void PlayerWindow::SetSkin(std::string_view relativePath) {
    skin_ = LoadSkin(relativePath);
    update();
    // A window already on screen takes its new look's key at once.
    RefreshShape();
}

void PlayerWindow::RefreshShape() {
    if (isVisible() && layered_) SetWindowTransparency(this, alpha_);
}

void PlayerWindow::SetAlpha(int alpha) {
    alpha_ = std::clamp(alpha, 0, 255);
    if (isVisible() && layered_) setWindowOpacity(alpha_ / 255.0);
}

void PlayerWindow::SetOwner(QWidget* owner) {
    if (parentWidget() == owner) return;
    QPoint at = pos();
    setParent(owner, FlagsFor(owner));
    move(at);
}

void PlayerWindow::ShowOwned(QWidget* owner) {
    SetOwner(owner);
    if (!shownOnce_ && pos().isNull() && owner && owner->isVisible()) CentreOn(this, owner);
    FitOnScreen(this);
    show();
    if (layered_) SetWindowTransparency(this, alpha_);
}

void PlayerWindow::Open(QWidget* owner) {
    ShowOwned(owner);
    PlaySfx("MENU_Valider.wav");
}

void PlayerWindow::Close() {
    hide();
    PlaySfx("MENU_Fermer.wav");
}

void PlayerWindow::SetMainButton(QAbstractButton* button) {
    QPointer<QAbstractButton> guarded(button);
    mainAction_ = [guarded] {
        if (guarded) guarded->click();
    };
}

WindowDrag* PlayerWindow::EnableDrag(QWidget* surface) {
    return new WindowDrag(this, surface ? surface : this);
}

void PlayerWindow::paintEvent(QPaintEvent*) {
    if (skin_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, skin_);
}

void PlayerWindow::showEvent(QShowEvent* event) {
    shownOnce_ = true;
    if (isWindow()) FitOnScreen(this);
    QWidget::showEvent(event);
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    // A text box lets Enter go to its window; only Enter typed in one of our text boxes counts.
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (enter && mainAction_ && qobject_cast<QLineEdit*>(focus)) {
        event->accept();
        mainAction_();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

QRect ScreenAreaFor(const QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void FitOnScreen(QWidget* window) {
    if (!window || !window->isWindow()) return;
    const QRect area = ScreenAreaFor(window);
    if (area.isEmpty()) return;
    // A window's place is that of its frame, where it has one (the editors' tool windows).
    const QRect outer = window->frameGeometry();
    QPoint at = outer.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - outer.height())));
    if (at != window->pos()) window->move(at);
}

void CentreOn(QWidget* window, const QWidget* over) {
    if (!window) return;
    const QRect area = over ? over->frameGeometry() : ScreenAreaFor(window);
    if (area.isEmpty()) return;
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    FitOnScreen(window);
}

void KeepOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    if (window->x() > s.width() || window->y() > s.height()) {
        window->move(s.width() / 2, s.height() / 2);
        // On a screen too small for the window there, it comes in as far as needed to show whole.
        FitOnScreen(window);
    }
}

} // namespace client
