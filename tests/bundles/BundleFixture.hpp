#pragma once

#include "app/bundle_packer/TarWriter.hpp"
#include "shell/bundles/BundleEntry.hpp"
#include "shell/bundles/BundleManifest.hpp"

#include <string>
#include <vector>

namespace shell::bundles::testing {

// A small scene bundle and the manifest that lists it, as the packer makes them.
struct BundleFixture {
    std::string lobby = *bundlepacker::WriteTar(std::vector<bundlepacker::TarFile>{
                                                    {.path = "language/language.csv", .bytes = "key,vi\nok,Đồng ý\n"},
                                                    {.path = "scenes/Lobby.json", .bytes = R"({"name": "Lobby"})"}})
                             .bytes;
    BundleEntry lobbyEntry{.name = "scene_lobby", .size = lobby.size(), .sha256 = Sha256(lobby)};
    std::string manifest = BundleManifest({lobbyEntry}).ToText();

    // The same length, one byte changed.
    [[nodiscard]] std::string TamperedLobby() const {
        std::string bytes = lobby;
        bytes[600] ^= 0x20;
        return bytes;
    }
};

} // namespace shell::bundles::testing
