#pragma once
// The spinner's odds as the player reads them on its screen, as stores ask of prize draws:
// each band of the draw with what it pays and how likely it is.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skyrun {

class SpinnerOdds {
public:
    using Translate = std::function<std::string(std::string_view key)>;

    // The band's share of the draw in whole percent.
    static int Percent(std::size_t band);
    // "nothing 25 % · 500–2399 coins 10 % · …" through `translate`, one entry per band.
    static std::string Line(const Translate& translate);
};

}  // namespace skyrun
