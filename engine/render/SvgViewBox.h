#pragma once
// The view box of SVG text, read by hand: art files are outside input, and a regular
// expression or a throwing number parser must never meet them.
#include <optional>
#include <string_view>

namespace skyrun {

struct SvgViewBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Width over height.
    float Aspect() const { return width / height; }
};

class SvgViewBoxReader {
public:
    enum class Status { Absent, Valid, Invalid };
    struct Result {
        Status status = Status::Absent;
        SvgViewBox box{};
    };

    // The `viewBox` attribute of the first element that has one: four finite numbers
    // separated by spaces and/or commas, with a positive width and height. Anything else
    // there is Invalid; no attribute is Absent. Linear in the text, no recursion.
    static Result Read(std::string_view svg);
};

}  // namespace skyrun
