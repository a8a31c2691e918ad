/*
 * Compares the whole odds line from SpinnerOdds::Line with its expected text, using a small phrase
 * lookup that returns an unknown key unchanged, so a missing phrase shows up in the result.
 */
#include "game/rewards/SpinnerOdds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace skyrun {
namespace {

std::string English(std::string_view key) {
    // std::less<> lets find take the string_view directly.
    static const std::map<std::string, std::string, std::less<>> phrases{
        {"Spinner/Odds/Nothing", "nothing"},
        {"Spinner/Odds/N Coins", "NNNN coins"},
        {"Spinner/Odds/N Erasers", "NNNN erasers"}};
    const auto found = phrases.find(key);
    return found == phrases.end() ? std::string(key) : found->second;
}

TEST(SpinnerOdds, TheLineShowsEveryBandAsTheDrawPaysIt) {
    EXPECT_EQ(
        SpinnerOdds::Line(English),
        "nothing 25 %  ·  500–2399 coins 10 %  ·  5–24 erasers 25 %  ·  1000–4499 coins 40 %");
}

}  // namespace
}  // namespace skyrun
