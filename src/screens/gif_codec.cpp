// GIF block walk, LZW decoding and encoding, frame strip, mirroring and composition (see gif_codec.h).
// Every read of file bytes is bounds-checked: a read past the end ends the walk or the frame, never
// the program; sizes are checked against the canvas limits before anything is allocated.
#include "screens/gif_codec.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>

namespace client {
namespace {

// GIF codes are at most 12 bits wide, so 4096 codes fill the table. Both the decoder and the
// encoder stop numbering here.
constexpr int kMaxCodes = 4096;

// Low byte first: 0x2C 0x01 gives 300. There is no check here, so the caller must know that pos +
// 1 lies inside the data.
uint16_t Le16(std::span<const uint8_t> d, size_t pos) {
    return static_cast<uint16_t>(d[pos] | (d[pos + 1] << 8));
}

bool IsGifSignature(std::span<const uint8_t> d) {
    if (d.size() < 6) return false;
    std::string sig(6, '\0');
    // Letter case is ignored, so "GIF89a" and "gif89A" both pass.
    for (size_t i = 0; i < 6; ++i) sig[i] = static_cast<char>(std::tolower(d[i]));
    return sig == "gif89a" || sig == "gif87a";
}

// Reads a colour table of `count` entries at `pos`; false when the file ends inside it.
bool ReadColorTable(std::span<const uint8_t> d, size_t& pos, int32_t count, GifColorTable& table) {
    const size_t bytes = static_cast<size_t>(count) * 3;
    // pos is compared first because the unsigned subtraction would wrap round if it lay past the
    // end. On failure pos and table stay untouched.
    if (pos > d.size() || d.size() - pos < bytes) return false;
    table = GifColorTable{};
    table.Count = count;
    for (int32_t i = 0; i < count; ++i) {
        const size_t p = pos + static_cast<size_t>(i) * 3;
        // Stored as 0x00RRGGBB: the bytes FF 80 00 become 0xFF8000. The top byte stays 0 and is
        // filled with the alpha when a pixel is drawn.
        table.Entries[static_cast<size_t>(i)] = (uint32_t{d[p]} << 16) | (uint32_t{d[p + 1]} << 8) | d[p + 2];
    }
    pos += bytes;
    return true;
}

// Steps over a chain of sub-blocks. False when the file ends before its zero-length block (`pos`
// is then the end of the file).
bool SkipSubBlocks(std::span<const uint8_t> d, size_t& pos) {
    while (pos < d.size() && d[pos] != 0) pos += size_t{d[pos]} + 1;
    if (pos >= d.size()) {
        // A length byte can point past the end. Pulling pos back lets callers go on computing
        // d.size() - pos without wrapping.
        pos = d.size();
        return false;
    }
    ++pos;
    return true;
}

// The row order of an interlaced image: rows 0, 8, 16.., then 4, 12.., then 2, 6.., then the odd ones.
std::vector<int32_t> InterlacedRows(int32_t height) {
    // Entry k is the picture row that the k-th stored row belongs to. For height 10 the list is 0,
    // 8, 4, 2, 6, 1, 3, 5, 7, 9.
    std::vector<int32_t> rows;
    rows.reserve(static_cast<size_t>(height));
    static constexpr int32_t kStart[4] = {0, 4, 2, 1};
    static constexpr int32_t kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int32_t y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    return rows;
}

// Packs variable-width codes least significant bit first into sub-blocks of at most 254 bytes.
class CodeWriter {
public:
    // Keeps a reference, so the vector must outlive the writer.
    explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Put(int code, int bits) {
        // At most 7 bits wait from the call before and a code adds at most 12, so the 32-bit
        // accumulator cannot overflow.
        acc_ |= static_cast<uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            Byte(static_cast<uint8_t>(acc_ & 0xFF));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits, writes the remaining block and then the zero
    // length that ends the chain. Without this call the tail of the data is lost.
    void Finish() {
        if (count_ > 0) Byte(static_cast<uint8_t>(acc_ & 0xFF));
        acc_ = 0;
        count_ = 0;
        Flush();
        out_.push_back(0);
    }

private:
    void Byte(uint8_t b) {
        block_[blockLen_++] = b;
        if (blockLen_ == 254) Flush();
    }
    void Flush() {
        // An empty block would be written as length 0, which a reader takes for the end of the
        // data.
        if (blockLen_ == 0) return;
        out_.push_back(static_cast<uint8_t>(blockLen_));
        out_.insert(out_.end(), block_, block_ + blockLen_);
        blockLen_ = 0;
    }
    std::vector<uint8_t>& out_;
    uint32_t acc_ = 0;
    int count_ = 0;
    uint8_t block_[254] = {};
    int blockLen_ = 0;
};

} // namespace

// Walks the blocks and notes each frame's place and properties without decoding pixels. Data that
// ends early keeps the frames found so far, while a bad signature, an oversized canvas or a frame
// without any colour table gives an empty stream. The canvas grows from the frame rectangles; the
// screen size in the header is not used.
GifStream ParseGifStream(std::span<const uint8_t> d) {
    GifStream s;
    if (!IsGifSignature(d) || d.size() < 13) return {};
    const uint8_t screenPacked = d[10];
    // The signature takes 6 bytes and the screen descriptor 7, so a global table starts at 13.
    size_t pos = 13;
    // Slot 0 is kept for the global table even when there is none (Count 0), so local tables
    // number from 1 and TableNumber 0 means global.
    s.Tables.emplace_back();
    if ((screenPacked & 0x80) && !ReadColorTable(d, pos, 2 << (screenPacked & 7), s.Tables[0])) return {};

    // A graphic control block applies to the next image only. It waits here and is reset once an
    // image has taken it.
    GifFrameInfo pending;
    while (pos < d.size()) {
        const uint8_t block = d[pos++];
        // Stray zero bytes between blocks are stepped over.
        if (block == 0) continue;
        if (block == 0x21) {
            if (pos >= d.size()) break;
            const uint8_t label = d[pos++];
            if (label == 0xFF) {
                if (pos >= d.size()) break;
                const size_t idLen = d[pos++];
                if (d.size() - pos < idLen) break;
                std::string id(reinterpret_cast<const char*>(&d[pos]), idLen);
                pos += idLen;
                for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // The loop block is a length of 3, one id byte and a 16-bit count, hence the count
                // at pos + 2 and 4 bytes in all. Its terminator is left for SkipSubBlocks.
                if (id == "NETSCAPE2.0" && pos < d.size() && d[pos] == 3) {
                    if (d.size() - pos < 4) break;
                    s.Loops = Le16(d, pos + 2);
                    pos += 4;
                }
            } else if (label == 0xF9) {
                // The block is read by its own size byte, so an index byte left over when the frame
                // is not transparent is never taken for a sub-block length.
                pending = GifFrameInfo{};
                if (pos >= d.size()) break;
                const size_t size = d[pos++];
                if (d.size() - pos < size) break;
                if (size >= 4) {
                    const uint8_t packed = d[pos];
                    // For packed 0x09 this gives disposal 2, and the lowest bit marks the frame as
                    // transparent.
                    pending.Disposal = static_cast<uint8_t>((packed >> 2) & 3);
                    // Disposal 3 restores what lay under the frame, and under the first frame
                    // there is nothing drawn yet.
                    if (pending.Disposal == 3 && s.Frames.empty()) pending.Disposal = 0;
                    pending.Transparent = packed & 1;
                    // The file counts in hundredths of a second: 10 becomes 100 ms.
                    pending.DelayMs = Le16(d, pos + 1) * 10;
                    if (pending.Transparent) pending.TransparentIndex = d[pos + 3];
                }
                pos += size;
            }
            if (!SkipSubBlocks(d, pos)) break;
        } else if (block == 0x2C) {
            // Points at the 0x2C byte itself, because DecodeFrame counts its offsets from there.
            const size_t descriptor = pos - 1;
            if (d.size() - pos < 9) break;
            GifFrameInfo frame = pending;
            pending = GifFrameInfo{};
            frame.Left = Le16(d, pos);
            frame.Top = Le16(d, pos + 2);
            frame.Width = Le16(d, pos + 4);
            frame.Height = Le16(d, pos + 6);
            const uint8_t packed = d[pos + 8];
            pos += 9;
            if (packed & 0x80) {
                GifColorTable local;
                if (!ReadColorTable(d, pos, 2 << (packed & 7), local)) break;
                s.Tables.push_back(local);
                frame.TableNumber = static_cast<int32_t>(s.Tables.size() - 1);
            } else if (s.Tables[0].Count == 0) {
                // A frame with neither a local nor a global table has no colours, and the whole
                // file is turned down.
                return {};
            }
            // Steps over the code size byte, then the data blocks. A frame cut off by the end of
            // the file is still recorded below, and only then does the walk stop.
            const bool complete = pos < d.size() && (++pos, SkipSubBlocks(d, pos));
            const size_t length = pos - descriptor;
            if (length > 2) {
                // Widened to 64 bits before the product is tested. A frame at 10 with width 50
                // stretches the canvas to at least 60, so every frame lies inside it.
                const int64_t right = std::max<int64_t>(s.CanvasWidth, int64_t{frame.Left} + frame.Width);
                const int64_t bottom = std::max<int64_t>(s.CanvasHeight, int64_t{frame.Top} + frame.Height);
                if (right > kGifMaxCanvasSide || bottom > kGifMaxCanvasSide ||
                    right * bottom > kGifMaxCanvasPixels)
                    return {};
                s.CanvasWidth = static_cast<int32_t>(right);
                s.CanvasHeight = static_cast<int32_t>(bottom);
                s.Frames.push_back(frame);
                s.Extents.push_back({descriptor, length});
            }
            if (!complete) break;
        } else {
            // Any other byte ends the walk, the normal trailer 0x3B included.
            break;
        }
    }
    if (s.Frames.empty() || s.CanvasWidth == 0 || s.CanvasHeight == 0) return {};
    return s;
}

// Expands LZW data into rows of palette indexes that lie stride bytes apart in out. d begins at
// the code size byte. True means that an end code came or every pixel was filled; after false, the
// pixels already written stay.
bool DecodeGifImageData(std::span<const uint8_t> d, int32_t width, int32_t height, bool interlaced,
                        uint8_t* out, size_t stride) {
    if (d.empty() || width <= 0 || height <= 0) return false;
    const int minSize = d[0];
    // Above 8 bits a plain pixel value would no longer fit the byte entries of suffix.
    if (minSize < 1 || minSize > 8) return false;

    const std::vector<int32_t> rows = interlaced ? InterlacedRows(height) : std::vector<int32_t>{};
    const int clear = 1 << minSize, end = clear + 1;
    uint16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes];
    uint8_t stack[kMaxCodes + 1];
    for (int i = 0; i < clear; ++i) {
        prefix[i] = 0;
        suffix[i] = static_cast<uint8_t>(i);
    }
    // With minSize 8, clear is 256, end is 257, the first free code is 258 and codes start 9 bits
    // wide. old = -1 means that no string came before.
    int codeSize = minSize + 1, next = clear + 2, old = -1;
    uint8_t first = 0;

    size_t pos = 1, blockLeft = 0;
    uint32_t bitBuf = 0;
    int bitCount = 0;
    int32_t x = 0, rowIndex = 0;
    uint8_t* row = out + static_cast<size_t>(interlaced ? rows[0] : 0) * stride;

    while (true) {
        // Codes cross byte and sub-block borders, so bytes are added until one whole code is
        // there. Fewer than 12 bits wait before each addition, which keeps bitBuf within 19.
        while (bitCount < codeSize) {
            if (blockLeft == 0) {
                if (pos >= d.size() || d[pos] == 0) return false; // data ended without an end code
                blockLeft = d[pos++];
            }
            if (pos >= d.size()) return false;
            bitBuf |= uint32_t{d[pos++]} << bitCount;
            --blockLeft;
            bitCount += 8;
        }
        int code = static_cast<int>(bitBuf & ((1u << codeSize) - 1));
        bitBuf >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            codeSize = minSize + 1;
            next = clear + 2;
            old = -1;
            continue;
        }
        if (code == end) return true;

        int sp = 0;
        if (old < 0) {
            // The first code after a clear has no predecessor, so it can only be a plain pixel.
            if (code >= clear) return false;
            stack[sp++] = static_cast<uint8_t>(code);
            first = static_cast<uint8_t>(code);
        } else {
            const int in = code;
            // A valid code is at most the one about to be defined, and once the table is full not
            // even that one.
            if (code > next || (code == next && next >= kMaxCodes)) return false;
            // The code being defined right now stands for the previous string plus that string's
            // first pixel. With minSize 2, the codes 1 and 6 give pixel 1, then 1 1.
            if (code == next) {
                stack[sp++] = first;
                code = old;
            }
            // Each prefix is a lower code than its entry, so the walk ends at a plain pixel. It
            // yields the string last pixel first, which the stack turns round.
            while (code >= clear) {
                stack[sp++] = suffix[code];
                code = prefix[code];
            }
            first = suffix[code];
            stack[sp++] = first;
            // A full table stays as it is until a clear code comes; decoding goes on with the
            // strings it has.
            if (next < kMaxCodes) {
                prefix[next] = static_cast<uint16_t>(old);
                suffix[next] = first;
                ++next;
                // Once entry 511 is stored next is 512, and the following code is read with 10
                // bits. The width stops at 12.
                if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
            }
            // The walk above changed code; the code as read has to become old for the next entry.
            code = in;
        }
        old = code;

        while (sp > 0) {
            row[x] = stack[--sp];
            if (++x == width) {
                x = 0;
                // Ends with the last row, so surplus pixels in the data cannot be written past the
                // frame.
                if (++rowIndex == height) return true;
                row = out + static_cast<size_t>(interlaced ? rows[static_cast<size_t>(rowIndex)] : rowIndex) * stride;
            }
        }
    }
}

// Returns the code size byte 8, the packed codes in sub-blocks and the closing zero length, ready
// to follow an image descriptor.
std::vector<uint8_t> EncodeGifImageData(std::span<const uint8_t> indexes) {
    // The classic compress-style encoder: open hashing over 5003 slots, a clear code and a fresh
    // table when the next code would be 4096.
    constexpr int kHashSize = 5003, kHashShift = 4, kInitBits = 9;
    constexpr int kClear = 256, kEnd = 257;
    std::vector<uint8_t> out{8};
    CodeWriter writer(out);
    // -1 marks a free slot. Real keys are never negative.
    std::vector<int32_t> hashCodes(kHashSize, -1);
    std::vector<uint16_t> codes(kHashSize, 0);
    int bits = kInitBits, maxCode = (1 << bits) - 1, nextCode = kClear + 2;
    bool clearPending = false;

    auto output = [&](int code) {
        writer.Put(code, bits);
        // The width changes only after the code is written. Callers number a new string after this
        // test, so nextCode reaches 512 here just when the decoder's own count does, and both move
        // to 10 bits together.
        if (nextCode > maxCode || clearPending) {
            if (clearPending) {
                bits = kInitBits;
                maxCode = (1 << bits) - 1;
                clearPending = false;
            } else {
                ++bits;
                // At 12 bits the limit is 4096, which nextCode never exceeds, so the width cannot
                // grow to 13.
                maxCode = bits == 12 ? kMaxCodes : (1 << bits) - 1;
            }
        }
    };

    output(kClear);
    if (indexes.empty()) {
        output(kEnd);
        writer.Finish();
        return out;
    }
    int prefix = indexes[0];
    for (size_t p = 1; p < indexes.size(); ++p) {
        const int c = indexes[p];
        // The next pixel above the 12 bits of the prefix code makes a unique key: pixel 2 after
        // code 5 gives 8197, and its first slot is 32 ^ 5 = 37. That slot is at most 4095, inside
        // the table.
        const int32_t fcode = (c << 12) + prefix;
        int i = (c << kHashShift) ^ prefix;
        bool found = false;
        if (hashCodes[static_cast<size_t>(i)] == fcode) {
            found = true;
        } else if (hashCodes[static_cast<size_t>(i)] >= 0) {
            // 5003 is prime, so repeating this step reaches every slot. At most 3838 strings are
            // stored before a clear, so a free slot ends the search.
            const int step = i == 0 ? 1 : kHashSize - i;
            do {
                i -= step;
                if (i < 0) i += kHashSize;
                if (hashCodes[static_cast<size_t>(i)] == fcode) {
                    found = true;
                    break;
                }
            } while (hashCodes[static_cast<size_t>(i)] >= 0);
        }
        if (found) {
            // The longer string is known already, so nothing is written and matching goes on from
            // its code.
            prefix = codes[static_cast<size_t>(i)];
            continue;
        }
        output(prefix);
        prefix = c;
        if (nextCode < kMaxCodes) {
            // i is the free slot where the search ended, which is the place where a later search
            // for this key will look.
            codes[static_cast<size_t>(i)] = static_cast<uint16_t>(nextCode++);
            hashCodes[static_cast<size_t>(i)] = fcode;
        } else {
            std::fill(hashCodes.begin(), hashCodes.end(), -1);
            nextCode = kClear + 2;
            // Set before the clear code goes out: that code is still written at the old width, and
            // output then returns to 9 bits.
            clearPending = true;
            output(kClear);
        }
    }
    // The string still being matched when the pixels run out has not been written yet.
    output(prefix);
    output(kEnd);
    writer.Finish();
    return out;
}

// ---- GifAnimation ----

void GifAnimation::Release() {
    *this = GifAnimation{};
}

// Takes over the file bytes, lays out the strip and decodes only frame 1; DecodeRemainingFrames
// does the others. The old animation is released first, so a failed load leaves an empty one.
bool GifAnimation::Load(std::vector<uint8_t> data, bool runMode) {
    Release();
    GifStream s = ParseGifStream(data);
    if (s.Frames.empty()) return false;
    const int32_t count = static_cast<int32_t>(s.Frames.size());

    bool anyDisposal23 = false;
    int64_t stripWidth = 0;
    int32_t stripHeight = 0;
    for (const GifFrameInfo& f : s.Frames) {
        anyDisposal23 = anyDisposal23 || f.Disposal >= 2;
        stripWidth += f.Width;
        stripHeight = std::max(stripHeight, f.Height);
    }
    const GifFrameInfo& f1 = s.Frames[0];
    // Frames are composed only in run mode with two or more of them. Otherwise the strip is cut
    // below to the first frame.
    hasCanvas_ = runMode && count >= 2;
    // Every canvas that can hold see-through pixels gets a mask, an animation whose frames all use
    // disposal 2 included: its cleared areas must show the background, not black.
    hasMask_ = hasCanvas_ && (anyDisposal23 || f1.Transparent || f1.Width < s.CanvasWidth ||
                              f1.Height < s.CanvasHeight);
    if (!hasCanvas_) {
        stripWidth = f1.Width;
        stripHeight = f1.Height;
    }
    // stripWidth is 64 bits wide, so the product is tested before it can overflow or be allocated.
    if (stripWidth * stripHeight > kGifMaxStripPixels) {
        Release();
        return false;
    }

    try {
        strip_.assign(static_cast<size_t>(stripWidth * stripHeight), 0);
        if (hasCanvas_)
            canvas_.assign(static_cast<size_t>(s.CanvasWidth) * static_cast<size_t>(s.CanvasHeight),
                           ClearPixel());
    } catch (const std::bad_alloc&) {
        Release();
        return false;
    }
    data_ = std::move(data);
    // Extents are offsets into the bytes, not pointers, so they still hold after the move above.
    extents_ = std::move(s.Extents);
    frames_ = std::move(s.Frames);
    tables_ = std::move(s.Tables);
    canvasWidth_ = s.CanvasWidth;
    canvasHeight_ = s.CanvasHeight;
    loops_ = s.Loops;
    runMode_ = runMode;
    stripWidth_ = static_cast<int32_t>(stripWidth);
    stripHeight_ = stripHeight;
    mirror_.assign(frames_.size(), 0);
    int32_t x = 0;
    for (GifFrameInfo& f : frames_) {
        // Frames stand side by side in the strip: widths 30, 20 and 40 start at 0, 30 and 50.
        f.StripX = x;
        x += f.Width;
    }
    // Needs the bytes, extents, frames, strip and mirror styles, so it comes after all of them are
    // set.
    DecodeFrame(1);
    decodedFrames_ = 1;
    return true;
}

void GifAnimation::DecodeRemainingFrames() {
    // Without a canvas the strip has room for frame 1 only.
    if (!hasCanvas_) return;
    for (int32_t n = decodedFrames_ + 1; n <= FrameCount(); ++n) DecodeFrame(n);
    decodedFrames_ = FrameCount();
    // 0 marks the canvas as out of date, so the next ComposedCanvas draws from frame 1 again.
    composedFrame_ = 0;
}

// Call it only when no more frames are to be decoded, as DecodeFrame needs both the bytes and the
// extents. Composing works from the strip and goes on without them.
void GifAnimation::ReleaseData() {
    data_.clear();
    data_.shrink_to_fit();
    extents_.clear();
    extents_.shrink_to_fit();
}

void GifAnimation::DecodeFrame(int32_t n) {
    const GifFrameInfo& f = Frame(n);
    const GifFrameExtent& e = extents_.at(static_cast<size_t>(n - 1));
    if (f.Width == 0 || f.Height == 0) return;
    const std::span<const uint8_t> bytes(data_.data() + e.DescriptorPos, e.Length);
    const uint8_t packed = bytes[9];
    // Skips a local colour table, already read by ParseGifStream: size bits 7 mean 256 entries or
    // 768 bytes, so the image data starts at 778.
    const size_t tableBytes = (packed & 0x80) ? (size_t{2} << (packed & 7)) * 3 : 0;
    const size_t start = 10 + tableBytes;
    if (start < bytes.size()) {
        // A frame the decoder refuses keeps what it decoded; the rest stays index 0.
        DecodeGifImageData(bytes.subspan(start), f.Width, f.Height, (packed & 0x40) != 0,
                           strip_.data() + f.StripX, static_cast<size_t>(stripWidth_));
    }
    // ApplyMirror may have run before this frame was decoded. Its style is kept per frame, and the
    // fresh pixels are flipped here to match.
    const int32_t style = mirror_[static_cast<size_t>(n - 1)];
    FlipStripArea(n, style & 1, style & 2);
}

// x and y count inside the frame and must stay there: a larger x would read the neighbouring frame
// in the strip.
uint8_t GifAnimation::IndexAt(int32_t n, int32_t x, int32_t y) const {
    const GifFrameInfo& f = Frame(n);
    return strip_.at(static_cast<size_t>(y) * static_cast<size_t>(stripWidth_) + static_cast<size_t>(f.StripX + x));
}

void GifAnimation::FlipStripArea(int32_t n, bool horizontal, bool vertical) {
    const GifFrameInfo& f = Frame(n);
    // A frame without pixels has nothing to flip (and an animation of such frames has an empty
    // strip, so no address in it); a frame outside the strip is one design mode does not keep.
    if (f.Width == 0 || f.Height == 0) return;
    if (f.StripX + f.Width > stripWidth_ || f.Height > stripHeight_) return;
    const size_t stride = static_cast<size_t>(stripWidth_);
    uint8_t* base = strip_.data() + f.StripX;
    if (horizontal)
        for (int32_t y = 0; y < f.Height; ++y) std::reverse(base + y * stride, base + y * stride + f.Width);
    // Swaps the top half with the bottom half; with 5 rows, 0 trades with 4 and 1 with 3, and row
    // 2 stays.
    if (vertical)
        for (int32_t y = 0; y < f.Height / 2; ++y)
            std::swap_ranges(base + y * stride, base + y * stride + f.Width,
                             base + static_cast<size_t>(f.Height - 1 - y) * stride);
}

// style is the wanted state, not a change: bit 1 mirrors left to right, bit 2 top to bottom. XOR
// with the current style flips only what differs, so going from 1 to 3 flips vertically and a
// repeated call does nothing.
void GifAnimation::ApplyMirror(int32_t style, int32_t first, int32_t last) {
    first = std::max(first, 1);
    last = std::min(last, FrameCount());
    for (int32_t n = first; n <= last; ++n) {
        int32_t& current = mirror_[static_cast<size_t>(n - 1)];
        const bool h = ((current ^ style) & 1) != 0, v = ((current ^ style) & 2) != 0;
        if (!h && !v) continue;
        FlipStripArea(n, h, v);
        GifFrameInfo& f = frames_[static_cast<size_t>(n - 1)];
        // The frame's place is mirrored too: on a canvas 100 wide, a frame 30 wide at 10 moves to
        // 60.
        if (h) f.Left = canvasWidth_ - f.Width - f.Left;
        if (v) f.Top = canvasHeight_ - f.Height - f.Top;
        current = style;
    }
    composedFrame_ = 0;
}

// Index 0 asks for the global table and 1 onwards for a frame's own. A frame that uses the global
// table gives null, so a change meant for one frame cannot recolour others.
const GifColorTable* GifAnimation::PaletteOf(int32_t frameIndex) const {
    if (frames_.empty() || frameIndex < 0 || frameIndex > FrameCount()) return nullptr;
    const int32_t number = frameIndex == 0 ? 0 : Frame(frameIndex).TableNumber;
    if (frameIndex > 0 && number == 0) return nullptr;
    const GifColorTable& t = tables_.at(static_cast<size_t>(number));
    return t.Count > 0 ? &t : nullptr;
}

bool GifAnimation::SetPaletteEntries(int32_t frameIndex, std::span<const uint32_t> entries) {
    const GifColorTable* t = PaletteOf(frameIndex);
    // Too few colours are refused before anything changes; surplus ones are ignored.
    if (!t || entries.size() < static_cast<size_t>(t->Count)) return false;
    auto& table = const_cast<GifColorTable&>(*t);
    for (int32_t i = 0; i < table.Count; ++i)
        table.Entries[static_cast<size_t>(i)] = entries[static_cast<size_t>(i)] & 0x00FFFFFF;
    composedFrame_ = 0;
    return true;
}

bool GifAnimation::CacheColorTables() {
    // A second call keeps the first copy, so the tables saved first are not overwritten by changed
    // ones.
    if (hasCache_) return false;
    cachedTables_ = tables_;
    hasCache_ = true;
    return true;
}

bool GifAnimation::RestoreColorTables(bool releaseCache) {
    if (!hasCache_) return false;
    tables_ = cachedTables_;
    if (releaseCache) {
        cachedTables_.clear();
        hasCache_ = false;
    }
    composedFrame_ = 0;
    return true;
}

// Runs before frame n is drawn: frame 1 starts on a clear canvas, and for disposal 3 the pixels
// about to be covered are saved for ComposeAfter.
void GifAnimation::ComposeBefore(int32_t n) {
    if (n == 1) std::fill(canvas_.begin(), canvas_.end(), ClearPixel());
    const GifFrameInfo& f = Frame(n);
    if (f.Disposal == 3) {
        savedPixels_.resize(static_cast<size_t>(f.Width) * static_cast<size_t>(f.Height));
        for (int32_t y = 0; y < f.Height; ++y) {
            const uint32_t* src = canvas_.data() + static_cast<size_t>(f.Top + y) * canvasWidth_ + f.Left;
            std::copy(src, src + f.Width, savedPixels_.data() + static_cast<size_t>(y) * f.Width);
        }
    }
}

void GifAnimation::DrawOntoCanvas(int32_t n) {
    const GifFrameInfo& f = Frame(n);
    const GifColorTable& table = tables_[static_cast<size_t>(f.TableNumber)];
    const size_t stride = static_cast<size_t>(stripWidth_);
    for (int32_t y = 0; y < f.Height; ++y) {
        const uint8_t* src = strip_.data() + static_cast<size_t>(y) * stride + f.StripX;
        // Stays inside the canvas because ParseGifStream sized it to hold every frame rectangle
        // and ApplyMirror keeps them within it.
        uint32_t* dst = canvas_.data() + static_cast<size_t>(f.Top + y) * canvasWidth_ + f.Left;
        for (int32_t x = 0; x < f.Width; ++x) {
            // A see-through pixel leaves what earlier frames drew.
            if (f.Transparent && src[x] == f.TransparentIndex) continue;
            dst[x] = 0xFF000000u | table.Entries[src[x]];
        }
    }
}

// Clears the frame's area for disposal 2 and puts the saved pixels back for 3. It runs only when a
// later frame is due, so the canvas handed out still shows frame n.
void GifAnimation::ComposeAfter(int32_t n) {
    const GifFrameInfo& f = Frame(n);
    if (f.Disposal < 2) return;
    for (int32_t y = 0; y < f.Height; ++y) {
        uint32_t* dst = canvas_.data() + static_cast<size_t>(f.Top + y) * canvasWidth_ + f.Left;
        if (f.Disposal == 2)
            std::fill(dst, dst + f.Width, ClearPixel());
        else
            std::copy_n(savedPixels_.data() + static_cast<size_t>(y) * f.Width, f.Width, dst);
    }
}

GifPicture GifAnimation::ComposedCanvas(int32_t n) {
    if (!hasCanvas_ || n < 1 || n > FrameCount()) return {};
    if (n != composedFrame_) {
        // Playing forward costs one disposal and one drawing. Any other jump replays from the
        // start: from 4, frame 5 needs one step, while frame 3 redraws 1 and 2 first.
        if (composedFrame_ != 0 && n == composedFrame_ + 1) {
            ComposeAfter(composedFrame_);
        } else {
            for (int32_t k = 1; k < n; ++k) {
                ComposeBefore(k);
                DrawOntoCanvas(k);
                ComposeAfter(k);
            }
        }
        ComposeBefore(n);
        DrawOntoCanvas(n);
        composedFrame_ = n;
    }
    // Hands out the canvas memory itself, which the next composition draws over.
    return {canvas_.data(), canvasWidth_, canvasHeight_};
}

GifPicture GifAnimation::FramePicture(int32_t n) {
    if (n < 1 || n > FrameCount()) return {};
    const GifFrameInfo& f = Frame(n);
    // Outside run mode the strip holds only the first frame, so later ones give an empty picture.
    if (f.StripX + f.Width > stripWidth_) return {};
    const GifColorTable& table = tables_[static_cast<size_t>(f.TableNumber)];
    // One buffer serves every call, so a picture obtained earlier does not keep its pixels.
    framePixels_.resize(static_cast<size_t>(f.Width) * static_cast<size_t>(f.Height));
    for (int32_t y = 0; y < f.Height; ++y)
        for (int32_t x = 0; x < f.Width; ++x) {
            const uint8_t i = IndexAt(n, x, y);
            framePixels_[static_cast<size_t>(y) * f.Width + x] =
                f.Transparent && i == f.TransparentIndex ? 0u : 0xFF000000u | table.Entries[i];
        }
    return {framePixels_.data(), f.Width, f.Height};
}

// Writes frame n as a complete one-picture GIF placed at 0, 0. The colours it uses, local or not,
// become the global table of the new file.
std::vector<uint8_t> GifAnimation::EncodeFramePicture(int32_t n) const {
    if (n < 1 || n > FrameCount()) return {};
    const GifFrameInfo& f = Frame(n);
    if (f.StripX + f.Width > stripWidth_) return {};
    const GifColorTable& table = tables_[static_cast<size_t>(f.TableNumber)];
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    auto le16 = [&](int32_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    };
    le16(f.Width);
    le16(f.Height);
    // 0x87 announces a global table of 256 entries, which the loop below has to supply in full.
    out.insert(out.end(), {0x87, 0, 0});
    for (uint32_t c : table.Entries) {
        out.push_back(static_cast<uint8_t>(c >> 16));
        out.push_back(static_cast<uint8_t>(c >> 8));
        out.push_back(static_cast<uint8_t>(c));
    }
    // Without this block the see-through index would be drawn in its table colour.
    if (f.Transparent) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, f.TransparentIndex, 0});
    out.push_back(0x2C);
    le16(0);
    le16(0);
    le16(f.Width);
    le16(f.Height);
    out.push_back(0);
    // In the strip the rows of all frames lie side by side, so this frame's pixels are gathered
    // into one unbroken run for the encoder.
    std::vector<uint8_t> indexes(static_cast<size_t>(f.Width) * static_cast<size_t>(f.Height));
    for (int32_t y = 0; y < f.Height; ++y)
        for (int32_t x = 0; x < f.Width; ++x) indexes[static_cast<size_t>(y) * f.Width + x] = IndexAt(n, x, y);
    const std::vector<uint8_t> lzw = EncodeGifImageData(indexes);
    out.insert(out.end(), lzw.begin(), lzw.end());
    out.push_back(0x3B);
    return out;
}

} // namespace client
