#pragma once

#include "runtime/core/Signal.hpp"

namespace sdk {

/// What the game needs of an in-app update service. Events come on the main thread.
class AppUpdates : public rt::Object {
public:
    /// Raised with the newer version's code.
    rt::Signal<int> available;
    rt::Signal<> downloaded;

    /// Begins to download the available update.
    virtual void StartUpdate() = 0;
    /// Installs the downloaded one.
    virtual void CompleteUpdate() = 0;
};

/// The service of this run.
AppUpdates& GetAppUpdates();

}  // namespace sdk
