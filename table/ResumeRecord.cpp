/*
 * Hands a table's details to the manager's setters on joining and resets them on leaving; both
 * functions write the same settings, except auto-shoot, which only leaving touches.
 */
#include "table/ResumeRecord.hpp"

#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"

namespace table {

void WriteJoinedTable(RozIz::client::GM& gm, int tableId, int port, bool solo, int tableIndex) {
    gm.SetPrevTableId(tableId);
    gm.SetPrevPort(port);
    gm.SetPrevRoomType(solo);
    gm.SetPrevSceneId(RozIz::client::CPlayer::SCENE_ROZIZ);
    gm.SetPrevTableIndex(tableIndex);
}

void WriteLeftTable(RozIz::client::GM& gm, bool solo) {
    gm.SetPrevPort(0);
    gm.SetPrevTableId(0);
    gm.SetPrevSceneId("");
    gm.SetPrevAutoShoot(false);
    gm.SetPrevRoomType(solo);
    gm.SetPrevTableIndex(1);
}

} // namespace table
