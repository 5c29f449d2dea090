// Encoding, decoding and the files of the map cache.
#include "core/map_cache.h"

#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace client {

namespace {

// Longest text the 16-bit length prefix can describe, in bytes.
constexpr size_t kMaxTextLength = 0xFFFF;
// Bytes of a cell whose three texts are empty: the least a cell can take on disk.
constexpr size_t kMinCellBytes = 13 * 4 + 1 + 3 * 4 + 3 * 2 + 4 + 13;
// Only used to reserve the output buffer, so a value that is off costs a reallocation and does not
// change the file.
constexpr size_t kRouteBytes = 24;

// Appends values low byte first to a vector it only references, so the vector must outlive the
// writer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint8_t v) { out_.push_back(v); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U16(uint16_t v) {
        out_.push_back(static_cast<uint8_t>(v));
        out_.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Shifting the unsigned copy keeps negative numbers well defined: -2 is written as FE FF FF
    // FF.
    void I32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Bytes(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
    // No length is stored, so the field must take exactly `width` bytes or every later field would
    // be read from the wrong place.
    void Fixed(const std::string& s, size_t width) {
        if (s.size() == width)
            Bytes(s);
        else
            Bytes(FitText(s, width));
    }
    // Writes a 16-bit byte count, then the bytes. Longer text is cut first: 65536 bytes would
    // otherwise store the count 0 with all the bytes behind it, and the reader would take them for
    // the next fields.
    void Text(const std::string& s) {
        size_t n = s.size() < kMaxTextLength ? s.size() : kMaxTextLength;
        U16(static_cast<uint16_t>(n));
        Bytes(std::string_view(s).substr(0, n));
    }

private:
    std::vector<uint8_t>& out_;
};

// Reads little-endian values; any read past the end marks the reader failed and yields zeros.
class ByteReader {
public:
    // Borrows the bytes without copying; they must stay alive while the reader is in use.
    explicit ByteReader(std::span<const uint8_t> bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool ok() const { return ok_; }
    size_t left() const { return static_cast<size_t>(end_ - p_); }

    uint8_t U8() {
        if (!Need(1)) return 0;
        return *p_++;
    }
    uint16_t U16() {
        if (!Need(2)) return 0;
        uint16_t v = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return v;
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() {
        if (!Need(4)) return 0;
        uint32_t v = static_cast<uint32_t>(p_[0]) | (static_cast<uint32_t>(p_[1]) << 8) |
                     (static_cast<uint32_t>(p_[2]) << 16) | (static_cast<uint32_t>(p_[3]) << 24);
        p_ += 4;
        return static_cast<int32_t>(v);
    }
    void Bytes(std::string& out, size_t n) {
        if (!Need(n)) {
            out.clear();
            return;
        }
        out.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
    }
    void Fixed(std::string& out, size_t width) { Bytes(out, width); }
    // When the length itself cannot be read, n is 0, but the failed state still makes Bytes clear
    // the text.
    void Text(std::string& out) {
        size_t n = U16();
        Bytes(out, n);
    }

private:
    // Failure is sticky: the cursor jumps to the end and later reads fail too, even those of zero
    // bytes. Callers can therefore read many fields and check ok() once. Comparing with left()
    // avoids forming a pointer beyond the buffer.
    bool Need(size_t n) {
        if (!ok_ || left() < n) {
            ok_ = false;
            p_ = end_;
            return false;
        }
        return true;
    }

    const uint8_t* p_;
    const uint8_t* end_;
    bool ok_ = true;
};

// The field order is the file layout and must match ReadCell exactly. A cell takes 88 bytes plus
// the bytes of its three texts; a field added here also changes kMinCellBytes.
void WriteCell(ByteWriter& w, const MapCell& c) {
    for (int32_t v : {c.Ground, c.Mask, c.Anim, c.Mask2, c.M2Anim, c.Mask3, c.M3Anim, c.Fringe, c.FAnim,
                      c.Fringe2, c.F2Anim, c.Fringe3, c.F3Anim})
        w.I32(v);
    w.U8(c.Attribute);
    w.I32(c.Data1);
    w.I32(c.Data2);
    w.I32(c.Data3);
    w.Text(c.String1);
    w.Text(c.String2);
    w.Text(c.String3);
    w.I32(c.Light);
    for (uint8_t v :
         {c.GroundSheet, c.MaskSheet, c.AnimSheet, c.Mask2Sheet, c.M2AnimSheet, c.Mask3Sheet, c.M3AnimSheet,
          c.FringeSheet, c.FAnimSheet, c.Fringe2Sheet, c.F2AnimSheet, c.Fringe3Sheet, c.F3AnimSheet})
        w.U8(v);
}

// Mirrors WriteCell and does not check for failure itself; DecodeMapRecord does so after each
// cell.
void ReadCell(ByteReader& r, MapCell& c) {
    for (int32_t* v : {&c.Ground, &c.Mask, &c.Anim, &c.Mask2, &c.M2Anim, &c.Mask3, &c.M3Anim, &c.Fringe,
                       &c.FAnim, &c.Fringe2, &c.F2Anim, &c.Fringe3, &c.F3Anim})
        *v = r.I32();
    c.Attribute = r.U8();
    c.Data1 = r.I32();
    c.Data2 = r.I32();
    c.Data3 = r.I32();
    r.Text(c.String1);
    r.Text(c.String2);
    r.Text(c.String3);
    c.Light = r.I32();
    for (uint8_t* v : {&c.GroundSheet, &c.MaskSheet, &c.AnimSheet, &c.Mask2Sheet, &c.M2AnimSheet,
                       &c.Mask3Sheet, &c.M3AnimSheet, &c.FringeSheet, &c.FAnimSheet, &c.Fringe2Sheet,
                       &c.F2AnimSheet, &c.Fringe3Sheet, &c.F3AnimSheet})
        *v = r.U8();
}

// Reserved bytes are written as well, so a route survives a round trip unchanged.
void WriteRoute(ByteWriter& w, const NpcRoute& route) {
    for (uint8_t v : {route.StartX, route.StartY, route.Point1X, route.Point1Y, route.Point2X, route.Point2Y})
        w.U8(v);
    for (uint8_t v : route.ReservedA)
        w.U8(v);
    for (uint8_t v : {route.Round, route.RandomMove, route.RandomStart, route.StillDir})
        w.U8(v);
    for (uint8_t v : route.ReservedB)
        w.U8(v);
}

void ReadRoute(ByteReader& r, NpcRoute& route) {
    for (uint8_t* v :
         {&route.StartX, &route.StartY, &route.Point1X, &route.Point1Y, &route.Point2X, &route.Point2Y})
        *v = r.U8();
    for (uint8_t& v : route.ReservedA)
        v = r.U8();
    for (uint8_t* v : {&route.Round, &route.RandomMove, &route.RandomStart, &route.StillDir})
        *v = r.U8();
    for (uint8_t& v : route.ReservedB)
        v = r.U8();
}

struct GridBounds {
    int32_t countX, lowerX, countY, lowerY;
};

// Writes the number of dimensions, then a count and a lower bound of 0 for each: 18 bytes. A grid
// of 31 by 31 cells gives 2, 31, 0, 31, 0.
void WriteGridDescriptor(ByteWriter& w, long width, long height) {
    w.U16(2);
    auto dimension = [&](long count) {
        w.I32(static_cast<int32_t>(count));
        w.I32(0);
    };
    if (kGridDescriptorOrder == GridDescriptorOrder::YFirst) {
        dimension(height);
        dimension(width);
    } else {
        dimension(width);
        dimension(height);
    }
}

// Gives the bounds back by axis whichever order the file uses; empty when the grid is not
// two-dimensional or the data ends early.
std::optional<GridBounds> ReadGridDescriptor(ByteReader& r) {
    if (r.U16() != 2) return std::nullopt;
    // Separate declarations fix the order of the reads, which the arguments of a function call
    // would not.
    int32_t firstCount = r.I32(), firstLower = r.I32();
    int32_t secondCount = r.I32(), secondLower = r.I32();
    if (!r.ok()) return std::nullopt;
    if (kGridDescriptorOrder == GridDescriptorOrder::YFirst)
        return GridBounds{secondCount, secondLower, firstCount, firstLower};
    return GridBounds{firstCount, firstLower, secondCount, secondLower};
}

} // namespace

std::string MapCacheFileName(int32_t map) {
    return "Maps/map" + IntText(map) + ".ztc";
}

// The sequence of writes is the file format: DecodeMapRecord reads the same fields in the same
// order, so both must change together.
std::vector<uint8_t> EncodeMapRecord(const WorldMap& m) {
    std::vector<uint8_t> out;
    // An estimate that spares reallocations: 92 bytes a cell, or 88412 for 961 cells, leaves 4
    // bytes of text for each. Longer texts just make the vector grow.
    out.reserve(200 + m.Cells.size() * (kMinCellBytes + 4) + 15 * (4 + kRouteBytes));
    ByteWriter w(out);
    w.Fixed(m.Name, kMapNameWidth);
    w.I32(m.Revision);
    w.U8(m.Moral);
    w.I32(m.Up);
    w.I32(m.Down);
    w.I32(m.Left);
    w.I32(m.Right);
    w.Text(m.Music);
    w.I32(m.BootMap);
    w.U8(m.BootX);
    w.U8(m.BootY);
    w.I32(m.ReservedLong);
    w.U8(m.ExtraFlagA);
    WriteGridDescriptor(w, m.Cells.width(), m.Cells.height());
    for (const MapCell& cell : m.Cells)
        WriteCell(w, cell);
    for (int32_t npc : m.Npcs)
        w.I32(npc);
    for (const NpcRoute& route : m.NpcRoutes)
        WriteRoute(w, route);
    w.Fixed(m.ExtraTextA, kMapExtraTextWidth);
    w.U8(m.ExtraFlagB);
    w.Fixed(m.ExtraTextB, kMapExtraTextWidth);
    w.U8(m.ExtraFlagC);
    w.I16(m.ShowAureole);
    w.U8(m.ExtraFlagD);
    return out;
}

// Builds the map in a local record and returns it only when every field was read and the grid has
// exactly maxX + 1 by maxY + 1 cells. A file written under other map limits is thus refused.
std::optional<WorldMap> DecodeMapRecord(std::span<const uint8_t> bytes, int32_t maxX, int32_t maxY) {
    if (maxX < 0 || maxY < 0) return std::nullopt;
    ByteReader r(bytes);
    WorldMap m;
    r.Fixed(m.Name, kMapNameWidth);
    m.Revision = r.I32();
    m.Moral = r.U8();
    m.Up = r.I32();
    m.Down = r.I32();
    m.Left = r.I32();
    m.Right = r.I32();
    r.Text(m.Music);
    m.BootMap = r.I32();
    m.BootX = r.U8();
    m.BootY = r.U8();
    m.ReservedLong = r.I32();
    m.ExtraFlagA = r.U8();
    std::optional<GridBounds> grid = ReadGridDescriptor(r);
    // Compared in 64 bits so that adding 1 to the largest index cannot overflow. Passing this also
    // proves both counts positive, which the casts to size_t below rely on.
    if (!grid || grid->lowerX != 0 || grid->lowerY != 0 ||
        static_cast<int64_t>(grid->countX) != int64_t{maxX} + 1 ||
        static_cast<int64_t>(grid->countY) != int64_t{maxY} + 1)
        return std::nullopt;
    // Refuse before allocating a grid the file cannot fill.
    size_t cells = static_cast<size_t>(grid->countX) * static_cast<size_t>(grid->countY);
    // With 961 cells at least 84568 bytes must remain. Dividing the remainder avoids a product
    // that could overflow.
    if (cells > r.left() / kMinCellBytes) return std::nullopt;
    // Resize takes the highest indexes, not counts: 30 and 30 make 31 by 31 cells.
    m.Cells.Resize(maxX, maxY);
    for (MapCell& cell : m.Cells) {
        ReadCell(r, cell);
        // The size test above assumed empty texts, so longer ones can still exhaust the data
        // midway; stopping here spares the remaining cells.
        if (!r.ok()) return std::nullopt;
    }
    for (int32_t& npc : m.Npcs)
        npc = r.I32();
    for (NpcRoute& route : m.NpcRoutes)
        ReadRoute(r, route);
    r.Fixed(m.ExtraTextA, kMapExtraTextWidth);
    m.ExtraFlagB = r.U8();
    r.Fixed(m.ExtraTextB, kMapExtraTextWidth);
    m.ExtraFlagC = r.U8();
    m.ShowAureole = r.I16();
    m.ExtraFlagD = r.U8();
    // One check covers all the fields since the grid, because a failed read stays recorded.
    if (!r.ok()) return std::nullopt;
    return m;
}

// On false the entry in WorldMaps keeps what it held. `map` must be a valid index of that table,
// since it is not checked here.
bool ReadMapCache(int32_t map) {
    std::string name = MapCacheFileName(map);
    if (!FileExistsInAppFolder(name)) return false;
    WorldMap& target = WorldMaps[map];
    std::optional<std::vector<uint8_t>> bytes = ReadAppFile(name);
    std::optional<WorldMap> record;
    // A file that cannot be read leaves `record` empty and is then removed like one that does not
    // decode.
    if (bytes) record = DecodeMapRecord(*bytes, MaxMapX, MaxMapY);
    if (!record) {
        // Not a map of this world as it stands: forget the file so the server sends the map.
        RemoveAppFile(name);
        return false;
    }
    // Replaced only now, after a complete decode, so a damaged file never leaves a half-filled
    // map.
    target = std::move(*record);
    return true;
}

// Stores the map as it stands in WorldMaps and returns the result of the file write; the folder is
// created first because the file goes inside it.
bool WriteMapCache(int32_t map) {
    std::vector<uint8_t> bytes = EncodeMapRecord(WorldMaps[map]);
    CreateAppFolder("Maps");
    return WriteAppFileAtomic(MapCacheFileName(map), bytes.data(), bytes.size());
}

} // namespace client
