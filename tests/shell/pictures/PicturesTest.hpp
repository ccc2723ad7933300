#pragma once

#include "platform/engine/Component.hpp"
#include "platform/services/Picture.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/pictures/TextureCache.hpp"
#include "tests/engine/EngineTest.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <optional>
#include <string>

namespace shell::pictures::testing {

// What one cache routine delivered, and how often.
struct Delivered {
    int times = 0;
    std::optional<platform::services::Picture> picture;
};

// A headless engine whose screens see the fake services, with an object to run routines on.
class PicturesTest : public platform::engine::testing::EngineTest {
protected:
    PicturesTest() : host(scene().CreateRoot("host").AddComponent<platform::engine::Component>()) {}

    // Runs the cache routine for url until it delivers (a few frames at most) and a frame more.
    Delivered Fetch(const std::string& url) {
        Delivered delivered;
        host.StartRoutine(TextureCache::GetTexture(services.Get(), url,
                                                   [&delivered](std::optional<platform::services::Picture> picture) {
                                                       ++delivered.times;
                                                       delivered.picture = std::move(picture);
                                                   }));
        for (int frame = 0; frame < 10 && delivered.times == 0; ++frame) {
            Frames(1);
        }
        Frames(1);
        return delivered;
    }

    // A small picture, as the fake codec writes it.
    static platform::services::Picture Picture(int width, int height, std::uint8_t shade) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), shade)};
    }
    std::string Encoded(const platform::services::Picture& picture) const {
        return *services.images.EncodePng(picture);
    }

    platform::services::FakeServices services;
    shell::context::ScreenContext context{*engine, services.Get()};
    platform::engine::Component& host;
};

} // namespace shell::pictures::testing
