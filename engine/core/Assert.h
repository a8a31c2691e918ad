#pragma once
// Programmer errors (misuse of the engine or a builder) are reported here instead of turning
// into silent no-ops. Data errors are not asserts: they are logged and fall back to defaults.
#include <string_view>

namespace skyrun {

struct AssertFailure {
    std::string_view expression;
    std::string_view message;
    std::string_view file;
    int line = 0;
};

using AssertHandler = void (*)(const AssertFailure& failure);

class Assert {
public:
    // Logs the failure with its place; aborts in debug and sanitizer builds, while a release
    // build logs each place once and carries on.
    static void DefaultHandler(const AssertFailure& failure);
    // Replaces the handler (tests record failures); nullptr restores the default.
    static void SetHandler(AssertHandler handler);
    static void Fail(const AssertFailure& failure);
};

// Installs a recording handler for its lifetime; tests read how many asserts fired.
class AssertRecorder {
public:
    AssertRecorder();
    ~AssertRecorder();
    AssertRecorder(const AssertRecorder&) = delete;
    AssertRecorder& operator=(const AssertRecorder&) = delete;

    int Count() const;
    // The message of the last failure, empty when none.
    std::string_view LastMessage() const;
};

}  // namespace skyrun

// Evaluates to the condition, so a caller can still refuse the call in release builds:
// `if (!SKYRUN_ASSERT(ref, "target destroyed")) return;`
#define SKYRUN_ASSERT(condition, message)                                                  \
    (static_cast<bool>(condition)                                                          \
         ? true                                                                            \
         : (::skyrun::Assert::Fail({#condition, (message), __FILE__, __LINE__}), false))
