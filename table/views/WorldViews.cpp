/*
 * Makes the views of the world's fish, special objects and bullets once, then has them copy the
 * world every frame. OnAwake has to run before buildWorld, because the normal fish are sorted into
 * the layers it prepares. A view's handle goes both into a list, for the pass over a frame, and
 * into a map, for lookups by id. Bullets are shown and hidden by callbacks placed on the world's
 * bullets, while the refresh only reads them.
 */
#include "table/views/WorldViews.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"

#include <string>

namespace table::views {

using RozIz::client::Bullet;
using RozIz::client::Fish;
using RozIz::Libs::Config;

// The raw pointer keeps nothing alive, so callers ask again each time and test for null.
TableHost* WorldViews::host() { return messaging::upward::Instance<TableHost>::Get().get(); }

void WorldViews::OnAwake() {
    if (auto* fish = fishParent.Get()) {
        // The kind's number is the index, which lets listFishParent reach a layer without its
        // name. A layer the scene already has is used as it is; only a missing one is created.
        for (std::size_t kind = 0; kind < fishLayers_.size(); ++kind) {
            const std::string name(Config::NameOf(static_cast<Config::FishType>(kind)));
            GameObject* layer = fish->Find(name);
            fishLayers_[kind] = Handle<GameObject>(layer != nullptr ? *layer : fish->CreateChild(name));
        }
    }
    if (auto* landings = animCoinParent.Get()) {
        std::array<Handle<GameObject>, 4> points;
        // Seat 2 looks for "Pos2". A missing point leaves that seat's handle empty and is logged,
        // while the other seats keep theirs.
        for (std::size_t seat = 0; seat < points.size(); ++seat) {
            const std::string name = "Pos" + std::to_string(seat);
            if (GameObject* point = landings->Find(name)) {
                points[seat] = Handle<GameObject>(*point);
            } else {
                platform::log::Debug("WorldViews: no landing point \"" + name + "\" for animated coins");
            }
        }
        effects_.SetAnimCoinPositions(points);
    }
}

void WorldViews::buildWorld(const std::shared_ptr<RozIz::Libs::GameRozIz>& world) {
    if (world == nullptr) {
        return;
    }
    world_ = world;
    if (allFish_.empty()) {
        BuildFishViews(*world);
    }
    if (allBullet_.empty()) {
        BuildBulletViews(*world);
    }
    const EffectPools::Parts parts{.grid = gridTemplate.Get(),
                                   .earnValue = earnValueTemplate.Get(),
                                   .coin = coinTemplate.Get(),
                                   .animCoin = animCoinTemplate.Get(),
                                   .gridParent = gridParent.Get(),
                                   .earnTextParent = earnTextParent.Get(),
                                   .coinParent = coinParent.Get(),
                                   .animCoinParent = animCoinParent.Get()};
    // The pools are sized by the pooled bullets and the normal objects; bullets in flight and
    // special objects are not counted.
    effects_.Build(*this, parts, world->bulletPool.size(), world->allObjects.size());
}

void WorldViews::BuildFishViews(RozIz::Libs::GameRozIz& world) {
    allFish_.reserve(world.allObjects.size() + world.allSpecialObjects.size());
    for (RozIz::Libs::RozIzObject* object : world.allObjects) {
        AddFishView(*object, false);
    }
    for (RozIz::Libs::RozIzObject* object : world.allSpecialObjects) {
        AddFishView(*object, true);
    }
}

void WorldViews::AddFishView(RozIz::Libs::RozIzObject& object, bool special) {
    const Fish* model = fishTemplate.Get();
    GameObject* parent = fishParent.Get();
    // Without a template or layer the object gets no view, and the build goes on with the next
    // one.
    if (model == nullptr || parent == nullptr) {
        return;
    }
    GameObject& copy = platform::engine::Instantiate(model->gameObject(), *parent);
    Fish* view = copy.Get<Fish>();
    if (view == nullptr) {
        return;
    }
    view->Bind(*this, object);
    const Handle<Fish> held(*view);
    allFish_.push_back(held);
    // emplace keeps an existing entry, so if a special object shared an id with a normal one,
    // lookups would return the normal one, which is added first.
    fishMap_.emplace(object.ID, held);
    // Special objects stay directly under fishParent and are not reported to the table, so its
    // count of built views covers normal fish only.
    if (special) {
        return;
    }
    copy.SetParent(listFishParent(object.Type), false);
    if (auto* table = host()) {
        table->FishViewBuilt();
    }
}

void WorldViews::BuildBulletViews(RozIz::Libs::GameRozIz& world) {
    allBullet_.reserve(world.activeBullets.size() + world.bulletPool.size());
    // Bullets in flight at the snapshot get hidden views until the world recycles them.
    for (RozIz::Libs::RozIzBullet* bullet : world.activeBullets) {
        AddBulletView(*bullet);
    }
    for (RozIz::Libs::RozIzBullet* bullet : world.bulletPool) {
        AddBulletView(*bullet);
    }
}

void WorldViews::AddBulletView(RozIz::Libs::RozIzBullet& bullet) {
    const Bullet* model = bulletTemplate.Get();
    GameObject* parent = bulletParent.Get();
    if (model == nullptr || parent == nullptr) {
        return;
    }
    GameObject& copy = platform::engine::Instantiate(model->gameObject(), *parent);
    copy.SetActive(false);
    Bullet* view = copy.Get<Bullet>();
    if (view == nullptr) {
        return;
    }
    const Handle<Bullet> held(*view);
    // The callbacks live in the world's bullet and may be called after the view is gone, so they
    // capture a handle and do nothing once it is empty. The id they receive is ignored, since each
    // pair is made for one bullet.
    bullet.OnRecycle = [held](std::int32_t) {
        if (Bullet* shown = held.Get()) {
            shown->gameObject().SetActive(true);
        }
    };
    bullet.OnRemove = [held](std::int32_t) {
        if (Bullet* hidden = held.Get()) {
            hidden->gameObject().SetActive(false);
        }
    };
    view->Bind(bullet);
    allBullet_.push_back(held);
    // If a pooled bullet has the id of one in flight, both are in the list but the map keeps the
    // one in flight, which was added first.
    bulletMap_.emplace(bullet.ID, held);
}

void WorldViews::RefreshViews() {
    // The views point into the world: nothing is read once it is gone.
    const auto world = world_.lock();
    // The shared pointer from the lock lasts to the end of the function, so the world cannot be
    // destroyed halfway through the pass.
    if (world == nullptr) {
        return;
    }
    for (const Handle<Fish>& held : allFish_) {
        if (Fish* view = held.Get()) {
            view->fetchData();
        }
    }
    // Fish views are refreshed whether active or not; a bullet view is skipped while hidden, until
    // OnRecycle activates it.
    for (const Handle<Bullet>& held : allBullet_) {
        if (Bullet* view = held.Get(); view != nullptr && view->gameObject().activeSelf()) {
            view->fetchData();
        }
    }
}

// Null also covers a view that has been destroyed: its map entry stays, but the handle gives
// nothing.
Fish* WorldViews::getFishById(std::int32_t id) const {
    const auto found = fishMap_.find(id);
    return found != fishMap_.end() ? found->second.Get() : nullptr;
}

std::shared_ptr<messaging::upward::FishView> WorldViews::FishViewById(std::int32_t id) const {
    const auto found = fishMap_.find(id);
    return found != fishMap_.end() ? found->second.Lock() : nullptr;
}

Bullet* WorldViews::getBulletById(std::int32_t id) const {
    const auto found = bulletMap_.find(id);
    return found != bulletMap_.end() ? found->second.Get() : nullptr;
}

// The number is tested as a signed int before the cast, so a negative kind cannot turn into a huge
// index. Kind 26 is the last with a layer; 27 falls through to fishParent, as does a kind whose
// layer is gone.
platform::engine::GameObject* WorldViews::listFishParent(Config::FishType kind) const {
    const auto number = static_cast<int>(kind);
    if (number >= 0 && static_cast<std::size_t>(number) < fishLayers_.size()) {
        if (GameObject* layer = fishLayers_[static_cast<std::size_t>(number)].Get()) {
            return layer;
        }
    }
    return fishParent.Get();
}

} // namespace table::views
