#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/core/Math.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class DuelClient;

/// Shows the round trip to the server during a duel, and reports its range to analytics afterwards.
class PingText final : public rt::Component {
public:
    static PingText& AddTo(rt::Node& row);

    /// For a fast, a medium and a slow connection.
    std::vector<rt::Color> pingColor;

    /// Counts a measurement without showing it.
    void SetLatencyInformation(int latency);

    void OnWake() override;
    void OnDestroy() override;

private:
    void Show(int latency);
    void TrackLatency() const;

    std::shared_ptr<DuelClient> client;
    rt::Ref<rt::ui::Label> text;
    int minLatency = std::numeric_limits<int>::max();
    int maxLatency = 0;
    std::int64_t totalLatency = 0;
    std::int64_t numLatency = 0;
};

}  // namespace Tolvane
