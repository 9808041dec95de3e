#pragma once

#include "foundation/utils/Saturating.hpp"
#include "runtime/tween/Tween.hpp"

namespace Tolvane {

/// Holds how one ad is loaded, shown and hidden, and loads it again after a failure, each time twice as late.
class AdHelper final : public rt::Object {
public:
    void SetLoader(rt::Action loader) { _loader = std::move(loader); }
    void SetDisplayer(rt::Action displayer) { _displayer = std::move(displayer); }
    void SetHider(rt::Action hider) { _hider = std::move(hider); }

    bool IsLoaded() const { return _isLoadded; }
    void Show() const { _displayer(); }
    void Hide() const { _hider(); }

    void Load() {
        _isLoadded = false;
        _loader();
    }

    void LoadSuccess() {
        _isLoadded = true;
        _timeWaitForReload = 1;
    }

    void LoadFailed() {
        _isLoadded = false;
        _timeWaitForReload = SaturatingAdd(_timeWaitForReload, _timeWaitForReload);
        rt::tween::After(static_cast<float>(_timeWaitForReload), {*this, [this] { _loader(); }});
    }

private:
    int _timeWaitForReload = 1;
    rt::Action _loader;
    rt::Action _displayer;
    rt::Action _hider;
    bool _isLoadded = false;
};

}  // namespace Tolvane
