/*
 * Writes scene JSON into a temporary folder, loads it through the UI driver, and checks either the
 * objects that come out or the text of the error. The fixture points the scene loader at that
 * folder and registers a probe controller, so a JSON "type" can name it and wired calls can reach
 * it. The probe logs each call as a string, which turns the order and arguments of wired
 * operations into something a test can compare. Sprites, clips and component types have to be
 * registered before a load, because a scene naming an unknown one is refused.
 */
#include "platform/ui/SceneFiles.hpp"

#include "UiTest.hpp"
#include "platform/engine/Files.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

#include <fstream>

namespace platform::ui::testing {
namespace {

// A screen controller as screens write them: parts found by path, operations wired in data.
class LobbyProbe : public Controller {
public:
    // These three handles are not set by any code here. The loader fills them from the Part paths
    // registered in the fixture, so a scene that uses this component must hold objects at those
    // paths or the load fails.
    engine::Handle<engine::GameObject> loginPanel;
    engine::Handle<Button> btnLogin;
    engine::Handle<Text> title;
    // Bound as a plain field: the 0 stays unless the scene file gives "minChar".
    int minChar = 0;
    // One entry per operation called, in call order, with its argument written out after the name.
    std::vector<std::string> calls;
    bool partsAtAwake = false;

    void PlayGame(int room) { calls.push_back("PlayGame " + std::to_string(room)); }
    void ChangeMusic() { calls.push_back("ChangeMusic"); }
    void ShowLogin(bool active) { calls.push_back(std::string("ShowLogin ") + (active ? "true" : "false")); }
    void Say(std::string_view text) { calls.push_back("Say " + std::string(text)); }

protected:
    // Takes a snapshot instead of asserting, so a test can later tell whether all three handles
    // were already filled when OnAwake ran, and not merely by the time the load returned.
    void OnAwake() override { partsAtAwake = loginPanel && btnLogin && title; }
};

class SceneFilesTest : public UiTest {
protected:
    SceneFilesTest() {
        // The process id and the test name together make the folder unique, so test processes
        // running side by side do not overwrite or delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("ui-scenes-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Every scene and prefab name used below is resolved against this root, without the
        // ".json" ending.
        driver.ui().files().SetRoot(folder);
        // The loader checks sprite and clip names while loading, so the names used by the valid
        // scenes must exist first. The numbered coin sprites are the frames that an Animator state
        // finds from the base name "coin_gold"; a base name with no such frames fails, as the
        // "noFrames" case shows.
        driver.PutSprite("btn_primary", {360, 112});
        driver.PutSprite("coin_gold_0", {36, 36});
        driver.PutSprite("coin_gold_1", {36, 36});
        driver.audio().AddClip("click", 0.1);
        // Part paths start with "/" and are looked up from the scene's root objects, not from the
        // object that carries the probe. The method names are the strings a wired call uses in
        // "method", and each signature decides which kind of "arg" is accepted.
        driver.ui()
            .components()
            .Register<LobbyProbe>("LobbyProbe")
            .Field("minChar", &LobbyProbe::minChar)
            .Part("/Canvas/LoginPanel", &LobbyProbe::loginPanel)
            .Part("/Canvas/LoginPanel/btnLogin", &LobbyProbe::btnLogin)
            .Part("/Canvas/title", &LobbyProbe::title)
            .Method("PlayGame", &LobbyProbe::PlayGame)
            .Method("ChangeMusic", &LobbyProbe::ChangeMusic)
            .Method("ShowLogin", &LobbyProbe::ShowLogin)
            .Method("Say", &LobbyProbe::Say);
    }
    ~SceneFilesTest() override { std::filesystem::remove_all(folder); }

    // The name may contain folders: "rows/row" creates "rows" inside the test folder and writes
    // "rows/row.json". An existing file of the same name is overwritten.
    void Write(const std::string& name, const std::string& json) {
        std::filesystem::create_directories((folder / name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before any load reads it.
        std::ofstream(folder / (name + ".json")) << json;
    }
    // The error text of loading a scene file, empty when it loads.
    std::string LoadError(const std::string& name) {
        // Only DriverError counts as a refused scene. Any other exception passes through and fails
        // the test, so a load that breaks in an unplanned way is not mistaken for a proper error
        // message.
        try {
            driver.LoadScene(name);
        } catch (const DriverError& error) {
            return error.what();
        }
        return {};
    }

    std::filesystem::path folder;
};

// A canvas with a login panel, a button wired to the controller, and the controller itself.
const char* const Lobby = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "match": "width"}], "children": [
    {"name": "title", "rect": {"anchoredPosition": [0, 400], "sizeDelta": [800, 80]},
     "components": [{"type": "Text", "text": "<color=yellow>Xin chào</color>", "fontSize": 40, "alignment": "MiddleCenter"}]},
    {"name": "LoginPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
      {"name": "btnLogin", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [360, 112]},
       "components": [
         {"type": "Image", "sprite": "btn_primary"},
         {"type": "Button", "onClick": [{"target": "/Lobby", "method": "PlayGame", "arg": 2},
                                        {"target": "/Lobby", "method": "Say", "arg": "vào"}]},
         {"type": "AudioSource", "clip": "click"}]},
      {"name": "music", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [132, 66]},
       "components": [{"type": "Image"},
                      {"type": "Toggle", "isOn": true, "onValueChanged": [
                         {"target": "/Lobby", "method": "ShowLogin"},
                         {"target": "/Lobby", "method": "ChangeMusic"}]}]},
      {"name": "coin", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [36, 36]},
       "components": [{"type": "Image", "sprite": "coin_gold_0"},
                      {"type": "Animator", "states": [{"name": "CoinRotate", "sprite": "coin_gold", "fps": 12}]}]}
    ]}
  ]},
  {"name": "Lobby", "components": [{"type": "LobbyProbe", "minChar": 6}]}
]})";

TEST_F(SceneFilesTest, ASceneLoadsBindsItsControllerAndRunsWiredCalls) {
    // The probe sits in a second root object after the canvas, so its parts are in a different
    // tree and can be found only through paths from the scene's root.
    Write("lobby", Lobby);
    driver.LoadScene("lobby");
    auto& probe = driver.Get<LobbyProbe>("Lobby");
    EXPECT_TRUE(probe.partsAtAwake);
    // The member starts at 0, so 6 can only have come from the file.
    EXPECT_EQ(probe.minChar, 6);
    EXPECT_EQ(driver.Text("Canvas/title"), "<color=yellow>Xin chào</color>");
    EXPECT_EQ(driver.AnimatorState("Canvas/LoginPanel/coin"), "CoinRotate");

    // The button carries two wired calls, and both run in the order they have in the file: the
    // number 2 goes to PlayGame and the text to Say.
    driver.Click("Canvas/LoginPanel/btnLogin");
    // The toggle starts on, so this is a real change. ShowLogin is wired without an "arg" and
    // therefore receives the toggle's new value, false, while ChangeMusic takes no parameter and
    // is just called.
    driver.SetToggle("Canvas/LoginPanel/music", false);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"PlayGame 2", "Say vào", "ShowLogin false", "ChangeMusic"}));

    // Listeners added in code come after the wired ones and are the only ones cleared.
    auto& button = driver.Get<Button>("Canvas/LoginPanel/btnLogin");
    button.onClick.AddListener([&probe] { probe.calls.push_back("code"); });
    button.onClick.RemoveAllListeners();
    // Emptied so that the second click is judged alone; the "code" entry would show up here if the
    // removed listener still ran.
    probe.calls.clear();
    driver.Click("Canvas/LoginPanel/btnLogin");
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"PlayGame 2", "Say vào"}));
}

// A rect without "anchoredPosition" sits at its anchors, whatever its parent's pivot: a
// child stretched over a button anchored by its bottom edge covers the button exactly.
TEST_F(SceneFilesTest, ARectWithoutAnAnchoredPositionSitsAtItsAnchors) {
    // The button's pivot is on its bottom edge and it is 112 high. If the missing position were
    // taken as zero from that pivot, a label with a centred pivot would sit 56 units too low.
    Write("pivots", R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "match": "width"}], "children": [
    {"name": "button", "rect": {"pivot": [0.5, 0], "anchoredPosition": [0, -300], "sizeDelta": [360, 112]},
     "children": [{"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}
  ]}]})");
    driver.LoadScene("pivots");
    const engine::Transform& button = driver.Find("Canvas/button").transform();
    const engine::Transform& label = driver.Find("Canvas/button/label").transform();
    const engine::Rect outer = button.rect();
    const engine::Rect inner = label.rect();
    // Each rect is given relative to its own pivot, so the raw corners cannot be compared.
    // TransformPoint brings both into a common space first.
    const engine::Vec2 outerCorner = button.TransformPoint({outer.x, outer.y});
    const engine::Vec2 innerCorner = label.TransformPoint({inner.x, inner.y});
    // The corners have gone through float transforms and get a tolerance, while the sizes below
    // are compared exactly.
    EXPECT_NEAR(innerCorner.x, outerCorner.x, 1e-3);
    EXPECT_NEAR(innerCorner.y, outerCorner.y, 1e-3);
    EXPECT_EQ(inner.width, outer.width);
    EXPECT_EQ(inner.height, outer.height);
}

TEST_F(SceneFilesTest, PrefabsLoadOnceAsTemplatesAndTheirCopiesCallIntoTheirOwnTree) {
    // The wired target "label" has no leading "/", so it is looked up from the object holding the
    // button. That is what lets each copy of the row reach its own label.
    Write("rows/row", R"({"objects": [{"name": "row", "rect": {"sizeDelta": [300, 50]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": [{"target": "label", "method": "SetText", "arg": "đã bấm"}]}],
      "children": [{"name": "label", "components": [{"type": "Text", "text": "hàng"}]}]}]})");
    Write("list", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"prefab": "rows/row", "name": "row0", "rect": {"anchoredPosition": [0, 100]}},
        {"prefab": "rows/row", "name": "row1", "rect": {"anchoredPosition": [0, -100]}}]}]})");
    driver.LoadScene("list");
    // Only row1 is clicked. If the copies shared a target, or called into the template, row0 or
    // the template would show the new text as well.
    driver.Click("Canvas/row1");
    EXPECT_EQ(driver.Text("Canvas/row1/label"), "đã bấm");
    EXPECT_EQ(driver.Text("Canvas/row0/label"), "hàng");
    const auto prefab = driver.ui().files().Prefab("rows/row");
    // Must stop the test on null, since the pointer is dereferenced below.
    ASSERT_NE(prefab.prefab, nullptr);
    // Asking twice gives the same object, which shows the file is not loaded into a new template
    // each time.
    EXPECT_EQ(prefab.prefab, driver.ui().files().Prefab("rows/row").prefab);
    EXPECT_EQ(prefab.prefab->Find("label")->Get<Text>()->text(), "hàng");
}

TEST_F(SceneFilesTest, FaultyFilesFailWithTheFileThePathAndWhatWasExpected) {
    // These two wrap a fragment into a full scene, so each case spells out only the faulty part.
    // Objects made through canvas get "Canvas/" in front of their path in the error.
    const auto scene = [](const std::string& objects) { return "{\"objects\": [" + objects + "]}"; };
    const auto canvas = [&scene](const std::string& children) {
        return scene(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + "]}");
    };
    // Each case is written to a file named after it, which is how "selfPrefab" comes to name
    // itself as its prefab. In "missingPart" the panel and title exist, so the button is the only
    // part not found. In "wrongArgument" the probe's parts are absent too, yet the message must
    // still report the bad argument.
    const struct {
        std::string name;
        std::string json;
        // Every fragment must occur somewhere in the message; their order is not checked.
        std::vector<std::string> mentions;
    } cases[] = {
        {"broken", "{\"objects\": [", {"broken.json", "not valid JSON"}},
        {"empty", "{}", {"empty.json", "expected {\"objects\": [...]}"}},
        {"unknownComponent", canvas(R"({"name": "btn", "components": [{"type": "Imag"}]})"),
         {"Canvas/btn", "unknown component \"Imag\""}},
        {"unknownField", canvas(R"({"name": "btn", "components": [{"type": "Image", "sprit": "x"}]})"),
         {"Canvas/btn Image.sprit", "Image has no such field"}},
        {"missingSprite", canvas(R"({"name": "btn", "components": [{"type": "Image", "sprite": "nope"}]})"),
         {"Canvas/btn Image.sprite", "expected a known sprite, got \"nope\""}},
        {"wrongType", canvas(R"({"name": "t", "components": [{"type": "Text", "fontSize": "big"}]})"),
         {"Canvas/t Text.fontSize", "expected a whole number", "got a text"}},
        {"badEnum", canvas(R"({"name": "i", "components": [{"type": "Image", "type2": 1}]})"), {"no such field"}},
        {"badAlignment", canvas(R"({"name": "t", "components": [{"type": "Text", "alignment": "Middle"}]})"),
         {"one of \"UpperLeft\"", "got \"Middle\""}},
        {"missingRef", canvas(R"({"name": "b", "components": [{"type": "Button", "targetGraphic": "../nothing"}]})"),
         {"Canvas/b Button.targetGraphic", "expected an object at \"../nothing\""}},
        {"wrongRef", canvas(R"({"name": "b", "components": [{"type": "Toggle", "group": "."}]})"),
         {"Canvas/b Toggle.group", "expected a ToggleGroup on \".\""}},
        {"unknownMethod", canvas(R"({"name": "b", "components": [{"type": "Button", "onClick": [{"target": ".", "method": "Fly"}]}]})"),
         {"Canvas/b Button.onClick[0]", "expected a component with the operation \"Fly\""}},
        {"wrongArgument",
         scene(R"({"name": "Lobby", "components": [{"type": "LobbyProbe"},
                   {"type": "Button", "onClick": [{"target": ".", "method": "PlayGame", "arg": "two"}]}]})"),
         {"Lobby Button.onClick[0]", "\"PlayGame\" needs an int, got a text"}},
        {"argumentKind",
         canvas(R"({"name": "b", "components": [{"type": "Button", "onClick": [{"target": "/Canvas/b", "method": "SetInteractable", "arg": "yes"}]}]})"),
         {"\"SetInteractable\" needs a bool, got a text"}},
        {"missingPart", scene(R"({"name": "Canvas", "children": [{"name": "title", "components": [{"type": "Text"}]},
                                                           {"name": "LoginPanel"}]},
                               {"name": "Lobby", "components": [{"type": "LobbyProbe"}]})"),
         {"Lobby LobbyProbe", "expected a Button at \"/Canvas/LoginPanel/btnLogin\", found no object"}},
        {"noName", canvas(R"({"components": []})"), {"Canvas.children[0]", "expected \"name\""}},
        {"unknownKey", canvas(R"({"name": "x", "colour": "red"})"), {"Canvas/x.colour", "unknown key"}},
        {"unknownClip", canvas(R"({"name": "x", "components": [{"type": "AudioSource", "clip": "boom"}]})"),
         {"expected a known audio clip, got \"boom\""}},
        {"badState",
         canvas(R"({"name": "x", "components": [{"type": "Animator", "states": [{"name": "a", "frames": ["coin_gold_0"]}], "defaultState": "b"}]})"),
         {"Animator.defaultState", "expected the name of one of its states, got \"b\""}},
        {"noFrames", canvas(R"({"name": "x", "components": [{"type": "Animator", "states": [{"name": "a", "sprite": "fish"}]}]})"),
         {"expected frames \"fish_0\""}},
        {"missingPrefab", canvas(R"({"prefab": "nowhere", "name": "p"})"), {"prefab \"nowhere\" did not load", "cannot be read"}},
        {"selfPrefab", canvas(R"({"prefab": "selfPrefab", "name": "p"})"), {"holds itself"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.json);
        const std::string error = LoadError(c.name);
        // Ends the whole test at the first scene that loads by mistake, so later cases do not run
        // then.
        ASSERT_FALSE(error.empty());
        for (const std::string& mention : c.mentions) {
            EXPECT_NE(error.find(mention), std::string::npos) << error;
        }
        // Applies to prefab faults as well: the message must name the scene being loaded, not only
        // the prefab that failed.
        EXPECT_NE(error.find(c.name + ".json"), std::string::npos) << error;
    }
}

TEST_F(SceneFilesTest, HostileFilesAndNamesAreRefusedWithoutHarm) {
    // Names that climb out of the root or start at the file system's root are turned down for the
    // name itself. The message differs from the "cannot be read" of a valid name with no file.
    EXPECT_NE(LoadError("../outside").find("not a file name"), std::string::npos);
    EXPECT_NE(LoadError("/etc/passwd").find("not a file name"), std::string::npos);
    EXPECT_NE(LoadError("missing").find("cannot be read"), std::string::npos);

    // Built from the inside out: one innermost object plus 80 wrappers gives 81 nested objects,
    // which is over the loader's limit on depth.
    std::string deep = "{\"name\": \"d\"}";
    for (int i = 0; i < 80; ++i) {
        deep = "{\"name\": \"d\", \"children\": [" + deep + "]}";
    }
    Write("deep", "{\"objects\": [" + deep + "]}");
    EXPECT_NE(LoadError("deep").find("levels of children"), std::string::npos);

    // Well-formed JSON with 100000 nested arrays. Reading it must not exhaust the stack, and the
    // error must then be the ordinary one that an entry of "objects" is not an object.
    Write("nested", "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_NE(LoadError("nested").find("expected an object"), std::string::npos);

    // The scene that failed never replaced the one that was there.
    Write("good", R"({"objects": [{"name": "kept"}]})");
    driver.LoadScene("good");
    // No file of this name was written, so the load fails at reading, and the scene loaded just
    // before must still be active.
    EXPECT_FALSE(LoadError("broken2").empty());
    EXPECT_TRUE(driver.IsActive("kept"));
}

} // namespace
} // namespace platform::ui::testing
