/*
 * Turns the JSON level list into LevelClass values and back, checking every field on the way in.
 * Text goes through json::parse, then down through Levels, Level and Entry, each passing on a
 * `where` text that grows with the depth. The first bad value throws FieldError, which Parse turns
 * into an error string, so callers see an empty optional instead of an exception. ReadFile adds
 * the path to that message, and Load replaces a failed or empty list with the built-in one. Format
 * builds its text by hand to keep one spawn entry per line.
 */
#include "game/levels/LevelsJson.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "game/levels/DesignFileIo.h"

namespace skyrun {

namespace {
using nlohmann::json;

// A bad value, with where it sits ("record 3, enemies[1], field 'enemyMax'").
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bad value as a message shows it: lists and objects by kind only, since writing out a
// deeply nested one would recurse as deep as the file nests; long text by its start.
std::string Shown(const json& value) {
    constexpr std::size_t kMaxShown = 40;
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    // The replace handler matters because dump() by default throws on invalid UTF-8, and that
    // would hide the error being reported. Text of 40 bytes is shown whole; from 41 on it is cut
    // to 40 and gets the dots.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

// Callers rely on this not returning: Count, for one, goes on to dereference an iterator that is
// known to be valid only because Fail has thrown.
[[noreturn]] void Fail(const std::string& where, std::string_view field, const std::string& why) {
    throw FieldError(where + ", field '" + std::string(field) + "': " + why);
}

// Refusing unknown keys keeps a misspelled optional field, such as "useonce", from quietly taking
// its default. Level and Entry call this first, so their later lookups work on a value known to be
// an object.
void CheckFields(const json& object, std::initializer_list<std::string_view> known,
                 const std::string& where) {
    if (!object.is_object()) throw FieldError(where + ": must be an object, not " + Shown(object));
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (std::string_view name : known) listed = listed || key == name;
        if (!listed) Fail(where, key, "unknown field (a misspelling?)");
    }
}

// A missing field takes the fallback if there is one and is an error otherwise; a field that is
// present gets the full check either way.
std::int32_t Count(const json& object, std::string_view field, const std::string& where,
                   std::optional<std::int32_t> fallback = std::nullopt) {
    auto found = object.find(field);
    if (found == object.end()) {
        if (fallback) return *fallback;
        Fail(where, field, "missing");
    }
    // The kind is tested before get(), which throws on a non-number. 5.0 counts as a float and is
    // refused; 2147483647 is the largest value taken.
    bool whole = found->is_number_integer() &&
                 found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    // This also catches integers too big for int64: 18446744073709551615 is held unsigned and
    // converts to -1, which passes the upper limit above but fails here.
    if (!whole || found->get<std::int64_t>() < 0)
        Fail(where, field, "must be a whole number from 0 up, not " + Shown(*found));
    return static_cast<std::int32_t>(found->get<std::int64_t>());
}

// Absent means false. Numbers and strings are not converted, so 1 or "true" is an error.
bool Flag(const json& object, std::string_view field, const std::string& where) {
    auto found = object.find(field);
    if (found == object.end()) return false;
    if (!found->is_boolean()) Fail(where, field, "must be true or false, not " + Shown(*found));
    return found->get<bool>();
}

LeveledEnemyClass Entry(const json& object, const std::string& where) {
    CheckFields(object, {"enemyType", "enemyMax", "spawnPriority", "useOnce"}, where);
    auto type = object.find("enemyType");
    if (type == object.end()) Fail(where, "enemyType", "missing");
    std::optional<EnemyTypes> kind;
    // A value that is not a string leaves `kind` empty and so ends in the same error as an unknown
    // name.
    if (type->is_string()) kind = LevelsJson::EnemyTypeNamed(type->get<std::string>());
    if (!kind) Fail(where, "enemyType", "not an enemy kind: " + Shown(*type));
    LeveledEnemyClass entry;
    entry.enemyType = *kind;
    entry.enemyMax = Count(object, "enemyMax", where);
    entry.spawnPriority = Count(object, "spawnPriority", where);
    entry.useOnce = Flag(object, "useOnce", where);
    return entry;
}

LevelClass Level(const json& object, const std::string& where) {
    CheckFields(object,
                {"note", "waveCount", "startingStarCount", "maxEnemyCount", "startingEnemyCount",
                 "hasInvert", "enemies"},
                where);
    // contains() has to come first, since operator[] on a const json must not be given a missing
    // key. The note is checked but not stored, so Format cannot write it back.
    if (object.contains("note") && !object["note"].is_string())
        Fail(where, "note", "must be a text");
    LevelClass level;
    level.waveCount = Count(object, "waveCount", where, LevelsJson::kDefaultWaveCount);
    level.startingStarCount = Count(object, "startingStarCount", where);
    level.maxEnemyCount = Count(object, "maxEnemyCount", where);
    level.startingEnemyCount = Count(object, "startingEnemyCount", where);
    level.hasInvert = Flag(object, "hasInvert", where);
    auto enemies = object.find("enemies");
    if (enemies == object.end() || !enemies->is_array())
        Fail(where, "enemies", "must be a list of spawn entries");
    // The index goes into `where`, so a fault in the second entry of the fourth level reads
    // "record 3, enemies[1]".
    for (std::size_t i = 0; i < enemies->size(); ++i)
        level.enemies.push_back(
            Entry((*enemies)[i], where + ", enemies[" + std::to_string(i) + "]"));
    return level;
}

// An empty list is accepted here; Load is what turns it down.
std::vector<LevelClass> Levels(const json& root) {
    // This comes before CheckFields so that a missing list gets its own message and the const
    // lookup of "levels" below is valid.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array())
        throw FieldError("the file must be an object with a \"levels\" list");
    CheckFields(root, {"levels"}, "the file");
    const json& records = root["levels"];
    std::vector<LevelClass> levels;
    for (std::size_t i = 0; i < records.size(); ++i)
        levels.push_back(Level(records[i], "record " + std::to_string(i)));
    return levels;
}

std::string EntryText(const LeveledEnemyClass& entry) {
    return "{\"enemyType\": \"" + std::string(LevelsJson::EnemyTypeName(entry.enemyType)) +
           "\", \"enemyMax\": " + std::to_string(entry.enemyMax) +
           ", \"spawnPriority\": " + std::to_string(entry.spawnPriority) +
           ", \"useOnce\": " + (entry.useOnce ? "true" : "false") + "}";
}

// Indented to sit inside the list that Format opens. It ends without a comma or newline, because
// Format puts the separators between levels.
std::string LevelText(const LevelClass& level) {
    std::string text = "    {\n      \"waveCount\": " + std::to_string(level.waveCount) +
                       ", \"startingStarCount\": " + std::to_string(level.startingStarCount) +
                       ", \"maxEnemyCount\": " + std::to_string(level.maxEnemyCount) +
                       ", \"startingEnemyCount\": " + std::to_string(level.startingEnemyCount) +
                       ",\n      \"hasInvert\": " + (level.hasInvert ? "true" : "false") +
                       ",\n      \"enemies\": [";
    for (std::size_t i = 0; i < level.enemies.size(); ++i)
        text += (i == 0 ? "\n        " : ",\n        ") + EntryText(level.enemies[i]);
    // With no entries the bracket closes on the same line, giving "enemies": [].
    text += level.enemies.empty() ? "]\n    }" : "\n      ]\n    }";
    return text;
}
}  // namespace

std::filesystem::path LevelsJson::DefaultPath() {
    return Paths::ContentDir() / "levels" / "levels.json";
}

// `error` is written only on failure. Just these two exception types are caught, so code below has
// to check a value's kind before get(): the library's type_error would pass through to the caller.
std::optional<std::vector<LevelClass>> LevelsJson::Parse(std::string_view text,
                                                         std::string& error) {
    try {
        return Levels(json::parse(text));
    } catch (const json::parse_error& failure) {
        error = "not JSON: syntax error at byte " + std::to_string(failure.byte);
    } catch (const FieldError& failure) {
        error = failure.what();
    }
    return std::nullopt;
}

// `reason` is handed to both steps, so the message carries the path and the cause from the step
// that failed. On success `error` keeps what it held.
std::optional<std::vector<LevelClass>> LevelsJson::ReadFile(const std::filesystem::path& path,
                                                            std::string& error) {
    std::string reason;
    auto bytes = DesignFileIo::ReadBytes(path, kMaxFileBytes, reason);
    std::optional<std::vector<LevelClass>> levels;
    if (bytes)
        levels = Parse(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), reason);
    if (!levels) error = path.string() + ": " + reason;
    return levels;
}

std::vector<LevelClass> LevelsJson::Load(const std::filesystem::path& path) {
    std::string error;
    auto levels = ReadFile(path, error);
    // A list that parses but is empty has set no error yet, so the next line supplies one for the
    // warning.
    if (levels && !levels->empty()) return *levels;
    if (levels) error = path.string() + ": the \"levels\" list is empty";
    Log::Warning("designed levels: " + error + "; playing the built-in level instead");
    return Fallback();
}

// Needs no file and is never empty, so Load has a level to return whatever state the file is in.
std::vector<LevelClass> LevelsJson::Fallback() {
    LevelClass level;
    level.waveCount = kDefaultWaveCount;
    level.startingStarCount = 3;
    level.maxEnemyCount = 2;
    level.startingEnemyCount = 1;
    level.enemies.push_back({EnemyTypes::Soldier, 2, 9, false});
    return {level, level};
}

std::string LevelsJson::Format(const std::vector<LevelClass>& levels) {
    std::string text = "{\n  \"levels\": [";
    // The comma goes before every level but the first, as JSON allows none after the last.
    for (std::size_t i = 0; i < levels.size(); ++i)
        text += (i == 0 ? "\n" : ",\n") + LevelText(levels[i]);
    text += levels.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

// An enumerator's value is its index in kEnemyTypeNames, here and in EnemyTypeNamed, so the enum
// and the table must keep the same order. A value past the table gives "?".
std::string_view LevelsJson::EnemyTypeName(EnemyTypes type) {
    auto index = static_cast<std::size_t>(type);
    return index < kEnemyTypeNames.size() ? kEnemyTypeNames[index] : std::string_view("?");
}

// The match is exact, including case.
std::optional<EnemyTypes> LevelsJson::EnemyTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEnemyTypeNames.size(); ++i)
        if (kEnemyTypeNames[i] == name) return static_cast<EnemyTypes>(i);
    return std::nullopt;
}

}  // namespace skyrun
