// ucAniGIF: the animated-picture control. It shows an animated GIF (decoded and composed by
// GifAnimation), steps through its frames on a one-shot frame timer, and raises Click, mouse,
// frame and download events to its host.
//
// Units are pixels throughout (the host's units too). The control has no window of its own: it
// draws on its host, which shows through its transparent pixels unless BackStyle is 1.
// Invariants: CurrentFrame is 0 exactly when the control is empty, else 1..FrameCount; Action is
// 1 exactly while the frame timer is armed; LoopsRemaining counts passes left (32-bit, so any
// 16-bit loop count of a file fits).
#pragma once

#include "screens/ani_gif_properties.h"
#include "screens/gif_codec.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace client {

// One one-shot timer of a control. Starting an armed timer re-arms it.
class ControlTimer {
public:
    virtual ~ControlTimer() = default;
    virtual void Start(uint32_t milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Makes a control's timers; `expired` runs on the user-interface thread when one fires. Tests give
// a factory of timers driven by a fake clock; the default makes Qt timers.
using ControlTimerFactory = std::function<std::unique_ptr<ControlTimer>(std::function<void()> expired)>;

class ucAniGIF : public QWidget {
    Q_OBJECT

public:
    // Remote pictures: larger downloads are cancelled, slower ones time out.
    static constexpr int64_t kRemoteMaxBytes = 8 * 1024 * 1024;
    static constexpr int kRemoteTimeoutMs = 15000;
    // The deferred decoding of frames 2.. after frame 1 is shown.
    static constexpr uint32_t kDelayedDecodeMs = 20;

    explicit ucAniGIF(QWidget* parent = nullptr, ControlTimerFactory timers = {});
    ~ucAniGIF() override;

    // Design mode keeps the GIF bytes for saving and shows frame 1 only; run mode (the default)
    // animates and drops the bytes once decoded. Set before loading.
    void SetRunMode(bool run) { runMode_ = run; }
    bool IsRunMode() const { return runMode_; }

    // ---- properties ----
    // A picture of the current frame (null when empty). Assigning takes GIF bytes, design mode only;
    // empty bytes clear the control.
    QImage AnimatedGIF() const;
    void SetAnimatedGIF(const std::vector<uint8_t>& gifBytes);
    int32_t Stretch() const { return stretch_; }
    void SetStretch(int32_t mode);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on);
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t color);
    int32_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int32_t style);
    int16_t MinFrameDelay() const { return minFrameDelay_; }
    void SetMinFrameDelay(int32_t ms);
    int32_t SteppedDelay() const { return steppedDelay_; }
    void SetSteppedDelay(int32_t ms);
    int32_t Loops() const { return loops_; }
    void SetLoops(int32_t loops);
    int32_t LoopsRemaining() const;
    int32_t DelayAnimation() const { return delayAnimation_; }
    void SetDelayAnimation(int32_t mode);
    int32_t Mirrored() const { return mirrored_; }
    void SetMirrored(int32_t style);
    const std::vector<uint8_t>& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const std::vector<uint8_t>& pictureBytes);
    int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(int16_t kind);
    int32_t OffsetX() const { return offsetX_; }
    int32_t OffsetY() const { return offsetY_; }
    void SetOffsetX(int32_t x);
    void SetOffsetY(int32_t y);
    int32_t Action() const { return action_; }
    void SetAction(int32_t action);
    int32_t CurrentFrame() const { return currentFrame_; }
    int32_t FrameCount() const { return anim_.FrameCount(); }
    void SetFrameCount(int32_t) {}
    int32_t ActualWidth() const { return anim_.CanvasWidth(); }
    int32_t ActualHeight() const { return anim_.CanvasHeight(); }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }

    // ---- methods ----
    // `fileName` is relative to the program folder.
    bool LoadAnimatedGIF_File(std::string_view fileName);
    bool LoadAnimatedGIF_Array(std::vector<uint8_t> bytes);
    // http and https addresses only; the answer is capped in size and time.
    void LoadAnimatedGIF_Remote(const QString& address);
    bool GetPalette(int32_t frameIndex, std::vector<uint32_t>& palette);
    bool SetPalette(int32_t frameIndex, const std::vector<uint32_t>& palette);
    bool CacheColorTables() { return anim_.CacheColorTables(); }
    bool RestoreColorTables(bool releaseCache);
    void Refresh() { repaint(); }

    // ---- saved properties ----
    AniGifProperties WriteProperties() const;
    void ReadProperties(const AniGifProperties& p);
    // Reads the control's data file (AniGifPropertiesPath); false when missing or unreadable.
    bool ReadPropertiesFile(std::string_view relative);

    // Draws frame n as the control's paint does.
    void PaintFrame(int32_t n, QPainter& painter);
    const GifAnimation& Animation() const { return anim_; }

signals:
    void Click();
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void LoopsEnded();
    // `running` is true when the running animation stepped, false otherwise. Connect directly.
    void FrameChanged(int32_t frame, bool& running);
    void RemoteLoadComplete(float width, float height, bool& cancel);
    void RemoteLoadFailure();
    // A property changed (so that a host saves it), by its saved name for MinFrameDelay ("Delay").
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    int32_t LoadGifData(std::vector<uint8_t> bytes);
    void FinishLoad();
    void ReleaseAnimation();
    void ComputeScale(int32_t& width, int32_t& height);
    void ResizeToScale();
    void StartTimer();
    void StopTimer();
    uint32_t IntervalFor(int32_t frame) const;
    void OnFrameTimer();
    void OnDecodeTimer();
    // Raises FrameChanged; false when a handler destroyed the control.
    bool RaiseFrameChanged(int32_t frame, bool running);
    void Report(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }
    QColor BackQColor() const;
    void ApplyCursor();
    void RemoteFinished(QNetworkReply* reply);

    GifAnimation anim_;
    bool runMode_ = true;
    int32_t currentFrame_ = 0, action_ = 0;
    int32_t loops_ = 0, loopsRemaining_ = 0;
    int16_t minFrameDelay_ = 50;
    int32_t steppedDelay_ = 0;
    int32_t stretch_ = 1;
    bool autoSize_ = false;
    int32_t delayAnimation_ = 1, mirrored_ = 0;
    int32_t backColor_ = kSystemColorButtonFace, backStyle_ = 0;
    std::vector<uint8_t> mouseIcon_;
    int16_t mousePointer_ = 0;
    int32_t offsetX_ = 0, offsetY_ = 0;
    double scaleX_ = 0, scaleY_ = 0;
    bool scaleComputed_ = false;
    bool resizing_ = false;
    bool pressed_ = false;

    std::unique_ptr<ControlTimer> frameTimer_, decodeTimer_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> download_;
};

} // namespace client
