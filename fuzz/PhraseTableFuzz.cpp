// The phrase table is read from a file a translator edits: any text gives a table whose keys
// and phrases are whole UTF-8, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/PhraseTable.h"
#include "engine/platform/Utf8Repair.h"

namespace {
void RequireUtf8(std::string text) {
    if (skyrun::Utf8Repair::Repair(text)) std::abort();
}
}  // namespace

// Every damaged input is warned about; printing millions of warnings would be the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skyrun::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PhraseTable table = PhraseTable::Parse(text, "phrases.csv");
    for (const auto& [key, phrases] : table.Rows()) {
        RequireUtf8(key);
        for (const std::string& phrase : phrases) RequireUtf8(phrase);
    }
    return 0;
}
