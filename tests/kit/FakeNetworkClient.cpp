/*
 * Plays both ends of a connection in memory. Outgoing messages go through the router, which builds
 * their envelopes, and are kept in sent_. Whatever the test injects waits in incoming_, and Update
 * is the one place that takes it out and runs callbacks. A test therefore sends, injects, then
 * calls Update to see the effect.
 */
#include "tests/kit/FakeNetworkClient.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/log/Guarded.hpp"
#include "tests/kit/WireShape.hpp"

#include <stdexcept>

namespace testkit {

using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

NodeRef Envelope(std::string_view route, const NodeRef& data, int msgId) {
    auto envelope = JSONObject::Make();
    envelope->Add("data", data);
    envelope->Add("route", NodeRef(route));
    envelope->Add("msgId", NodeRef(std::int32_t{msgId}));
    return envelope;
}

} // namespace

FakeNetworkClient::FakeNetworkClient(RozIz::Libs::TransportEndpoint endpoint) : endpoint_(std::move(endpoint)) {}

RozIz::Libs::TransportFactory FakeNetworkClient::Factory(std::shared_ptr<FakeNetworkClient>& made) {
    return Factory(made, {});
}

RozIz::Libs::TransportFactory FakeNetworkClient::Factory(std::shared_ptr<FakeNetworkClient>& made, Answerer answer) {
    // The factory keeps a reference to the caller's pointer, so that pointer must outlive it. A
    // second transport replaces the first one there.
    return [&made, answer = std::move(answer)](const RozIz::Libs::TransportEndpoint& endpoint) {
        made = std::make_shared<FakeNetworkClient>(endpoint);
        made->AnswerRequests(answer);
        return made;
    };
}

void FakeNetworkClient::Request(std::string_view route, const NodeRef& body, ReplyCallback callback) {
    // Returns before the router sees the request: no id is taken, nothing is recorded and the
    // callback is dropped without being run.
    if (!Connected()) {
        return;
    }
    const auto outgoing = router_.MakeRequest(route, body, std::move(callback));
    // Recorded before the answerer runs, because the answerer is given this very entry.
    sent_.push_back(
        {std::string(route), outgoing.msgId, false, WireShape(outgoing.envelope["data"]), outgoing.envelope});
    if (answer_) {
        if (const auto reply = answer_(sent_.back())) {
            // Only queues the reply, so the callback runs in a later Update and not inside
            // Request.
            Reply(outgoing.msgId, *reply);
        }
    }
}

void FakeNetworkClient::Notify(std::string_view route, const NodeRef& body) {
    if (!Connected()) {
        return;
    }
    const NodeRef envelope = router_.MakeNotify(route, body);
    sent_.push_back({std::string(route), 0, true, WireShape(envelope["data"]), envelope});
}

// The count is taken once: with two frames queued and a callback that injects a third, the third
// stays. disposed_ is read again each round because a callback may dispose the client.
void FakeNetworkClient::Update() {
    // What was queued so far; frames injected by a callback wait for the next Update.
    for (std::size_t count = incoming_.size(); count > 0 && !disposed_ && !incoming_.empty(); --count) {
        const Incoming next = std::move(incoming_.front());
        incoming_.pop_front();
        if (next.lost) {
            if (OnDisconnect) {
                platform::log::RunGuarded("Disconnect", OnDisconnect);
            }
        } else {
            router_.Dispatch(next.frame, OnPush);
        }
    }
}

void FakeNetworkClient::Reply(int msgId, const NodeRef& data) { Deliver(Envelope("", data, msgId)); }

void FakeNetworkClient::ReplyTo(std::string_view route, const NodeRef& data) {
    const auto request = LastSent(route);
    // Looks at the latest message of the route only, so a notification sent after a request of the
    // same route makes this throw.
    if (!request || request->notify) {
        throw std::logic_error("FakeNetworkClient: no request of route " + std::string(route));
    }
    Deliver(Envelope(route, data, request->msgId));
}

void FakeNetworkClient::Push(std::string_view route, const NodeRef& data) { Deliver(Envelope(route, data, 0)); }

void FakeNetworkClient::Deliver(const NodeRef& frame) { incoming_.push_back({frame, false}); }

void FakeNetworkClient::LoseConnection() {
    connected_ = false;
    // Goes to the back of the queue, so frames injected earlier are still dispatched before
    // OnDisconnect runs.
    incoming_.push_back({NodeRef(), true});
}

std::optional<FakeNetworkClient::Sent> FakeNetworkClient::LastSent(std::string_view route) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
        if (it->route == route) {
            // A copy, so it stays valid when later sends make sent_ grow.
            return *it;
        }
    }
    return std::nullopt;
}

} // namespace testkit
