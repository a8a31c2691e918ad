#pragma once
// A share sheet that only remembers the requests: the default and the test fake.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/IShare.h"

namespace skyrun {

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

class RecordingShare final : public IShare {
public:
    void ShareFile(const std::filesystem::path& file, std::string_view subject,
                   std::string_view text) override;

    const std::vector<ShareRequest>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

private:
    std::vector<ShareRequest> requests_;
};

}  // namespace skyrun
