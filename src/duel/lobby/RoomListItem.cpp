/*
 * Builds a clickable row for one room and fills it in: `Build` lays out the button and its labels,
 * and `SetUp` then supplies the room and what a click does.
 */
#include "duel/lobby/RoomListItem.hpp"

#include "dialogs/kit/Kit.hpp"

namespace Tolvane {

void RoomListItem::Build(rt::Node& node) {
    auto& item = node.Add<RoomListItem>();
    auto& row = node.Add<ui::Button>(kit::Piece("card"));
    // The lambda reads `roomId` and `onClick_` at the click, so the button can be wired before
    // `SetUp` fills them.
    row.FillWidth().Height(52).OnClick(item, [&item] { item.onClick_(item.roomId); });
    item.idText = ui::AddLabel(row, "Id", "", kit::kNote).Width(50).At(ui::kLeft, 12, 0);
    item.roomNameText = ui::AddLabel(row, "RoomName", "", kit::kBody).Width(180);
    item.creatorText = ui::AddLabel(row, "Creator", "", kit::kNote).Width(80).At(ui::kRight, -12, 0);
}

void RoomListItem::SetUp(const net::Room& room, rt::Callback<void(int)> clickCallBack) {
    roomId = room.id;
    roomNameText->SetText(room.name);
    idText->SetText(std::to_string(room.id));
    onClick_ = std::move(clickCallBack);
}

}  // namespace Tolvane
