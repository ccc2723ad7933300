#pragma once

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/language/LanguageComponents.hpp"
#include "shell/layout/LayoutComponents.hpp"
#include "shell/widgets/WidgetComponents.hpp"

#include <gtest/gtest.h>

namespace shell::widgets::testing {

// A headless UI on a 1920 x 1080 screen whose scene files are this folder's data/scenes and
// whose built-in resources are data/ (the language table), with the shell's widgets, layouts
// and localised widgets registered.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() : driver(Options()) {
        language::RegisterLanguageComponents(driver.ui().components());
        layout::RegisterLayoutComponents(driver.ui().components());
        RegisterWidgetComponents(driver.ui().components());
    }

    static platform::ui::testing::DriverOptions Options() {
        platform::ui::testing::DriverOptions options;
        options.scenesRoot = WIDGETS_TEST_DATA "/scenes";
        return options;
    }

    platform::ui::testing::UiDriver driver;
};

} // namespace shell::widgets::testing
