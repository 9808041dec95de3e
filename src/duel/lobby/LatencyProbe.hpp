#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "duel/connection/DuelClient.hpp"

namespace Tolvane {

/// One pass over several servers to find the nearest: a guest logs in to each and measures a round trip.
class LatencyProbe final : public rt::Object {
public:
    static constexpr float FindLatencyTimeOut = 10;

    /// Connects to all of them at once.
    explicit LatencyProbe(const std::vector<ConnectionSettings>& cfgs);

    /// Pumps the probes, and gives up on those that stay silent for too long.
    void Update(float seconds);
    bool IsDone() const;

    struct Result {
        ConnectionSettings cfg;
        int latency;  ///< In milliseconds, at least 1.
    };
    /// The first of the quickest servers; nothing if none has answered.
    std::optional<Result> GetBest() const;

private:
    static constexpr int kNoAnswerYet = 0;
    static constexpr int kFailed = -1;

    struct Probe {
        ConnectionSettings cfg;
        std::shared_ptr<DuelClient> client = std::make_shared<DuelClient>();
        int latency = kNoAnswerYet;

        void Finish(int result);
    };

    void Start(Probe& probe);

    std::vector<Probe> probes_;
    float FindLatencyProcess = 0;
};

}  // namespace Tolvane
