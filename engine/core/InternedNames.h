#pragma once
// One shared copy of each distinct name: objects built from the same template all point at it,
// so naming a new object takes nothing from the heap once its name was seen. Copies are kept for
// the whole run; names are few (templates, parts, panels), not made per object.
#include <string>
#include <string_view>

namespace skyrun::InternedNames {

// The lasting copy of `name`, made on its first request.
const std::string& Intern(std::string_view name);

}  // namespace skyrun::InternedNames
