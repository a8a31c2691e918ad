/*
 * Passes a failed assert to the installed handler, or to DefaultHandler when there is none.
 * AssertRecorder installs Record, which keeps its count and last message in variables shared by
 * the whole file, so constructing a recorder resets what an earlier one counted.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace skyrun {

namespace {

AssertHandler g_handler = nullptr;
int g_recorded = 0;
std::string g_lastMessage;

void Record(const AssertFailure& failure) {
    ++g_recorded;
    // Copied, because the failure holds only a view and its text need not outlive the handler
    // call.
    g_lastMessage = std::string(failure.message);
}

bool AbortsOnFailure() {
#if !defined(NDEBUG) || defined(SKYRUN_ASSERT_ABORTS)
    return true;
#else
    return false;
#endif
}

}  // namespace

void Assert::DefaultHandler(const AssertFailure& failure) {
    static std::set<std::pair<std::string, int>> reported;
    // `second` is true only when this file and line were not in the set yet.
    const bool first = reported.emplace(std::string(failure.file), failure.line).second;
    if (first || AbortsOnFailure()) {
        Log::Warning("assert failed: " + std::string(failure.expression) + " (" +
                     std::string(failure.message) + ") at " + std::string(failure.file) + ":" +
                     std::to_string(failure.line));
    }
    if (AbortsOnFailure()) std::abort();
}

void Assert::SetHandler(AssertHandler handler) { g_handler = handler; }

void Assert::Fail(const AssertFailure& failure) {
    if (g_handler) {
        g_handler(failure);
    } else {
        DefaultHandler(failure);
    }
}

AssertRecorder::AssertRecorder() {
    g_recorded = 0;
    g_lastMessage.clear();
    Assert::SetHandler(&Record);
}

// Goes back to the default handler, not to one that was set before the recorder.
AssertRecorder::~AssertRecorder() { Assert::SetHandler(nullptr); }

int AssertRecorder::Count() const { return g_recorded; }

std::string_view AssertRecorder::LastMessage() const { return g_lastMessage; }

}  // namespace skyrun
