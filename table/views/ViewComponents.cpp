/*
 * Ties the component names, child paths and field names of the scenes to C++ types and their
 * members, with one chain of calls per component. The compiler checks the member pointers but not
 * the strings, so a child or method renamed in a scene has to be renamed here too.
 */
#include "table/views/ViewComponents.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "table/views/AnimCoin.hpp"
#include "table/views/BombEffect.hpp"
#include "table/views/Bullet.hpp"
#include "table/views/Coin.hpp"
#include "table/views/EarnValue.hpp"
#include "table/views/Fish.hpp"
#include "table/views/Grid.hpp"
#include "table/views/WorldViews.hpp"

namespace table::views {

using namespace RozIz::client;
using platform::engine::GameObject;
using platform::ui::Animator;
using platform::ui::HitArea;
using platform::ui::SpriteRenderer;
using platform::ui::Text;

void RegisterViewComponents(platform::ui::ComponentRegistry& registry) {
    // The one child "gfx" fills three members, so its path is repeated for each of them.
    registry.Register<Fish>("Fish")
        .Part("gfx", &Fish::gfx)
        .Part("gfx", &Fish::animator)
        .Part("gfx", &Fish::hitArea)
        .Part("shadow", &Fish::shadow)
        .Part("target", &Fish::target)
        .Part("bubble", &Fish::bubble)
        .Field("rotateSpeed", &Fish::rotateSpeed)
        .Field("checkTime", &Fish::checkTime)
        .Field("hitColor", &Fish::hitColor);
    registry.Register<Bullet>("Bullet").Part(".", &Bullet::Sprite).Field("startRadius", &Bullet::startRadius);
    // The callable name is a string of its own: renaming the C++ method must leave "free" as it
    // is, or callers by name no longer find it.
    registry.Register<Grid>("Grid").Part(".", &Grid::picture).Part(".", &Grid::animator).Method("free", &Grid::free);
    registry.Register<EarnValue>("EarnValue").Part(".", &EarnValue::text).Method("free", &EarnValue::free);
    registry.Register<Coin>("Coin").Part(".", &Coin::animator);
    registry.Register<AnimCoin>("AnimCoin").Part("Text", &AnimCoin::moneyText);
    registry.Register<BombEffect>("BombEffect").Method("BombFinish", &BombEffect::BombFinish);
    // The toast layer goes through a setter instead of into a handle, because its slots are looked
    // up and hidden at the moment the reference arrives; the layer itself is not kept.
    registry.Register<WorldViews>("WorldViews")
        .Part("Fish", &WorldViews::fishParent)
        .Part("Bullets", &WorldViews::bulletParent)
        .Part("Nets", &WorldViews::gridParent)
        .Part("EarnTexts", &WorldViews::earnTextParent)
        .Part("/Coins", &WorldViews::coinParent)
        .Part("/AnimCoins", &WorldViews::animCoinParent)
        .Part("Templates/FishView", &WorldViews::fishTemplate)
        .Part("Templates/BulletView", &WorldViews::bulletTemplate)
        .Part("Templates/Net", &WorldViews::gridTemplate)
        .Part("Templates/EarnValue", &WorldViews::earnValueTemplate)
        .Part("Templates/Coin", &WorldViews::coinTemplate)
        .Part("Templates/AnimCoin", &WorldViews::animCoinTemplate)
        .Ref("toastParent", &WorldViews::SetToastParent)
        .Field("lightDirection", &WorldViews::lightDirection);
}

} // namespace table::views
