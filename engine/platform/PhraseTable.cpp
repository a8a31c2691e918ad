/*
 * Turns CSV text into a map from phrase key to one text per language. Load reads the file and
 * hands it to Parse, which lets ReadHeader fill columns_ and then has AddRow place each row's
 * fields by that layout. The header must therefore be read first. A bad header empties the whole
 * table, while a bad row costs only itself.
 */
#include "engine/platform/PhraseTable.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/CsvReader.h"
#include "engine/platform/Utf8Repair.h"

namespace skyrun {

namespace {
std::string Where(std::string_view source, int line) {
    return std::string(source) + ":" + std::to_string(line);
}
}  // namespace

const std::vector<std::string>& PhraseTable::LanguageNames() {
    // The position of a name is its language index, so the order must agree with kEnglish and the
    // length with kLanguageCount.
    static const std::vector<std::string> names = {
        "English", "ChineseSimplified", "ChineseTraditional", "German", "Spanish", "French",
        "Italian", "Japanese",          "Portuguese(Brazil)"};
    return names;
}

int PhraseTable::LanguageIndex(std::string_view name) {
    const auto& names = LanguageNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

PhraseTable PhraseTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("cannot read the phrase table " + file.string() + "; texts show their keys");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

PhraseTable PhraseTable::Parse(std::string_view text, std::string_view source) {
    PhraseTable table;
    std::vector<CsvRecord> records = CsvReader::Parse(text);
    // The order of the tests matters: front() needs a record, and a damaged first row must not
    // reach ReadHeader.
    if (records.empty() || !records.front().problem.empty() ||
        !table.ReadHeader(records.front().fields, source)) {
        Log::Warning("phrase table " + std::string(source) +
                     " has no header row naming its languages; texts show their keys");
        return {};
    }
    for (std::size_t i = 1; i < records.size(); ++i) table.AddRow(records[i], source);
    return table;
}

bool PhraseTable::ReadHeader(const std::vector<std::string>& header, std::string_view source) {
    if (header.size() < 2 || header.front() != "Key") return false;
    bool english = false;
    for (std::size_t i = 1; i < header.size(); ++i) {
        int language = LanguageIndex(header[i]);
        if (language < 0)
            Log::Warning("phrase table " + std::string(source) + ": unknown language column '" +
                         header[i] + "' ignored");
        english = english || language == kEnglish;
        // An unknown column is kept as -1 so later columns still line up with their fields:
        // Key,English,Klingon,German gives {0, -1, 3}.
        columns_.push_back(language);
    }
    return english;
}

void PhraseTable::AddRow(const CsvRecord& record, std::string_view source) {
    std::string problem = record.problem;
    // The first problem found is the one reported. Passing this count check is also what makes
    // front() and the fields[i + 1] reads below valid.
    if (problem.empty() && record.fields.size() != columns_.size() + 1)
        problem = std::to_string(record.fields.size()) + " fields where the header has " +
                  std::to_string(columns_.size() + 1);
    if (problem.empty() && record.fields.front().empty()) problem = "empty key";
    if (problem.empty() && rows_.contains(record.fields.front()))
        problem = "key '" + record.fields.front() + "' already given above";
    if (!problem.empty()) {
        Log::Warning("phrase table " + Where(source, record.line) + ": " + problem +
                     "; row skipped");
        return;
    }
    std::vector<std::string> fields = record.fields;
    bool repaired = false;
    // Repair stands left of the || so it runs on each field; the other way round, the loop would
    // stop repairing after the first hit.
    for (std::string& field : fields) repaired = Utf8Repair::Repair(field) || repaired;
    if (repaired)
        Log::Warning("phrase table " + Where(source, record.line) +
                     ": bytes that are not UTF-8 are shown as U+FFFD");
    Texts texts;
    // Languages without a column keep an empty text, which Find reports as absent.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] >= 0) texts[columns_[i]] = std::move(fields[i + 1]);
    rows_.emplace(std::move(fields.front()), std::move(texts));
}

const std::string* PhraseTable::Find(std::string_view key, int language) const {
    if (language < 0 || language >= kLanguageCount) return nullptr;
    auto it = rows_.find(key);
    if (it == rows_.end() || it->second[language].empty()) return nullptr;
    // Points into the table itself, so it is valid only as long as the table is.
    return &it->second[language];
}

}  // namespace skyrun
