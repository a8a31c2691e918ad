#pragma once
// Splits comma-separated text into records: quoted fields may hold commas, quotes ("") and
// line breaks; CRLF and a leading UTF-8 byte-order mark are accepted.
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

struct CsvRecord {
    int line = 0;  // 1-based line the record starts on
    std::vector<std::string> fields;
    std::string problem;  // empty for a sound record
};

class CsvReader {
public:
    // Every non-blank record of `text`; an unterminated quote ends the text with a damaged record.
    static std::vector<CsvRecord> Parse(std::string_view text);
};

}  // namespace skyrun
