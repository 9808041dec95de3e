#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Enums.hpp"
#include "foundation/audio/Audio.hpp"

namespace Tolvane {

/// The clips behind one id.
struct AudioEntry {
    Audio id;
    std::string_view pattern;
    /// One variant for each of these, filled in for the pattern's "{0}".
    std::string_view digits = {};
    float volume = 1;

    std::vector<std::string> GetResourceNames() const;
};

std::span<const AudioEntry> GetAudioCatalogue();

// Which variant belongs to a unit type; -1 when none does.
int ConvertAttackToIndex(EntityType type);
int ConvertBuyToIndex(EntityType type);
int ConvertArrowToIndex(EntityType type);

}  // namespace Tolvane
