#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Enums.hpp"
#include "foundation/services/Service.hpp"
#include "runtime/scene/Template.hpp"

namespace Tolvane {

/// The template of one type of unit.
struct EntitySerializableClass {
    EntityType type = EntityType::kUnknown;
    rt::Template enity;
};

/// The templates of the dialogs, units and levels. The launcher scene fills its lists, and it registers itself when
/// the start-up ends.
class PrefabManager final : public rt::Component, public IService {
public:
    static constexpr RegisterService kService{"PrefabManager"};

    /// Each type at most once.
    std::vector<EntitySerializableClass> inputEntity;
    /// Each is named after its dialog's class.
    std::vector<rt::Template> inputDialog;

    rt::Template LevelNormal;
    rt::Template LevelDefense;
    rt::Template LevelBoss;
    rt::Template LevelPvp;
    rt::Template LevelTutorial;

    void OnStart() override;
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }

    /// Registers this and reads the lists.
    void LateInit();
    bool IsReady() const { return isReady; }

    /// Null, with an error in the log, for an unknown name.
    const rt::Template* GetPrefabDialog(std::string_view dialogClassName) const;
    /// Null before the lists are read and for a type without a template.
    const rt::Template* GetEntity(EntityType entityType, bool isRome) const;

private:
    std::map<EntityType, rt::Template> entities;
    std::map<EntityType, rt::Template> entitiesRome;
    std::map<std::string, rt::Template, std::less<>> prefabDialogs;
    bool isReady = false;
};

}  // namespace Tolvane
