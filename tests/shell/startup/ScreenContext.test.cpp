/*
 * Checks that a ScreenContext is found through its own engine for exactly as long as it exists,
 * and that it advances the services with that engine's frames.
 */
#include "shell/context/ScreenContext.hpp"

#include "tests/engine/EngineTest.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <optional>

namespace shell::context {
namespace {

class ScreenContextTest : public platform::engine::testing::EngineTest {
protected:
    platform::services::FakeServices services;
};

TEST_F(ScreenContextTest, ComponentsFindTheContextOfTheirEngineWhileItLives) {
    EXPECT_EQ(ScreenContext::Of(*engine), nullptr);
    std::optional<ScreenContext> context;
    context.emplace(*engine, services.Get(), ScreenSettings{.bundleBaseAddress = "http://b.test"});
    ASSERT_EQ(ScreenContext::Of(*engine), &*context);
    EXPECT_EQ(&ScreenContext::Of(*engine)->services().downloads, &services.downloads);
    EXPECT_EQ(context->settings().bundleBaseAddress, "http://b.test");

    // A second engine alive at the same time shows that the lookup goes by engine and is not one
    // global context.
    platform::engine::HeadlessBackend otherBackend;
    platform::engine::EngineConfig config;
    config.dataFolder = folder / "other";
    platform::engine::Engine other(otherBackend, config);
    EXPECT_EQ(ScreenContext::Of(other), nullptr);

    context.reset();
    EXPECT_EQ(ScreenContext::Of(*engine), nullptr);
}

TEST_F(ScreenContextTest, TheDefaultBundleBaseIsTheLocalServersHttpPort) {
    EXPECT_EQ(ScreenSettings{}.bundleBaseAddress, "http://127.0.0.1:8890");
}

TEST_F(ScreenContextTest, TheServicesMoveOnOncePerFrame) {
    // Never used by name, but needed: while it exists, each frame moves the services on.
    const ScreenContext context(*engine, services.Get());
    services.downloads.Serve("http://a.test/x", "x");
    // Even an answer already served is not done at once; it takes the next frame.
    const auto download = services.downloads.Get("http://a.test/x");
    EXPECT_FALSE(download->IsDone());
    Frames(1);
    EXPECT_TRUE(download->IsDone());
}

} // namespace
} // namespace shell::context
