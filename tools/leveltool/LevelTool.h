#pragma once
// The level design command: converts the designed levels between levels.json and the
// binary level design file, and lists a design file.
#include <ostream>
#include <string>
#include <vector>

namespace skyrun {

class LevelTool {
public:
    static constexpr int kOk = 0;
    static constexpr int kBadFile = 1;
    static constexpr int kBadUsage = 2;

    LevelTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // `arguments` without the program name; gives the exit code.
    int Run(const std::vector<std::string>& arguments);

private:
    int Export(const std::string& jsonPath, const std::string& designPath);
    int Import(const std::string& designPath, const std::string& jsonPath);
    int List(const std::string& designPath);
    int Failed(const std::string& reason);
    int Usage(std::ostream& stream, int code);

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace skyrun
