// The animated-picture control: properties, frame timer, loops, actions, sizing, painting, events
// and the loads from saved properties, files, byte arrays and web addresses (see ucAniGIF.h).
#include "screens/ucAniGIF.h"

#include "platform/paths.h"

#include <QCursor>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace client {
namespace {

// Default timer, built on a QTimer member. It fires once per start: the control arms it again
// after each frame, so frames can have different delays.
class QtControlTimer final : public ControlTimer {
public:
    explicit QtControlTimer(std::function<void()> expired) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(expired));
    }
    void Start(uint32_t milliseconds) override { timer_.start(static_cast<int>(milliseconds)); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Packs the buttons into bits, left 1, right 2 and middle 4, so left and middle held together give
// 5.
qint16 ButtonCode(Qt::MouseButtons b) {
    return static_cast<qint16>(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) |
                               ((b & Qt::MiddleButton) ? 4 : 0));
}

qint16 ShiftCode(Qt::KeyboardModifiers m) {
    return static_cast<qint16>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                               ((m & Qt::AltModifier) ? 4 : 0));
}

// The system colours by number, as colour values with the high bit set name them.
QPalette::ColorRole SystemColorRole(int number) {
    switch (number) {
    case 5: return QPalette::Window;
    case 6: return QPalette::WindowText;
    case 8: return QPalette::Text;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Mid;
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Button;
    }
}

// The cursor kinds a host names by number; 99 is the control's own MouseIcon.
Qt::CursorShape CursorShapeOf(int kind) {
    switch (kind) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

// Both timers come from the same factory, so one fake clock can drive frame stepping and deferred
// decoding. Mouse tracking makes MouseMove arrive while no button is held.
ucAniGIF::ucAniGIF(QWidget* parent, ControlTimerFactory timers) : QWidget(parent) {
    if (!timers)
        timers = [](std::function<void()> expired) { return std::make_unique<QtControlTimer>(std::move(expired)); };
    frameTimer_ = timers([this] { OnFrameTimer(); });
    decodeTimer_ = timers([this] { OnDecodeTimer(); });
    setMouseTracking(true);
}

ucAniGIF::~ucAniGIF() {
    if (download_) download_->abort();
    ReleaseAnimation();
}

// ---- loading ----

int32_t ucAniGIF::LoadGifData(std::vector<uint8_t> bytes) {
    // A load starts from an empty control, so the old picture is gone even when the new bytes turn
    // out to be bad.
    ReleaseAnimation();
    if (bytes.empty() || !anim_.Load(std::move(bytes), runMode_)) {
        ReleaseAnimation();
        update();
        return 0;
    }
    const int32_t count = anim_.FrameCount();
    currentFrame_ = 1;
    loops_ = anim_.Loops();
    // A FrameChanged handler may delete the control, so self is tested before members are touched
    // again.
    QPointer<ucAniGIF> self(this);
    if (runMode_) {
        if (count == 1 && !RaiseFrameChanged(1, false)) return 0;
        ResizeToScale();
        // Any non-zero DelayAnimation defers the decoding of a multi-frame picture; FinishLoad
        // looks at the bit of value 2. So 0 decodes and plays now, 1 plays after the deferred
        // decoding, and 2 and 3 decode later and wait on frame 1.
        if (delayAnimation_ != 0 && count > 1) {
            // Frame 1 shows at once; the others are decoded on the next turn of the event loop.
            anim_.ApplyMirror(mirrored_, 1, 1);
            decodeTimer_->Start(kDelayedDecodeMs);
        } else {
            anim_.DecodeRemainingFrames();
            FinishLoad();
        }
    } else {
        // Design mode sizes the control to the canvas. The factors are set after resize(), because
        // its resize event can run ResizeToScale, which writes them too.
        resize(anim_.CanvasWidth(), anim_.CanvasHeight());
        scaleX_ = scaleY_ = 1;
        scaleComputed_ = true;
        FinishLoad();
    }
    if (!self) return 0;
    update();
    return count;
}

// Last step of a load, reached from LoadGifData or OnDecodeTimer. In run mode the remaining frames
// must be decoded before this, since all of them are mirrored here and the GIF bytes are then
// released.
void ucAniGIF::FinishLoad() {
    anim_.ApplyMirror(mirrored_, 1, runMode_ ? anim_.FrameCount() : 1);
    if (!runMode_) return;
    anim_.ReleaseData();
    if (delayAnimation_ & 2) {
        RaiseFrameChanged(1, false);
    } else {
        loopsRemaining_ = loops_;
        StartTimer();
    }
}

// Second half of a deferred load; the guard ends it when nothing is left to decode. FinishLoad
// comes last because a FrameChanged handler may destroy the control.
void ucAniGIF::OnDecodeTimer() {
    decodeTimer_->Stop();
    if (anim_.FrameCount() < 2 || anim_.RemainingDecoded()) return;
    anim_.DecodeRemainingFrames();
    update();
    FinishLoad();
}

// Empties the control but keeps settings such as Stretch, Mirrored and the delays; loops_ is reset
// because it comes with the picture. The timers stop first, so no tick steps through released
// frames.
void ucAniGIF::ReleaseAnimation() {
    frameTimer_->Stop();
    decodeTimer_->Stop();
    anim_.Release();
    currentFrame_ = 0;
    action_ = 0;
    loops_ = 0;
    loopsRemaining_ = 0;
    scaleX_ = scaleY_ = 0;
    scaleComputed_ = false;
}

bool ucAniGIF::LoadAnimatedGIF_File(std::string_view fileName) {
    auto bytes = ReadAppFile(fileName);
    if (!bytes) {
        LoadGifData({});
        return false;
    }
    return LoadGifData(std::move(*bytes)) > 0;
}

bool ucAniGIF::LoadAnimatedGIF_Array(std::vector<uint8_t> bytes) { return LoadGifData(std::move(bytes)) > 0; }

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& address) {
    if (address.isEmpty()) return;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        emit RemoteLoadFailure();
        return;
    }
    if (download_) download_->abort();
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(kRemoteTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    QNetworkReply* reply = network_->get(request);
    download_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so received is checked as well. The property
        // tells RemoteFinished to take no data from this reply.
        if (received > kRemoteMaxBytes || total > kRemoteMaxBytes) {
            reply->setProperty("oversize", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { RemoteFinished(reply); });
}

// Checks the answer before anything is replaced, so a failed download leaves the shown picture
// alone. An error gives empty data, which then fails the length test.
void ucAniGIF::RemoteFinished(QNetworkReply* reply) {
    reply->deleteLater();
    if (download_ == reply) download_ = nullptr;
    const QByteArray data = reply->error() == QNetworkReply::NoError && !reply->property("oversize").toBool()
                                ? reply->readAll()
                                : QByteArray();
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(data.constData()),
                                         static_cast<size_t>(data.size()));
    const QByteArray sig = data.left(6).toLower();
    // The GIF header and screen descriptor take 13 bytes, so past this test bytes 6 to 9 can be
    // read.
    if (bytes.size() <= 14 || bytes.size() > static_cast<size_t>(kRemoteMaxBytes) ||
        (sig != "gif89a" && sig != "gif87a")) {
        emit RemoteLoadFailure();
        return;
    }
    bool cancel = false;
    QPointer<ucAniGIF> self(this);
    // Width and height are little-endian 16-bit fields: bytes 64 and 1 give 64 + 256 = 320.
    // Handlers need a direct connection, since cancel is a local they may set to stop the load.
    emit RemoteLoadComplete(static_cast<float>(bytes[6] | (bytes[7] << 8)),
                            static_cast<float>(bytes[8] | (bytes[9] << 8)), cancel);
    if (!self || cancel) return;
    LoadGifData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// ---- frame timer ----

uint32_t ucAniGIF::IntervalFor(int32_t frame) const {
    // A SteppedDelay above 0 replaces the frames' own delays, even below the minimum. Otherwise
    // the minimum is a floor: with 50, a frame of 20 ms waits 50 and one of 120 ms waits 120.
    if (steppedDelay_ > 0) return static_cast<uint32_t>(steppedDelay_);
    return static_cast<uint32_t>(std::max<int32_t>(anim_.Frame(frame).DelayMs, minFrameDelay_));
}

void ucAniGIF::StartTimer() {
    // A call while already playing returns here, so it does not restart the current frame's wait.
    // A picture with fewer than two frames ends with Action 0, as there is nothing to step to.
    if (!runMode_ || action_ == 1) return;
    action_ = 0;
    if (anim_.FrameCount() < 2) return;
    frameTimer_->Start(IntervalFor(currentFrame_));
    action_ = 1;
}

void ucAniGIF::StopTimer() {
    frameTimer_->Stop();
    action_ = 0;
}

// The new frame is stored before FrameChanged is raised, so handlers see the new state. They may
// pause, stop or destroy the control, which is why action_ is read again before the timer is
// armed.
void ucAniGIF::OnFrameTimer() {
    frameTimer_->Stop();
    if (currentFrame_ == 0) return;
    int32_t next = currentFrame_ + 1;
    const bool wrap = next > anim_.FrameCount();
    if (wrap) next = 1;
    bool goesOn = true;
    if (wrap && loops_ > 0) {
        // With Loops 3, the first two wraps take loopsRemaining_ from 3 to 2 to 1. The third finds
        // 1, so playback ends after three passes, on the last frame, with the counter refilled.
        // Loops 0 skips this and plays without end.
        if (loopsRemaining_ <= 1) {
            goesOn = false;
            action_ = 0;
            loopsRemaining_ = loops_;
            next = anim_.FrameCount();
        } else {
            --loopsRemaining_;
        }
    }
    currentFrame_ = next;
    update();
    if (!RaiseFrameChanged(currentFrame_, true)) return;
    if (!goesOn) {
        emit LoopsEnded();
    } else if (action_ == 1) {
        frameTimer_->Start(IntervalFor(currentFrame_));
    }
}

// Handlers get a reference to the local parameter, so what they write to running is dropped.
// Callers that go on using the control must check the result.
bool ucAniGIF::RaiseFrameChanged(int32_t frame, bool running) {
    QPointer<ucAniGIF> self(this);
    emit FrameChanged(frame, running);
    return !self.isNull();
}

// Takes commands: 0 stops and rewinds, 1 plays, 2 pauses, 3 steps one frame and 4 restarts.
// Action() afterwards reports only 0, 1 or 2. In design mode, or with no picture, nothing changes.
void ucAniGIF::SetAction(int32_t action) {
    if (!runMode_ || FrameCount() == 0) return;
    switch (action) {
    case 0:
        StopTimer();
        loopsRemaining_ = loops_;
        currentFrame_ = 1;
        update();
        RaiseFrameChanged(1, false);
        break;
    case 1:
        // From stopped, playing begins at frame 1 again, even after the loops ended on the last
        // frame. From paused, the current frame is kept.
        if (action_ == 0 && currentFrame_ != 1) {
            currentFrame_ = 1;
            update();
        }
        StartTimer();
        break;
    case 2:
        if (action_ == 1 || action_ == 2) {
            StopTimer();
            action_ = 2;
        }
        break;
    case 3:
        StopTimer();
        // Steps from the last frame back to 1 without touching loopsRemaining_, and leaves the
        // control paused so that action 1 carries on from here.
        currentFrame_ = currentFrame_ >= FrameCount() ? 1 : currentFrame_ + 1;
        action_ = 2;
        update();
        RaiseFrameChanged(currentFrame_, false);
        break;
    case 4:
        StopTimer();
        loopsRemaining_ = loops_;
        currentFrame_ = 1;
        update();
        if (RaiseFrameChanged(1, false)) StartTimer();
        break;
    default: break;
    }
}

// ---- properties ----

QImage ucAniGIF::AnimatedGIF() const {
    if (currentFrame_ == 0) return {};
    const std::vector<uint8_t> gif = anim_.EncodeFramePicture(currentFrame_);
    return QImage::fromData(gif.data(), static_cast<int>(gif.size()), "GIF");
}

void ucAniGIF::SetAnimatedGIF(const std::vector<uint8_t>& gifBytes) {
    if (runMode_) return;
    LoadGifData(gifBytes);
    Report("AnimatedGIF");
}

void ucAniGIF::SetStretch(int32_t mode) {
    if (mode < 0 || mode > 4) return;
    stretch_ = mode;
    // Pausing keeps the timer quiet while the size and factors change. Giving the earlier action
    // back resumes 1 and keeps 2; 0 runs the stop command, which rewinds to frame 1.
    const int32_t previous = action_;
    if (previous == 1) SetAction(2);
    scaleComputed_ = false;
    ResizeToScale();
    SetAction(previous);
    if (action_ != 1) update();
    Report("Stretch");
}

void ucAniGIF::SetAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    if (on) ResizeToScale();
    Report("AutoSize");
}

void ucAniGIF::SetEnabled(bool on) {
    setEnabled(on);
    Report("Enabled");
}

void ucAniGIF::SetBackColor(int32_t color) {
    backColor_ = color;
    if (!runMode_ && backStyle_ == 1) update();
    Report("BackColor");
}

void ucAniGIF::SetBackStyle(int32_t style) {
    if (style != 0 && style != 1) return;
    backStyle_ = style;
    if (!runMode_) update();
    Report("BackStyle");
}

void ucAniGIF::SetMinFrameDelay(int32_t ms) {
    minFrameDelay_ = static_cast<int16_t>(std::clamp(ms, 10, 32700));
    Report("Delay");
}

void ucAniGIF::SetSteppedDelay(int32_t ms) {
    steppedDelay_ = std::max(ms, 0);
    Report("SteppedDelay");
}

void ucAniGIF::SetLoops(int32_t loops) {
    // Widening to 64 bits first lets the most negative int32_t be negated. So -3 becomes 3 and
    // 100000 becomes 32767.
    loops_ = static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t{loops}), 32767));
    loopsRemaining_ = loops_;
    Report("Loops");
}

int32_t ucAniGIF::LoopsRemaining() const {
    if (currentFrame_ == 0) return 0;
    return loops_ == 0 ? INT32_MAX : loopsRemaining_;
}

void ucAniGIF::SetDelayAnimation(int32_t mode) {
    if (mode < 0 || mode > 3) return;
    delayAnimation_ = mode;
    Report("DelayAnimation");
}

void ucAniGIF::SetMirrored(int32_t style) {
    if (style < 0 || style > 3) return;
    // An empty control only records the style, and FinishLoad applies it to the next picture. With
    // a picture loaded, the timer rests while the frames are changed.
    if (FrameCount() > 0 && style != mirrored_) {
        const int32_t previous = action_;
        if (previous == 1) SetAction(2);
        anim_.ApplyMirror(style, 1, runMode_ ? FrameCount() : 1);
        mirrored_ = style;
        if (previous == 1)
            SetAction(1);
        else
            update();
    } else {
        mirrored_ = style;
    }
    Report("Mirrored");
}

void ucAniGIF::SetMouseIcon(const std::vector<uint8_t>& pictureBytes) {
    mouseIcon_ = pictureBytes;
    if (mouseIcon_.empty()) mousePointer_ = 0;
    ApplyCursor();
    Report("MouseIcon");
}

void ucAniGIF::SetMousePointer(int16_t kind) {
    mousePointer_ = kind;
    ApplyCursor();
    Report("MousePointer");
}

void ucAniGIF::ApplyCursor() {
    if (mousePointer_ == 0) {
        unsetCursor();
        return;
    }
    // Kind 99 with a missing or unreadable picture falls through to CursorShapeOf, which gives the
    // arrow.
    if (mousePointer_ == 99 && !mouseIcon_.empty()) {
        QPixmap icon;
        if (icon.loadFromData(mouseIcon_.data(), static_cast<uint>(mouseIcon_.size()))) {
            setCursor(QCursor(icon));
            return;
        }
    }
    setCursor(CursorShapeOf(mousePointer_));
}

void ucAniGIF::SetOffsetX(int32_t x) {
    offsetX_ = x;
    if (action_ != 1 || !runMode_) update();
    Report("OffsetX");
}

void ucAniGIF::SetOffsetY(int32_t y) {
    offsetY_ = y;
    if (action_ != 1 || !runMode_) update();
    Report("OffsetY");
}

// ---- palettes ----

bool ucAniGIF::GetPalette(int32_t frameIndex, std::vector<uint32_t>& palette) {
    const GifColorTable* table = anim_.PaletteOf(frameIndex);
    if (!table) return false;
    // Pausing keeps the frame timer quiet while the caller holds the entries.
    const bool playing = action_ == 1;
    if (playing) SetAction(2);
    palette.assign(table->Entries.begin(), table->Entries.begin() + table->Count);
    if (playing) SetAction(1);
    return true;
}

bool ucAniGIF::SetPalette(int32_t frameIndex, const std::vector<uint32_t>& palette) {
    if (palette.empty()) return false;
    const bool playing = action_ == 1;
    if (playing) SetAction(2);
    const bool done = anim_.SetPaletteEntries(frameIndex, palette);
    if (playing)
        SetAction(1);
    else if (done)
        update();
    return done;
}

bool ucAniGIF::RestoreColorTables(bool releaseCache) {
    if (!anim_.RestoreColorTables(releaseCache)) return false;
    update();
    return true;
}

// ---- saved properties ----

AniGifProperties ucAniGIF::WriteProperties() const {
    AniGifProperties p;
    p.GIF = anim_.Data();
    p.Delay = minFrameDelay_;
    // Mode and AutoSize share one number: mode 1 with AutoSize is 1 | 8 = 9, and ReadProperties
    // splits it again with & 7 and & 8.
    p.Stretch = stretch_ | (autoSize_ ? 8 : 0);
    p.Loops = loops_;
    p.DelayLoad = delayAnimation_;
    p.Mirror = mirrored_;
    p.MouseIcon = mouseIcon_;
    p.MousePointer = mousePointer_;
    p.Enabled = isEnabled();
    p.OffsetX = offsetX_;
    p.OffsetY = offsetY_;
    p.BkgFill = backColor_;
    p.BkgUsed = backStyle_;
    p.StepDelay = steppedDelay_;
    return p;
}

// Writes the fields directly, so reading saved settings raises no PropertyChanged. Stretch, mirror
// and delay mode must be in place before LoadGifData, which uses them.
void ucAniGIF::ReadProperties(const AniGifProperties& p) {
    minFrameDelay_ = static_cast<int16_t>(std::clamp(p.Delay, 10, 32700));
    if ((p.Stretch & 7) <= 4) stretch_ = p.Stretch & 7;
    autoSize_ = (p.Stretch & 8) != 0;
    const int32_t delayLoad = p.DelayLoad == -1 ? 1 : p.DelayLoad;
    if (delayLoad >= 0 && delayLoad <= 3) delayAnimation_ = delayLoad;
    if (p.Mirror >= 0 && p.Mirror <= 3) mirrored_ = p.Mirror;
    setEnabled(p.Enabled);
    mouseIcon_ = p.MouseIcon;
    mousePointer_ = static_cast<int16_t>(p.MousePointer);
    ApplyCursor();
    backColor_ = p.BkgFill;
    if (p.BkgUsed == 0 || p.BkgUsed == 1) backStyle_ = p.BkgUsed;
    steppedDelay_ = std::max(p.StepDelay, 0);
    offsetX_ = p.OffsetX;
    offsetY_ = p.OffsetY;
    // The saved loop count goes in after the load, because LoadGifData sets loops_ from the GIF
    // itself. A result of 0 can also mean a handler destroyed the control, so no field may be
    // written then.
    if (LoadGifData(p.GIF) > 0) {
        loops_ = static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t{p.Loops}), 32767));
        loopsRemaining_ = loops_;
    }
}

bool ucAniGIF::ReadPropertiesFile(std::string_view relative) {
    const auto p = ReadAniGifPropertiesFile(relative);
    if (!p) return false;
    ReadProperties(*p);
    return true;
}

// ---- size, show, paint, mouse ----

void ucAniGIF::ComputeScale(int32_t& width, int32_t& height) {
    // Divides by the canvas size, so a picture must be loaded. For a 100 x 50 canvas in a 200 x
    // 200 control, rx is 2 and ry is 4: mode 1 uses 2 for both, and AutoSize then gives 200 x 100;
    // mode 2 uses 2 and 4; mode 3 does not enlarge and uses 1; mode 4 makes the control 100 x 50
    // even without AutoSize.
    const double cw = anim_.CanvasWidth(), ch = anim_.CanvasHeight();
    const double rx = width / cw, ry = height / ch;
    const bool autoSized = autoSize_;
    auto keepAspect = [&] {
        scaleX_ = scaleY_ = std::min(rx, ry);
        if (autoSized) width = Round(cw * scaleX_), height = Round(ch * scaleY_);
    };
    switch (stretch_) {
    case 1: keepAspect(); break;
    case 2:
        scaleX_ = rx;
        scaleY_ = ry;
        if (autoSized) width = Round(cw * scaleX_), height = Round(ch * scaleY_);
        break;
    case 3:
        if (rx > 1 && ry > 1) {
            scaleX_ = scaleY_ = 1;
            if (autoSized) width = Round(cw), height = Round(ch);
        } else {
            keepAspect();
        }
        break;
    case 4:
        scaleX_ = scaleY_ = 1;
        width = Round(cw);
        height = Round(ch);
        break;
    default: scaleX_ = scaleY_ = 1; break;
    }
    scaleComputed_ = true;
}

void ucAniGIF::ResizeToScale() {
    if (FrameCount() == 0 || resizing_) return;
    int32_t w = width(), h = height();
    ComputeScale(w, h);
    // When the size already fits, resize() would bring no resize event, so the repaint is asked
    // for here.
    if (w == width() && h == height()) {
        update();
        return;
    }
    // Blocks the resize event that resize() itself causes, which would otherwise compute the scale
    // a second time.
    resizing_ = true;
    resize(w, h);
    resizing_ = false;
}

void ucAniGIF::resizeEvent(QResizeEvent*) {
    if (!resizing_) ResizeToScale();
}

void ucAniGIF::showEvent(QShowEvent*) {
    if (FrameCount() > 0 && !scaleComputed_) ResizeToScale();
    // Resumes any paused animation, whether hideEvent paused it or the host did.
    if (action_ == 2) SetAction(1);
}

void ucAniGIF::hideEvent(QHideEvent*) {
    if (action_ == 1) SetAction(2);
}

QColor ucAniGIF::BackQColor() const {
    // A negative colour has the high bit set and names a system colour in its low byte. Others
    // hold red in the low byte, then green, then blue, so 0x0000FF is pure red.
    if (backColor_ < 0) return palette().color(SystemColorRole(backColor_ & 0xFF));
    const uint32_t c = static_cast<uint32_t>(backColor_);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

void ucAniGIF::PaintFrame(int32_t n, QPainter& painter) {
    if (n < 1 || n > FrameCount()) return;
    const double fx = scaleComputed_ ? scaleX_ : 1, fy = scaleComputed_ ? scaleY_ : 1;
    const bool stretching = fx != 1 || fy != 1;
    const int32_t cw = anim_.CanvasWidth(), ch = anim_.CanvasHeight();
    // The opaque background goes under the picture on the control only: frames are composed on
    // the canvas without it, so earlier frames show around a frame that covers part of it.
    if (backStyle_ == 1) painter.fillRect(QRect(0, 0, Round(cw * fx), Round(ch * fy)), BackQColor());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretching);
    if (anim_.HasCanvas()) {
        // The canvas is scaled by the same factors as a frame without one, so the stretch mode
        // means the same for every picture: mode 1 keeps the aspect even when the control's size
        // is not taken from the picture.
        const GifPicture pic = anim_.ComposedCanvas(n);
        // QImage does not copy these pixels, so they must stay valid until drawImage returns.
        const QImage image(reinterpret_cast<const uchar*>(pic.Pixels), pic.Width, pic.Height,
                           QImage::Format_ARGB32_Premultiplied);
        if (stretching)
            painter.drawImage(QRect(offsetX_, offsetY_, Round(cw * fx), Round(ch * fy)), image);
        else
            painter.drawImage(QPoint(offsetX_, offsetY_), image);
    } else {
        const GifFrameInfo& f = anim_.Frame(n);
        const GifPicture pic = anim_.FramePicture(n);
        if (!pic.Pixels) return;
        const QImage image(reinterpret_cast<const uchar*>(pic.Pixels), pic.Width, pic.Height,
                           QImage::Format_ARGB32_Premultiplied);
        // With factor 2 and no offset, a frame at left 10 and 30 wide lands at 20 and is 60 wide.
        // Strong shrinking can round a small frame to nothing, which the next test skips.
        const QRect target(Round((f.Left + offsetX_) * fx), Round((f.Top + offsetY_) * fy), Round(f.Width * fx),
                           Round(f.Height * fy));
        if (target.width() > 0 && target.height() > 0) painter.drawImage(target, image);
    }
}

void ucAniGIF::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFrame(currentFrame_, painter);
    if (!runMode_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence
        // the smaller one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ucAniGIF::mousePressEvent(QMouseEvent* e) {
    // Stays set while other buttons are pressed, until the left one is released. It is written
    // before the signal, since a handler may destroy the control.
    pressed_ = pressed_ || e->button() == Qt::LeftButton;
    const QPointF p = e->position();
    emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), std::trunc(static_cast<float>(p.x())),
                   std::trunc(static_cast<float>(p.y())));
}

void ucAniGIF::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    QPointer<ucAniGIF> self(this);
    emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), std::trunc(static_cast<float>(p.x())),
                 std::trunc(static_cast<float>(p.y())));
    if (!self) return;
    // A click needs a left press on this control and a left release inside it; releasing outside
    // just clears the press.
    if (e->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(p.toPoint())) emit Click();
    }
}

void ucAniGIF::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    // A move has no button of its own, so the buttons held are reported.
    emit MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), std::trunc(static_cast<float>(p.x())),
                   std::trunc(static_cast<float>(p.y())));
}

} // namespace client
