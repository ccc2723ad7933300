// The shop's popups as a player sees them, drawn with the real text face and the project's art
// over a scripted server: every label fits its place, and each page is written as a picture
// into the build folder to look at.
#include "ShopScreenTest.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "tests/kit/LabelsFit.hpp"
#include "tests/sdl/SharedFaces.hpp"

namespace shell::shop::testing {
namespace {

// Used both for the scale at which the art is rasterised and for the size of the picture, so the
// two agree.
constexpr int Width = 1920;
constexpr int Height = 1080;

// Joins the scripted screens to an off-screen renderer. The base builds the screens with the art
// and font metrics from Look, the constructor uploads the finished atlas, and Shot then measures
// and draws whatever page a test has brought up.
class ShopLookTest : public ShopScreenTest {
protected:
    // The atlas is made here and handed to the second constructor because the base is built before
    // this class's own members: the base needs the atlas while the member atlas does not exist
    // yet.
    explicit ShopLookTest(PhoneStore phoneStore = PhoneStore::Fake)
        : ShopLookTest(phoneStore, std::make_shared<platform::sdl::SpriteAtlas>()) {}
    // The base fills the atlas while it builds the run.
    ShopLookTest(PhoneStore phoneStore, std::shared_ptr<platform::sdl::SpriteAtlas> art)
        : ShopScreenTest(phoneStore, Look(art)), atlas(std::move(art)) {
        // By now the base has filled the atlas and the renderer member exists, so the pages have a
        // target to go to. EXPECT is used because ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(atlas->errors.empty());
        EXPECT_TRUE(platform::sdl::UploadPages(*atlas, renderer.Target()));
        Answer("chargingHistory", R"({"ok": true, "err": 0,
            "cardsIn": [{"created_time": "2024-03-01 10:00:30", "card_type": "viettel", "card_amount": 50000, "status": 100},
                        {"created_time": "2024-02-27 21:15:00", "card_type": "mobifone", "card_amount": 10000, "status": 2}],
            "giftCode": [{"use_time": "2024-02-29 08:00:10", "gift_code": "TET-2024", "cash": 5000}],
            "iap": [{"use_time": "2024-03-01 11:01:00", "cash": 20000}]})");
        // One row for each Status from 0 to 3, so the wording of each is measured, and one of them
        // carries a serial and a card number.
        Answer("cashOutHistory", R"({"ok": true, "data": [
            {"TimeCashout": "2024-03-01 10:00:00", "ItemId": "viettel 10000", "Price": 11500, "Seri": "", "NumberCard": "", "Status": 0, "TransId": 41},
            {"TimeCashout": "2024-02-28 09:30:00", "ItemId": "mobifone 100000", "Price": 115000, "Seri": "100000000000077", "NumberCard": "987654321077", "Status": 1, "TransId": 40},
            {"TimeCashout": "2024-02-27 08:00:00", "ItemId": "vinaphone 20000", "Price": 23000, "Seri": "", "NumberCard": "", "Status": 2, "TransId": 39},
            {"TimeCashout": "2024-02-26 08:00:00", "ItemId": "viettel 50000", "Price": 57500, "Seri": "", "NumberCard": "", "Status": 3, "TransId": 38}]})");
    }

    // Canvas art at the canvas's scale, measured with the real face.
    static ShopLook Look(const std::shared_ptr<platform::sdl::SpriteAtlas>& atlas) {
        // Static because it runs to make an argument of the base's constructor, before there is an
        // object to call it on.
        ShopLook look;
        // These metrics come from the same faces the renderer draws with, so a label that fits
        // when measured also fits in the picture.
        look.driver.fonts = &platform::sdl::testing::SharedFaces().Metrics();
        // The lambda holds its own share of the atlas and assigns to the object behind the
        // pointer, so the fixture sees the result through its own pointer.
        look.art = [atlas](platform::engine::SpriteCatalog& catalog) {
            *atlas = platform::sdl::BuildSpriteAtlas(std::filesystem::path(ROZIZ_ASSETS_DIR) / "sprites" / "ui",
                                                     platform::sdl::RasterScales::ForViewWidth(Width), 1, catalog);
        };
        return look;
    }

    // Settles first, so that labels are measured at rest and not halfway through an opening, then
    // checks both root objects before drawing.
    void Shot(const std::string& name) {
        Settle();
        testkit::ExpectLabelsFit(ui().driver.Find("Shop"));
        testkit::ExpectLabelsFit(ui().driver.Find("UIController"));
        renderer.Render(ui().driver.Frame(), platform::engine::Color{0.1f, 0.3f, 0.45f, 1.0f});
        const auto error = renderer.SavePng(std::filesystem::path(SHOP_SCREENSHOTS) / (name + ".png"));
        // The streamed value is evaluated only when the expectation fails, so error is not
        // dereferenced while it is empty.
        EXPECT_FALSE(error.has_value()) << *error;
    }

    std::shared_ptr<platform::sdl::SpriteAtlas> atlas;
    platform::sdl::OffscreenRenderer renderer{Width, Height, platform::sdl::testing::SharedFaces()};
};

TEST_F(ShopLookTest, EveryPageOfTheRechargeFitsItsTexts) {
    ui().popups().ShowAuthen(true);
    Settle();
    ui().driver.Type(ShopUi::Recharge("scPanel/seriInput"), "10000000001");
    ui().driver.Type(ShopUi::Recharge("scPanel/pinInput"), "1111111111111");
    Shot("recharge_card");
    ui().driver.Click(ShopUi::Recharge("scPanel/dropDownRecharge"));
    Shot("recharge_card_amounts");
    // Chooses the second amount and so ends the open list before the next page is pictured.
    ui().driver.Pick(ShopUi::Recharge("scPanel/dropDownRecharge"), 1);

    ui().driver.Click(ShopUi::Recharge("tabs/toggleGift"));
    ui().driver.Type(ShopUi::Recharge("giftPanel/giftInput"), "TET-2024");
    Shot("recharge_gift");
    ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
    Shot("recharge_store");
    ui().driver.Click(ShopUi::Recharge("tabs/toggleRechargeHistory"));
    Shot("recharge_history");

    // The serial and card number typed at the start are still needed here: with empty inputs the
    // click would show a request for them and not the server's refusal.
    Answer("cardIn", R"({"ok": false, "err": 6})");
    ui().driver.Click(ShopUi::Recharge("tabs/toggleSc"));
    ui().driver.Click(ShopUi::Recharge("scPanel/btnRecharge"));
    Shot("recharge_card_refused");
}

TEST_F(ShopLookTest, EveryPageOfTheExchangeFitsItsTexts) {
    // Set before the popup opens, so a seven-digit balance is in place from the first picture on.
    RozIz::client::CPlayer::balance = 1250000;
    ui().popups().ShowAuthen(false);
    Shot("exchange_offers");
    ui().driver.Click(ShopUi::Exchange("shopPanel/telcos/toggleExchangeVMS"));
    ui().driver.Click(ShopUi::Exchange("shopPanel/exchangeButtonParent/offer2"));
    Shot("exchange_confirm");
    // Leaves the question without exchanging anything, so it does not cover the history picture.
    ui().popups().HideConfirm();
    Settle();
    ui().driver.Click(ShopUi::Exchange("tabs/toggleExchangeHistory"));
    Shot("exchange_history");
}

class DesktopShopLookTest : public ShopLookTest {
protected:
    // The one difference from the other pictures is that no phone store is present; art, faces and
    // scripted answers are the same.
    DesktopShopLookTest() : ShopLookTest(PhoneStore::None) {}
};

TEST_F(DesktopShopLookTest, TheStoreTabSaysThereIsNoStore) {
    ui().popups().ShowAuthen(true);
    Settle();
    ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
    Shot("recharge_store_desktop");
}

} // namespace
} // namespace shell::shop::testing
