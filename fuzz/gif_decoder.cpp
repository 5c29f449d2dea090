// Feeds arbitrary bytes to the GIF block walk, the LZW decoder, mirroring and the composition of
// every frame, in run mode (a canvas for two frames or more) and in design mode (frame 1 only).
#include "screens/gif_codec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    for (bool runMode : {true, false}) {
        client::GifAnimation anim;
        if (!anim.Load(bytes, runMode)) continue;
        anim.DecodeRemainingFrames();
        anim.ApplyMirror(3, 1, anim.FrameCount());
        for (int32_t n = 1; n <= anim.FrameCount() && n <= 64; ++n) {
            if (anim.HasCanvas()) anim.ComposedCanvas(n);
            anim.FramePicture(n);
        }
        anim.ApplyMirror(1, 1, anim.FrameCount());
        const std::vector<uint8_t> again = anim.EncodeFramePicture(1);
        client::GifAnimation back;
        back.Load(again, runMode);
    }
    return 0;
}
