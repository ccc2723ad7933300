// The small rules of the open tables: what a shot and a chat line must be, how shots are
// paced, how shots grow the jackpots, and how a seat's balance goes back to the store.
#include "AccountTestKit.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/tables/BalanceWriter.hpp"
#include "server/tables/ChatLine.hpp"
#include "server/tables/JackpotFeed.hpp"
#include "server/tables/Shot.hpp"
#include "server/tables/ShotPacer.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace server::tables {
namespace {

using Kestrum::NodeRef;
using RozIz::Libs::Config;

TEST(Shot, ReadsTheShootBodyAndRefusesAnythingElse) {
    struct Case {
        const char* body;
        bool ok;
    };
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
    const auto shot = Shot::Read(Kestrum::JSON::Parse(R"({"rad":-3,"type":4,"target":117,"rapidFire":true,"auto":1})"));
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->rad, -3);
    EXPECT_EQ(shot->type, Config::BulletType::Bullet4);
    EXPECT_EQ(shot->target, 117);
    EXPECT_TRUE(shot->rapidFire);
    EXPECT_TRUE(shot->isAuto);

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

TEST(ShotPacer, LetsABurstGoThenOneShotPerSpacing) {
    constexpr std::int64_t Spacing = 125;
    ShotPacer pacer(4);
    std::int64_t now = 1'000'000;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pacer.TryTake(now, Spacing)) << i;
    }
    EXPECT_FALSE(pacer.TryTake(now, Spacing)) << "past the burst";
    EXPECT_FALSE(pacer.TryTake(now + Spacing - 1, Spacing));
    EXPECT_TRUE(pacer.TryTake(now + Spacing, Spacing));
    EXPECT_FALSE(pacer.TryTake(now + Spacing, Spacing));

    now += 10'000; // an idle spell fills the burst again
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pacer.TryTake(now, Spacing)) << i;
    }
    EXPECT_FALSE(pacer.TryTake(now, Spacing));
    EXPECT_TRUE(pacer.TryTake(now - 60'000, Spacing)) << "a clock set back locks nobody out";
    EXPECT_TRUE(ShotPacer(4).TryTake(now, 0)) << "no spacing configured";
}

TEST(JackpotFeed, PaidShotsAddTheRateOfTheirPriceWithFractionsCarried) {
    const ::testkit::ScopedValue<float> rate(Config::JackpotRate, 0.03F);
    lobby::JackpotBook book;
    JackpotFeed feed(book);
    const auto start = *book.Value(1, 1);
    for (int shot = 1; shot <= 9; ++shot) {
        feed.OnPaidShot(1, 1, 10);
    }
    EXPECT_EQ(*book.Value(1, 1), start + 2) << "2.7 so far";
    feed.OnPaidShot(1, 1, 10);
    EXPECT_EQ(*book.Value(1, 1), start + 3) << "ten shots of 10 add 3";
    feed.OnPaidShot(3, 4, 10'000);
    EXPECT_EQ(*book.Value(3, 4), lobby::JackpotBook::StartValue(3, 4) + 300);

    const auto version = book.Version();
    feed.OnPaidShot(0, 1, 1000); // room 0 has no counter
    feed.OnPaidShot(1, 5, 1000);
    feed.OnPaidShot(1, 2, 0);
    feed.OnPaidShot(1, 2, -50);
    EXPECT_EQ(book.Version(), version);
    feed.OnPaidShot(2, 2, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(book.Value(2, 2),
              lobby::JackpotBook::StartValue(2, 2) + std::numeric_limits<std::int64_t>::max() / JackpotFeed::Millionths)
        << "a share past the range saturates rather than wraps";

    for (const float bad : {0.0F, -0.5F, std::numeric_limits<float>::quiet_NaN()}) {
        const ::testkit::ScopedValue<float> badRate(Config::JackpotRate, bad);
        const auto before = book.Version();
        feed.OnPaidShot(1, 3, 1000);
        EXPECT_EQ(book.Version(), before) << bad;
    }
}

class BalanceWriterTest : public ::testing::Test {
protected:
    static constexpr std::int64_t RetryMs = 5000;

    BalanceWriterTest() {
        userId = store.Register("writer_player", "secret-1", "dev-1").account.id;
        player.Cash = 100000;
        player.SetLevel(1);
        stored = {100000, 1, 0};
    }
    [[nodiscard]] accounts::Account Stored() { return *store.Find(userId); }

    ::testkit::ManualClock clock; // the writer's immediate writes read it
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
    player.Exp = -1;
    EXPECT_FALSE(writer.Write(userId, stored, player)) << "the store refuses a negative experience";
    EXPECT_EQ(Stored().exp, 0);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("writer_player"), std::string::npos) << line;
    }
}

TEST_F(BalanceWriterTest, AWriteOwedWhenThePlayerLeftIsKeptUntilItGoesThrough) {
    platform::log::Capture log;
    ASSERT_TRUE(store.SetBalance(userId, 10).Ok()); // the store cannot cover the loss just now
    player.Cash = 99'000;
    player.SetLevel(2);
    EXPECT_FALSE(writer.WriteOnLeave(userId, stored, player));
    EXPECT_EQ(Stored().level, 2) << "what can be written is";
    EXPECT_FALSE(writer.Settle(userId)) << "the account may not sit down on a stale balance";

    ASSERT_TRUE(store.Credit(userId, 5'000).Ok());
    writer.WriteStep(clock.now + RetryMs - 1, {});
    EXPECT_EQ(Stored().cash, 5'010) << "a refused write waits its interval";
    writer.WriteStep(clock.now + RetryMs, {});
    EXPECT_EQ(Stored().cash, 5'010 - 1'000) << "the owed loss of 1000 is written once";
    EXPECT_TRUE(writer.Settle(userId));
    writer.WriteStep(clock.now + 2 * RetryMs, {});
    EXPECT_EQ(Stored().cash, 4'010) << "and only once";
    EXPECT_TRUE(log.Contains("left with a write owed"));
}

TEST_F(BalanceWriterTest, AStepWritesOnlyWhatChangedAndARefusedSeatWaitsItsInterval) {
    platform::log::Capture log;
    StoredProgress other{100000, 1, 0};
    const std::int64_t otherId = store.Register("other_player", "secret-1", "dev-1").account.id;
    const auto step = [&](std::int64_t cash, std::int64_t otherCash) {
        const BalanceWriter::SeatWrite seats[] = {{userId, &stored, {cash, 1, 0}},
                                                  {otherId, &other, {otherCash, 1, 0}}};
        writer.WriteStep(clock.now, seats);
    };
    step(99'990, 100'000);
    EXPECT_EQ(Stored().cash, 99'990);
    EXPECT_EQ(stored.cash, 99'990);

    ASSERT_TRUE(store.SetBalance(userId, 0).Ok()); // the loss below cannot be covered
    step(99'000, 100'050);
    EXPECT_EQ(store.Find(otherId)->cash, 100'050) << "one refusal holds back nobody else";
    EXPECT_EQ(stored.cash, 99'990) << "still owed";
    const std::size_t lines = log.Lines().size();
    clock.now += RetryMs - 1;
    step(99'000, 100'050);
    EXPECT_EQ(log.Lines().size(), lines) << "not tried again, not logged again, within the interval";
    ASSERT_TRUE(store.Credit(userId, 5'000).Ok());
    clock.now += 1;
    step(99'000, 100'050);
    EXPECT_EQ(Stored().cash, 4'010);
}

} // namespace
} // namespace server::tables
