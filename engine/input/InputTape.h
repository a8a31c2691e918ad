#pragma once
// A recorded run: the seed, the window size, the options that shaped the run (words the game
// chose to keep, such as --autoplay), and for every frame the clock's real seconds and the raw
// input events in the order they came. Stored as text, one line per frame, numbers in
// hexadecimal floating point so a replay gets the very same bits:
//   skyrun-input 1 seed <N> window <W> <H> [options <word>...]
//   <seconds> <event count> [<type> <finger> <x> <y> <button> <key> <width> <height> [<wheel>]]...
// (the wheel amount follows only a mouse-wheel event).
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace skyrun {

struct InputTapeFrame {
    double seconds = 0.0;
    std::vector<InputEvent> events;
};

struct InputTape {
    std::uint32_t seed = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    std::vector<std::string> options;
    std::vector<InputTapeFrame> frames;

    // A tape longer than this is refused: an hour at 60 frames a second.
    static constexpr std::size_t kMaxFrames = 216'000;
    static constexpr std::size_t kMaxEventsPerFrame = 256;
    // The window sizes a run can have, recorded or asked for with --window.
    static constexpr int kMinWindowWidth = 160;
    static constexpr int kMinWindowHeight = 90;
    static constexpr int kMaxWindowSide = 16384;
    static bool WindowSizeFits(long width, long height);

    // The first line of this tape (its frames aside); option words must hold no white space.
    std::string HeaderLine() const;
    static std::string FrameLine(const InputTapeFrame& frame);
    // The tape, or nothing with `error` naming the line at fault.
    static std::optional<InputTape> Parse(std::string_view text, std::string& error);
    // The same, read line by line: the text is never held whole.
    static std::optional<InputTape> Parse(std::istream& in, std::string& error);
    static std::optional<InputTape> ReadFile(const std::filesystem::path& path,
                                             std::string& error);
};

}  // namespace skyrun
