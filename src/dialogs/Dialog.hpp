#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "runtime/core/Signal.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/UiFwd.hpp"

namespace Tolvane {

/// The tag of a canvas on which the game resumes only when its last dialog closes.
inline constexpr const char* kLevelSceneTag = "LevelScene";

/// What has a template in the `PrefabManager`.
class IDialog {
public:
    virtual ~IDialog() = default;
    virtual std::string GetName() const = 0;
};

/// What all dialogs do alike. Derive from `Dialog<T>`.
class DialogBase : public rt::Component, public IDialog {
public:
    static constexpr float kFadeSeconds = 0.25f;

    /// Fades the whole dialog.
    rt::Ref<rt::ui::Group> canvasGroup;

    /// The name of the class.
    std::string GetName() const override { return rt::ShortTypeName(typeid(*this)); }
    /// The analytics category of its clicks.
    virtual std::string GetCategory() const { return {}; }
    /// Its name on the stack of tracked screens, where it stands from `OnWake` to `OnDestroy`.
    virtual std::string GetScreen() const = 0;

    /// Moves onto `canvas`, where it takes every tap from now on, and fades in. The pause begins after the fade.
    virtual void Show(rt::ui::Canvas& canvas, bool pauseGame);
    /// Fades out and is destroyed. A second call does nothing.
    void Hide(bool resumeGame);
    /// Resumes the game and goes without a fade and without its hide actions.
    void HideImmediately();
    bool IsHiding() const { return isHiding_; }
    /// Whether its last `Show` paused the game.
    bool PausesGame() const { return pausesGame_; }

    /// The canvas of the last `Show`; empty before the first.
    const rt::Ref<rt::ui::Canvas>& GetCanvas() const { return canvas_; }

    void OnButtonCloseClicked();
    virtual void OnClickOutSide();

    // An override calls these too.
    void OnWake() override;
    void OnDestroy() override;

    /// Gives its node a box that fills its parent and a group, and then the layout.
    void Assemble();

protected:
    /// Lays the dialog out under its node and wires its fields. Nothing has woken yet.
    virtual void Build() = 0;

    rt::Signal<> willShowActions;
    rt::Signal<> didShowActions;
    rt::Signal<> willHideActions;
    rt::Signal<> didHideActions;

private:
    void Dismiss(bool& isHandled, const char* buttonName);
    void FinishHiding(bool resumeGame);
    bool KeepsGamePaused() const;

    rt::Ref<rt::ui::Canvas> canvas_;
    bool m_CloseClicked = false;
    bool m_OutSideClicked = false;
    bool isHiding_ = false;
    bool pausesGame_ = false;
};

/// Makes a copy of the registered template of that name. Throws when there is none.
rt::Node& InstantiateDialog(const std::string& className);

/// `T::Create()`, also for a dialog that derives from another.
template <std::derived_from<DialogBase> T>
T& CreateDialog() {
    return InstantiateDialog(rt::ShortTypeName(typeid(T))).template Get<T>();
}

/// A popup that is used once: `DialogPause::Create().OnDidHide({*this, &Screen::Resume}).Show(canvas, true)`.
/// `SpinnerDialog<T>` and `WatchMoreOffer<T>` stand between it and `T`, so its constructor stays open to them.
template <typename T>
class Dialog : public DialogBase {  // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    static T& Create() { return CreateDialog<T>(); }

    T& OnWillShow(rt::Action action) { return Append(willShowActions, std::move(action)); }
    T& OnDidShow(rt::Action action) { return Append(didShowActions, std::move(action)); }
    T& OnWillHide(rt::Action action) { return Append(willHideActions, std::move(action)); }
    T& OnDidHide(rt::Action action) { return Append(didHideActions, std::move(action)); }

private:
    T& Append(rt::Signal<>& actions, rt::Action action) {
        actions.Add(std::move(action));
        return static_cast<T&>(*this);
    }
};

/// The template of a dialog class. A scene that holds the dialog as a panel instantiates it under a node of its own.
template <std::derived_from<DialogBase> T>
rt::Template DialogTemplate() {
    return {rt::ShortTypeName(typeid(T)), [](rt::Node& node) { node.Add<T>().Assemble(); }};
}

/// How a layer lists its dialogs for `PrefabManager::inputDialog`.
template <std::derived_from<DialogBase>... Dialogs>
void AddDialogTemplates(std::vector<rt::Template>& templates) {
    (templates.push_back(DialogTemplate<Dialogs>()), ...);
}

}  // namespace Tolvane
