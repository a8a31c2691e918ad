#pragma once
// The translated texts: one row per phrase key, one column per language.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

class PhraseTable {
public:
    static constexpr int kLanguageCount = 9;
    static constexpr int kEnglish = 0;
    using Texts = std::array<std::string, kLanguageCount>;

    // "English", "ChineseSimplified", "ChineseTraditional", "German", "Spanish", "French",
    // "Italian", "Japanese", "Portuguese(Brazil)": the column order of the table.
    static const std::vector<std::string>& LanguageNames();
    // The column of `name`, or -1.
    static int LanguageIndex(std::string_view name);

    // Reads the table file; a missing or unreadable file gives an empty table and a warning.
    static PhraseTable Load(const std::filesystem::path& file);
    // Reads table text whose first row names the columns ("Key", then language names); damaged
    // rows are reported with `source` and their line number, and skipped.
    static PhraseTable Parse(std::string_view text, std::string_view source);

    // The text of `key` in `language`; nullptr when the key is absent or that text is empty.
    const std::string* Find(std::string_view key, int language) const;
    bool HasKey(std::string_view key) const { return rows_.contains(key); }
    std::size_t Size() const { return rows_.size(); }
    const std::map<std::string, Texts, std::less<>>& Rows() const { return rows_; }

private:
    bool ReadHeader(const std::vector<std::string>& header, std::string_view source);
    void AddRow(const struct CsvRecord& record, std::string_view source);

    std::vector<int> columns_;  // language index of each data column (-1: ignored column)
    std::map<std::string, Texts, std::less<>> rows_;
};

}  // namespace skyrun
