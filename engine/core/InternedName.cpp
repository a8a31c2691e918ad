#include "engine/core/InternedName.h"

#include <ostream>
#include <set>

namespace skyrun {

const std::string& InternedName::Intern(std::string_view text) {
    // A set's nodes never move, so the references handed out stay valid.
    static std::set<std::string, std::less<>> texts;
    if (auto it = texts.find(text); it != texts.end()) return *it;
    return *texts.emplace(text).first;
}

std::ostream& operator<<(std::ostream& out, const InternedName& name) { return out << name.str(); }

}  // namespace skyrun
