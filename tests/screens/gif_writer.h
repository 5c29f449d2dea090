// A small GIF writer for tests, independent of the client's encoder: every pixel is stored as a
// literal 9-bit code, with a clear code often enough that the code size never grows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::test {

// One image of the file. WriteGif checks none of these values: position and size go out as 16-bit
// fields, and `pixels` may be shorter or longer than the frame, the missing places becoming 0 and
// the surplus being ignored.
struct TestFrame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> pixels; // width x height indexes, row by row (0 when short)
    bool control = true;         // write a graphic control extension
    int disposal = 0;
    int delay = 0; // hundredths of a second
    std::optional<uint8_t> transparent;
    uint8_t unusedIndexByte = 0; // the index byte written when the frame is not transparent
    std::vector<uint32_t> localTable; // 0xRRGGBB entries, a power of two from 2 to 256
    bool interlaced = false;
    // Must hold everything that follows the image descriptor and local table: the minimum code
    // size byte, the sub-blocks and the closing zero. WriteGif adds none of them and then ignores
    // `pixels`.
    std::optional<std::vector<uint8_t>> imageData; // written as it stands in place of `pixels`
};

struct TestGif {
    std::string signature = "GIF89a";
    // Each axis is worked out on its own, so a fixed width can go with a computed height.
    int screenWidth = 0, screenHeight = 0; // 0: the largest frame edge
    std::vector<uint32_t> globalTable = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00};
    std::optional<int> loops;            // NETSCAPE2.0 block
    // Above 3, WriteGif pads the sub-block with zeros to match: 5 gives the id byte, two loop
    // count bytes and two zeros.
    int loopsBlockSize = 3;              // size byte of its first sub-block
    std::vector<TestFrame> frames;
};

// Low byte first, as GIF stores its numbers: 300 (0x012C) becomes 2C 01. Bits above the sixteenth
// are dropped.
inline void PutLe16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Smallest bit count, at least 1, whose power of two holds the entries: 4 entries give 2, 5 give
// 3. The GIF header fields store this value minus one, which callers subtract themselves.
inline int TableBits(size_t entries) {
    int bits = 1;
    while ((size_t{2} << (bits - 1)) < entries) ++bits;
    return bits;
}

inline void PutTable(std::vector<uint8_t>& out, const std::vector<uint32_t>& table) {
    // A reader derives the table length from the size bits alone, so the table is filled with
    // black up to that power of two: 3 colours are written as 4 entries.
    const size_t count = size_t{2} << (TableBits(table.size()) - 1);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t c = i < table.size() ? table[i] : 0;
        out.push_back(static_cast<uint8_t>(c >> 16));
        out.push_back(static_cast<uint8_t>(c >> 8));
        out.push_back(static_cast<uint8_t>(c));
    }
}

// Builds the whole image data block, from code size byte to terminator. With no indexes it still
// holds a clear and an end code: 08 03 00 03 02 00.
inline std::vector<uint8_t> LiteralLzw(const std::vector<uint8_t>& indexes) {
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int bits = 0;
    // Codes are packed from the lowest bit up. At most 7 bits wait between calls, so the
    // accumulator never holds more than 16 of its 32 bits.
    auto put = [&](int code) {
        acc |= static_cast<uint32_t>(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes.push_back(static_cast<uint8_t>(acc));
            acc >>= 8;
            bits -= 8;
        }
    };
    put(256);
    for (size_t i = 0; i < indexes.size(); ++i) {
        // A decoder adds a table entry for each code after the first one following a clear. From
        // 258 on, 200 codes fill it up to 456, below the 512 at which codes would grow to 10 bits.
        if (i > 0 && i % 200 == 0) put(256);
        put(indexes[i]);
    }
    put(257);
    // The last bits go out in a byte of their own, its upper bits zero.
    if (bits > 0) bytes.push_back(static_cast<uint8_t>(acc));
    std::vector<uint8_t> out{8};
    // A sub-block's length is one byte, hence the limit of 255. Length 0 is kept for the
    // terminator below.
    for (size_t i = 0; i < bytes.size(); i += 255) {
        const size_t n = std::min<size_t>(255, bytes.size() - i);
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i + n));
    }
    out.push_back(0);
    return out;
}

inline std::vector<uint8_t> WriteGif(const TestGif& gif) {
    std::vector<uint8_t> out(gif.signature.begin(), gif.signature.end());
    // An axis left at 0 grows to the furthest frame edge: a frame at left 5 with width 10 gives
    // 15.
    int w = gif.screenWidth, h = gif.screenHeight;
    for (const TestFrame& f : gif.frames) {
        if (gif.screenWidth == 0) w = std::max(w, f.left + f.width);
        if (gif.screenHeight == 0) h = std::max(h, f.top + f.height);
    }
    PutLe16(out, w);
    PutLe16(out, h);
    // The top bit announces the table and the low three bits give its size: the default 4 colours
    // make 0x81.
    out.push_back(gif.globalTable.empty() ? 0 : static_cast<uint8_t>(0x80 | (TableBits(gif.globalTable.size()) - 1)));
    out.push_back(0);
    out.push_back(0);
    if (!gif.globalTable.empty()) PutTable(out, gif.globalTable);
    if (gif.loops) {
        out.insert(out.end(), {0x21, 0xFF, 11});
        const std::string id = "NETSCAPE2.0";
        out.insert(out.end(), id.begin(), id.end());
        out.push_back(static_cast<uint8_t>(gif.loopsBlockSize));
        out.push_back(1);
        PutLe16(out, *gif.loops);
        for (int i = 3; i < gif.loopsBlockSize; ++i) out.push_back(0);
        out.push_back(0);
    }
    for (const TestFrame& f : gif.frames) {
        if (f.control) {
            out.insert(out.end(), {0x21, 0xF9, 4});
            // Disposal sits above the two lowest bits and the transparency flag is bit 0: disposal
            // 2 with a transparent index gives 9.
            out.push_back(static_cast<uint8_t>((f.disposal << 2) | (f.transparent ? 1 : 0)));
            PutLe16(out, f.delay);
            out.push_back(f.transparent ? *f.transparent : f.unusedIndexByte);
            out.push_back(0);
        }
        out.push_back(0x2C);
        PutLe16(out, f.left);
        PutLe16(out, f.top);
        PutLe16(out, f.width);
        PutLe16(out, f.height);
        uint8_t packed = f.interlaced ? 0x40 : 0;
        if (!f.localTable.empty()) packed |= static_cast<uint8_t>(0x80 | (TableBits(f.localTable.size()) - 1));
        out.push_back(packed);
        if (!f.localTable.empty()) PutTable(out, f.localTable);
        if (f.imageData) {
            out.insert(out.end(), f.imageData->begin(), f.imageData->end());
            continue;
        }
        std::vector<uint8_t> rows(static_cast<size_t>(f.width) * static_cast<size_t>(f.height), 0);
        std::vector<int> order;
        // Stored order of the four interlace passes. For 10 rows it is 0, 8, 4, 2, 6, 1, 3, 5, 7,
        // 9.
        if (f.interlaced) {
            for (int y = 0; y < f.height; y += 8) order.push_back(y);
            for (int y = 4; y < f.height; y += 8) order.push_back(y);
            for (int y = 2; y < f.height; y += 4) order.push_back(y);
            for (int y = 1; y < f.height; y += 2) order.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y) order.push_back(y);
        }
        for (size_t r = 0; r < order.size(); ++r)
            for (int x = 0; x < f.width; ++x) {
                const size_t src = static_cast<size_t>(order[r]) * static_cast<size_t>(f.width) + static_cast<size_t>(x);
                // Stored row r takes image row order[r], so `pixels` is given top to bottom
                // whether or not the frame is interlaced.
                rows[r * static_cast<size_t>(f.width) + static_cast<size_t>(x)] = src < f.pixels.size() ? f.pixels[src] : 0;
            }
        const std::vector<uint8_t> lzw = LiteralLzw(rows);
        out.insert(out.end(), lzw.begin(), lzw.end());
    }
    out.push_back(0x3B);
    return out;
}

// A frame of one index everywhere.
inline TestFrame SolidFrame(int left, int top, int width, int height, uint8_t index) {
    TestFrame f;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), index);
    return f;
}

} // namespace client::test
