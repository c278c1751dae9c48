// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/crossing.h"

#include "platform/log.h"

namespace bv {

// Resolves the closing operation once at load, so a bad name is reported early; each frame then
// moves the object and counts time until that operation is due.
BV_REGISTER_BEHAVIOUR(Crossing, "Crossing")

void Crossing::Describe(ClassBuilder<Crossing>& c) {
  c.Field("velocity", &Crossing::velocity)
      .Field("seconds", &Crossing::seconds)
      .Field("fromStart", &Crossing::fromStart)
      .Field("start", &Crossing::start)
      .Field("atEnd", &Crossing::atEnd);
}

void Crossing::OnLoad() {
  std::size_t dot = atEnd.find('.');
  std::string class_name = atEnd.substr(0, dot);
  // "DestroyCar.DestroyObject" splits into "DestroyCar" and "DestroyObject"; without a dot the
  // operation name is empty.
  std::string op_name = dot == std::string::npos ? "" : atEnd.substr(dot + 1);
  for (Behaviour* b : object().GetAll<Behaviour>()) {
    if (b->Class().name != class_name) continue;
    end_ = b->Class().Operation(op_name);
    // The loop goes on after a match, so of two behaviours of that class the later is kept.
    endTarget_ = b;
  }
  if (end_ && end_->kind == ArgKind::None) return;
  end_ = nullptr;
  Log::Error("Crossing on \"" + object().name + "\": \"" + atEnd +
             "\" names no operation without argument of a behaviour on the same object, so it will never leave");
}

void Crossing::OnFirstFrame() {
  if (fromStart) object().position = start;
}

void Crossing::OnFrame(float dt) {
  object().position = object().position + velocity * dt;
  elapsed_ += dt;
  if (arrived_ || elapsed_ < seconds || !end_) return;
  // Set before the call, so the operation runs once although later frames still move the object.
  arrived_ = true;
  end_->call(*endTarget_, {});
}

}  // namespace bv
