// Labels and pictures in the language in force, from the language table the scene's reader
// loads before any of them wakes.
#include "WidgetsTest.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/language/CSVReader.hpp"
#include "shell/language/LanguageController.hpp"
#include "shell/language/UIImageView.hpp"
#include "shell/language/UIText.hpp"
#include "shell/session/CPlayer.hpp"

namespace shell::language {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::Language;

// The table and the language are the process's: every test starts empty in Vietnamese and
// leaves them as they were.
class LocalisedWidgetsTest : public widgets::testing::WidgetsTest {
protected:
    LocalisedWidgetsTest()
        : savedTable_(std::exchange(CSVReader::listLanguage, {})),
          savedLanguage_(std::exchange(CPlayer::LANGUAGE, Language::vi)) {
        driver.PutSprite("flag_vi", {120, 80});
        driver.PutSprite("flag_en", {60, 40});
        driver.PutSprite("flag_th", {30, 20});
        driver.LoadScene("Localised");
    }
    ~LocalisedWidgetsTest() override {
        CSVReader::listLanguage = std::move(savedTable_);
        CPlayer::LANGUAGE = savedLanguage_;
    }

    // The texts of the scene's labels in order: title, ok, unknown, fixed, emptyKey.
    std::vector<std::string> Shown() {
        std::vector<std::string> labels;
        for (const char* path : {"title", "ok", "unknown", "fixed", "emptyKey"}) {
            labels.push_back(driver.Text("Canvas/" + std::string(path)));
        }
        return labels;
    }

private:
    decltype(CSVReader::listLanguage) savedTable_;
    Language savedLanguage_;
};

using Labels = std::vector<std::string>;

TEST_F(LocalisedWidgetsTest, TheTableIsFilledBeforeAnyLocalisedWidgetWakes) {
    // The reader comes last in the file and still wakes first.
    EXPECT_EQ(Shown(), (Labels{"Xin chào", "Đồng ý", "", "Giữ nguyên", "Trống"}));
    EXPECT_EQ(LanguageController::GetText("hello"), "Xin chào") << "the first row of a key wins";
}

TEST_F(LocalisedWidgetsTest, EveryLabelFollowsTheLanguage) {
    LanguageController::SetLanguage(Language::en);
    EXPECT_EQ(Shown(), (Labels{"Hello", "OK, go", "", "Giữ nguyên", "Empty"}));
    LanguageController::SetLanguage(Language::th);
    EXPECT_EQ(Shown(), (Labels{"Sawasdee", "", "", "Giữ nguyên", ""}));
    LanguageController::SetLanguage(Language::vi);
    EXPECT_EQ(Shown(), (Labels{"Xin chào", "Đồng ý", "", "Giữ nguyên", "Trống"}));
}

TEST_F(LocalisedWidgetsTest, AWidgetOfAHiddenPanelReadsWhenFirstShownAndFollowsWhileHiddenAfter) {
    auto& panel = driver.Find("Canvas/hidden");
    EXPECT_EQ(driver.Text("Canvas/hidden/label"), "") << "not awake yet";
    LanguageController::SetLanguage(Language::en);
    panel.SetActive(true);
    EXPECT_EQ(driver.Text("Canvas/hidden/label"), "Hello");
    panel.SetActive(false);
    LanguageController::SetLanguage(Language::th);
    EXPECT_EQ(driver.Text("Canvas/hidden/label"), "Sawasdee");
}

TEST_F(LocalisedWidgetsTest, PicturesFollowTheLanguageAtTheirNativeSize) {
    const auto& flag = driver.Get<platform::ui::Image>("Canvas/flag");
    const auto size = [&flag] { return flag.transform().sizeDelta(); };
    EXPECT_EQ(flag.sprite(), "flag_vi");
    EXPECT_EQ(size(), (platform::ui::Vec2{120, 80}));
    LanguageController::SetLanguage(Language::en);
    EXPECT_EQ(flag.sprite(), "flag_en");
    EXPECT_EQ(size(), (platform::ui::Vec2{60, 40}));
    // No Thai picture: the image keeps the one it shows, at its native size.
    LanguageController::SetLanguage(Language::th);
    EXPECT_EQ(flag.sprite(), "flag_en");
    EXPECT_EQ(size(), (platform::ui::Vec2{60, 40}));
}

TEST_F(LocalisedWidgetsTest, CopiesFollowTheLanguageAndDestroyedWidgetsAreLeftAlone) {
    auto& canvas = driver.Find("Canvas");
    auto& copy = platform::engine::Instantiate(driver.Find("Canvas/title"), canvas);
    copy.SetName("copy");
    platform::engine::Destroy(driver.Find("Canvas/ok"));
    LanguageController::SetLanguage(Language::en);
    EXPECT_EQ(driver.Text("Canvas/copy"), "Hello");
    EXPECT_EQ(copy.Get<UIText>()->id, "hello");
    driver.Frames(1);
    LanguageController::SetLanguage(Language::vi);
    EXPECT_EQ(driver.Text("Canvas/copy"), "Xin chào");
}

} // namespace
} // namespace shell::language
