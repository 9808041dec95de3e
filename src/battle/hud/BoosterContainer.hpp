#pragma once

#include <vector>

#include "foundation/Enums.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/Box.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class BoosterButton;
class BoosterStoreManager;
class LevelScene;

/// The popup from which the player uses boosters, with the battle frozen, and the indicators of those that run.
class BoosterContainer final : public rt::Component {
public:
    /// Adds the popup to a canvas, and the indicators to a row. The popup's currency bar goes to `screen`.
    static BoosterContainer& AddTo(rt::ui::Canvas& canvas, rt::ui::Stack& indicators, LevelScene& screen);

    // Between a slot and its booster. Both throw `std::out_of_range` for a value that has no partner.
    static BoosterType ConvertToBoosterType(int index);
    static int ConvertToIndex(BoosterType type);

    /// Covers the screen, and shows only while the popup does.
    rt::Ref<rt::ui::Group> boosterPopup;
    /// When set, shows how many boosters are owned in all; its parent hides at none.
    rt::Ref<rt::ui::Label> totalText;

    bool IsOpen() const { return isOpen_; }
    BoosterButton& GetSlot(BoosterType type) const { return *buttons[ConvertToIndex(type)]; }

    void SetOnShopCallback(rt::Action callback) { OnShopCallback = std::move(callback); }
    void SetOnBoosterClicked(rt::Callback<void(BoosterType)> callback) { OnBoosterCallback = std::move(callback); }

    /// Shows the owned counts as they are now.
    void UpdateBoosterValue();
    void UpdateProcess(BoosterType type, float value);

    /// The battle freezes once the popup has faded in.
    void OpenContainer();
    /// The battle goes on at once.
    void CloseContainer();

    void OnBoosterContainerClicked();
    void OnOutsidePopupClicked() { CloseContainer(); }
    void OnShopButtonClicked();
    /// Uses the slot's booster, or opens the shop when none is owned.
    void OnButtonClicked(int index);

    void OnWake() override;
    void OnStart() override { Init(); }
    /// While a dialog stands over the open popup, the popup's board steps back, so that one panel and one Close
    /// show at a time.
    void OnUpdate() override;

private:
    void Init();
    rt::Tween FadeTo(float alpha);
    void HastenTraining() const;

    std::vector<rt::Ref<BoosterButton>> buttons;
    std::vector<rt::Ref<BoosterButton>> displays;
    rt::Ref<LevelScene> m_LevelScene;
    bool isOpen_ = false;
    rt::Ref<rt::ui::Group> board_;
    rt::Tween sequence;
    rt::Action OnShopCallback;
    rt::Callback<void(BoosterType)> OnBoosterCallback;
    rt::Ref<BoosterStoreManager> boosterStoreManager;
};

}  // namespace Tolvane
