#include "engine/render/RenderSystem.h"

namespace skyrun {

namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem() { g_current = this; }
RenderSystem::~RenderSystem() {
    if (g_current == this) g_current = nullptr;
}
RenderSystem* RenderSystem::Current() { return g_current; }
void RenderSystem::Render() {}

}  // namespace skyrun
