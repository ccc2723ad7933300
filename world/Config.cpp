/*
 * Reads, writes and looks up the shared configuration held in Config's static members. Reading and
 * writing go through ConfigKeys, which knows where each key is stored, and the change event
 * follows only a read that succeeded. LoadDefaults first resets what a parse alone would leave
 * behind, then sends the built-in text down the same path. Look-ups by kind test IsKnown before
 * Slot turns the enum value into an array index.
 */
#include "world/Config.hpp"

#include "messaging/json/JSON.hpp"
#include "world/ConfigKeys.hpp"

#include <array>
#include <stdexcept>

namespace RozIz::Libs {
namespace {

constexpr std::array<std::string_view, Config::BulletKinds> BulletNames{"Basic",   "Bullet1", "Bullet2", "Bullet3",
                                                                        "Bullet4", "Bullet5", "Bullet6"};

// Indexed by FishType + 1.
constexpr std::array<std::string_view, Config::FishKinds> FishNames{
    "Basic",     "Cuttle", "GoldFish",  "LightenFish", "Mermaid",      "Octopus",    "PufferFish",
    "SeaFish",   "Shark",  "Stringray", "Turtle",      "CaThanTai",    "FlyingFish", "GoldenFrog",
    "SeaTurtle", "MerMan", "Phoenix",   "MermaidBig",  "MermaidSmall", "BombFish",   "Fish19",
    "Fish20",    "Fish21", "Fish22",    "Fish23",      "Fish24",       "Fish25"};

[[nodiscard]] std::size_t Slot(Config::BulletType type) { return static_cast<std::size_t>(type); }
// Shifts Basic from -1 to index 0, so CaThanTai (10) lands in slot 11. Nothing is checked here:
// All (26) would give 27, one past the last entry, so test IsKnown first.
[[nodiscard]] std::size_t Slot(Config::FishType type) { return static_cast<std::size_t>(static_cast<int>(type) + 1); }

} // namespace

std::optional<Kestrum::ReadFailure> Config::ParseJson(const Kestrum::NodeRef& data) {
    if (auto failure = ConfigKeys::Parse(data)) {
        return failure;
    }
    // Every key has been applied by now, so a listener that reads several members sees all of them
    // updated.
    if (OnConfigChange) {
        OnConfigChange();
    }
    return std::nullopt;
}

Kestrum::NodeRef Config::ToJson() { return ConfigKeys::Write(); }

std::string Config::ToJsonString() { return ToJson().ToString(); }

void Config::LoadDefaults() {
    // A parse only adds or replaces entries in these maps, so extra ones from an earlier config
    // would survive without the clearing.
    for (OrderedIntMap* map : {&FakeJpMinTimeMS, &FakeJpMaxTimeMS, &MinAddFakeJp, &MaxAddFakeJp}) {
        map->Clear();
    }
    // The derivation in ConfigKeys starts at Bullet1 and never writes this slot.
    TypeToJpCheckCount[Slot(BulletType::Basic)] = 0;
    IsMaintain = false;
    ConfigLoaded = false;
    // Cleared before the parse below, so loading the defaults notifies nobody.
    OnConfigChange = nullptr;
    // In the run before main, an exception leaving the initialiser ends the program through
    // std::terminate.
    if (const auto failure = ParseJson(Kestrum::JSON::Parse(DefaultText()))) {
        throw std::logic_error("the built-in configuration does not read: " + failure->Text());
    }
}

bool Config::IsKnown(BulletType type) { return type >= BulletType::Basic && type <= BulletType::Bullet6; }

bool Config::IsKnown(FishType type) { return type >= FishType::Basic && type <= FishType::Fish25; }

std::string_view Config::NameOf(BulletType type) {
    return IsKnown(type) ? BulletNames[Slot(type)] : std::string_view();
}

std::string_view Config::NameOf(FishType type) { return IsKnown(type) ? FishNames[Slot(type)] : std::string_view(); }

std::int32_t Config::TypeToPowerOf(BulletType type) { return IsKnown(type) ? TypeToPower[Slot(type)] : 0; }

std::int32_t Config::TypeToValueOf(BulletType type) { return IsKnown(type) ? TypeToValue[Slot(type)] : 0; }

std::int32_t Config::TypeToJpCheckCountOf(BulletType type) {
    return IsKnown(type) ? TypeToJpCheckCount[Slot(type)] : 0;
}

const Config::FishPhysicalInfo* Config::FindFishPhysicalInfo(FishType type) {
    return IsKnown(type) ? &FishPhysicalData[Slot(type)] : nullptr;
}

const Vector* Config::FindPlayerPos(int seat) {
    return seat >= 0 && seat < Seats ? &playerPos[static_cast<std::size_t>(seat)] : nullptr;
}

Kestrum::NodeRef Config::FishPhysicalInfo::ToJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("Width", Width);
    object->Add("Height", Height);
    object->Add("Health", Health);
    object->Add("HealthRate", HealthRate);
    object->Add("HealthScale", HealthScale);
    return object;
}

// Fields are assigned one by one, so a throw at Health leaves Width and Height changed;
// ConfigKeys::Parse then restores the whole table.
void Config::FishPhysicalInfo::ParseJson(const Kestrum::NodeRef& data) {
    Width = data["Width"]->AsFloat();
    Height = data["Height"]->AsFloat();
    Health = data["Health"]->AsFloat();
    HealthRate = data["HealthRate"]->AsFloat();
    HealthScale = data["HealthScale"]->AsFloat();
}

} // namespace RozIz::Libs
