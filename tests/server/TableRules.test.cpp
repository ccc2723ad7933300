// The small rules of the tables: what a shot, a chat line and a gift line must be, how shots
// and invitations are paced, how shots grow the jackpots, a duel's money, and how a seat's
// balance and a credit go back to the store.
#include "AccountTestKit.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/items/ItemStore.hpp"
#include "server/tables/BalanceWriter.hpp"
#include "server/tables/ChatLine.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/GiftLine.hpp"
#include "server/tables/InvitePacer.hpp"
#include "server/tables/JackpotFeed.hpp"
#include "server/tables/Shot.hpp"
#include "server/tables/ShotPacer.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::tables {
namespace {

using Kestrum::NodeRef;
using RozIz::Libs::Config;

// Each body goes through the JSON parser first, so the cases cover what a client can send as text.
// Shot::Read answers with an optional: one bad or absent required field empties the whole result,
// and no half-filled shot comes back.
TEST(Shot, ReadsTheShootBodyAndRefusesAnythingElse) {
    struct Case {
        const char* body;
        bool ok;
    };
    // Numbers sent as text are accepted when they parse whole, so "3" is type 3 but "left" is
    // refused. Types run from 1 to 4 and must be whole. The target must fit 32 bits: 4294967296 is
    // 2 to the 32nd and would turn into 0 if it were merely narrowed, naming a fish the client
    // never chose.
    const Case cases[] = {
        {R"({"rad":1.25,"type":1,"target":-1,"rapidFire":false,"auto":false})", true},
        {R"({"rad":-3,"type":4,"target":117,"rapidFire":true,"auto":true})", true},
        {R"({"rad":0.5,"type":2,"target":-1})", true}, // the flags default to off
        {R"({"rad":"0.5","type":"3","target":"-1"})", true},
        {R"({"rad":0.5,"type":1,"target":-1,"playerId":"someone_else"})", true}, // the name is not read
        {R"({"type":1,"target":-1})", false},
        {R"({"rad":"left","type":1,"target":-1})", false},
        {R"({"rad":1e30,"type":1,"target":-1})", false},
        {R"({"rad":[1],"type":1,"target":-1})", false},
        {R"({"rad":null,"type":1,"target":-1})", false},
        {R"({"rad":1,"type":0,"target":-1})", false}, // the free Basic bullet is no gun of a room
        {R"({"rad":1,"type":5,"target":-1})", false},
        {R"({"rad":1,"type":1.5,"target":-1})", false},
        {R"({"rad":1,"target":-1})", false},
        {R"({"rad":1,"type":1})", false},
        {R"({"rad":1,"type":1,"target":4294967296})", false},
        {R"({"rad":1,"type":1,"target":2.5})", false},
        {R"({"rad":1,"type":1,"target":-1,"rapidFire":2})", false},
        {R"({"rad":1,"type":1,"target":-1,"auto":"yes"})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Shot::Read(Kestrum::JSON::Parse(c.body)).has_value(), c.ok);
    }
    // A flag may also come as the number 1, while the table above refuses 2 and "yes". The table
    // checks only acceptance, so this body checks that each field lands in its own member.
    const auto shot = Shot::Read(Kestrum::JSON::Parse(R"({"rad":-3,"type":4,"target":117,"rapidFire":true,"auto":1})"));
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->rad, -3);
    EXPECT_EQ(shot->type, Config::BulletType::Bullet4);
    EXPECT_EQ(shot->target, 117);
    EXPECT_TRUE(shot->rapidFire);
    EXPECT_TRUE(shot->isAuto);

    // JSON text has no spelling for NaN or infinity, so these bodies are built as nodes. A range
    // check written as two comparisons can let NaN through, because every ordered comparison with
    // it is false.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        auto body = Kestrum::JSONObject::Make();
        body->Add("rad", bad);
        body->Add("type", std::int32_t{1});
        body->Add("target", std::int32_t{-1});
        EXPECT_FALSE(Shot::Read(body)) << bad;
    }
}

TEST(ChatLine, RelaysCleanTextUpToTheBound) {
    struct Case {
        std::string text;
        bool ok;
    };
    // The bound is inclusive: with 20, twenty letters pass and twenty-one do not. The NUL case
    // needs its explicit length of 5, since a string built from the bare literal would stop at the
    // NUL and hold only "nul", which has nothing wrong with it. The byte cases are each malformed
    // UTF-8 in a different way, so a check of lead bytes alone would not catch them all.
    const Case cases[] = {
        {"xin chào cả bàn", true},
        {"Chúc mừng! 🎉", true},
        {std::string(20, 'a'), true},
        {std::string(21, 'a'), false},
        {"", false},
        {"line\nbreak", false},
        {"tab\there", false},
        {std::string("nul\0x", 5), false},
        {"del\x7f", false},
        {"\xc2\x85 next line", false}, // a C1 control
        {"\xc3\x28", false},           // a lead byte without its continuation
        {"\xe0\x80\xaf", false},       // an overlong "/"
        {"\xed\xa0\x80", false},       // a surrogate
        {"\xf4\x90\x80\x80", false},   // past U+10FFFF
        {"cut \xe1\xbb", false},       // cut short at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChatLine::IsRelayable(c.text, 20), c.ok);
    }
}

TEST(GiftLine, ReadsOnlyAWholeLineWithTwoSeatsAndANumber) {
    struct Case {
        std::string_view line;
        std::optional<GiftLine> gift;
    };
    // The accepted form is one seat digit from 0 to 3, a semicolon, another such digit, a
    // semicolon, the marker, then one to three digits that end the line. Sender and receiver may
    // be the same seat, as in "0;0;[gift]_12". Anything before or after this form refuses the
    // line, even a single trailing semicolon.
    const Case cases[] = {
        {"1;3;[gift]_0", GiftLine{.from = 1, .to = 3, .kind = 0}},
        {"0;0;[gift]_12", GiftLine{.from = 0, .to = 0, .kind = 12}},
        {"3;2;[gift]_999", GiftLine{.from = 3, .to = 2, .kind = 999}},
        {"0;9;[gift]_0", std::nullopt},    // no such seat
        {"4;1;[gift]_0", std::nullopt},    // no such seat
        {"-1;1;[gift]_0", std::nullopt},   // not a digit
        {"01;1;[gift]_0", std::nullopt},   // one digit per seat
        {"0;1;[gift]_", std::nullopt},     // no number
        {"0;1;[gift]_1000", std::nullopt}, // too many digits
        {"0;1;[gift]_-1", std::nullopt},
        {"0;1;[gift]_2x", std::nullopt},
        {"0;1;[gift]_2;", std::nullopt},
        {"0;1;[emoticon]_2", std::nullopt},
        {"0;1", std::nullopt},
        {";;[gift]_0", std::nullopt},
        {"x 0;1;[gift]_0", std::nullopt},
        {"[gift]_0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto gift = GiftLine::Read(c.line);
        // This has to be an ASSERT: once both sides agree on having a value, testing gift alone is
        // enough to dereference c.gift below. With an EXPECT, a wrongly accepted line would go on
        // to read an empty optional.
        ASSERT_EQ(gift.has_value(), c.gift.has_value());
        if (gift) {
            EXPECT_EQ(gift->from, c.gift->from);
            EXPECT_EQ(gift->to, c.gift->to);
            EXPECT_EQ(gift->kind, c.gift->kind);
        }
    }
    // IsGift is looser than Read on purpose of its contract: "0;9;[gift]_0" counts as a gift here
    // though Read refuses it above. A caller can therefore tell a malformed gift from ordinary
    // chat, and must not take IsGift as proof that Read will succeed.
    EXPECT_TRUE(GiftLine::IsGift("0;9;[gift]_0"));
    EXPECT_TRUE(GiftLine::IsGift("hi [gift]_1 there")) << "the client looks for the marker anywhere";
    EXPECT_FALSE(GiftLine::IsGift("[emoticon]_2"));
    EXPECT_FALSE(GiftLine::IsGift("<color=red>gift</color>"));
}

// The interval runs from the last invitation that was let through. Account 1 goes at 1,000,000, is
// refused at 1,004,999 and goes again at 1,005,000, so the refusals in between do not push the
// wait further out. Account 2 has its own wait.
TEST(InvitePacer, LetsEachAccountInviteOncePerInterval) {
    InvitePacer pacer(5000);
    std::int64_t now = 1'000'000;
    EXPECT_TRUE(pacer.TryTake(1, now));
    EXPECT_FALSE(pacer.TryTake(1, now)) << "again at once";
    EXPECT_TRUE(pacer.TryTake(2, now)) << "another account";
    now += 4999;
    EXPECT_FALSE(pacer.TryTake(1, now));
    now += 1;
    EXPECT_TRUE(pacer.TryTake(1, now));
    // This call's time is 945,000, which lies before the last one taken at 1,005,000. Without a
    // case for negative elapsed time the account would stay shut out until the clock caught up
    // again.
    EXPECT_TRUE(pacer.TryTake(1, now - 60'000)) << "a clock set back lets the next one go";
}

TEST(DuelPurse, StakesVirtualCashPrizeAndFreeUsesFromTheConfiguration) {
    // The position in each list is the room number, so with three entries room 3 is past the end,
    // and -1 must be caught before it is used as an index. The odd values are planted to show
    // which entries are refused.
    const ::testkit::ScopedValue<std::vector<std::int32_t>> stakes(Config::TableSoloCashIn, {1, 500, -5});
    const ::testkit::ScopedValue<std::vector<std::int32_t>> cash(Config::TableSoloVirtualCash, {0, 5000, 50000});
    EXPECT_EQ(DuelPurse::StakeOf(1), 500);
    EXPECT_EQ(DuelPurse::StakeOf(0), 1);
    EXPECT_FALSE(DuelPurse::StakeOf(2)) << "below 0";
    EXPECT_FALSE(DuelPurse::StakeOf(3)) << "no such room";
    EXPECT_FALSE(DuelPurse::StakeOf(-1));
    EXPECT_EQ(DuelPurse::VirtualCashOf(1), 5000);
    EXPECT_FALSE(DuelPurse::VirtualCashOf(0)) << "nothing to play with";
    EXPECT_FALSE(DuelPurse::VirtualCashOf(3));

    struct Case {
        float fee;
        std::int64_t stake;
        std::int64_t prize;
    };
    // The prize is both stakes less the fee: 2 x 500 x 0.95 is 950. A stake of 1 gives 1.9 and
    // pays 2, so the result is rounded and not cut. Fees are held to 0 through 1, with NaN taken
    // as 0. In the last case the two stakes sum to 4,000,000,000 before the fee halves them, which
    // does not fit in 32 bits.
    const Case cases[] = {{0.05F, 500, 950},
                          {0.05F, 1, 2},
                          {0, 500, 1000},
                          {1, 500, 0},
                          {-0.5F, 500, 1000},
                          {7, 500, 0},
                          {std::nanf(""), 500, 1000},
                          {0.05F, 0, 0},
                          {0.5F, 2'000'000'000, 2'000'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fee) + " of " + std::to_string(c.stake));
        // The fee is replaced anew for each case and PrizeOf is expected to follow, so the
        // configuration has to be read at the call and not kept from an earlier one.
        const ::testkit::ScopedValue<float> fee(Config::SoloFee, c.fee);
        EXPECT_EQ(DuelPurse::PrizeOf(c.stake), c.prize);
    }

    // Free uses are held between 0 and the most the item store allows: -3 becomes 0 and the
    // largest 32-bit number becomes MaxStock. The rapid fire count keeps its configured value,
    // which this test expects to lie inside that range already.
    const ::testkit::ScopedValue<std::int32_t> snipes(Config::SoloSnipe, -3);
    const ::testkit::ScopedValue<std::int32_t> bombs(Config::SoloBomb, std::numeric_limits<std::int32_t>::max());
    const items::ItemCounts free = DuelPurse::FreeUses();
    EXPECT_EQ(free.snipe, 0);
    EXPECT_EQ(free.rapidFire, Config::SoloFastFire);
    EXPECT_EQ(free.bomb, items::ItemStore::MaxStock);
}

TEST(ShotPacer, LetsABurstGoThenOneShotPerSpacing) {
    constexpr std::int64_t Spacing = 125;
    // The burst is 4, so four shots pass at the same instant. After that one spacing earns back
    // one shot: at 1,000,125 a single shot goes and the next at that same moment is refused.
    ShotPacer pacer(4);
    std::int64_t now = 1'000'000;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pacer.TryTake(now, Spacing)) << i;
    }
    EXPECT_FALSE(pacer.TryTake(now, Spacing)) << "past the burst";
    EXPECT_FALSE(pacer.TryTake(now + Spacing - 1, Spacing));
    EXPECT_TRUE(pacer.TryTake(now + Spacing, Spacing));
    EXPECT_FALSE(pacer.TryTake(now + Spacing, Spacing));

    // In 10,000 ms there is room for 80 spacings of 125, yet only four shots go at once below. The
    // allowance is capped at the burst, so a long pause cannot be saved up into a long volley.
    now += 10'000; // an idle spell fills the burst again
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pacer.TryTake(now, Spacing)) << i;
    }
    EXPECT_FALSE(pacer.TryTake(now, Spacing));
    EXPECT_TRUE(pacer.TryTake(now - 60'000, Spacing)) << "a clock set back locks nobody out";
    EXPECT_TRUE(ShotPacer(4).TryTake(now, 0)) << "no spacing configured";
}

// At a rate of 0.03 a shot of 10 adds 0.3. Nine shots make 2.7 and the counter shows 2; the tenth
// brings it to 3. Cutting each share to a whole number would add nothing however long the room
// played, so the remainder has to be kept between shots.
TEST(JackpotFeed, PaidShotsAddTheRateOfTheirPriceWithFractionsCarried) {
    const ::testkit::ScopedValue<float> rate(Config::JackpotRate, 0.03F);
    lobby::JackpotBook book;
    JackpotFeed feed(book);
    const auto start = *book.Value(1, 1);
    for (int shot = 1; shot <= 9; ++shot) {
        feed.OnPaidShot(1, 1, 10);
    }
    EXPECT_EQ(*book.Value(1, 1), start + 2) << "2.7 so far";
    // The float 0.03F lies slightly below 0.03, so ten exact shares would end just short of 3 and
    // show as 2. Reaching 3 depends on the share being rounded to the unit in which fractions are
    // carried.
    feed.OnPaidShot(1, 1, 10);
    EXPECT_EQ(*book.Value(1, 1), start + 3) << "ten shots of 10 add 3";
    feed.OnPaidShot(3, 4, 10'000);
    EXPECT_EQ(*book.Value(3, 4), lobby::JackpotBook::StartValue(3, 4) + 300);

    // The version is compared so that a write to any counter would show, without reading each one.
    // The four calls below cover a room without a counter, a gun type past 4, a price of 0 and a
    // negative price.
    const auto version = book.Version();
    feed.OnPaidShot(0, 1, 1000); // room 0 has no counter
    feed.OnPaidShot(1, 5, 1000);
    feed.OnPaidShot(1, 2, 0);
    feed.OnPaidShot(1, 2, -50);
    EXPECT_EQ(book.Version(), version);
    // The largest 64-bit price times the rate in millionths would overflow. The share stops at the
    // largest value instead, and dividing it by Millionths gives the whole units added. No earlier
    // shot in this test left a fraction on this counter, so the sum is exact.
    feed.OnPaidShot(2, 2, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(book.Value(2, 2),
              lobby::JackpotBook::StartValue(2, 2) + std::numeric_limits<std::int64_t>::max() / JackpotFeed::Millionths)
        << "a share past the range saturates rather than wraps";

    for (const float bad : {0.0F, -0.5F, std::numeric_limits<float>::quiet_NaN()}) {
        // The feed was built before this override, so it must look at the rate on every shot. A
        // NaN rate needs refusing explicitly, because turning NaN into an integer is undefined.
        const ::testkit::ScopedValue<float> badRate(Config::JackpotRate, bad);
        const auto before = book.Version();
        feed.OnPaidShot(1, 3, 1000);
        EXPECT_EQ(book.Version(), before) << bad;
    }
}

// Three figures are in play in these tests: the account's balance in the store, the player's cash
// at the table, and stored, the table cash last written through. The writer applies the difference
// between the last two to the first, which lets other credits to the account survive.
class BalanceWriterTest : public ::testing::Test {
protected:
    static constexpr std::int64_t RetryMs = 5000;

    // The player and stored start out equal and match the new account, so a test's first write
    // carries only what the test itself changes.
    BalanceWriterTest() {
        userId = store.Register("writer_player", "secret-1", "dev-1").account.id;
        player.Cash = 100000;
        player.SetLevel(1);
        stored = {100000, 1, 0};
    }
    [[nodiscard]] accounts::Account Stored() { return *store.Find(userId); }

    ::testkit::ManualClock clock; // the writer's immediate writes read it
    // Members are built in this order and destroyed in reverse: the store opens the file's path
    // and the writer holds on to the store. Moving one above what it depends on would have it use
    // an object not yet built.
    accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    BalanceWriter writer{store, RetryMs};
    std::int64_t userId = 0;
    RozIz::Libs::Player player;
    StoredProgress stored;
};

TEST_F(BalanceWriterTest, WritesTheChangeOnceAndKeepsWhatElseCreditedTheAccount) {
    player.Cash = 99'950;
    EXPECT_TRUE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 99'950);
    EXPECT_TRUE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 99'950) << "the same table cash is not counted twice";

    // The store now holds 99,950 + 500 = 100,450. The table cash goes from the last written 99,950
    // to 101,000, a change of 1,050, which gives 101,500. Writing the table cash itself would have
    // wiped out the bonus.
    ASSERT_TRUE(store.Credit(userId, 500).Ok()); // a daily bonus while seated
    player.Cash = 101'000;
    player.SetLevel(3);
    player.Exp = 42;
    EXPECT_TRUE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 101'500);
    EXPECT_EQ(Stored().level, 3);
    EXPECT_EQ(Stored().exp, 42);
    EXPECT_EQ(writer.StoredBalance(userId), 101'500);
}

TEST_F(BalanceWriterTest, NeverWritesANegativeBalanceAndRetriesARefusal) {
    platform::log::Capture log;
    player.Cash = -5; // a sum that overflowed
    EXPECT_FALSE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 100000);
    EXPECT_TRUE(log.Contains("table cash -5 is below 0"));

    // The table owes a loss of 1,000 but the store has only 10, so the write is refused and stored
    // stays where it was. After the credit the store holds 1,010, and the same difference brings
    // it back to 10.
    ASSERT_TRUE(store.SetBalance(userId, 10).Ok()); // taken elsewhere meanwhile
    player.Cash = 99'000;
    EXPECT_FALSE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 10) << "the store never goes below 0";
    EXPECT_EQ(stored.cash, 100000) << "still owed: the next write tries again";
    ASSERT_TRUE(store.Credit(userId, 1000).Ok());
    EXPECT_TRUE(writer.Write(userId, stored, player));
    EXPECT_EQ(Stored().cash, 10);

    StoredProgress nobody{0, 1, 0};
    EXPECT_FALSE(writer.Write(userId + 1000, nobody, player)) << "no such account";
    EXPECT_EQ(nobody.cash, 0);
    EXPECT_FALSE(writer.StoredBalance(userId + 1000));
    // The cash was written just above and no longer differs, so the negative experience alone
    // causes this refusal.
    player.Exp = -1;
    EXPECT_FALSE(writer.Write(userId, stored, player)) << "the store refuses a negative experience";
    EXPECT_EQ(Stored().exp, 0);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("writer_player"), std::string::npos) << line;
    }
}

TEST_F(BalanceWriterTest, AWriteOwedWhenThePlayerLeftIsKeptUntilItGoesThrough) {
    platform::log::Capture log;
    // The seat's own stored figure goes away with the seat, so the writer has to keep the unpaid
    // difference itself. Here that is 99,000 - 100,000, a loss of 1,000 against a balance of 10.
    // The level does not depend on the cash and is written at once.
    ASSERT_TRUE(store.SetBalance(userId, 10).Ok()); // the store cannot cover the loss just now
    player.Cash = 99'000;
    player.SetLevel(2);
    EXPECT_FALSE(writer.WriteOnLeave(userId, stored, player));
    EXPECT_EQ(Stored().level, 2) << "what can be written is";
    EXPECT_FALSE(writer.Settle(userId)) << "the account may not sit down on a stale balance";

    ASSERT_TRUE(store.Credit(userId, 5'000).Ok());
    // Time is passed in here while the manual clock stands still, so the interval counts from the
    // clock reading at the refused write. One millisecond early nothing happens, even though the
    // balance of 5,010 now covers the loss.
    writer.WriteStep(clock.now + RetryMs - 1, {});
    EXPECT_EQ(Stored().cash, 5'010) << "a refused write waits its interval";
    writer.WriteStep(clock.now + RetryMs, {});
    EXPECT_EQ(Stored().cash, 5'010 - 1'000) << "the owed loss of 1000 is written once";
    EXPECT_TRUE(writer.Settle(userId));
    writer.WriteStep(clock.now + 2 * RetryMs, {});
    EXPECT_EQ(Stored().cash, 4'010) << "and only once";
    EXPECT_TRUE(log.Contains("left with a write owed"));
}

TEST_F(BalanceWriterTest, ACreditApartFromTheSeatIsWrittenOnceAndAddsToWhatIsOwed) {
    EXPECT_TRUE(writer.Credit(userId, 950));
    EXPECT_EQ(Stored().cash, 100'950);
    EXPECT_TRUE(writer.Settle(userId)) << "nothing left owed";
    writer.WriteStep(clock.now, {});
    EXPECT_EQ(Stored().cash, 100'950) << "written once";
    EXPECT_TRUE(writer.Credit(userId, 0));
    EXPECT_TRUE(writer.Credit(userId, -5)) << "nothing to give";
    EXPECT_EQ(Stored().cash, 100'950);

    // A leave whose loss the store cannot cover yet, then a prize: both wait together.
    platform::log::Capture log;
    // The credit of 950 never passed through stored, which still says 100,000, so leaving with
    // 99,000 owes exactly 1,000. The prize then joins that debt: 500 remains owed, still more than
    // the 10 in the store.
    ASSERT_TRUE(store.SetBalance(userId, 10).Ok());
    player.Cash = 99'000;
    EXPECT_FALSE(writer.WriteOnLeave(userId, stored, player));
    EXPECT_FALSE(writer.Credit(userId, 500)) << "10 + 500 still does not cover the loss of 1000";
    EXPECT_TRUE(log.Contains("credit 500 of user " + std::to_string(userId) + " kept"));
    EXPECT_EQ(Stored().cash, 10);
    ASSERT_TRUE(store.Credit(userId, 490).Ok());
    // The clock has not moved since the refusals, so Settle tries at once and does not wait for
    // the retry interval. It writes the single combined loss of 500 against the 500 now there.
    EXPECT_TRUE(writer.Settle(userId));
    EXPECT_EQ(Stored().cash, 0) << "the loss of 1000 less the credit of 500, from the 500 there";
    EXPECT_EQ(Stored().level, 1);
}

TEST_F(BalanceWriterTest, AStepWritesOnlyWhatChangedAndARefusedSeatWaitsItsInterval) {
    platform::log::Capture log;
    StoredProgress other{100000, 1, 0};
    const std::int64_t otherId = store.Register("other_player", "secret-1", "dev-1").account.id;
    const auto step = [&](std::int64_t cash, std::int64_t otherCash) {
        // Each seat passes a pointer to its own stored figure, which the writer moves forward only
        // when that seat's write succeeds. The seats must therefore outlive the step, but the
        // array itself need not.
        const BalanceWriter::SeatWrite seats[] = {{userId, &stored, {cash, 1, 0}},
                                                  {otherId, &other, {otherCash, 1, 0}}};
        writer.WriteStep(clock.now, seats);
    };
    step(99'990, 100'000);
    EXPECT_EQ(Stored().cash, 99'990);
    EXPECT_EQ(stored.cash, 99'990);

    // The owed change is 99,000 - 99,990, a loss of 990 against a balance of 0. The other seat's
    // gain of 50 shares the step and must still go through.
    ASSERT_TRUE(store.SetBalance(userId, 0).Ok()); // the loss below cannot be covered
    step(99'000, 100'050);
    EXPECT_EQ(store.Find(otherId)->cash, 100'050) << "one refusal holds back nobody else";
    EXPECT_EQ(stored.cash, 99'990) << "still owed";
    // A refusal leaves a log line, so an unchanged count shows that the seat was not even tried.
    // The other seat repeats its last cash and has nothing to write either.
    const std::size_t lines = log.Lines().size();
    clock.now += RetryMs - 1;
    step(99'000, 100'050);
    EXPECT_EQ(log.Lines().size(), lines) << "not tried again, not logged again, within the interval";
    ASSERT_TRUE(store.Credit(userId, 5'000).Ok());
    // This completes the interval exactly. The retry takes the 990 from the credited 5,000 and
    // leaves 4,010.
    clock.now += 1;
    step(99'000, 100'050);
    EXPECT_EQ(Stored().cash, 4'010);
}

} // namespace
} // namespace server::tables
