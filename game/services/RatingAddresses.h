#pragma once
// Where each store reviews the game. Release builds set the real addresses at configure time
// (SKYRUN_GOOGLE_PLAY_PAGE, SKYRUN_CAFE_BAZAAR_REVIEW, SKYRUN_CAFE_BAZAAR_PACKAGE,
// SKYRUN_CHARKHOONE_COMMENTS).
#include <string_view>

#include "game/common/StorePages.h"

namespace skyrun {

struct RatingAddresses {
    static constexpr std::string_view GOOGLE_PLAY = StorePages::GOOGLE_PLAY;
    // The game's review screen in the Cafe Bazaar client's own address scheme.
    static constexpr std::string_view CAFE_BAZAAR_REVIEW = SKYRUN_CAFE_BAZAAR_REVIEW;
    // The Cafe Bazaar client's Android package.
    static constexpr std::string_view CAFE_BAZAAR_PACKAGE = SKYRUN_CAFE_BAZAAR_PACKAGE;
    static constexpr std::string_view CHARKHOONE_COMMENTS = SKYRUN_CHARKHOONE_COMMENTS;
};

}  // namespace skyrun
