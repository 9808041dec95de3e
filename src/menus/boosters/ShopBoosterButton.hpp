#pragma once

#include "foundation/Enums.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/scene/Node.hpp"
#include "runtime/tween/Tween.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The picture of a booster.
rt::Picture BoosterIcon(BoosterType type);

/// One booster's cell in the booster panel, with the number owned and the price.
class ShopBoosterButton final : public rt::Component {
public:
    using ClickCallback = rt::Callback<void(BoosterType, rt::Picture)>;

    /// Its node is named after the booster.
    static ShopBoosterButton& AddTo(rt::Node& parent, BoosterType type, float side);

    BoosterType GetType() const { return boosterType; }
    void SetValue(int owned);
    void SetCost(int gems);
    void SetOnClicked(ClickCallback callback) { clickCallback = std::move(callback); }
    /// The chosen cell's icon floats; the glow of the others breathes.
    void Highlight(bool value);
    void OnButtonClicked();

private:
    void StartFading();
    void StopFading();
    void StartFloating();
    void StopFloating();

    BoosterType boosterType = BoosterType::kMinerHarder;
    rt::Ref<rt::ui::Image> ball;
    rt::Ref<rt::ui::Box> highlight;
    rt::Ref<rt::ui::Image> icon;
    rt::Ref<rt::ui::Label> ValueText;
    rt::Ref<rt::ui::Label> CostText;
    ClickCallback clickCallback;
    rt::Tween fading;
    rt::Vec3 position;
    rt::Tween floating;
};

}  // namespace Tolvane
