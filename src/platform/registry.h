// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/field_types.h"
#include "platform/scene_object.h"

namespace bv {

enum class ArgKind { None, Int, Float, Bool, String };

struct OperationInfo {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(Behaviour&, const OpArg&)> call;
};

// How a scene-set field is read from its text in a scene file and fixed up in a copy.
struct FieldInfo {
  std::string name;
  std::function<void(Behaviour&, const std::string& text, LoadContext&)> set;
  // Points references into a copied subtree at the copies (no-op for plain values).
  std::function<void(Behaviour&, const ObjectMap&)> remap;
};

class BehaviourClass {
 public:
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* Field(const std::string& field_name) const;
  const OperationInfo* Operation(const std::string& op_name) const;
};

// Every behaviour class, by name.
class BehaviourRegistry {
 public:
  static BehaviourRegistry& Instance();
  void Add(std::unique_ptr<BehaviourClass> cls);
  const BehaviourClass* Find(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<BehaviourClass>> classes_;
};

template <class T, class Part>
class PartBuilder;

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(BehaviourClass& cls) : cls_(cls) {}

  // A field of the class, or of one of its bases.
  template <class V, class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Field(const std::string& name, V Owner::*member) {
    return FieldAt(name, [member](T& t) -> V& { return t.*member; });
  }
  // A field reached through an accessor: a member of a part the class holds, say.
  template <class At>
  ClassBuilder& FieldAt(const std::string& name, At at) {
    FieldInfo info;
    info.name = name;
    info.set = [at, name](Behaviour& b, const std::string& text, LoadContext& ctx) {
      ParseField(text, at(static_cast<T&>(b)), ctx, name);
    };
    info.remap = [at](Behaviour& b, const ObjectMap& map) { RemapField(at(static_cast<T&>(b)), map); };
    cls_.fields.push_back(std::move(info));
    return *this;
  }
  // The fields of a part the class holds as a value, declared by the part itself:
  //   SpeedControl::Describe(c.Part(&GameScript::vitesse));   // a part held by a base class
  template <class P, class Owner>
    requires std::is_base_of_v<Owner, T>
  PartBuilder<T, P> Part(P Owner::*member) {
    return PartBuilder<T, P>(*this, [member](T& t) -> P& { return t.*member; });
  }

  // Operations of the class, or of one of its bases.
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)()) {
    return AddOp(name, ArgKind::None, [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)(int)) {
    return AddOp(name, ArgKind::Int, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.i); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)(float)) {
    return AddOp(name, ArgKind::Float, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.f); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)(bool)) {
    return AddOp(name, ArgKind::Bool, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.b); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)(std::string)) {
    return AddOp(name, ArgKind::String, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.s); });
  }
  template <class Owner>
    requires std::is_base_of_v<Owner, T>
  ClassBuilder& Op(const std::string& name, void (Owner::*fn)(const std::string&)) {
    return AddOp(name, ArgKind::String, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.s); });
  }

 private:
  ClassBuilder& AddOp(const std::string& name, ArgKind kind, std::function<void(Behaviour&, const OpArg&)> call) {
    cls_.operations.push_back({name, kind, std::move(call)});
    return *this;
  }
  BehaviourClass& cls_;
};

// Declares the scene-set fields of a part (a value held by a behaviour), under the names the
// scene file gives them, as fields of the behaviour.
template <class T, class P>
class PartBuilder {
 public:
  using Accessor = std::function<P&(T&)>;
  PartBuilder(ClassBuilder<T>& c, Accessor at) : c_(c), at_(std::move(at)) {}

  template <class V>
  PartBuilder& Field(const std::string& name, V P::*member) {
    Accessor at = at_;
    c_.FieldAt(name, [at, member](T& t) -> V& { return at(t).*member; });
    return *this;
  }
  // A field of the part reached through an accessor on the part.
  template <class At>
  PartBuilder& FieldAt(const std::string& name, At member_at) {
    Accessor at = at_;
    c_.FieldAt(name, [at, member_at](T& t) -> decltype(auto) { return member_at(at(t)); });
    return *this;
  }
  // A part of this part.
  template <class Q>
  PartBuilder<T, Q> Part(Q P::*member) {
    Accessor at = at_;
    return PartBuilder<T, Q>(c_, [at, member](T& t) -> Q& { return at(t).*member; });
  }

 private:
  ClassBuilder<T>& c_;
  Accessor at_;
};

namespace detail {
template <class T>
struct Registrar {
  explicit Registrar(const char* name) {
    auto cls = std::make_unique<BehaviourClass>();
    cls->name = name;
    cls->create = [] { return std::make_unique<T>(); };
    ClassBuilder<T> builder(*cls);
    T::Describe(builder);
    BehaviourRegistry::Instance().Add(std::move(cls));
  }
};
}  // namespace detail

// Declares, inside a behaviour class, its Clone and Class:
//   class Ocean : public bv::Behaviour { BV_BEHAVIOUR(Ocean); ... };
#define BV_BEHAVIOUR(Type)                                                     \
 public:                                                                       \
  std::unique_ptr<::bv::Component> Clone() const override {                    \
    return std::make_unique<Type>(*this);                                      \
  }                                                                            \
  const ::bv::BehaviourClass& Class() const override;                          \
  static const ::bv::BehaviourClass& StaticClass();                            \
  static void Describe(::bv::ClassBuilder<Type>& c);                           \
                                                                               \
 private:

// Registers the class under its scene-file name, in one .cpp, followed by the table of its
// scene-set fields and bindable operations:
//   BV_REGISTER_BEHAVIOUR(Ocean, "Ocean")
//   void Ocean::Describe(bv::ClassBuilder<Ocean>& c) {
//     DescribeKit(c);   // what the base class declares for both games
//     c.Field("Day", &Ocean::Day).Op("AcheterIntiative", &Ocean::AcheterIntiative);
//   }
#define BV_REGISTER_BEHAVIOUR(Type, NameText)                                          \
  namespace {                                                                          \
  const ::bv::detail::Registrar<Type> bv_registrar_##Type(NameText);                   \
  }                                                                                    \
  const ::bv::BehaviourClass& Type::StaticClass() {                                    \
    static const ::bv::BehaviourClass* cls = ::bv::BehaviourRegistry::Instance().Find(NameText); \
    return *cls;                                                                       \
  }                                                                                    \
  const ::bv::BehaviourClass& Type::Class() const { return StaticClass(); }

}  // namespace bv
