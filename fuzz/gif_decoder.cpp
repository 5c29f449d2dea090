// Feeds arbitrary bytes to the GIF block walk, the LZW decoder and the composition of every frame.
#include "screens/gif_codec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    client::GifAnimation anim;
    if (!anim.Load(std::vector<uint8_t>(data, data + size), true)) return 0;
    anim.DecodeRemainingFrames();
    anim.ApplyMirror(3, 1, anim.FrameCount());
    for (int32_t n = 1; n <= anim.FrameCount() && n <= 64; ++n) {
        if (anim.HasCanvas()) anim.ComposedCanvas(n);
        anim.FramePicture(n);
    }
    anim.EncodeFramePicture(1);
    return 0;
}
