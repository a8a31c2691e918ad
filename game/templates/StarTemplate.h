#pragma once
// The star template "Star": the outline with its fill, the burst, the number of stars still to
// eat, its eating sound and the contact area the head rests on.
namespace skyrun::StarTemplate {

inline constexpr const char* kName = "Star";

void Register();

}  // namespace skyrun::StarTemplate
