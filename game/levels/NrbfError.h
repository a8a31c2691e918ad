#pragma once
// A level design file that cannot be read: what was wrong and at which byte.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace skyrun {

class NrbfError : public std::runtime_error {
public:
    NrbfError(std::size_t offset, const std::string& what)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}

    std::size_t Offset() const { return offset_; }

private:
    std::size_t offset_ = 0;
};

}  // namespace skyrun
