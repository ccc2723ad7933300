/*
 * Draws the two rows of the duel's score board and moves them as the gains change. SetUp fills the
 * rows once from the player list; Rank then places them and starts number tweens from temp1 and
 * temp2, the gains it was last given. A row belongs to a list position, not to a rank, so a change
 * of lead moves the rows and leaves their contents in place.
 */
#include "table/DuelScoreBoard.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Tweens.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

namespace RozIz::client {

namespace {

template <class T, std::size_t N>
void RemapAll(std::array<platform::engine::Handle<T>, N>& handles, const platform::engine::CloneMap& copies) {
    for (auto& handle : handles) {
        handle = copies.Remap(handle);
    }
}

} // namespace

// Each handle array has to be listed here, or a copy would go on changing the original's rows.
void DuelScoreBoard::OnCloned(const platform::engine::CloneMap& copies) {
    RemapAll(listScoreObj, copies);
    RemapAll(listCrown, copies);
    RemapAll(rankPlayerImage, copies);
    RemapAll(rankPlayerName, copies);
    RemapAll(rankPlayerBalance, copies);
}

// The row is not checked here; callers keep it below 2. Missing parts are skipped one by one.
void DuelScoreBoard::Fill(std::size_t row, const Libs::Player& player) {
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    if (auto* avatar = rankPlayerImage[row].Get(); avatar != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*avatar, player.Avatar);
    }
    if (auto* name = rankPlayerName[row].Get()) {
        name->SetSupportRichText(false);
        name->SetText(player.Nickname);
    }
    if (auto* gain = rankPlayerBalance[row].Get()) {
        gain->SetText(StringUtil::FormatNumber(player.CashGain));
    }
}

void DuelScoreBoard::SetUp(const std::vector<Libs::Player>& players) {
    // Bounded by both sizes, so a single player fills one row and a third is ignored.
    for (std::size_t row = 0; row < players.size() && row < listScoreObj.size(); ++row) {
        Fill(row, players[row]);
        auto* object = listScoreObj[row].Get();
        auto* background = object != nullptr ? object->Get<platform::ui::Image>() : nullptr;
        if (background != nullptr && !myRankSprite.empty() && players[row].Nickname == CPlayer::nickName) {
            background->SetSprite(myRankSprite);
        }
    }
}

void DuelScoreBoard::MoveRow(std::size_t row, platform::engine::Vec2 to) {
    if (auto* object = listScoreObj[row].Get()) {
        engine().tweens().AnchorMove(*object, to, MoveSeconds);
    }
}

void DuelScoreBoard::Rank(const std::vector<Libs::Player>& players) {
    // An empty list leaves the board as it last stood.
    if (players.empty()) {
        return;
    }
    const bool two = players.size() >= 2;
    const std::int64_t a = players[0].CashGain;
    // With one player the second gain keeps its last value, so its tween runs from temp2 to temp2.
    const std::int64_t b = two ? players[1].CashGain : temp2;
    if (auto* second = listScoreObj[1].Get()) {
        second->SetActive(two);
    }
    if (auto* crown = listCrown[1].Get()) {
        crown->SetActive(two);
    }
    if (!two) {
        // The one left may have been entry 1 before, so row 0 is filled again with that player's
        // picture and name.
        Fill(0, players[0]);
        MoveRow(0, rank1Pos);
        MoveRow(1, rank1Pos);
    } else if (b < a) {
        // Gains of 300 and 200 put row 0 at rank1Pos; 200 and 200 fall to the branch below, which
        // puts row 1 there.
        MoveRow(0, rank1Pos);
        MoveRow(1, rank2Pos);
    } else {
        MoveRow(0, rank2Pos);
        MoveRow(1, rank1Pos);
    }
    if (auto* gm = GM::instance.Get()) {
        StartRoutine(gm->TweenTextValue(rankPlayerBalance[0], temp1, a, CountSeconds, 0.0f, false));
        StartRoutine(gm->TweenTextValue(rankPlayerBalance[1], temp2, b, CountSeconds, 0.0f, false));
    }
    // Stored only after the tweens have started, because they count from the old values.
    temp1 = a;
    temp2 = b;
}

} // namespace RozIz::client
