#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Runtime.hpp"
#include "runtime/input/Input.hpp"

namespace drive {

/// A line of a script did not get what it asked for.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An exception escaped in the game itself: a fault of the game, whatever the script asked for.
class EscapedException : public Failure {
public:
    using Failure::Failure;
};

/// A game under a script's control: it moves only when it is stepped, and its input comes from here.
class Game {
public:
    /// `start` loads the first scene of a run. `pace` is a multiple of real time; 0 is as fast as possible.
    Game(rt::RunOptions options, std::function<void()> start, double pace = 0);
    ~Game();

    /// Ends the run and begins another on the same data folder, `secondsAway` later by the wall clock. In between,
    /// `whileAway` may change the folder, whose path it is handed.
    void Restart(double secondsAway, const std::function<void(const std::string&)>& whileAway = {});

    /// Runs one frame. Throws a `Failure` if an exception escaped in it.
    void Step();
    void Wait(double seconds);
    /// Answers whether `condition` came true within that much simulated time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Positions are screen pixels from the bottom left.
    void Tap(rt::Vec2 position);
    void Drag(rt::Vec2 from, rt::Vec2 to);
    /// Takes a frame.
    void Send(rt::InputEvent event);

    /// Every line logged since the script began.
    const std::vector<std::string>& GetLog() const { return log_; }
    /// The lines among them logged as warnings or errors.
    const std::vector<std::string>& GetWarnings() const { return warnings_; }

    /// Whether the labels on the screen are checked twice a second.
    bool watchesLabels = false;

private:
    void Begin();

    rt::RunOptions options_;
    std::function<void()> start_;
    double pace_;
    double nextFrameDue_ = 0;
    std::vector<std::string> log_;
    std::vector<std::string> warnings_;
    std::optional<rt::Runtime> runtime_;
};

}  // namespace drive
