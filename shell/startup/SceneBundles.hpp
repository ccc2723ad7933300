#pragma once

#include <string_view>

namespace shell::startup {

// The scenes that come in bundles, paired by the session record's names: "Lobby" with
// "scene_lobby", "RozIz" with "scene_roziz", and so on for the slots, "TLMN" and "XocDia".

// The bundle of a scene; "" for a scene that is not in a bundle ("Main", a typo).
[[nodiscard]] std::string_view BundleOfScene(std::string_view sceneName);
// The scene of a bundle; "" for a bundle name that is not paired.
[[nodiscard]] std::string_view SceneOfBundle(std::string_view bundleName);

} // namespace shell::startup
