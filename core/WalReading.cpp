#include "core/WalReading.hpp"

#include <cstring>

namespace core {

namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says the checksums read big-endian words
constexpr std::uint32_t kVersion = 3007000;
constexpr std::size_t kHeader = 32, kFrameHeader = 24, kIndexHeader = 48;

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::uint32_t littleEndian(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]);
}

std::uint32_t native(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

struct Sum {
    std::uint32_t a = 0, b = 0;
    bool operator==(const Sum&) const = default;
};

// SQLite's checksum: pairs of 32-bit words, each pair folded into the running sums.
Sum checksum(Sum s, const unsigned char* p, std::size_t bytes, std::uint32_t (*word)(const unsigned char*)) {
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
        s.a += word(p + i) + s.b;
        s.b += word(p + i + 4) + s.a;
    }
    return s;
}

WalReading damage(WalReading result, std::string why) {
    result.damaged = true;
    result.why = std::move(why);
    return result;
}

// The frames committed when the game ended, as the wal-index header recorded them; -1 when the index
// is missing, torn (its two copies differ) or belongs to another generation of the log.
std::int64_t committedByIndex(const std::string& index, const unsigned char* logSalts) {
    if (index.size() < 2 * kIndexHeader) return -1;
    const auto* h = reinterpret_cast<const unsigned char*>(index.data());
    if (std::memcmp(h, h + kIndexHeader, kIndexHeader) != 0) return -1;
    if (native(h) != kVersion || h[12] != 1) return -1;
    Sum sum = checksum({}, h, 40, native);
    if (sum.a != native(h + 40) || sum.b != native(h + 44)) return -1;
    if (std::memcmp(h + 32, logSalts, 8) != 0) return -1;
    return native(h + 16);
}

}  // namespace

WalReading judgeWal(const std::string& log, const std::string& index) {
    WalReading result;
    if (log.empty()) return result;
    if (log.size() < kHeader) return damage(result, "the log is shorter than its header");
    const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
    const std::uint32_t magic = bigEndian(bytes);
    if ((magic & ~1u) != kMagic) return damage(result, "the log's header is not a log header");
    auto word = (magic & 1) ? bigEndian : littleEndian;
    const std::uint32_t pageSize = bigEndian(bytes + 8);
    if (bigEndian(bytes + 4) != kVersion || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)))
        return damage(result, "the log's header names no known format");
    Sum running = checksum({}, bytes, 24, word);
    if (running.a != bigEndian(bytes + 24) || running.b != bigEndian(bytes + 28))
        return damage(result, "the log's header fails its checksum, so none of the log is replayed");
    const unsigned char* salts = bytes + 16;

    const std::size_t frameSize = kFrameHeader + pageSize;
    result.frames = static_cast<std::int64_t>((log.size() - kHeader) / frameSize);
    std::int64_t firstBad = result.frames;
    for (std::int64_t i = 0; i < result.frames; ++i) {
        const unsigned char* f = bytes + kHeader + static_cast<std::size_t>(i) * frameSize;
        Sum next = checksum(checksum(running, f, 8, word), f + kFrameHeader, pageSize, word);
        const bool valid = std::memcmp(f + 8, salts, 8) == 0 && bigEndian(f) != 0 && next.a == bigEndian(f + 16) &&
                           next.b == bigEndian(f + 20);
        if (!valid) {
            firstBad = i;
            break;
        }
        running = next;
        if (bigEndian(f + 4) != 0) result.replayable = i + 1;  // a commit frame
    }

    // A commit of this generation of the log beyond the first broken frame: a kill never leaves one,
    // as it stops the writing of the log at one point and everything before that point is whole.
    for (std::int64_t i = firstBad + 1; i < result.frames; ++i) {
        const unsigned char* f = bytes + kHeader + static_cast<std::size_t>(i) * frameSize;
        if (std::memcmp(f + 8, salts, 8) == 0 && bigEndian(f + 4) != 0)
            return damage(result, "frame " + std::to_string(firstBad + 1) + " of " + std::to_string(result.frames) +
                                      " is broken and commits after it would be dropped");
    }
    const std::int64_t committed = committedByIndex(index, salts);
    if (committed > result.replayable)
        return damage(result, "the log was committed up to frame " + std::to_string(committed) + " but only " +
                                  std::to_string(result.replayable) + " frames of it can be replayed");
    return result;
}

std::int64_t framesInIndex(const std::string& index, const std::string& log) {
    if (log.size() < kHeader) return -1;
    return committedByIndex(index, reinterpret_cast<const unsigned char*>(log.data()) + 16);
}

}  // namespace core
