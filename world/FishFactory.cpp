#include "world/FishFactory.hpp"

#include "world/Numeric.hpp"
#include "world/RandomSource.hpp"
#include "world/RozIzObject.hpp"

#include <cassert>

namespace RozIz::Libs {
namespace {

// Cuttle to Fish25: the kinds a fish may be picked as.
constexpr std::int32_t PickableKinds = 26;

} // namespace

bool FishFactory::InIgnoreScaleGroup(Config::FishType type) {
    return type == Config::FishType::CaThanTai || type == Config::FishType::GoldenFrog ||
           type == Config::FishType::Phoenix;
}

RozIzObject& FishFactory::BuildFish(std::int32_t blindIndex, Config::FishType type, RozIzObject& fish,
                                    RandomSource& random) {
    float scale = 1;
    if (!InIgnoreScaleGroup(type)) {
        // The spread as a float difference, the rest in double.
        scale = static_cast<float>(static_cast<double>(Config::MinScale) +
                                   random.NextDouble() * static_cast<double>(Config::MaxScale - Config::MinScale));
    }
    fish.Type = type;
    // Every kind the world builds has a record; All and values outside the enumeration
    // have none and are built as a point without health.
    const Config::FishPhysicalInfo* found = Config::FindFishPhysicalInfo(type);
    assert(found != nullptr);
    const Config::FishPhysicalInfo info = found != nullptr ? *found : Config::FishPhysicalInfo{};
    fish.Width = scale * info.Width;
    fish.Height = scale * info.Height;
    // 0.8 is a double: the sum and the product are double.
    fish.MaxHealth = fish.Health =
        static_cast<float>((static_cast<double>(scale) + 0.8) * static_cast<double>(info.Health));
    fish.MaxValue = CalculateMaxValue(fish.MaxHealth, blindIndex);
    if (type >= Config::FishType::Cuttle && type <= Config::FishType::Fish25) {
        fish.allowMoveTypes = NORMAL;
    }
    fish.UpdateBound();
    fish.SetMoveType();
    return fish;
}

RozIzObject& FishFactory::RandomFish(std::int32_t blindIndex, RozIzObject& fish, RandomSource& random,
                                     const std::vector<Config::FishType>* common,
                                     std::vector<Config::FishType>* constrain) {
    Config::FishType type{};
    if (constrain != nullptr && !constrain->empty()) {
        // A stack of decided kinds, consumed from its end.
        type = constrain->back();
        constrain->pop_back();
    } else if (common != nullptr && !common->empty()) {
        type = (*common)[static_cast<std::size_t>(random.Next()) % common->size()];
    } else {
        type = static_cast<Config::FishType>(random.Next() % PickableKinds);
    }
    return BuildFish(blindIndex, type, fish, random);
}

std::int64_t FishFactory::CalculateMaxValue(float maxHealth, std::int32_t blindIndex) {
    const std::int64_t topValue = Config::GetBulletValue(blindIndex, Config::BulletType::Bullet6);
    const auto topPower = static_cast<float>(Config::TypeToPowerOf(Config::BulletType::Bullet6));
    const auto bullets = numeric::TruncateSaturating<std::int32_t>(maxHealth / topPower);
    return numeric::WrappingMul(topValue, std::int64_t{numeric::WrappingAdd(bullets, std::int32_t{1})});
}

} // namespace RozIz::Libs
