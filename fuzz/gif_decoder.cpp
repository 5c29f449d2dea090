// Feeds arbitrary bytes to the GIF block walk, the LZW decoder, mirroring and the composition of
// every frame. The codec is compiled into this target (rather than taken from the library, which
// is built without coverage instrumentation) so that the fuzzer is guided by the codec's branches.
#include "screens/gif_codec.cpp"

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
    const std::vector<uint8_t> again = anim.EncodeFramePicture(1);
    client::GifAnimation back;
    back.Load(again, true);
    return 0;
}
