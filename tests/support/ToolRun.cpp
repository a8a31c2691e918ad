/*
 * Builds one shell command from a program and its arguments, runs it through popen, and returns
 * the captured text with the exit code decoded from the wait status.
 */
#include "support/ToolRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace skyrun::test {

namespace {

// In single quotes for the shell, a quote inside closed, escaped and reopened.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ToolRun RunTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                ErrorOutput errors) {
    std::string command = Quoted(program.string());
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    // The pipe carries standard output alone, so Kept folds standard error into it and Dropped
    // discards it.
    command += errors == ErrorOutput::Kept ? " 2>&1" : " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // When no pipe opens, the caller gets code -1 and empty output.
    if (!pipe) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace skyrun::test
