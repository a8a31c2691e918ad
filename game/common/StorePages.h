#pragma once
// The game's listing in each store that has one. Release builds set the real addresses at
// configure time (SKYRUN_APP_STORE_PAGE, SKYRUN_GOOGLE_PLAY_PAGE, SKYRUN_TARVINO_IOS_PAGE);
// other builds search the store for the game. Every feature that sends the player to a store
// page takes the address from here.
#include <string_view>

namespace skyrun {

struct StorePages {
    static constexpr std::string_view APP_STORE = SKYRUN_APP_STORE_PAGE;
    static constexpr std::string_view GOOGLE_PLAY = SKYRUN_GOOGLE_PLAY_PAGE;
    // The Tarvino release is a separate App Store listing.
    static constexpr std::string_view TARVINO_IOS = SKYRUN_TARVINO_IOS_PAGE;
};

}  // namespace skyrun
