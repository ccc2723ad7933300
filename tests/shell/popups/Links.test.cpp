/*
 * Drives the link alert by its on-screen buttons and reads what the recording link opener took or
 * refused. A test puts up the alert, gives it time to open, clicks, gives it time to close and
 * then compares the two records, which add up over the test.
 */
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

constexpr std::string_view LinkPanel = "alertPanelLink";
constexpr std::string_view GoToLink = "alertPanelLink/window/btnGoToLink";

class LinksTest : public PopupsTest {
protected:
    void AlertWithLink(const std::string& url) {
        popups().AlertWithLink("Phiên bản của bạn đã lỗi thời, vui lòng cập nhật bản mới", url);
        driver.Advance(0.5);
    }
};

TEST_F(LinksTest, TheLinkAlertOpensItsAddressInTheBrowserAndCloses) {
    AlertWithLink("https://cdn.example.vn/roziz/update?v=8");
    ASSERT_TRUE(Shown(LinkPanel));
    EXPECT_EQ(TextAt("alertPanelLink/window/alertLinkText"),
              "Phiên bản của bạn đã lỗi thời, vui lòng cập nhật bản mới");
    Click(GoToLink);
    driver.Advance(0.5);
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://cdn.example.vn/roziz/update?v=8"}));
    EXPECT_FALSE(Shown(LinkPanel));
}

TEST_F(LinksTest, AServerLinkOfAnotherSchemeIsRefusedAndNothingRunsIt) {
    // The addresses fail in different ways: another scheme, no scheme, or an http address broken
    // by a space.
    const std::vector<std::string> hostile{
        "javascript:alert(1)", "file:///etc/passwd", "ftp://example.vn/x", "intent://scan/#Intent;scheme=zxing;end",
        "http://a b",          "xdg-open http://x",  "data:text/html,hi",  "//example.vn/x"};
    for (const std::string& url : hostile) {
        SCOPED_TRACE(url);
        AlertWithLink(url);
        Click(GoToLink);
        driver.Advance(0.5);
        EXPECT_FALSE(Shown(LinkPanel));
        // The same address goes in a second time without the alert, so 8 addresses end as 16
        // refusals.
        popups().OpenUrl(url);
    }
    EXPECT_TRUE(links.opened.empty());
    EXPECT_EQ(links.refused.size(), 2 * hostile.size());
}

TEST_F(LinksTest, ALinkAlertWithoutAnAddressDoesNothing) {
    AlertWithLink("");
    Click(GoToLink);
    driver.Advance(0.5);
    // With no address the button has no effect: nothing reaches the opener, and the panel stays up
    // until its close button is used.
    EXPECT_TRUE(Shown(LinkPanel));
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(links.refused.empty());
    Click("alertPanelLink/window/btnClose");
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(LinkPanel));
}

TEST_F(LinksTest, TheFanPageAndButtonsLinksGoThroughTheOpener) {
    popups().fanpage = "https://facebook.com/roziz.vn";
    popups().ShowFanPage();
    popups().OpenUrl("http://127.0.0.1:8890/help");
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://facebook.com/roziz.vn", "http://127.0.0.1:8890/help"}));
}

} // namespace
} // namespace shell::popups::testing
