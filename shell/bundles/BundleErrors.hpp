#pragma once

#include <string_view>

// The error texts a bundle fetch ends with, besides the download's own ("HTTP 404", "too
// large", a connection failure) and the archive reader's. They go to the log; the start-up
// screen shows its own message and a retry button for any of them.
namespace shell::bundles::errors {

// A scene bundle was asked for before a manifest arrived.
inline constexpr std::string_view NoManifest = "no bundle manifest";
// The manifest does not list the bundle.
inline constexpr std::string_view NotInManifest = "bundle not in the manifest";
// Two downloads in a row did not match the manifest's size and SHA-256.
inline constexpr std::string_view Mismatch = "bundle does not match the manifest";

} // namespace shell::bundles::errors
