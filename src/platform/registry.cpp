// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include "platform/engine.h"

namespace bv {

const FieldInfo* BehaviourClass::Field(const std::string& field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

const OperationInfo* BehaviourClass::Operation(const std::string& op_name) const {
  for (const auto& o : operations)
    if (o.name == op_name) return &o;
  return nullptr;
}

BehaviourRegistry& BehaviourRegistry::Instance() {
  static BehaviourRegistry registry;
  return registry;
}

// Classes register from static initialisers, so a second class under a taken name stops the
// program before it starts, naming the class, instead of one silently replacing the other.
void BehaviourRegistry::Add(std::unique_ptr<BehaviourClass> cls) {
  std::string name = cls->name;
  if (classes_.count(name)) throw std::logic_error("two behaviour classes are registered as \"" + name + "\"");
  classes_[name] = std::move(cls);
}

const BehaviourClass* BehaviourRegistry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

void Behaviour::StartRoutine(Routine routine) { engine().routines().Start(*this, std::move(routine)); }

void Behaviour::StopAllRoutines() {
  if (attached() && object().engine()) engine().routines().StopAll(*this);
}

Engine& Behaviour::engine() const { return *object().engine(); }

}  // namespace bv
