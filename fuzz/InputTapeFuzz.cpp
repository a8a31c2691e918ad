// Input recordings are files a player or a tester hands over: any text is refused or read to
// a tape that writes back to text reading as the same tape.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputTape.h"

namespace {
std::string Text(const skyrun::InputTape& tape) {
    std::string text = tape.HeaderLine() + "\n";
    for (const skyrun::InputTapeFrame& frame : tape.frames)
        text += skyrun::InputTape::FrameLine(frame) + "\n";
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    std::string error;
    const auto tape =
        InputTape::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!tape) {
        if (error.find("line ") == std::string::npos) std::abort();
        return 0;
    }
    const std::string written = Text(*tape);
    const auto again = InputTape::Parse(written, error);
    if (!again || Text(*again) != written) std::abort();
    return 0;
}
