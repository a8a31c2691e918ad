/*
 * Runs one command per call: Run picks it by the first word and the exact argument count, and the
 * command's return value becomes the exit code. Export and Import read one format whole before
 * writing the other, while List only reads. Results go to out_, complaints to err_, and file
 * errors pass through Failed, which supplies the exit code.
 */
#include "tools/leveltool/LevelTool.h"

#include "game/levels/DesignFileIo.h"
#include "game/levels/LevelDesignFile.h"
#include "game/levels/LevelsJson.h"

namespace skyrun {

namespace {
// An entry with enemyMax 3, spawnPriority 2 and useOnce set reads as its type name followed by
// "max 3 priority 2 once".
std::string EntryLine(const LeveledEnemyClass& entry) {
    return std::string(LevelsJson::EnemyTypeName(entry.enemyType)) + " max " +
           std::to_string(entry.enemyMax) + " priority " + std::to_string(entry.spawnPriority) +
           (entry.useOnce ? " once" : "");
}

// The index counts from 0 but is printed from 1, so index 0 shows as "level 1".
std::string LevelLine(std::size_t index, const LevelClass& level) {
    std::string line = "level " + std::to_string(index + 1) + ": stars " +
                       std::to_string(level.startingStarCount) + ", max enemies " +
                       std::to_string(level.maxEnemyCount) + ", starting enemies " +
                       std::to_string(level.startingEnemyCount) + ", waves " +
                       std::to_string(level.waveCount) + ", last wave " +
                       (level.hasInvert ? "yes" : "no") + ";";
    // The first entry follows the semicolon after a space, later ones after a comma.
    for (std::size_t i = 0; i < level.enemies.size(); ++i)
        line += (i == 0 ? " " : ", ") + EntryLine(level.enemies[i]);
    if (level.enemies.empty()) line += " no enemies";
    return line;
}

// Counts the null entries in the spawn tables. A level without a table adds nothing; a table of
// four entries with one null adds 1.
std::size_t NullSlots(const std::vector<StoredLevel>& levels) {
    std::size_t count = 0;
    for (const StoredLevel& level : levels)
        if (level.enemies)
            for (const auto& entry : *level.enemies) count += entry ? 0 : 1;
    return count;
}
}  // namespace

int LevelTool::Run(const std::vector<std::string>& arguments) {
    // Help that was asked for is a success on out_; anything unmatched, including a known command
    // with an extra argument, gets the same text on err_ with kBadUsage.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "help"))
        return Usage(out_, kOk);
    if (arguments.size() == 3 && arguments[0] == "export")
        return Export(arguments[1], arguments[2]);
    if (arguments.size() == 3 && arguments[0] == "import")
        return Import(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == "list") return List(arguments[1]);
    return Usage(err_, kBadUsage);
}

int LevelTool::Export(const std::string& jsonPath, const std::string& designPath) {
    std::string error;
    auto levels = LevelsJson::ReadFile(jsonPath, error);
    // The write is tried only after a successful read, so error comes from whichever step failed.
    if (!levels || !LevelDesignFile::Write(designPath, *levels, error)) return Failed(error);
    out_ << "wrote " << levels->size() << " levels to " << designPath << "\n";
    return kOk;
}

int LevelTool::Import(const std::string& designPath, const std::string& jsonPath) {
    std::string error;
    // Read in the stored form because it still shows null slots, which NullSlots counts after the
    // conversion.
    auto stored = LevelDesignFile::ReadStored(designPath, error);
    if (!stored) return Failed(error);
    std::vector<LevelClass> levels;
    for (const StoredLevel& level : *stored) levels.push_back(level.ToLevel());
    if (!DesignFileIo::WriteAtomically(jsonPath, LevelsJson::Format(levels), error))
        return Failed(jsonPath + ": " + error);
    // Reported only once the JSON is written, and as a notice: the exit code stays kOk.
    if (std::size_t nulls = NullSlots(*stored); nulls > 0)
        err_ << "leveltool: left out " << nulls << " empty spawn-table slots of " << designPath
             << "\n";
    out_ << "wrote " << levels.size() << " levels to " << jsonPath << "\n";
    return kOk;
}

int LevelTool::List(const std::string& designPath) {
    std::string error;
    auto levels = LevelDesignFile::Read(designPath, error);
    if (!levels) return Failed(error);
    for (std::size_t i = 0; i < levels->size(); ++i) out_ << LevelLine(i, (*levels)[i]) << "\n";
    return kOk;
}

// Returns the exit code so that a command can print its reason and leave in one statement.
int LevelTool::Failed(const std::string& reason) {
    err_ << "leveltool: " << reason << "\n";
    return kBadFile;
}

int LevelTool::Usage(std::ostream& stream, int code) {
    stream
        << "usage: leveltool export LEVELS.json FILE   write the design file from the JSON list\n"
           "       leveltool import FILE LEVELS.json   write the JSON list from a design file\n"
           "       leveltool list FILE                 print one line per level of a design "
           "file\n";
    return code;
}

}  // namespace skyrun
