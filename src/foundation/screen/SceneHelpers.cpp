/*
 * Applies settings once, through the runtime's component hooks. Nothing here watches for later
 * changes, so a canvas that is resized afterwards keeps the fit chosen at the start.
 */
#include "foundation/screen/SceneHelpers.hpp"

#include "runtime/render/ParticleEmitter.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Image.hpp"
#include "runtime/ui/Label.hpp"

namespace Tolvane {

BackgroundScaler::BackgroundScaler(rt::ui::Canvas& canvas, rt::ui::Image& bg) : canvas(canvas), bg(bg) {}

void BackgroundScaler::OnStart() {
    const rt::Vec2 area = canvas->GetSize();
    const rt::Vec2 picture = bg->picture.GetSize();
    // Compares the two aspect ratios without dividing: a 2000 by 1000 canvas and a 1600 by 900
    // picture give 1800000 > 1600000, so the picture is stretched.
    const bool canvasIsWider = area.x * picture.y > picture.x * area.y;
    bg->Fill().Fitting(canvasIsWider ? rt::ui::Fit::Stretch : rt::ui::Fit::Cover);
}

Prewarm::Prewarm(rt::ParticleEmitter& particle) : particle(particle) {}

void Prewarm::OnStart() {
    particle->prewarm = true;
    particle->Play();
}

void DontDestroyOnLoad::OnStart() { rt::KeepAcrossScenes(GetNode()); }

void LocalizeText::OnWake() { GetNode().Get<rt::ui::Label>().SetKey(text_id); }

}  // namespace Tolvane
