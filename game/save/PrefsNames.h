/*
 * Gives the saved-data keys one shared spelling as compile-time string views, so that code which
 * writes a value and code which reads it back can use the same text. The views point at string
 * literals, which live as long as the program, and using one allocates nothing. A view owns no
 * characters, so a key with a suffix, such as remained_videos_3 for character 3, has to be put
 * together in a string of its own.
 */
#pragma once
// The names of the saved-data keys that have a fixed text; their spellings are the stored format.
#include <string_view>

namespace skyrun {

struct PrefsNames {
    // Camel case, unlike the snake_case keys around it. Tidying the text would make it a different
    // key, and values already saved under this one would no longer be found.
    static constexpr std::string_view SELECTED_TOP_ACCESSORY_INDEX = "selectedTopAccessory";
    static constexpr std::string_view SELECTED_PLAYER_CHARACTER_INDEX =
        "selected_player_character_index";
    static constexpr std::string_view SELECTED_PLAYER_FOLLOWER_INDEX =
        "selected_player_follower_index";
    // Followed by "_" and the character's number.
    static constexpr std::string_view CHARACTER_REMAINDE_VIDEOS = "remained_videos";
    static constexpr std::string_view PLAYER_HIGH_SCORE = "player_highscore";
    static constexpr std::string_view LAST_LEVEL_REACHED = "last_level_reached";
    // The constant and its text differ here, so look for xp_count when inspecting saved data.
    static constexpr std::string_view REMAINED_XP = "xp_count";
    static constexpr std::string_view IS_FIRST_SESSION = "is_first_session";
    static constexpr std::string_view LAST_SPIN_TIME = "last_spin_time";
    static constexpr std::string_view SFX_VOLUME = "sfx_volume";
    static constexpr std::string_view MUSIC_VOLUME = "music_volume";
    static constexpr std::string_view GRAPHICS_QUALITY = "graphics_quality";
    static constexpr std::string_view NOTIFICATION_ENABLED = "notification_enabled";
    static constexpr std::string_view RATED = "rated";
    static constexpr std::string_view FIRST_SESSION_DEFAULT_SETTING = "fist_session_settings";
    static constexpr std::string_view ROUNDS_PLAYED = "rounds_played";
    static constexpr std::string_view LAST_SESSION_TIME = "last_session_time";
    static constexpr std::string_view REWARD_DAY = "reward_day";
    static constexpr std::string_view STORE_REVIEW_DISPLAYED = "store_review_displayed";
    static constexpr std::string_view AIRPLANE_CATALOGUE_SHOWN = "airplane_catalogue_shown";
    static constexpr std::string_view CLOUD_CATALOGUE_SHOWN = "cloud_catalogue_shown";
    static constexpr std::string_view TREE_CATALOGUE_SHOWN = "tree_catalogue_shown";
    static constexpr std::string_view INVERT_CATALOGUE_SHOWN = "invert_catalogue_shown";
    static constexpr std::string_view REDUCE_SCREEN_SHAKE = "reduce_screen_shake";
    static constexpr std::string_view REDUCE_FLASHES = "reduce_flashes";
    static constexpr std::string_view VIBRATION_OFF = "vibration_off";
};

}  // namespace skyrun
