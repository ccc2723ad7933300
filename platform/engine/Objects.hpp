#pragma once

#include "platform/engine/GameObject.hpp"

namespace platform::engine {

class Scene;

// Destroys an object with its subtree, or one component. At once: handles read absent, the
// object leaves its parent (childCount, Find and draws skip it), OnDisable runs, routines,
// timers and tweens of it end. At the end of the frame: OnDestroy of whatever had woken, then
// the memory goes. Destroying twice is a no-op.
void Destroy(GameObject& object);
void Destroy(Component& component);

// Keeps the object's root alive across scene loads (moves it to the persistent scene).
void DontDestroyOnLoad(GameObject& object);

// A deep copy of source (its subtree, every component copied) as the last child of parent, or
// as a root of scene. The copy keeps source's name, activeSelf and local transform; it wakes
// at once when it lands active in a loaded scene. A component type that cannot be copied is
// left out (logged).
GameObject& Instantiate(const GameObject& source, GameObject& parent);
GameObject& Instantiate(const GameObject& source, Scene& scene);

} // namespace platform::engine
