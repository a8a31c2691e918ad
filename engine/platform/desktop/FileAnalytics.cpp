/*
 * Turns each event into one line of JSON and appends it to a file. LogEvent rebuilds the line in a
 * buffer kept between calls, the Append helpers above it add the time, name and parameters in
 * turn, and FileAnalytics::Append writes the result. Text passes through a UTF-8 check on the way,
 * so bad bytes in a name or value cannot make the line invalid.
 */
#include "engine/platform/desktop/FileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"

namespace skyrun {

namespace {

// A starting capacity, not a limit: a longer line makes the buffer grow.
constexpr std::size_t kLineRoom = 512;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The defaults are the full continuation range; SequenceLength narrows it for a second byte whose
// lead allows less.
bool Continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// Bytes of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text counts as malformed.
    const auto at = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return Continuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms (E0) and no surrogates (ED).
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        // For example, ED A0 80 would encode the surrogate U+D800: A0 is above 9F, so the result
        // is 0.
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return Continuation(at(1), low, high) && Continuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // No overlong forms (F0) and nothing past U+10FFFF (F4).
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return Continuation(at(1), low, high) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
    }
    // Left over are stray continuation bytes, C0, C1 and F5 to FF, none of which can start a
    // sequence.
    return 0;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = SequenceLength(text.substr(i));
            // A malformed sequence advances by one byte only, so good text right after it
            // survives: E2 82 followed by 'A' gives two replacement characters and then 'A'.
            out += length ? text.substr(i, length) : kReplacement;
            i += length ? length : 1;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
                    out += escaped;
                } else {
                    out += c;
                }
        }
        ++i;
    }
    out += '"';
}

void AppendValue(std::string& out, const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return AppendString(out, *text);
    // The longest 64-bit value, -9223372036854775808, takes 20 characters. to_chars adds no
    // terminator, so the end pointer it returns bounds the append.
    char digits[24];
    const std::int64_t number = std::get<std::int64_t>(value);
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// A key given twice keeps its first place and its last value, as a JSON object would.
void AppendParams(std::string& out, const AnalyticsParams& params) {
    out += '{';
    bool first = true;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& key = params[i].first;
        bool seen = false;
        // Scanning the list itself finds duplicates without allocating a set: a=1, b=2, a=3 writes
        // {"a":3,"b":2}, the second a being skipped here.
        for (std::size_t j = 0; j < i && !seen; ++j) seen = params[j].first == key;
        if (seen) continue;
        const AnalyticsValue* value = &params[i].second;
        for (std::size_t j = i + 1; j < params.size(); ++j)
            if (params[j].first == key) value = &params[j].second;
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, *value);
    }
    out += '}';
}

void AppendNow(std::string& out) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    out += '"';
    // The text is 20 characters long, and strftime returns that count without the terminator.
    out.append(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts));
    out += '"';
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {
    line_.reserve(kLineRoom);
}

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    line_.clear();
    line_ += "{\"time\":";
    AppendNow(line_);
    line_ += ",\"event\":";
    AppendString(line_, name);
    line_ += ",\"params\":";
    AppendParams(line_, params);
    line_ += "}\n";
    // With no file the line is built and dropped. After a failure later events still try to write,
    // so logging resumes if the file becomes writable; only the warning is not repeated.
    if (file_.empty() || Append() || warned_) return;
    warned_ = true;
    Log::Warning("cannot write analytics events to " + file_.string() +
                 (errno == ELOOP ? ": it is a symbolic link, not followed" : ""));
}

// One write of the whole line, so a line is never split by another writer's.
bool FileAnalytics::Append() const {
    // The file is opened anew for each event, so one removed during play is created again.
    // O_APPEND places each write at the current end, and mode 0600 keeps a newly created file
    // private to its owner.
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    const ssize_t written = ::write(fd, line_.data(), line_.size());
    const bool closed = ::close(fd) == 0;
    // A short write or a failed close also counts as a failure.
    return written == static_cast<ssize_t>(line_.size()) && closed;
}

}  // namespace skyrun
