#pragma once

#include "runtime/core/Signal.hpp"
#include "runtime/ui/Image.hpp"

namespace rt::ui {

/// An image that can be tapped. Without a picture it is an invisible area; its children are part of its look.
class Button : public Chained<Button, Image> {
public:
    explicit Button(Picture picture = {});

    Signal<> onClick;
    /// False: it is dimmed, and takes taps without acting on them.
    bool interactable = true;
    /// What it is drawn at under a press. Its node's scale is left to tweens.
    float pressedScale = 0.93f;
    /// What its colours are multiplied by while it is not interactable.
    Color lockedTint{0.62f, 0.62f, 0.62f, 1};

    /// `OnClick(dialog, &DialogPause::OnResumeClicked)`, or an owner and a lambda.
    template <typename OwnerOrObject, typename Function>
    Button& OnClick(OwnerOrObject&& owner, Function function) {
        onClick.Add(owner, std::move(function));
        return *this;
    }

    /// Interactable, and not inside a group that is not.
    bool IsUsable() const;
    /// Does what a tap does, if it is usable.
    void Click();

    void Restyle(Brush& brush) const override;
    void OnHover(bool over) override { isHovered_ = over; }
    void OnPress() override { isPressed_ = true; }
    void OnRelease(bool tapped) override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// Runs ahead of the listeners.
    virtual void Act() {}

private:
    bool isHovered_ = false;
    bool isPressed_ = false;
    float give_ = 0;  ///< 1 when fully pressed; a little below 0 under the mouse.
};

inline Button& AddButton(Parent parent, std::string name, Picture picture = {}) {
    return Add<Button>(parent, std::move(name), picture);
}

/// A button that is on or off.
class Toggle final : public Chained<Toggle, Button> {
public:
    using Chained::Chained;

    /// Raised with the new state whenever it changes, by a tap or by `SetOn`.
    Signal<bool> onChanged;
    /// One of a choice: switching it on switches its exclusive siblings off, and a tap never switches it off.
    bool isExclusive = false;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    template <typename OwnerOrObject, typename Function>
    Toggle& OnChanged(OwnerOrObject&& owner, Function function) {
        onChanged.Add(owner, std::move(function));
        return *this;
    }
    Toggle& Exclusive();
    /// Keeps `part` visible in that state alone.
    Toggle& Showing(Box& part, bool whenOn = true);

private:
    void Act() override { SetOn(isExclusive || !isOn_); }

    bool isOn_ = false;
};

inline Toggle& AddToggle(Parent parent, std::string name, Picture picture = {}) {
    return Add<Toggle>(parent, std::move(name), picture);
}

/// A living likeness of another box and its children, at the same place on the screen but at this place in the
/// order: it shows a control above a dimmer. It shows a hidden original too. A tap on it runs the listeners of the
/// original, if that is a button, and then its own.
class Likeness final : public Chained<Likeness, Button> {
public:
    explicit Likeness(Box& original) : original_(original) {}

    bool ArrangeChildren() override;
    void Draw(const Brush& brush) override;

private:
    void Act() override;

    Ref<Box> original_;
};

/// Add it after its original, or on a canvas that woke later, or it follows a frame behind.
Likeness& AddLikeness(Parent parent, std::string name, Box& original);

}  // namespace rt::ui
