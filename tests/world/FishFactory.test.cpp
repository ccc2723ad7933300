// Building fish of a kind, picking kinds, and the full-enlargement value.
#include "WorldTestKit.hpp"

#include "messaging/json/JSON.hpp"
#include "world/FishFactory.hpp"
#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;
using Plan = Config::MoveType;

class FishFactoryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world = MakeWorld(ServerNumber);
        fish = std::make_unique<RozIzObject>(*world);
        // The counters start at zero after the world and the fish are made, so that a test counts
        // just the draws of the factory calls it makes.
        random->intDraws = random->doubleDraws = 0;
    }

    std::unique_ptr<GameRozIz> world;
    std::unique_ptr<RozIzObject> fish;
};

TEST_F(FishFactoryTest, TheIgnoreScaleGroupIsBuiltAtScaleOne) {
    for (const Kind kind : {Kind::GoldenFrog, Kind::CaThanTai, Kind::Phoenix}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto& info = *Config::FindFishPhysicalInfo(kind);
        random->doubleDraws = 0;
        // A draw of 0.99 would visibly enlarge the fish if it were used as a scale, so the plain
        // configured width and height prove that it was not.
        random->doubles = {0.99};
        FishFactory::BuildFish(0, kind, *fish, *random);
        EXPECT_EQ(fish->Type, kind);
        EXPECT_EQ(fish->Width, info.Width);
        EXPECT_EQ(fish->Height, info.Height);
        EXPECT_FLOAT_EQ(fish->MaxHealth, 1.8F * info.Health);
        EXPECT_EQ(fish->Health, fish->MaxHealth);
        EXPECT_EQ(random->doubleDraws, 1) << "only the first plan's speed";
    }
}

TEST_F(FishFactoryTest, TheScaleSizesTheFishAndToughensIt) {
    // The sizes and health limits below are worked out for a scale between 1 and 1.05, so other
    // defaults stop the test here.
    ASSERT_EQ(Config::MinScale, 1);
    ASSERT_EQ(Config::MaxScale, 1.05F);
    for (const double u : {0.0, 0.5, 0.999999}) {
        SCOPED_TRACE(u);
        // The first draw picks the scale and the second the speed. With u = 0.5 the scale is
        // 1.025, which makes the 22 x 46 fish 22.55 x 47.15.
        random->doubles = {u, 0.5};
        FishFactory::BuildFish(1, Kind::Cuttle, *fish, *random);
        const float scale = static_cast<float>(1 + u * static_cast<double>(1.05F - 1.0F));
        EXPECT_FLOAT_EQ(fish->Width, scale * 22);
        EXPECT_FLOAT_EQ(fish->Height, scale * 46);
        EXPECT_GE(fish->MaxHealth, 360);
        EXPECT_LE(fish->MaxHealth, 370);
        EXPECT_EQ(fish->MoveType, Plan::Straight);
        EXPECT_EQ(fish->NextMoveType, Plan::Straight);
        EXPECT_EQ(fish->NextV, 80);
        // Comparing addresses shows that the fish refers to the factory's array and holds no copy,
        // so that array must outlive the fish.
        EXPECT_EQ(fish->allowMoveTypes.data(), FishFactory::NORMAL.data()) << "the shared array itself";
    }
    EXPECT_EQ(fish->MaxValue, FishFactory::CalculateMaxValue(fish->MaxHealth, 1));
}

TEST_F(FishFactoryTest, BuildingKeepsPositionVelocityAndValue) {
    fish->Pos.Set(5, 6);
    fish->V.Set(7, 8);
    fish->Value = 1000;
    FishFactory::BuildFish(0, Kind::PufferFish, *fish, *random);
    EXPECT_EQ(fish->Pos.X, 5);
    EXPECT_EQ(fish->V.Y, 8);
    EXPECT_EQ(fish->Value, 1000);
    // MaxValue 500 x (1260 / 100 + 1) = 6500: the box grows by its present value.
    EXPECT_EQ(fish->MaxValue, 6500);
    // 1000 of 6500 gives a rate of about 1.031, so a value gathered before the build counts
    // against the new maximum.
    EXPECT_FLOAT_EQ(fish->EnlargeRate(), 0.2F * (1000.0F / 6500.0F) + 1);
}

TEST_F(FishFactoryTest, OnlyRealKindsGetTheNormalPlans) {
    // The fish keeps a view of this array, not its contents, so the array is static and lasts
    // longer than the fish.
    static constexpr std::array<Plan, 1> JumpOnly{Plan::Jump};
    fish->allowMoveTypes = JumpOnly;
    FishFactory::BuildFish(0, Kind::Basic, *fish, *random);
    EXPECT_EQ(fish->allowMoveTypes.data(), JumpOnly.data()) << "Basic keeps what it had";
    EXPECT_EQ(fish->MoveType, Plan::Jump);
    FishFactory::BuildFish(0, Kind::Fish25, *fish, *random);
    EXPECT_EQ(fish->allowMoveTypes.data(), FishFactory::NORMAL.data());
}

TEST_F(FishFactoryTest, DecidedKindsComeFromTheEndThenTheCommonList) {
    // Decided kinds are taken from the back and removed from the list: Mermaid, then Shark. The
    // third call finds it empty and draws index 1 of the common list, Turtle.
    std::vector<Kind> constrain{Kind::Shark, Kind::Mermaid};
    const std::vector<Kind> common{Kind::SeaFish, Kind::Turtle};
    random->ints = {1};
    std::vector<Kind> built;
    for (int i = 0; i < 3; ++i) {
        built.push_back(FishFactory::RandomFish(0, *fish, *random, &common, &constrain).Type);
    }
    EXPECT_EQ(built, (std::vector<Kind>{Kind::Mermaid, Kind::Shark, Kind::Turtle}));
    EXPECT_TRUE(constrain.empty());
    EXPECT_EQ(random->intDraws, 1) << "a decided kind draws no kind";

    random->ints = {27};
    EXPECT_EQ(FishFactory::RandomFish(0, *fish, *random, nullptr, nullptr).Type, Kind::GoldFish) << "27 % 26";
    const std::vector<Kind> none;
    // An empty common list counts as none, so the draw picks from all 26 kinds and 25 gives the
    // last of them.
    random->ints = {25};
    EXPECT_EQ(FishFactory::RandomFish(0, *fish, *random, &none, &constrain).Type, Kind::Fish25);
}

// The value is 500 x (whole hundreds of health + 1), multiplied by a factor for the blind: 1050
// gives 500 x 11 = 5500 and 99 gives 500 x 1. Index 2 multiplies by 10 and index -1 by 100, while
// the indexes 4 and -2 give 0.
TEST_F(FishFactoryTest, TheFullEnlargementValueIsOneBiggestBulletMoreThanAKill) {
    const struct {
        float maxHealth;
        std::int32_t blindIndex;
        std::int64_t expected;
    } cases[] = {
        {1000, 0, 5500},
        {1050, 0, 5500},
        {1100, 0, 6000},
        {99, 0, 500},
        {1000, 2, 55000},
        {1000, -1, 550000},
        {1000, 4, 0},
        {1000, -2, 0},
        {std::numeric_limits<float>::infinity(), 0, std::int64_t{500} * std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxHealth);
        SCOPED_TRACE(c.blindIndex);
        EXPECT_EQ(FishFactory::CalculateMaxValue(c.maxHealth, c.blindIndex), c.expected);
    }
}

// Bullet6's power is the divisor, so zero makes the quotient infinite, or not a number when health
// is 0 too. Converting either straight to an integer is undefined in C++, so both results are
// pinned here.
TEST_F(FishFactoryTest, AZeroTopPowerStaysDefined) {
    ApplyConfigText(R"({"TypeToPower": {"Bullet6": 0}})");
    EXPECT_EQ(FishFactory::CalculateMaxValue(1000, 0), std::int64_t{500} * std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(FishFactory::CalculateMaxValue(0, 0), 500) << "0 / 0 truncates to 0";
}

} // namespace
} // namespace RozIz::Libs
