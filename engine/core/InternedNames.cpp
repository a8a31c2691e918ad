#include "engine/core/InternedNames.h"

#include <set>

namespace skyrun::InternedNames {

const std::string& Intern(std::string_view name) {
    // A set's nodes never move, so the references handed out stay valid.
    static std::set<std::string, std::less<>> names;
    if (auto it = names.find(name); it != names.end()) return *it;
    return *names.emplace(name).first;
}

}  // namespace skyrun::InternedNames
