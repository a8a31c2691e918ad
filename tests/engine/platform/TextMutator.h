#pragma once
// Seeded mutations of a sound input, for the tests that feed every reader of outside input
// thousands of damaged variants: flipped and structural bytes, long runs, cuts and copies.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace skyrun::test {

class TextMutator {
public:
    explicit TextMutator(std::uint32_t seed) : random_(seed) {}

    // `text` with one to eight random edits.
    std::string Mutate(std::string_view text) {
        std::string out(text);
        const int edits = 1 + Below(8);
        for (int i = 0; i < edits; ++i) Edit(out);
        return out;
    }

private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    char Interesting() {
        static constexpr std::string_view kBytes =
            "{}[]\",:\\-+.eE019 \t\n\r#'=<>/aZ\xff\xc3\xa9\xed\xa0\x80\xf4\x90";
        if (Below(16) == 0) return '\0';
        return kBytes[static_cast<std::size_t>(Below(static_cast<int>(kBytes.size())))];
    }

    void Edit(std::string& text) {
        const std::size_t at =
            text.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(text.size())));
        switch (Below(6)) {
            case 0:
                if (!text.empty()) text[at] = Interesting();
                break;
            case 1:
                text.insert(at, 1, Interesting());
                break;
            case 2:  // a long run: deep nesting, huge numbers, endless spaces
                text.insert(at, static_cast<std::size_t>(1 + Below(3000)), Interesting());
                break;
            case 3:
                text.erase(at, static_cast<std::size_t>(1 + Below(40)));
                break;
            case 4:
                text.insert(at, text.substr(at / 2, static_cast<std::size_t>(Below(200))));
                break;
            default:
                text.resize(at);
                break;
        }
    }

    std::mt19937 random_;
};

}  // namespace skyrun::test
