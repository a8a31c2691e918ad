/*
 * Walks the text once, byte by byte, and cuts it into records. Parse asks a Scanner for one record
 * at a time, and the Scanner carries its position and line count from call to call. Blank records
 * are dropped, while an unclosed quote gives one last record with its problem set and ends the
 * parse.
 */
#include "engine/platform/CsvReader.h"

namespace skyrun {

namespace {
// An empty line still yields one empty field, so that shape marks a blank record; a lone comma
// gives two fields and is kept.
bool IsBlank(const CsvRecord& record) {
    return record.fields.size() == 1 && record.fields.front().empty();
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    CsvRecord NextRecord() {
        CsvRecord record;
        // Taken before any reading, because line breaks inside quoted fields advance line_ while
        // the record is still open.
        record.line = line_;
        record.fields.emplace_back();
        while (!AtEnd()) {
            char c = text_[pos_++];
            // A quote opens a quoted part only while the field is empty; in 5"x it is kept as
            // plain text.
            if (c == '"' && record.fields.back().empty() && !quotedField_) {
                if (!ReadQuoted(record)) return record;
            } else if (c == ',') {
                record.fields.emplace_back();
                quotedField_ = false;
            } else if (c == '\n' || c == '\r') {
                EndLine(c);
                break;
            } else {
                record.fields.back() += c;
            }
        }
        quotedField_ = false;
        return record;
    }

private:
    // Reads up to the closing quote; false (record damaged) when the text ends first.
    bool ReadQuoted(CsvRecord& record) {
        quotedField_ = true;
        while (!AtEnd()) {
            char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" reads as a"b.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    record.fields.back() += '"';
                    ++pos_;
                    continue;
                }
                return true;
            }
            if (c == '\n') ++line_;
            record.fields.back() += c;
        }
        record.problem = "a quoted field is never closed";
        return false;
    }

    void EndLine(char c) {
        // CRLF counts as one line break, so it neither adds a blank record nor advances the line
        // twice.
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool quotedField_ = false;
};
}  // namespace

std::vector<CsvRecord> CsvReader::Parse(std::string_view text) {
    std::vector<CsvRecord> records;
    Scanner scanner(text);
    while (!scanner.AtEnd()) {
        CsvRecord record = scanner.NextRecord();
        if (!record.problem.empty()) {
            records.push_back(std::move(record));
            break;
        }
        if (!IsBlank(record)) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace skyrun
