/*
 * Pairs the template path of the block dialog, the transition layer and the audio player with the
 * function that builds each of them.
 */
#include "framework/Templates.hpp"

#include "framework/core/BlockDialog.hpp"
#include "framework/extras/AudioPlayer.hpp"
#include "framework/extras/TransitionLayer.hpp"
#include "runtime/scene/Template.hpp"

namespace Kolbrin {

void RegisterTemplates() {
    rt::RegisterTemplate(BlockDialog::kTemplatePath, BlockDialog::Build);
    rt::RegisterTemplate(TransitionLayer::kTemplatePath, TransitionLayer::Build);
    rt::RegisterTemplate(AudioPlayer::kTemplatePath, AudioPlayer::Build);
}

}  // namespace Kolbrin
