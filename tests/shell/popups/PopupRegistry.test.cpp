/*
 * Opens and closes popups by name through the controller, with recording popups placed beside the
 * real panels. Panels made under the owner before it wakes are found by their object names, while
 * one elsewhere in the scene has to be added by hand. The shared log tells an ordinary close,
 * Show(false), from the immediate HideAtOnce of a log-out.
 */
#include "messaging/upward/GM.hpp"
#include "platform/engine/Component.hpp"
#include "shell/popups/Popup.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

// A later screen's popup: opens and closes its own object, and says so.
class RecordingPopup final : public platform::engine::Component, public Popup {
public:
    testkit::CallLog* log = nullptr;

    void Show(bool active) override {
        log->Record(gameObject().name() + ".Show", active);
        gameObject().SetActive(active);
    }
    void HideAtOnce() override {
        log->Record(gameObject().name() + ".HideAtOnce");
        gameObject().SetActive(false);
    }
};

class PopupRegistryTest : public PopupsTest {
protected:
    // The callback runs in the base constructor's body, when log is already built but this class's
    // own part is not, so it may use base members alone.
    PopupRegistryTest()
        : PopupsTest([this](platform::engine::GameObject& owner) {
              for (const char* name : {"rankingPanel", "profilePanel"}) {
                  platform::engine::GameObject& panel = owner.CreateChild(name);
                  // Closing the object directly leaves the log empty, so a test sees just the
                  // calls it caused.
                  panel.SetActive(false);
                  panel.AddComponent<RecordingPopup>().log = &log;
              }
          }) {}

    void OpenEverything() {
        popups().ShowSetting(true);
        popups().ShowOutOfMoney(true);
        popups().ShowPopup("rankingPanel");
        popups().ShowPopup("profilePanel");
        popups().Alert("Một", true);
        popups().ShowConfirm(messaging::upward::GM::ERROR, "Hai");
        driver.Advance(0.5);
    }
};

TEST_F(PopupRegistryTest, PopupsBelowTheOwnerOpenAndCloseByTheirNames) {
    popups().ShowPopup("rankingPanel");
    EXPECT_TRUE(Shown("rankingPanel"));
    EXPECT_FALSE(Shown("profilePanel"));
    popups().HidePopup("rankingPanel");
    EXPECT_FALSE(Shown("rankingPanel"));
    // No popup has this name here, so the call must pass without an error or a log entry.
    popups().ShowPopup("shopPanel");
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"rankingPanel.Show(true)", "rankingPanel.Show(false)"}));
}

TEST_F(PopupRegistryTest, LogOutClosesThePlayersPopupsAtOnceAndLeavesTheMessagesOpen) {
    OpenEverything();
    log.Clear();
    // No time is advanced after this call, so the checks below fail if a panel waits for a closing
    // animation.
    popups().HidePopupWhenQuit();
    for (const std::string_view closed : {"settingPanel", "outOfMoneyPanel", "rankingPanel", "profilePanel"}) {
        SCOPED_TRACE(closed);
        EXPECT_FALSE(Shown(closed));
    }
    EXPECT_TRUE(Shown("alertPanel"));
    EXPECT_TRUE(Shown("confirmPanel"));
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"rankingPanel.HideAtOnce()", "profilePanel.HideAtOnce()"}));
}

TEST_F(PopupRegistryTest, APopupElsewhereAddsItselfAndADestroyedOneReadsAbsent) {
    auto& panel = driver.engine().scenes().activeScene().CreateRoot("shopPanel");
    auto& shop = panel.AddComponent<RecordingPopup>();
    shop.log = &log;
    popups().popups().Add("shopPanel", shop);
    popups().ShowPopup("shopPanel");
    EXPECT_TRUE(panel.activeSelf());

    // The name was added by hand and is not removed, so Find must notice the destruction;
    // otherwise log-out would call into a dead popup.
    platform::engine::Destroy(panel);
    EXPECT_EQ(popups().popups().Find("shopPanel"), nullptr);
    popups().HidePopupWhenQuit();
    EXPECT_EQ(log.Count("shopPanel.HideAtOnce()"), 0u);

    popups().popups().Add("notAPopup", popups());
    EXPECT_EQ(popups().popups().Find("notAPopup"), nullptr);
}

} // namespace
} // namespace shell::popups::testing
