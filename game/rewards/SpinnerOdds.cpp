/*
 * Builds the odds text straight from LootItemsClass::kBands, so a change to that table shows in
 * the line without an edit here.
 */
#include "game/rewards/SpinnerOdds.h"

#include <cmath>

#include "game/common/PhraseText.h"
#include "game/economy/LootItemsClass.h"

namespace skyrun {

namespace {

std::string_view PaysKey(LootItemType type) {
    switch (type) {
        case LootItemType::Eraser:
            return "Spinner/Odds/N Erasers";
        case LootItemType::Score:
            return "Spinner/Odds/N Coins";
        default:
            return "Spinner/Odds/Nothing";
    }
}

std::string Pays(const LootBand& band, const SpinnerOdds::Translate& translate) {
    const std::string amount = band.least == band.most
                                   ? std::to_string(band.least)
                                   : std::to_string(band.least) + "–" + std::to_string(band.most);
    return PhraseText::Fill(translate(PaysKey(band.type)), amount);
}

}  // namespace

// Each rollBelow is an upper bound counted from 0, so a band's share is its bound less the
// previous one: 0.25 then 0.35 gives 10. Rounding keeps float error from turning that into 9. An
// index past the table gives 0.
int SpinnerOdds::Percent(std::size_t band) {
    const auto& bands = LootItemsClass::kBands;
    if (band >= bands.size()) return 0;
    const float from = band == 0 ? 0.0f : bands[band - 1].rollBelow;
    return static_cast<int>(std::lround((bands[band].rollBelow - from) * 100.0f));
}

std::string SpinnerOdds::Line(const Translate& translate) {
    std::string line;
    for (std::size_t i = 0; i < LootItemsClass::kBands.size(); ++i) {
        if (!line.empty()) line += "  ·  ";
        line +=
            Pays(LootItemsClass::kBands[i], translate) + " " + std::to_string(Percent(i)) + " %";
    }
    return line;
}

}  // namespace skyrun
