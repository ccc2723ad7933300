/*
 * Fills a container with numbered, inactive copies of one row and later hides or destroys them by
 * child index; the container's child list is the only record of the pool.
 */
#include "shell/community/RowList.hpp"

#include "platform/engine/Objects.hpp"

#include <string>

namespace shell::community::rows {

bool Make(platform::engine::GameObject& container, const platform::engine::GameObject& row, int count) {
    // Any child blocks the making, even one that is not a row. A count of 0 or less makes nothing
    // and still returns true.
    if (container.childCount() > 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        platform::engine::GameObject& made = platform::engine::Instantiate(row, container);
        made.SetName(std::to_string(i));
        made.SetActive(false);
    }
    return true;
}

void HideAll(const platform::engine::GameObject& container) {
    for (int i = 0; i < container.childCount(); ++i) {
        container.GetChild(i)->SetActive(false);
    }
}

void DestroyAll(const platform::engine::GameObject& container) {
    // Destroy detaches at once: the first child is a new one each time.
    while (container.childCount() > 0) {
        platform::engine::Destroy(*container.GetChild(0));
    }
}

} // namespace shell::community::rows
