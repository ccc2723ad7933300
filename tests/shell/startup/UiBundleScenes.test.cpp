/*
 * Packs small tar bundles in memory, has UiBundleScenes register their scene files with the UI
 * driver's scene manager, and loads the scenes by name. Registering goes by a file's path and
 * yields the scene names; the content is judged at the load, so a broken file shows up in the
 * load's error and not in Register's result. A test therefore registers first, then loads, then
 * looks at the objects or the error.
 */
#include "shell/startup/UiBundleScenes.hpp"

#include "app/bundle_packer/TarWriter.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/client/ShellComponents.hpp"
#include "shell/core/GM.hpp"

#include <gtest/gtest.h>

namespace shell::startup {
namespace {

class UiBundleScenesTest : public ::testing::Test {
protected:
    // Scene files name components by type, so the shell's types, GM among them, must be registered
    // before a scene that uses them loads.
    UiBundleScenesTest() { shell::client::RegisterShellComponents(driver.ui().components()); }

    // A bundle of these files, as the fetcher hands it over.
    static shell::bundles::Bundle BundleOf(std::vector<bundlepacker::TarFile> files) {
        const std::string bytes = *bundlepacker::WriteTar(files).bytes;
        auto archive = shell::bundles::BundleArchive::Read(bytes);
        // The entry's name is what load errors start with, as in "scene_test/scenes/Bad.json".
        return {.entry = {.name = "scene_test"},
                .archive = std::get<shell::bundles::BundleArchive>(std::move(archive))};
    }
    // Loads the scene and runs a frame; the load's error, or "".
    std::string Load(std::string_view name) {
        const auto load = driver.engine().scenes().LoadScene(name);
        // The frame runs before the error is read, and it also lets the loaded scene's objects
        // come to life for the checks that follow.
        driver.Frames(1);
        return load->Error();
    }

    platform::ui::testing::UiDriver driver;
    // Built from the driver's UI, so it has to stay declared after the driver.
    UiBundleScenes scenes{driver.ui()};
};

TEST_F(UiBundleScenesTest, EverySceneFileOfTheBundleBecomesASceneOfItsName) {
    const auto bundle = BundleOf({
        {.path = "language/language.csv", .bytes = "key,vi\n"},
        {.path = "scenes/Lobby.json", .bytes = R"({"objects": [{"name": "lobbyRoot"}]})"},
        {.path = "scenes/RozIz.json", .bytes = R"({"objects": [{"name": "tableRoot"}]})"},
        {.path = "scenes/deeper/Other.json", .bytes = R"({"objects": []})"},
        {.path = "scenes/notes.txt", .bytes = "x"},
    });
    // Files directly in scenes/ that end in .json count, in the bundle's order. The language
    // table, the text file and the file one folder deeper are passed over without an error.
    EXPECT_EQ(scenes.Register(driver.engine().scenes(), bundle), (std::vector<std::string>{"Lobby", "RozIz"}));
    EXPECT_EQ(Load("RozIz"), "");
    EXPECT_NE(driver.engine().scenes().Find("tableRoot"), nullptr);
    EXPECT_FALSE(driver.engine().scenes().IsRegistered("Other"));
    EXPECT_TRUE(scenes.Register(driver.engine().scenes(), BundleOf({{.path = "a.txt", .bytes = "x"}})).empty());
}

TEST_F(UiBundleScenesTest, ABrokenSceneFileFailsItsLoadNamingTheBundleAndTheFile) {
    const auto bundle = BundleOf({
        {.path = "scenes/Bad.json", .bytes = "{not json"},
        {.path = "scenes/Unknown.json", .bytes = R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})"},
    });
    // Both broken files still register, which is what lets their loads fail with a message of
    // their own.
    ASSERT_EQ(scenes.Register(driver.engine().scenes(), bundle).size(), 2u);
    EXPECT_EQ(Load("Bad"), "scene_test/scenes/Bad.json: not valid JSON");
    const std::string unknown = Load("Unknown");
    EXPECT_NE(unknown.find("scene_test/scenes/Unknown.json"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("unknown component \"Nope\""), std::string::npos) << unknown;
}

TEST_F(UiBundleScenesTest, TheManagersSettingsComeFromTheSceneFile) {
    const auto bundle = BundleOf({
        {.path = "scenes/Ports.json",
         .bytes =
             R"({"objects": [{"name": "gm", "components": [{"type": "GM", "lstPort": [9001, 9002], "portSolo": 9100}]}]})"},
        {.path = "scenes/BadPorts.json",
         .bytes = R"({"objects": [{"name": "gm", "components": [{"type": "GM", "lstPort": [0, 70000]}]}]})"},
    });
    ASSERT_EQ(scenes.Register(driver.engine().scenes(), bundle).size(), 2u);
    // Both ports lie just outside or well beyond the range: 0 is below 1 and 70000 is above 65535.
    // The load is refused with a message that states the range.
    EXPECT_NE(Load("BadPorts").find("a list of ports 1 to 65535"), std::string::npos);
    EXPECT_EQ(Load("Ports"), "");
    // Asserted before the lines below go through the instance, which would otherwise dereference
    // null if no GM had woken.
    ASSERT_NE(RozIz::client::GM::instance.Get(), nullptr);
    EXPECT_EQ(RozIz::client::GM::instance->lstPort, (std::vector<int>{9001, 9002}));
    EXPECT_EQ(RozIz::client::GM::instance->portSolo, 9100);
}

} // namespace
} // namespace shell::startup
