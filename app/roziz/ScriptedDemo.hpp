#pragma once

#include "app/common/FishTarget.hpp"
#include "app/roziz/DemoRequest.hpp"
#include "app/roziz/TableTally.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace platform::sdl {
class SdlWindow;
}

namespace roziz {

// The player of a demo run, on a persistent object of the game in its window: the quick
// login (and a nickname when the lobby asks for one), the lobby's picture, room 1, `shootSeconds` of holding the sea on the fish its world
// shows (FishTarget, through the window's own mouse events), the table's picture two thirds
// of the way, the quit and its summary's picture, back to the lobby, and a fresh quick login
// that reads back the balance the server kept; then the program quits. Every step has a time
// limit; a step that runs out ends the run with the reason. Pictures are written by the
// window, lobby.png, table.png and summary.png in the folder; each path is said on `out` once
// written. Main thread only.
class ScriptedDemo final : public platform::engine::Component {
public:
    // The tally hears the client's pushes; the window and out outlive the run; the outcome is
    // written when the run ends.
    void Begin(platform::sdl::SdlWindow& window, std::ostream& out, DemoRequest request,
               std::shared_ptr<const TableTally> tally, std::shared_ptr<DemoOutcome> outcome);

private:
    [[nodiscard]] platform::engine::Routine Play();
    // Waits for done() at most `seconds`; late() tells afterwards whether the time ran out.
    [[nodiscard]] auto Within(double seconds, std::function<bool()> done);
    [[nodiscard]] bool late() const { return late_; }
    [[nodiscard]] platform::engine::Routine PickNickname();
    [[nodiscard]] platform::engine::Routine Picture(std::string name);
    [[nodiscard]] platform::engine::Routine Shoot();
    // Where the fish to shoot at will be, in the window's view pixels; none with no fish.
    [[nodiscard]] std::optional<platform::engine::Vec2> AimPoint();
    [[nodiscard]] platform::engine::Routine ReadBackBalance();
    void Fail(std::string why);
    [[nodiscard]] double Now() const;

    platform::sdl::SdlWindow* window_ = nullptr;
    std::ostream* out_ = nullptr;
    DemoRequest request_;
    std::shared_ptr<const TableTally> tally_;
    app::FishTarget target_{1};
    bool late_ = false;
    bool readBackAnswered_ = false;
    std::optional<std::int64_t> serverBalance_;
    std::shared_ptr<DemoOutcome> outcome_;
};

} // namespace roziz
