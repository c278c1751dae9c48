// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/routine_scheduler.h"

namespace bv {

// Keeps started routines in a table keyed by id and runs them from wait to wait. A wait files the
// routine's id under a clock's queue or the next-frame list; RunDue later collects the ids that
// are due and passes them to Resume, which continues the routine and frees it once it has ended.
// The queues hold ids rather than handles, so an id whose routine was destroyed in the meantime is
// simply not found.
void RoutineWait::await_suspend(Routine::Handle h) const {
  auto& promise = h.promise();
  promise.scheduler->Schedule(promise.id, clock, seconds);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, slot] : slots_) slot.handle.destroy();
}

void RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  std::uint64_t id = next_id_++;
  h.promise().scheduler = this;
  h.promise().id = id;
  // Must be in the table before the first resume: Resume finds the routine by its id.
  slots_.emplace(id, Slot{h, &owner});
  Resume(id);
}

void RoutineScheduler::Resume(std::uint64_t id) {
  auto it = slots_.find(id);
  if (it == slots_.end() || it->second.stopped) return;
  Routine::Handle h = it->second.handle;
  it->second.running = true;
  h.resume();
  // The routine may have started others meanwhile, so look it up again.
  it = slots_.find(id);
  it->second.running = false;
  if (h.done() || it->second.stopped) {
    h.destroy();
    slots_.erase(it);
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto it = slots_.begin(); it != slots_.end();) {
    Slot& slot = it->second;
    if (slot.owner != &owner) {
      ++it;
    } else if (slot.running) {
      slot.stopped = true;  // it is on the call stack: drop it when it gives control back
      ++it;
    } else {
      slot.handle.destroy();
      it = slots_.erase(it);
    }
  }
}

std::size_t RoutineScheduler::CountOf(const Behaviour& owner) const {
  std::size_t n = 0;
  for (const auto& [id, slot] : slots_)
    if (slot.owner == &owner && !slot.stopped) ++n;
  return n;
}

void RoutineScheduler::Schedule(std::uint64_t id, RoutineClock clock, double seconds) {
  std::uint64_t seq = next_seq_++;
  switch (clock) {
    case RoutineClock::Game: game_queue_.push({game_time_ + seconds, seq, id}); break;
    case RoutineClock::Real: real_queue_.push({real_time_ + seconds, seq, id}); break;
    case RoutineClock::Frame: next_frame_.push_back(id); break;
  }
}

void RoutineScheduler::DrainQueue(Queue& queue, double now, std::uint64_t seq_limit) {
  // Ids are collected before the first one is resumed, because a resumed routine may push onto
  // this same queue.
  std::vector<std::uint64_t> due;
  std::vector<Entry> later;
  while (!queue.empty() && queue.top().wake <= now) {
    Entry e = queue.top();
    queue.pop();
    if (e.seq < seq_limit) due.push_back(e.id);
    else later.push_back(e);
  }
  for (const Entry& e : later) queue.push(e);
  for (std::uint64_t id : due) Resume(id);
}

void RoutineScheduler::RunDue(double game_time, double real_time) {
  SetClockReadings(game_time, real_time);
  // Waits begun by routines resumed below are numbered from this limit up and are put back. With a
  // limit of 8, a zero-second wait numbered 8 sleeps until the next call.
  std::uint64_t seq_limit = next_seq_;
  std::vector<std::uint64_t> frame_waiters;
  // The swap empties the list, so a routine that waits for a frame again lands in the next call's
  // list.
  frame_waiters.swap(next_frame_);
  // Small tolerance so that waits that add up in floating point wake on the intended frame.
  constexpr double kEpsilon = 1e-9;
  DrainQueue(game_queue_, game_time + kEpsilon, seq_limit);
  DrainQueue(real_queue_, real_time + kEpsilon, seq_limit);
  for (std::uint64_t id : frame_waiters) Resume(id);
}

}  // namespace bv
