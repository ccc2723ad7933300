#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/testing/UiDriver.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform::ui::testing {

// A headless UI on a 1920 x 1080 screen (canvas scale 1) with objects built in code.
class UiTest : public ::testing::Test {
protected:
    UiTest() : driver(Options()) {}

    static DriverOptions Options() {
        DriverOptions options;
        options.scenesRoot = UI_TEST_DATA;
        return options;
    }

    engine::Scene& scene() { return driver.engine().scenes().activeScene(); }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject& root = scene().CreateRoot(name);
        root.AddComponent<Canvas>();
        return root;
    }

    // A rect child anchored at its parent's centre.
    static engine::GameObject& Node(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        engine::GameObject& child = parent.CreateChild(name);
        child.transform().MakeRect();
        child.transform().SetAnchoredPosition(position);
        child.transform().SetSizeDelta(size);
        return child;
    }

    UiDriver driver;
};

} // namespace platform::ui::testing
