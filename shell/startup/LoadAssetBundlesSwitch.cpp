// LoadAssetBundles: the remote switch chain, three web documents read in turn.
#include "shell/startup/LoadAssetBundles.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/startup/AssetBundleManager.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace shell::startup {
namespace {

using platform::engine::AsyncHandle;
using platform::engine::Routine;
using RozIz::client::CPlayer;

// A GET of a switch document; without services it fails at once.
AsyncHandle<std::string> Fetch(const platform::engine::Engine& engine, const std::string& address) {
    if (const auto* context = shell::context::ScreenContext::Of(engine)) {
        return context->services().downloads.Get(address, LoadAssetBundles::MaxSwitchDocumentBytes);
    }
    auto failed = platform::engine::MakeAsync<std::string>();
    failed->Fail("no screen services");
    return failed;
}

// The answer as a JSON node, or nothing (logged) when it did not come. A text that does not
// parse throws the parser's error, which ends the chain's routine (logged by the engine).
std::optional<Kestrum::NodeRef> Answer(const AsyncHandle<std::string>& request, std::string_view what) {
    if (request->Failed()) {
        platform::log::Debug(std::string(what) + ": " + request->Error());
        return std::nullopt;
    }
    return Kestrum::JSON::Parse(*request->Result());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

void LoadAssetBundles::GetUrl() { StartRoutine(GetUrlRoutine()); }
void LoadAssetBundles::CheckOnOff() { StartRoutine(CheckOnOffRoutine()); }
void LoadAssetBundles::CheckIp() { StartRoutine(CheckIpRoutine()); }

void LoadAssetBundles::ShowMinigame() { engine().scenes().LoadScene(MinigameScene); }

Routine LoadAssetBundles::GetUrlRoutine() {
    const auto request = Fetch(engine(), url);
    co_await request;
    const auto document = Answer(request, "switch document");
    if (!document) {
        ShowMinigame();
        co_return;
    }
    const std::array<std::pair<std::string_view, std::string*>, 3> fields{{
        {"urlCheckIp", &CPlayer::urlCheckIp},
        {"urlFanpage", &CPlayer::urlFanpage},
        {"urlMinigame", &CPlayer::urlMinigame},
    }};
    for (const auto& [key, field] : fields) {
        if ((*document)->HasKey(key)) {
            *field = (*document)[key]->Value();
        }
    }
    CheckOnOff();
}

Routine LoadAssetBundles::CheckOnOffRoutine() {
    const std::string& version = engine().application().version();
    const std::string_view platform = CPlayer::GetPlatformString();
    const std::string_view provider = CPlayer::GetProvider();
    platform::log::Debug(std::string(platform) + " - " + version + " - " + std::string(provider));
    const auto request = Fetch(engine(), CPlayer::urlMinigame + "?platform=" + std::string(platform) +
                                             "&version=" + version + "&provider=" + std::string(provider));
    co_await request;
    const auto answer = Answer(request, "on/off answer");
    if (!answer || (*answer)["showMini"]->AsBool()) {
        ShowMinigame();
        co_return;
    }
    CheckIp();
}

Routine LoadAssetBundles::CheckIpRoutine() {
    const auto request = Fetch(engine(), CPlayer::urlCheckIp);
    co_await request;
    const auto answer = Answer(request, "country answer");
    auto* bundles = game::AssetBundleManager::Instance.Get();
    if (answer && (*answer)->HasKey("countryCode") && Lower((*answer)["countryCode"]->Value()) == "vn" &&
        bundles != nullptr) {
        bundles->Init(LobbyContinuation());
        co_return;
    }
    ShowMinigame();
}

} // namespace shell::startup
