#pragma once

#include <array>

#include "foundation/rewards/DefeatBonus.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

class DialogDefeated;

/// The pictures that a bonus cell can draw from.
enum class DefeatedType { kDamage, kGiant, kHealer, kCoins };

/// The cell of one bonus in the defeat dialog.
class DefeatedButton final : public rt::Component {
public:
    static constexpr rt::Color kChosenBorder{0, 1, 0, 1};

    static DefeatedButton& AddTo(rt::Node& row, DialogDefeated& dialog, DefeatBonus bonus, std::string name,
                                 rt::Picture icon, rt::LocalText amount);

    DefeatBonus GetTypeBonus() const { return _defeatBonus; }
    DefeatedType GetType() const { return type; }

    void OnButtonClicked();
    void SetBorderColor(rt::Color color);
    void ButtonEnable(bool enabled);
    /// Turns it grey, with a tick.
    void ShowTaken();
    /// Kept for its owner; a click goes straight to the dialog.
    void SetOnButtonClicked(rt::Callback<void(DefeatBonus)> action) { onDefeatedButtonCallback = std::move(action); }
    /// Shows one of the pictures instead of the bonus's own: any, if the configuration allows it, or else the first.
    void RandomMe();

private:
    std::array<rt::Ref<rt::ui::Image>, 4> DefeatedTypes;
    rt::Ref<DialogDefeated> _dialogDefeated;
    DefeatBonus _defeatBonus = DefeatBonus::kMinerArmy;
    rt::Ref<rt::ui::Image> BorderImage;
    DefeatedType type = DefeatedType::kDamage;
    rt::Callback<void(DefeatBonus)> onDefeatedButtonCallback;
};

}  // namespace Tolvane
