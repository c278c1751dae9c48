// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace bv {

class Behaviour;
class RoutineScheduler;

// A timed routine: a coroutine owned by a behaviour. Write it as a member function returning
// Routine and start it with Behaviour::StartRoutine; it runs at once up to its first wait.
//
//   Routine Notice(SceneObject* notice) { notice->SetShown(true); co_await WaitReal(2); notice->SetShown(false); }
class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

enum class RoutineClock { Game, Real, Frame };

// What a routine waits for: `co_await WaitGame(1)` (seconds of game time, frozen while the time
// scale is 0), `co_await WaitReal(2)` (seconds of real time), `co_await NextFrame()`.
struct RoutineWait {
  RoutineClock clock;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline RoutineWait WaitGame(double seconds) { return {RoutineClock::Game, seconds}; }
inline RoutineWait WaitReal(double seconds) { return {RoutineClock::Real, seconds}; }
inline RoutineWait NextFrame() { return {RoutineClock::Frame, 0}; }

}  // namespace bv
