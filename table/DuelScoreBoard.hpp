#pragma once

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "world/Player.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RozIz::client {

// The duel's score board (on an object that stays active; the panel is shown and hidden by
// the duel): two rows (row i shows duel player i: avatar,
// nickname, cash gained), re-ranked as the gains change (the larger gain at rank1Pos, a tie
// to row 1), with a crown per rank (the second only with two players) and the own row marked.
// Players beyond the two rows are not shown. Canvas units. Main thread only.
class DuelScoreBoard final : public platform::ui::Controller {
public:
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float CountSeconds = 0.5f;

    // Parts: the rows, the crowns, each row's avatar, nickname and gain labels.
    std::array<platform::engine::Handle<platform::engine::GameObject>, 2> listScoreObj;
    std::array<platform::engine::Handle<platform::engine::GameObject>, 2> listCrown;
    std::array<platform::engine::Handle<platform::ui::Image>, 2> rankPlayerImage;
    std::array<platform::engine::Handle<platform::ui::Text>, 2> rankPlayerName;
    std::array<platform::engine::Handle<platform::ui::Text>, 2> rankPlayerBalance;
    // Scene values: the two rank places (anchored positions) and the own row's picture.
    platform::engine::Vec2 rank1Pos{0, 60};
    platform::engine::Vec2 rank2Pos{0, -60};
    std::string myRankSprite;

    // The gains last shown in rows 0 and 1.
    std::int64_t temp1 = 0;
    std::int64_t temp2 = 0;

    // Rows from the players (in seat order): avatar, nickname, gain, the own row marked.
    void SetUp(const std::vector<Libs::Player>& players);
    // Ranks the rows by gain and counts each gain from the one shown last.
    void Rank(const std::vector<Libs::Player>& players);

    // A copy (the prefab's instance) points its scene lists at the copied objects.
    void OnCloned(const platform::engine::CloneMap& copies) override;

private:
    void Fill(std::size_t row, const Libs::Player& player);
    void MoveRow(std::size_t row, platform::engine::Vec2 to);
};

} // namespace RozIz::client
