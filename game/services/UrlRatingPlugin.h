#pragma once
// A store whose review page is a web address, opened with the system's URL opener.
#include <string>
#include <string_view>

#include "game/services/IStoreRating.h"

namespace skyrun {

class UrlRatingPlugin : public IStoreRating {
public:
    explicit UrlRatingPlugin(std::string_view address) : address_(address) {}
    void RequestStoreReview() override;
    // Only a web address can be opened.
    bool CanRequestReview() const override;
    const std::string& address() const { return address_; }

private:
    std::string address_;
};

}  // namespace skyrun
