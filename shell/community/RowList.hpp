#pragma once

#include "platform/engine/GameObject.hpp"

// The fixed pools of rows the lists reuse: made once from a row template under a container,
// named "0", "1", ... in order, all hidden; a fill shows only the rows it uses. Main thread
// only.
namespace shell::community::rows {

// Makes count hidden rows from the template under the container when it has none yet; false
// when it had some already.
bool Make(platform::engine::GameObject& container, const platform::engine::GameObject& row, int count);
// Hides every row of the container.
void HideAll(const platform::engine::GameObject& container);
// Destroys every row of the container (the next Make makes them again).
void DestroyAll(const platform::engine::GameObject& container);

// Row index shown, and its T; null (nothing shown) past the last row or when the row has no T.
template <class T>
T* Show(const platform::engine::GameObject& container, int index) {
    platform::engine::GameObject* row = container.GetChild(index);
    T* item = row != nullptr ? row->Get<T>() : nullptr;
    if (item != nullptr) {
        row->SetActive(true);
    }
    return item;
}

} // namespace shell::community::rows
