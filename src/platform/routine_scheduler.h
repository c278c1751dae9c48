// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/routine.h"

namespace bv {

// Runs the timed routines. Sleeping routines wait in queues ordered by wake time, one per clock;
// the frame drains them. A routine that is stopped while it runs (it stopped its own owner's
// routines) finishes its current stretch and is then dropped without being resumed.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Takes the routine and runs it at once up to its first wait (or its end).
  void Start(Behaviour& owner, Routine routine);
  void StopAll(const Behaviour& owner);
  // Resumes every routine whose wait is over at these clock readings. Routines that start
  // waiting during this call are not resumed before the next call.
  void RunDue(double game_time, double real_time);

  std::size_t Count() const { return slots_.size(); }
  std::size_t CountOf(const Behaviour& owner) const;

  // Called from a routine's wait.
  void Schedule(std::uint64_t id, RoutineClock clock, double seconds);
  // Where the clocks stand, so a wait knows when to wake.
  void SetClockReadings(double game_time, double real_time) {
    game_time_ = game_time;
    real_time_ = real_time;
  }

 private:
  struct Slot {
    Routine::Handle handle;
    const Behaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
  };
  struct Entry {
    double wake;
    std::uint64_t seq;
    std::uint64_t id;
    bool operator>(const Entry& o) const { return wake != o.wake ? wake > o.wake : seq > o.seq; }
  };
  using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

  void Resume(std::uint64_t id);
  void DrainQueue(Queue& queue, double now, std::uint64_t seq_limit);

  std::unordered_map<std::uint64_t, Slot> slots_;
  Queue game_queue_;
  Queue real_queue_;
  std::vector<std::uint64_t> next_frame_;
  std::uint64_t next_id_ = 1;
  std::uint64_t next_seq_ = 1;
  double game_time_ = 0;
  double real_time_ = 0;
};

}  // namespace bv
