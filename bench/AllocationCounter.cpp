#include "bench/AllocationCounter.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <unistd.h>

namespace {

std::atomic<long> g_allocations{0};

// The trace keeps its stacks in fixed tables: the hook runs inside operator new and must not
// allocate itself.
constexpr int kDepth = 14;
constexpr int kMaxStacks = 512;
struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
    long count = 0;
};
std::array<Stack, kMaxStacks> g_stacks;
int g_stackCount = 0;
long g_untraced = 0;
// The stacks of the frame being measured, until it is known whether to keep them.
std::array<Stack, kMaxStacks> g_frameStacks;
int g_frameCount = 0;
bool g_tracing = false;
bool g_steadyOnly = false;
thread_local bool g_inHook = false;

// Kept out of line: the report skips exactly this frame and operator new's.
[[gnu::noinline]] void Record() {
    g_inHook = true;
    if (g_frameCount < kMaxStacks) {
        Stack& probe = g_frameStacks[static_cast<std::size_t>(g_frameCount++)];
        probe.depth = backtrace(probe.frames.data(), kDepth);
        probe.count = 1;
    } else {
        ++g_untraced;
    }
    g_inHook = false;
}

void Keep(const Stack& probe) {
    auto same = [&](const Stack& s) { return s.depth == probe.depth && s.frames == probe.frames; };
    Stack* end = g_stacks.data() + g_stackCount;
    if (Stack* found = std::find_if(g_stacks.data(), end, same); found != end)
        ++found->count;
    else if (g_stackCount < kMaxStacks)
        g_stacks[static_cast<std::size_t>(g_stackCount++)] = probe;
    else
        ++g_untraced;
}

}  // namespace

// The counting replacements pair malloc with free; GCC cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_tracing && !g_inHook) Record();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace skyrun::bench {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void StartAllocationTrace() {
    const char* mode = std::getenv("SKYRUN_ALLOC_TRACE");
    if (!mode) return;
    g_steadyOnly = std::string_view(mode) == "steady";
    // The first backtrace loads the unwinder, which allocates: do it before recording.
    void* warm[2];
    backtrace(warm, 2);
    g_stackCount = 0;
    g_frameCount = 0;
    g_untraced = 0;
    g_tracing = true;
}

void EndTracedFrame(bool steadyFrame) {
    if (!g_tracing) return;
    if (steadyFrame || !g_steadyOnly)
        for (int i = 0; i < g_frameCount; ++i) Keep(g_frameStacks[static_cast<std::size_t>(i)]);
    g_frameCount = 0;
}

void StopAllocationTrace(const char* label) {
    if (!g_tracing) return;
    EndTracedFrame(true);
    g_tracing = false;
    Stack* end = g_stacks.data() + g_stackCount;
    std::sort(g_stacks.data(), end, [](const Stack& a, const Stack& b) { return a.count > b.count; });
    std::fprintf(stderr, "allocation stacks of %s (%d, %ld beyond the table):\n", label,
                 g_stackCount, g_untraced);
    for (const Stack* s = g_stacks.data(); s != end; ++s) {
        std::fprintf(stderr, "-- %ld allocations\n", s->count);
        // Skips this hook and operator new itself.
        backtrace_symbols_fd(s->frames.data() + 2, s->depth - 2, STDERR_FILENO);
    }
}

}  // namespace skyrun::bench
