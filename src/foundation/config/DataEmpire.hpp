#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rt {
class JsonFields;
}

// The configuration "empire". Its texts are shown as they stand, and its icons lie below "Textures/UI/".

namespace Tolvane {

/// Something that an empire changes in battle.
struct DataEmpireTalent {
    std::string Id;
    std::string Header;
    std::string Icon;
    std::string Text;
    float Value = 0;

    void Describe(rt::JsonFields& fields);
};

/// A unit that the empire dialog shows.
struct DataEmpireTroop {
    std::string Icon;
    std::string Text;

    void Describe(rt::JsonFields& fields);
};

struct DataEmpire {
    std::string Name;
    std::vector<DataEmpireTalent> Talents;
    std::vector<DataEmpireTroop> Troops;

    void Describe(rt::JsonFields& fields);
};

/// The empires beside the base one, by their names in lower case.
using Empires = std::map<std::string, DataEmpire, std::less<>>;

Empires LoadEmpires();

}  // namespace Tolvane
