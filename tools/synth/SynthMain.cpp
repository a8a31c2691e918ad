// skyrun_synth: writes every game sound as a WAV file into the given folder.
//   skyrun_synth OUTPUT_DIR   write all sounds (files whose bytes did not change are left alone)
//   skyrun_synth --list       print the sound names
//   skyrun_synth --kinds      print each sound's name and kind (this makes every sound)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/audio/WavWriter.h"
#include "tools/synth/Sound.h"

using namespace skyrun;
using namespace skyrun::synth;

namespace {

// A file that cannot be opened counts as different, so a sound that does not exist yet gets
// written.
bool SameBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> old{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
    return old == bytes;
}

// Returns true if the file holds the right bytes afterwards, whether written now or already there.
bool WriteSound(const std::filesystem::path& dir, const Recipe& recipe) {
    const Sound sound = recipe.make();
    // The file is named after the sound, while main looks for duplicates among recipe names.
    // Requiring both to be equal makes that check hold for the files too.
    if (sound.name != recipe.name || sound.samples.empty()) {
        std::fprintf(stderr, "skyrun_synth: recipe '%s' made '%s' (%zu samples)\n",
                     recipe.name.c_str(), sound.name.c_str(), sound.samples.size());
        return false;
    }
    const auto bytes = WavWriter::Encode(ToPcm(sound.samples), sound.channels, kRate);
    const auto path = dir / (sound.name + ".wav");
    // Skipping the write keeps the file's modification time.
    if (SameBytes(path, bytes)) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open: the stream stays in its failed state and the write does
    // nothing.
    if (out) return true;
    std::fprintf(stderr, "skyrun_synth: cannot write %s\n", path.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skyrun_synth OUTPUT_DIR | --list | --kinds\n");
        return 2;
    }
    const std::vector<Recipe> recipes = AllRecipes();
    const std::string arg = argv[1];
    if (arg == "--list") {
        for (const Recipe& recipe : recipes) std::printf("%s\n", recipe.name.c_str());
        return 0;
    }
    if (arg == "--kinds") {
        // The kind is stored only in the finished sound, so each recipe has to run to tell it.
        for (const Recipe& recipe : recipes)
            std::printf("%s %s\n", recipe.name.c_str(), KindName(recipe.make().kind));
        return 0;
    }
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(arg, error);
    if (error) {
        std::fprintf(stderr, "skyrun_synth: cannot create %s: %s\n", arg.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::set<std::string> names;
    bool ok = true;
    for (const Recipe& recipe : recipes) {
        // insert reports false for a name seen before. The second recipe is skipped, as it would
        // overwrite the first one's file, and the run still ends with exit code 1.
        if (!names.insert(recipe.name).second) {
            std::fprintf(stderr, "skyrun_synth: two recipes are called '%s'\n",
                         recipe.name.c_str());
            ok = false;
            continue;
        }
        // WriteSound stands first so that it runs for each remaining recipe; with `ok` first, one
        // failure would short-circuit all later writes.
        ok = WriteSound(arg, recipe) && ok;
    }
    return ok ? 0 : 1;
}
