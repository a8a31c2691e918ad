/*
 * Writes and reads input recordings as text: a header line with the seed, window size and options,
 * then one line per frame with its seconds, event count and event fields. Parse checks the header,
 * then the window size, then each frame, and one bad line rejects the whole tape with its line
 * number in the error. The writing and reading functions must agree on field order, since the
 * fields carry no names.
 */
#include "engine/input/InputTape.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace skyrun {

namespace {

constexpr std::string_view kMagic = "skyrun-input 1";
// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// Hexadecimal floating point keeps every bit of the value, so 0.5 becomes text such as 0x1p-1 and
// strtod reads back exactly the same number.
std::string Hex(double value) {
    char text[40] = {};
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Goes through strtod because stream extraction may not accept the hexadecimal form. The whole
// word must be a number, so "12x" fails, and so do "inf" and "nan".
bool ReadNumber(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

// The range is checked while the number is still a double, since casting one that int cannot hold
// is undefined. "3.0" passes as 3 and "3.5" fails; value is written only on success.
bool ReadInt(std::istringstream& in, int& value, int low, int high) {
    double number = 0.0;
    if (!ReadNumber(in, number) || number != std::floor(number) || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

// A window position: a number a float holds.
bool ReadPosition(std::istringstream& in, double& value) {
    return ReadNumber(in, value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

bool ReadEvent(std::istringstream& in, InputEvent& event) {
    int type = 0, button = 0, key = 0;
    double x = 0.0, y = 0.0;
    // Enums are stored as their numbers, so reordering Type, MouseButton or Key changes what
    // existing recordings mean. MouseWheel is the last Type and serves as the upper limit; a type
    // added after it would be refused until this limit moves.
    const bool ok = ReadInt(in, type, 0, static_cast<int>(InputEvent::Type::MouseWheel)) &&
                    ReadInt(in, event.fingerId, -1'000'000, 1'000'000) && ReadPosition(in, x) &&
                    ReadPosition(in, y) &&
                    ReadInt(in, button, 0, static_cast<int>(MouseButton::Count) - 1) &&
                    ReadInt(in, key, 0, static_cast<int>(Key::Count) - 1) &&
                    ReadInt(in, event.width, 0, 1 << 16) && ReadInt(in, event.height, 0, 1 << 16);
    event.type = static_cast<InputEvent::Type>(type);
    event.position = Vec2(static_cast<float>(x), static_cast<float>(y));
    event.button = static_cast<MouseButton>(button);
    event.key = static_cast<Key>(key);
    double wheel = 0.0;
    // Only wheel events carry a ninth field. Reading it for another type would swallow the first
    // field of the next event.
    if (ok && event.type == InputEvent::Type::MouseWheel) {
        if (!ReadPosition(in, wheel)) return false;
        event.wheel = static_cast<float>(wheel);
    }
    return ok;
}

// The line "0x1p-6 0" is a frame of 0.015625 seconds without events. The count is limited before
// the resize, so a damaged one cannot ask for a huge allocation.
bool ReadFrame(const std::string& line, InputTapeFrame& frame) {
    std::istringstream in(line);
    int count = 0;
    if (!ReadNumber(in, frame.seconds) || frame.seconds < 0.0 ||
        !ReadInt(in, count, 0, static_cast<int>(InputTape::kMaxEventsPerFrame)))
        return false;
    frame.events.resize(static_cast<std::size_t>(count));
    for (InputEvent& event : frame.events)
        if (!ReadEvent(in, event)) return false;
    std::string rest;
    // Words left over mean the count and the events disagree, so the frame is refused.
    return !(in >> rest);
}

bool ReadHeader(const std::string& line, InputTape& tape) {
    // This tests only the start of the line. A header beginning "skyrun-input 12" gets past it but
    // fails below, where "2" stands in place of "seed".
    if (line.rfind(kMagic, 0) != 0) return false;
    std::istringstream in(line.substr(kMagic.size()));
    std::string seedWord, windowWord;
    double seed = 0.0;
    in >> seedWord;
    // The seed is read as a double because int cannot hold the upper half of the 32-bit range,
    // while a double holds each of those integers exactly.
    const bool ok = seedWord == "seed" && ReadNumber(in, seed) && seed >= 0.0 &&
                    seed <= 4294967295.0 && seed == std::floor(seed) && (in >> windowWord) &&
                    windowWord == "window" && ReadInt(in, tape.windowWidth, 1, 1 << 30) &&
                    ReadInt(in, tape.windowHeight, 1, 1 << 30);
    if (!ok) return false;
    tape.seed = static_cast<std::uint32_t>(seed);
    std::string word;
    if (in >> word) {
        if (word != "options") return false;
        while (in >> word) tape.options.push_back(word);
    }
    return true;
}

}  // namespace

std::string InputTape::HeaderLine() const {
    std::string line = std::string(kMagic) + " seed " + std::to_string(seed) + " window " +
                       std::to_string(windowWidth) + " " + std::to_string(windowHeight);
    if (!options.empty()) line += " options";
    // Options are separated by spaces and read back word by word, so each must be a single word to
    // return unchanged.
    for (const std::string& option : options) line += " " + option;
    return line;
}

// Returns the line without a newline; the caller adds it.
std::string InputTape::FrameLine(const InputTapeFrame& frame) {
    std::string line = Hex(frame.seconds);
    const auto add = [&line](const std::string& word) {
        line += ' ';
        line += word;
    };
    add(std::to_string(frame.events.size()));
    for (const InputEvent& e : frame.events) {
        add(std::to_string(static_cast<int>(e.type)));
        add(std::to_string(e.fingerId));
        add(Hex(e.position.x));
        add(Hex(e.position.y));
        add(std::to_string(static_cast<int>(e.button)));
        add(std::to_string(static_cast<int>(e.key)));
        add(std::to_string(e.width));
        add(std::to_string(e.height));
        if (e.type == InputEvent::Type::MouseWheel) add(Hex(e.wheel));
    }
    return line;
}

bool InputTape::WindowSizeFits(long width, long height) {
    return width >= kMinWindowWidth && height >= kMinWindowHeight && width <= kMaxWindowSide &&
           height <= kMaxWindowSide;
}

std::optional<InputTape> InputTape::Parse(std::string_view text, std::string& error) {
    std::istringstream in{std::string(text)};
    return Parse(in, error);
}

std::optional<InputTape> InputTape::Parse(std::istream& in, std::string& error) {
    std::string line;
    InputTape tape;
    if (!std::getline(in, line) || !ReadHeader(line, tape)) {
        error = "line 1: not an input recording header";
        return std::nullopt;
    }
    // ReadHeader accepts sides from 1 up to 2^30, so a well-formed header with an unsuitable size
    // gets this more exact message.
    if (!WindowSizeFits(tape.windowWidth, tape.windowHeight)) {
        error = "line 1: window " + std::to_string(tape.windowWidth) + "x" +
                std::to_string(tape.windowHeight) + " is outside " +
                std::to_string(kMinWindowWidth) + "x" + std::to_string(kMinWindowHeight) +
                " to " + std::to_string(kMaxWindowSide) + "x" + std::to_string(kMaxWindowSide);
        return std::nullopt;
    }
    for (std::size_t number = 2; std::getline(in, line); ++number) {
        // Blank lines add no frame but still count, which keeps the number in an error equal to
        // the line in the file.
        if (line.empty()) continue;
        InputTapeFrame frame;
        // The limit is tested first, so a line beyond it is not parsed, and the same test then
        // picks the message.
        if (tape.frames.size() >= kMaxFrames || !ReadFrame(line, frame)) {
            error = "line " + std::to_string(number) +
                    (tape.frames.size() >= kMaxFrames ? ": too many frames" : ": bad frame");
            return std::nullopt;
        }
        tape.frames.push_back(std::move(frame));
    }
    return tape;
}

std::optional<InputTape> InputTape::ReadFile(const std::filesystem::path& path,
                                             std::string& error) {
    std::error_code code;
    // The error_code form reports a missing file without throwing. The size is checked before any
    // content is read.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || size > kMaxFileBytes) {
        error = path.string() + (code ? ": cannot be read" : ": too large for a recording");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    auto tape = Parse(file, error);
    // Parse knows only the line, so the path is put in front here. A file that fails to open also
    // ends up here, as a header error.
    if (!tape) error = path.string() + ": " + error;
    return tape;
}

}  // namespace skyrun
