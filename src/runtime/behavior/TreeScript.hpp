#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A behaviour tree as read from its text file; docs/behavior-trees.md describes the format.
struct TreeScript {
    enum class Kind { kTask, kSequence, kChoose, kParallel, kWhile, kRepeat, kTry, kNot, kHold };

    struct Step {
        Kind kind = Kind::kSequence;
        /// One past this step's last descendant, which makes it the index of its next sibling.
        std::size_t end = 0;
        /// For `kWhile`: how many of its first children are conditions.
        std::size_t conditions = 0;
        std::string task;
        std::vector<float> arguments;
        /// "file:line"
        std::string place;
    };

    /// Depth first from the root, with every named tree written out where it is used.
    std::vector<Step> steps;

    /// Throws a `DataError` that names the file and the line.
    static std::shared_ptr<const TreeScript> Parse(std::string_view text, std::string_view file);

    /// The script of an asset such as "Trees/melee" (without ".tree"), read once per run.
    static std::shared_ptr<const TreeScript> Load(std::string_view path);
};

}  // namespace rt
