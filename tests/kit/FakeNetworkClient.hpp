#pragma once

#include "messaging/EnvelopeRouter.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/NetworkClient.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// A transport without a network: records what is sent, lets the test inject replies, pushes,
// raw frames and a lost connection, and delivers them on the next Update in the order they
// were injected. It shares the envelope logic (numbering, callback matching, "data" as an
// object) with the real transport, and its rules: nothing is sent while not connected, and
// nothing is delivered after Dispose. Starts connected.
class FakeNetworkClient final : public RozIz::Libs::NetworkClient {
public:
    struct Sent {
        std::string route;
        int msgId = 0; // 0 for a notification
        bool notify = false;
        // The body's WireShape at the moment it was sent (shoot bodies are rewritten later).
        std::string body;
        Kestrum::NodeRef envelope;
    };

    explicit FakeNetworkClient(RozIz::Libs::TransportEndpoint endpoint = {});

    // A factory for FacadeWiring that hands every transport it makes to `made` too.
    [[nodiscard]] static RozIz::Libs::TransportFactory Factory(std::shared_ptr<FakeNetworkClient>& made);

    [[nodiscard]] bool Connected() const override { return connected_ && !disposed_; }
    void Dispose() override { disposed_ = true; }
    void Update() override;
    void Request(std::string_view route, const Kestrum::NodeRef& body, ReplyCallback callback) override;
    void Notify(std::string_view route, const Kestrum::NodeRef& body) override;

    // Plays a server: every request from now on gets the reply this gives (delivered on the
    // next Update), or none when it gives nothing.
    using Answerer = std::function<std::optional<Kestrum::NodeRef>(const Sent& request)>;
    void AnswerRequests(Answerer answer) { answer_ = std::move(answer); }
    // A factory as above whose transports all answer requests so.
    [[nodiscard]] static RozIz::Libs::TransportFactory Factory(std::shared_ptr<FakeNetworkClient>& made,
                                                               Answerer answer);

    void SetConnected(bool connected) { connected_ = connected; }
    // A reply envelope for that id.
    void Reply(int msgId, const Kestrum::NodeRef& data);
    // A reply to the latest request of that route; the request must exist.
    void ReplyTo(std::string_view route, const Kestrum::NodeRef& data);
    void Push(std::string_view route, const Kestrum::NodeRef& data);
    // Any decoded frame, as the receive thread would hand it over.
    void Deliver(const Kestrum::NodeRef& frame);
    // Connected turns false now; OnDisconnect runs on the next Update.
    void LoseConnection();

    [[nodiscard]] const std::vector<Sent>& sent() const { return sent_; }
    // The latest request or notification of that route, if any.
    [[nodiscard]] std::optional<Sent> LastSent(std::string_view route) const;
    [[nodiscard]] bool disposed() const { return disposed_; }
    [[nodiscard]] const RozIz::Libs::TransportEndpoint& endpoint() const { return endpoint_; }
    [[nodiscard]] std::size_t PendingCount() const { return router_.PendingCount(); }

private:
    struct Incoming {
        Kestrum::NodeRef frame;
        bool lost = false; // the connection was lost
    };

    RozIz::Libs::TransportEndpoint endpoint_;
    RozIz::Libs::EnvelopeRouter router_;
    std::deque<Incoming> incoming_;
    std::vector<Sent> sent_;
    Answerer answer_;
    bool connected_ = true;
    bool disposed_ = false;
};

} // namespace testkit
