#pragma once

#include "app/common/FishTarget.hpp"
#include "app/table_bot/BotSettings.hpp"
#include "app/table_bot/HeadlessTable.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace tablebot {

// One headless player on the main road of the game: sign in on the lobby port, ask for the
// table server ("bestServer"), move to its port when it differs, "ping", "play", "state",
// shoot at the fish its own client-mode world shows for a while, "quit", and sign in again
// to read back the balance the server kept. It uses the real facade and push dispatch over
// the transport it is given; its table is the headless one. Says what happens on `out`.
// Whatever the server answers, a step that does not read is a failed step, never a throw.
class TableBot {
public:
    struct Result {
        int shots = 0;
        int kills = 0;
        std::int64_t won = 0;
        std::int64_t balance = 0; // after quitting
        std::int64_t server = 0;  // read back by a fresh sign-in
    };

    // Every facade of the bot connects through `transport`.
    TableBot(BotSettings settings, std::ostream& out, RozIz::Libs::TransportFactory transport);
    ~TableBot();
    TableBot(const TableBot&) = delete;
    TableBot& operator=(const TableBot&) = delete;

    // Plays the road; the result, or nothing when a step failed (said on `out`).
    [[nodiscard]] std::optional<Result> Run();

private:
    using Request = std::function<void(RozIz::Libs::NodeCallback)>;

    [[nodiscard]] bool Connect(std::uint16_t port);
    // Polls the facade until done() holds or the time runs out.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& done, double seconds);
    // Sends one request and waits for its whole reply.
    [[nodiscard]] std::optional<Kestrum::NodeRef> Await(const Request& send, std::string_view what);
    // Signs in on the lobby port and takes the reply in (SignInReply).
    [[nodiscard]] bool SignIn();
    [[nodiscard]] bool JoinTable();
    void AttachWorld();
    void ShootFor(double seconds, Result& result);
    // The angle from the own gun to the fish to shoot at (FishTarget), led by the bullet's
    // flight time; none when the screen is empty.
    [[nodiscard]] std::optional<float> Aim();
    void Say(const std::string& line);

    BotSettings settings_;
    std::ostream& out_;
    RozIz::Libs::FacadeWiring wiring_;
    app::FishTarget target_;
    std::shared_ptr<HeadlessTable> table_;
    std::unique_ptr<RozIz::Libs::RozIzClient> client_;
};

} // namespace tablebot
