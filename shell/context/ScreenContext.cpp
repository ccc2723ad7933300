/*
 * Keeps one process-wide list of live contexts, so code that holds just an engine can find the
 * context made for it. The constructor enters the context in the list and in the engine's frame
 * hooks, and the destructor takes it out of both.
 */
#include "shell/context/ScreenContext.hpp"

#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace shell::context {
namespace {

// Which context belongs to which engine; tests run several engines one after another.
std::vector<ScreenContext*>& Directory() {
    // Built on the first call, so it exists before the first context enters it.
    static std::vector<ScreenContext*> directory;
    return directory;
}

} // namespace

ScreenContext::ScreenContext(platform::engine::Engine& engine, platform::services::Services& services,
                             ScreenSettings settings)
    : engine_(engine), services_(services), settings_(std::move(settings)) {
    Directory().push_back(this);
    engine_.AddHooks(*this);
}

ScreenContext::~ScreenContext() {
    engine_.RemoveHooks(*this);
    std::erase(Directory(), this);
}

ScreenContext* ScreenContext::Of(const platform::engine::Engine& engine) {
    const auto& directory = Directory();
    // Engines are compared by address; if two contexts share an engine, the one made first is
    // found.
    const auto found = std::find_if(directory.begin(), directory.end(),
                                    [&engine](const ScreenContext* context) { return &context->engine_ == &engine; });
    return found != directory.end() ? *found : nullptr;
}

} // namespace shell::context
