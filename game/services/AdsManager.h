#pragma once
// The developer control that opens the ads service's own test suite, on the stores whose ads
// service has one.
#include "engine/scene/Component.h"

namespace skyrun {

class AdsManager : public Component {
public:
    // The ads service's test suite on Appstore and GooglePlay; nothing elsewhere.
    void showAdsSuite();
};

}  // namespace skyrun
