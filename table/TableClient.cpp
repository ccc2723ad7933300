/*
 * Asks GM::instance afresh on each call, so a replaced client is picked up.
 */
#include "table/TableClient.hpp"

#include "shell/core/GM.hpp"

namespace table {

RozIz::Libs::RozIzClient* TableClient() {
    const auto* gm = RozIz::client::GM::instance.Get();
    return gm != nullptr ? gm->rozizClient() : nullptr;
}

} // namespace table
