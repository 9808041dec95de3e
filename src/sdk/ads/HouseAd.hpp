#pragma once

#include <string>

#include "runtime/core/Callback.hpp"
#include "runtime/scene/Component.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace sdk {

/// A short full-screen advertisement with a countdown and a close button. It lies above everything else, outlives
/// scene changes and runs whatever the time scale. Its subjects are in "Ads/house.json".
class HouseAd final : public rt::Component {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kPlainSeconds = 3;

    /// Shows the subject of that turn. `onClosed` hears whether the countdown had run out.
    static void Open(int turn, bool rewarded, rt::Callback<void(bool)> onClosed);

    /// The same sheet with a plain text on it.
    static void OpenReport(const std::string& text);

    void OnUpdate() override;

private:
    void BuildCountdown(rt::ui::Canvas& canvas);
    void Close();

    bool rewarded_ = false;
    float length_ = 0;
    float elapsed_ = 0;
    rt::Callback<void(bool)> onClosed_;
    rt::Ref<rt::ui::Image> bar_;
    rt::Ref<rt::ui::Label> status_;
};

}  // namespace sdk
