#pragma once
// Opens web addresses with SDL_OpenURL (the system's default browser).
#include "engine/platform/IUrlOpener.h"

namespace skyrun {

class SdlUrlOpener final : public IUrlOpener {
protected:
    bool OpenWebAddress(std::string_view url) override;
};

}  // namespace skyrun
