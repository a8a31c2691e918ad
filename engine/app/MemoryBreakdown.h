#pragma once
// Where the process's resident memory lives, from /proc/self/smaps: the GL driver (with a
// software rasteriser, most of a window's cost), heap and anonymous memory (textures, sound
// buffers, the world), fonts, the audio libraries, the game's own code, other libraries.
#include <cstdint>
#include <string_view>

namespace skyrun {

struct MemoryShares {
    std::int64_t residentKb = 0;
    std::int64_t glDriverKb = 0;
    std::int64_t heapKb = 0;
    std::int64_t fontsKb = 0;
    std::int64_t audioKb = 0;
    std::int64_t codeKb = 0;
    std::int64_t librariesKb = 0;
};

class MemoryBreakdown {
public:
    // Groups the Rss lines of smaps text by the mapping each belongs to.
    static MemoryShares Parse(std::string_view smaps);
    // This process now; all zero where /proc is not there to read.
    static MemoryShares OfThisProcess();

private:
    static std::int64_t& ShareOf(MemoryShares& shares, std::string_view mapping);
};

}  // namespace skyrun
