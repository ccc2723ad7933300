/*
 * Maps scene names to bundle names and back through one fixed table that both lookups scan from
 * the top, so a pair added there serves both directions. The results are views of the session
 * record's constants and stay valid as long as those do.
 */
#include "shell/startup/SceneBundles.hpp"

#include "shell/session/CPlayer.hpp"

#include <array>
#include <utility>

namespace shell::startup {
namespace {

using RozIz::client::CPlayer;

// (scene, bundle)
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Pairs{{
    {CPlayer::SCENE_LOBBY, CPlayer::SCENE_LOBBY_AS},
    {CPlayer::SCENE_ROZIZ, CPlayer::SCENE_ROZIZ_AS},
    {CPlayer::SCENE_SLOT, CPlayer::SCENE_SLOT_AS},
    {CPlayer::SCENE_SLOT2, CPlayer::SCENE_SLOT2_AS},
    {CPlayer::SCENE_SLOT3, CPlayer::SCENE_SLOT3_AS},
    {CPlayer::SCENE_SLOT4, CPlayer::SCENE_SLOT4_AS},
    {CPlayer::SCENE_TLMN, CPlayer::SCENE_TLMN_AS},
    {CPlayer::SCENE_XOCDIA, CPlayer::SCENE_XOCDIA_AS},
}};

} // namespace

std::string_view BundleOfScene(std::string_view sceneName) {
    for (const auto& [scene, bundle] : Pairs) {
        if (scene == sceneName) {
            return bundle;
        }
    }
    // Reached for an unpaired name; the comparison is exact, so "lobby" does not find "Lobby".
    return {};
}

std::string_view SceneOfBundle(std::string_view bundleName) {
    for (const auto& [scene, bundle] : Pairs) {
        if (bundle == bundleName) {
            return scene;
        }
    }
    return {};
}

} // namespace shell::startup
