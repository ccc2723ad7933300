#pragma once

#include "messaging/FacadeWiring.hpp"
#include "messaging/NetworkClient.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace RozIz::Libs {

// A transport that lets its maker see every push before the facade handles it, and every
// request as it goes out, around a real one it forwards everything to (tests, and the
// client's scripted demo, which counts what the table heard).
class ObservedTransport final : public NetworkClient {
public:
    using Observer = std::function<void(const std::optional<std::string>& route, const Kestrum::NodeRef& data)>;
    using RequestObserver = std::function<void(std::string_view route, const Kestrum::NodeRef& body)>;

    ObservedTransport(std::shared_ptr<NetworkClient> inner, Observer observe, RequestObserver observeRequests = {})
        : inner_(std::move(inner)), observe_(std::move(observe)), observeRequests_(std::move(observeRequests)) {
        inner_->OnPush = [this](const std::optional<std::string>& route, const Kestrum::NodeRef& data) {
            if (observe_) {
                observe_(route, data);
            }
            if (OnPush) {
                OnPush(route, data);
            }
        };
        inner_->OnDisconnect = [this] {
            if (OnDisconnect) {
                OnDisconnect();
            }
        };
    }

    // The factory's transports, observed; a factory that makes none still makes none.
    [[nodiscard]] static TransportFactory Wrap(TransportFactory inner, Observer observe,
                                                            RequestObserver observeRequests = {}) {
        return [inner = std::move(inner), observe = std::move(observe), observeRequests = std::move(observeRequests)](
                   const TransportEndpoint& endpoint) -> std::shared_ptr<NetworkClient> {
            auto made = inner(endpoint);
            return made == nullptr ? nullptr
                                   : std::make_shared<ObservedTransport>(std::move(made), observe, observeRequests);
        };
    }

    [[nodiscard]] bool Connected() const override { return inner_->Connected(); }
    void Dispose() override { inner_->Dispose(); }
    void Update() override { inner_->Update(); }
    void Request(std::string_view route, const Kestrum::NodeRef& body, ReplyCallback callback) override {
        if (observeRequests_) {
            observeRequests_(route, body);
        }
        inner_->Request(route, body, std::move(callback));
    }
    void Notify(std::string_view route, const Kestrum::NodeRef& body) override { inner_->Notify(route, body); }

private:
    std::shared_ptr<NetworkClient> inner_;
    Observer observe_;
    RequestObserver observeRequests_;
};

} // namespace RozIz::Libs
