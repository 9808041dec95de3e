/*
 * Holds no data itself: it reads and writes the user record that `ModuleRecord` owns.
 */
#include "analytics/tracking/ModuleUser.hpp"

#include <stdexcept>

#include "analytics/tracking/Module.hpp"

namespace Tolvane {

void ModuleUser::Initialize() {
    // Needs `ModuleRecord::Initialize` to have run: before that the record looks absent, and zeros
    // would overwrite the saved counts.
    if (!Module::Record().GetUser()) Save({});
}

const UserMetadata& ModuleUser::GetMetadata() const {
    const std::optional<UserMetadata>& user = Module::Record().GetUser();
    if (!user) throw std::logic_error("The user tracking module has not been initialised");
    return *user;
}

void ModuleUser::Save(const UserMetadata& metadata) { Module::Record().SetUser(metadata); }

}  // namespace Tolvane
