// The fish storage, the server's first fish and the revive queue's entry.
#include "world/GameRozIz.hpp"

#include "world/FishFactory.hpp"
#include "world/Numeric.hpp"

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;

// Probability that a first fish starts dead, to come in by revival.
constexpr double StartDeadRate = 0.4;

} // namespace

RozIzObject& GameRozIz::CreateFish() { return *ownedFish_.emplace_back(std::make_unique<RozIzObject>(*this)); }

// The counter moves on with each call, so an ID does not repeat until the 32-bit count wraps
// round. The fish is owned from here on, but look-ups by ID miss it until AddFish enters it.
RozIzObject& GameRozIz::CreateNumberedFish() {
    RozIzObject& fish = CreateFish();
    fish.ID = objIdCount;
    objIdCount = numeric::WrappingAdd(objIdCount, std::int32_t{1});
    return fish;
}

// The map decides: if the ID is already taken, the flag and the lists stay as they were. Map and
// lists hold plain pointers into what ownedFish_ owns.
bool GameRozIz::AddFish(RozIzObject& fish, bool special) {
    if (!objectMap.try_emplace(fish.ID, &fish).second) {
        return false;
    }
    fish.isSpecial = special;
    (special ? allSpecialObjects : allObjects).push_back(&fish);
    return true;
}

void GameRozIz::addConstrainFish(std::vector<Config::FishType>& constrain, Config::FishType type, int number) {
    for (int i = 0; i < number; ++i) {
        constrain.push_back(type);
    }
}

// Skipped once the table has normal fish, so one that empties and fills again keeps those it has.
void GameRozIz::initFish() {
    if (!IsServer || !allObjects.empty()) {
        return;
    }
    const std::vector<Kind> common{Kind::SeaFish};
    // A stack: the factory takes its kinds from the end.
    std::vector<Kind> constrain;
    // Pushed first, so drawn last; the CaThanTai is the first to go. The groups add up to 47
    // kinds.
    addConstrainFish(constrain, Kind::PufferFish, 8);
    addConstrainFish(constrain, Kind::Turtle, 9);
    addConstrainFish(constrain, Kind::SeaFish, 9);
    addConstrainFish(constrain, Kind::FlyingFish, 6);
    addConstrainFish(constrain, Kind::Shark, 4);
    addConstrainFish(constrain, Kind::Mermaid, 2);
    addConstrainFish(constrain, Kind::Stringray, 3);
    addConstrainFish(constrain, Kind::LightenFish, 2);
    addConstrainFish(constrain, Kind::MerMan, 1);
    addConstrainFish(constrain, Kind::MermaidSmall, 1);
    addConstrainFish(constrain, Kind::MermaidBig, 1);
    addConstrainFish(constrain, Kind::CaThanTai, 1);

    // The object made when the count is reached becomes the golden frog.
    RozIzObject* goldenFrog = nullptr;
    for (std::size_t i = 0;; ++i) {
        RozIzObject& fish = CreateNumberedFish();
        // The count may be fractional: 2.5 lets i = 0, 1 and 2 through, giving three normal fish.
        // The negated test also ends the loop on NaN.
        if (!(static_cast<float>(i) < Config::NUMBER_OF_OBJECTS) || i >= MaxNormalFish) {
            goldenFrog = &fish;
            break;
        }
        FishFactory::RandomFish(TableBlindIndex, fish, Random(), &common, &constrain);
        AddFish(fish, false);
    }
    FishFactory::BuildFish(TableBlindIndex, Kind::GoldenFrog, *goldenFrog, Random());
    AddFish(*goldenFrog, true);
    RozIzObject& bombFish = CreateNumberedFish();
    FishFactory::BuildFish(TableBlindIndex, Kind::BombFish, bombFish, Random());
    AddFish(bombFish, true);

    // Special fish are not in this list, so the golden frog and the bomb fish are not put to sleep
    // here.
    for (RozIzObject* fish : allObjects) {
        if (Random().NextDouble() < StartDeadRate) {
            fish->Health = -1;
            fish->Value = 0;
            fish->Remove();
            scheduleToRevive(*fish, 0, -1);
        }
    }
}

// A health not above 0 is stored as -1, so reviveHealth is either positive or exactly -1.
void GameRozIz::scheduleToRevive(RozIzObject& fish, std::int64_t reviveValue, float reviveHealth) {
    fish.reviveValue = reviveValue;
    fish.reviveHealth = reviveHealth > 0 ? reviveHealth : -1;
    deadFish.push_back(&fish);
}

} // namespace RozIz::Libs
