/*
 * Keeps the request counter in a function-local static, which Peek reads and Take advances,
 * wrapping it before the increment could overflow.
 */
#include "messaging/MessageIds.hpp"

#include <limits>

namespace RozIz::Libs {
namespace {

int& msgIdCount() {
    static int next = 1;
    return next;
}

} // namespace

int MessageIds::Peek() { return msgIdCount(); }

int MessageIds::Take() {
    const int id = msgIdCount();
    msgIdCount() = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    return id;
}

} // namespace RozIz::Libs
