// Feeds arbitrary bytes to the GIF block walk, the LZW decoder, mirroring and the composition of
// the first frames, in run mode (a canvas for two frames or more) and in design mode (frame 1
// only). Files whose canvas or frame strip is large are walked but not loaded: every pixel of a
// large picture costs the same branches (the limits themselves are checked by the walk and the
// load's own tests), and the search would crawl.
#include "screens/gif_codec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const client::GifStream s = client::ParseGifStream(bytes);
    int64_t stripWidth = 0, stripHeight = 0;
    for (const client::GifFrameInfo& f : s.Frames) {
        stripWidth += f.Width;
        stripHeight = std::max<int64_t>(stripHeight, f.Height);
    }
    if (int64_t{s.CanvasWidth} * s.CanvasHeight > 65536 || stripWidth * stripHeight > 262144) return 0;
    for (bool runMode : {true, false}) {
        client::GifAnimation anim;
        if (!anim.Load(bytes, runMode)) continue;
        anim.DecodeRemainingFrames();
        anim.ApplyMirror(3, 1, anim.FrameCount());
        for (int32_t n = 1; n <= anim.FrameCount() && n <= 8; ++n) {
            if (anim.HasCanvas()) anim.ComposedCanvas(n);
            anim.FramePicture(n);
        }
        anim.ApplyMirror(1, 1, anim.FrameCount());
        client::GifAnimation back;
        back.Load(anim.EncodeFramePicture(1), runMode);
    }
    return 0;
}
