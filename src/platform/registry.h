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
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::unique_ptr<BehaviourClass>> classes_;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(BehaviourClass& cls) : cls_(cls) {}

  template <class V>
  ClassBuilder& Field(const std::string& name, V T::*member) {
    FieldInfo info;
    info.name = name;
    info.set = [member, name](Behaviour& b, const std::string& text, LoadContext& ctx) {
      ParseField(text, static_cast<T&>(b).*member, ctx, name);
    };
    info.remap = [member](Behaviour& b, const ObjectMap& map) { RemapField(static_cast<T&>(b).*member, map); };
    cls_.fields.push_back(std::move(info));
    return *this;
  }

  ClassBuilder& Op(const std::string& name, void (T::*fn)()) {
    return AddOp(name, ArgKind::None, [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); });
  }
  ClassBuilder& Op(const std::string& name, void (T::*fn)(int)) {
    return AddOp(name, ArgKind::Int, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.i); });
  }
  ClassBuilder& Op(const std::string& name, void (T::*fn)(float)) {
    return AddOp(name, ArgKind::Float, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.f); });
  }
  ClassBuilder& Op(const std::string& name, void (T::*fn)(bool)) {
    return AddOp(name, ArgKind::Bool, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.b); });
  }
  ClassBuilder& Op(const std::string& name, void (T::*fn)(std::string)) {
    return AddOp(name, ArgKind::String, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.s); });
  }
  ClassBuilder& Op(const std::string& name, void (T::*fn)(const std::string&)) {
    return AddOp(name, ArgKind::String, [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(a.s); });
  }

 private:
  ClassBuilder& AddOp(const std::string& name, ArgKind kind, std::function<void(Behaviour&, const OpArg&)> call) {
    cls_.operations.push_back({name, kind, std::move(call)});
    return *this;
  }
  BehaviourClass& cls_;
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
//     c.Field("NbrDAction", &Ocean::NbrDAction).Op("Click", &Ocean::Click);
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
