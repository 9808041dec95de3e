/*
 * Declares a list row whose widgets come from `Build` and whose room and click callback come from
 * `SetUp`.
 */
#pragma once

#include "net/Room.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// One row in a list of rooms.
class RoomListItem final : public rt::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/RoomItem";
    static void Build(rt::Node& node);

    void SetUp(const net::Room& room, rt::Callback<void(int roomId)> clickCallBack);

private:
    rt::Ref<rt::ui::Label> roomNameText;
    rt::Ref<rt::ui::Label> idText;
    rt::Ref<rt::ui::Label> creatorText;
    // Passed to `onClick_` on a click; 0 until `SetUp` runs.
    int roomId = 0;
    rt::Callback<void(int)> onClick_;
};

}  // namespace Tolvane
