#pragma once
// A name held as one shared copy of each distinct text: objects built from the same template
// all point at it, so naming a new object takes nothing from the heap once the name was seen.
// The copies last for the whole run; names are few (templates, parts, art, tags), not made per
// object. Cheap to copy, and safe to keep: it never points into the text it was made from.
#include <iosfwd>
#include <string>
#include <string_view>

namespace skyrun {

class InternedName {
public:
    InternedName() : InternedName(std::string_view()) {}
    InternedName(std::string_view text) : text_(&Intern(text)) {}  // NOLINT: implicit by design
    InternedName(const char* text) : InternedName(std::string_view(text)) {}  // NOLINT
    InternedName(const std::string& text) : InternedName(std::string_view(text)) {}  // NOLINT

    const std::string& str() const { return *text_; }
    operator std::string_view() const { return *text_; }  // NOLINT: reads as its text
    bool empty() const { return text_->empty(); }
    bool operator==(std::string_view other) const { return *text_ == other; }

    // The lasting copy of `text`, made on its first request.
    static const std::string& Intern(std::string_view text);

private:
    const std::string* text_;
};

std::ostream& operator<<(std::ostream& out, const InternedName& name);

}  // namespace skyrun
