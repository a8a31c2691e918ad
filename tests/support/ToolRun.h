#pragma once
// Runs one of the built programs with its arguments, each passed as it stands, and collects what
// it prints and its exit code.
#include <filesystem>
#include <string>
#include <vector>

namespace skyrun::test {

struct ToolRun {
    int code = -1;    // the exit code; -1 when it did not exit normally
    std::string out;  // what it printed on standard output (and standard error, when asked)
};

enum class ErrorOutput { Dropped, Kept };

ToolRun RunTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                ErrorOutput errors = ErrorOutput::Dropped);

}  // namespace skyrun::test
