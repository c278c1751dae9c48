// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace bv {

class SceneObject;

// Something attached to a scene object: a picture, a text, a control, a body, a behaviour...
class Component {
 public:
  Component() = default;
  Component(const Component&) : owner_(nullptr) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // A copy of this component for a copy of its object (templates are deep-copied).
  virtual std::unique_ptr<Component> Clone() const = 0;

  SceneObject& object() const { return *owner_; }
  bool attached() const { return owner_ != nullptr; }

 private:
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
};

// Gives a component class its Clone through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace bv
