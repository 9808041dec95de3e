#include "menus/main/Town.hpp"

#include <span>

#include "dialogs/kit/Kit.hpp"
#include "menus/widgets/Cloud.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/render/Display.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane {
namespace {

/// The pictures cover the widest screen, and a narrower one shows their middle.
constexpr rt::Vec2 kPictureSize{1400, 600};
/// From the back to the front, with clouds between the first two.
constexpr const char* kLayers[] = {"sky", "hills", "town"};

struct Puff {
    const char* picture;
    rt::Vec2 place;
    float width;
};

constexpr Puff kFarClouds[] = {{"cloud_3", {-560, 150}, 110},
                               {"cloud_2", {-250, 130}, 130},
                               {"cloud_3", {90, 205}, 100},
                               {"cloud_2", {420, 165}, 140}};
constexpr Puff kNearClouds[] = {
    {"cloud_1", {-350, 200}, 210}, {"cloud_2", {310, 205}, 180}, {"cloud_1", {590, 185}, 190}};

struct Resident {
    const char* rig;
    const char* skin;
    rt::Vec2 feet;
    float scale;
    /// About how tall the figure stands at scale 1, headgear and all.
    float height;
};

/// From the back to the front. All face the middle; the outer ones show on wide screens only.
constexpr Resident kResidents[] = {
    {"Rigs/healer", "Level0", {594, -176}, 0.76f, 160},  {"Rigs/spear", "Level3", {-584, -178}, 0.82f, 215},
    {"Rigs/archer", "Level2", {-462, -198}, 0.85f, 195}, {"Rigs/miner", "Level2", {470, -204}, 0.84f, 160},
    {"Rigs/wizard", "Level3", {322, -224}, 1.0f, 205},   {"Rigs/sword", "Level3", {-312, -226}, 1.04f, 200}};

/// Lets a figure cheer now and then.
class Bystander final : public rt::Component {
public:
    explicit Bystander(rt::Rig& rig) : rig_(rig) {}

    void OnStart() override {
        rig_->timeScale = rt::DecorationRandom().Between(0.85f, 1.1f);
        Rest();
    }

private:
    void Cheer() {
        rig_->Play("Cheer", true);
        rt::tween::After(1.6f, {*this, &Bystander::Rest}).In(rt::TimeBase::Unscaled);
    }

    void Rest() {
        rig_->Play("Idle", true);
        const float seconds = rt::DecorationRandom().Between(6, 30);
        rt::tween::After(seconds, {*this, &Bystander::Cheer}).In(rt::TimeBase::Unscaled);
    }

    rt::Ref<rt::Rig> rig_;
};

rt::Picture MenuPicture(std::string_view name) { return "Textures/Menu/" + std::string(name); }

void AddLayer(ui::Parent town, const char* name) { ui::AddImage(town, name, MenuPicture(name)).Fill(); }

void AddCloudBand(ui::Parent town, std::span<const Puff> puffs, float speed, float alpha) {
    for (const float x : {0.0f, kPictureSize.x}) {
        ui::Area& stretch = ui::AddArea(town, "Clouds").Sized(kPictureSize.x, kPictureSize.y).At(x, 0);
        stretch.GetNode().Add<Cloud>().speed = speed;
        for (const Puff& puff : puffs) {
            ui::AddImage(stretch, "Cloud", MenuPicture(puff.picture))
                .Tinted(rt::kWhite.WithAlpha(alpha))
                .Width(puff.width)
                .At(puff.place.x, puff.place.y);
        }
    }
}

void AddResident(ui::Parent town, const Resident& resident) {
    // About what the figure covers, over its feet: what hangs over the town can be kept clear of it.
    constexpr float kFigureWidth = 170;
    const rt::Vec2 size = rt::Vec2{kFigureWidth, resident.height} * resident.scale;
    ui::Area& spot = ui::AddArea(town, "Resident")
                         .Sized(size.x, size.y)
                         .At(ui::kCenter, ui::kBottom, resident.feet.x, resident.feet.y);
    rt::Rig& rig = kit::Figure(spot, "Figure", resident.rig, resident.scale);
    rig.SetSkin(resident.skin);
    if (resident.feet.x > 0) rig.GetNode().scale.x *= -1;
    spot.GetNode().Add<Bystander>(rig);
}

}  // namespace

void PrepareTown() {
    for (const char* layer : kLayers) rt::GetDisplay().PrepareForInterface(MenuPicture(layer), kPictureSize);
}

void AddTown(rt::Node& canvas) {
    ui::Area& town = ui::AddArea(canvas, "Town").Sized(kPictureSize.x, kPictureSize.y);
    AddLayer(town, kLayers[0]);
    AddCloudBand(town, kFarClouds, 0.05f, 0.7f);
    AddCloudBand(town, kNearClouds, 0.12f, 1);
    AddLayer(town, kLayers[1]);
    AddLayer(town, kLayers[2]);
    for (const Resident& resident : kResidents) AddResident(town, resident);
}

}  // namespace Tolvane
