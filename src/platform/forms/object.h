#pragma once
// Properties that tell their owner, and through it the observers, when they
// change; and the design-state snapshot that Unload puts back.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class Object;
class PropBase;

// Watches the model: the Qt front end keeps its widgets in step through this.
// `what` is the property name ("Caption", "Visible", ...) or one of the
// pseudo-properties "Loaded", "Unloaded", "Shown", "Hidden", "Cells",
// "List", "Focus", "KeyboardLayout", "CloseBox".
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void Changed(Object& obj, std::string_view what) = 0;
};

// Anything that owns properties: a form or a control.
class Object {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& Name() const { return name_; }
  const std::vector<PropBase*>& Props() const { return props_; }
  // Extra settings a screen makes that the model has no typed property for
  // (e.g. a grid's FocusRect): kept readable all the same.
  void SetAttr(const std::string& key, const std::string& value);
  std::string Attr(const std::string& key) const;

  // Copies every property's value as the design state / puts it back.
  virtual void SaveDesign();
  virtual void RestoreDesign();

  // Called by a property just before it takes a new value (a form that is
  // not loaded loads itself first, as the platform does when code touches it).
  virtual void BeforeChange(PropBase& /*p*/) {}
  // Called by a property after its value changed (never when assigned the
  // same value). Subclasses react (events, timers) and must call the base,
  // which tells the observers.
  virtual void PropChanged(PropBase& p);
  // Tells the observers without a property (pseudo-properties, cells, lists).
  void Notify(std::string_view what);

 private:
  friend class PropBase;
  std::string name_;
  std::vector<PropBase*> props_;
  std::vector<std::pair<std::string, std::string>> attrs_, designAttrs_;
};

class PropBase {
 public:
  PropBase(Object* owner, const char* name) : owner_(owner), name_(name) { owner_->props_.push_back(this); }
  PropBase(const PropBase&) = delete;
  PropBase& operator=(const PropBase&) = delete;
  virtual ~PropBase() = default;
  const char* PropName() const { return name_; }
  Object& Owner() const { return *owner_; }
  virtual void SaveDesign() = 0;
  // Puts the design value back without events; observers are told.
  virtual void RestoreDesign() = 0;

 protected:
  Object* owner_;
  const char* name_;
};

// A property as screens write it: `lbl.Caption = "..."; int x = lbl.Left;`.
// Reading converts to const T&; `->` reaches the value's own members.
template <class T>
class Prop : public PropBase {
 public:
  Prop(Object* owner, const char* name, T init = T{}) : PropBase(owner, name), v_(init), design_(std::move(init)) {}

  Prop& operator=(const T& v) {
    Set(v);
    return *this;
  }
  Prop& operator=(const Prop& o) {
    Set(o.v_);
    return *this;
  }
  template <class U>
  requires(std::constructible_from<T, const U&> && !std::same_as<U, T> && !std::same_as<U, Prop>) Prop& operator=(
      const U& v) {
    Set(T(v));
    return *this;
  }

  void Set(const T& v) {
    if (v == v_) return;
    owner_->BeforeChange(*this);
    v_ = v;
    owner_->PropChanged(*this);
  }
  // Assigns without telling the owner (used by the model itself).
  void SetQuiet(const T& v) { v_ = v; }

  const T& get() const { return v_; }
  operator const T&() const { return v_; }
  // So a text property can go straight to a function taking a string_view.
  operator std::string_view() const requires std::same_as<T, std::string> { return v_; }
  const T* operator->() const { return &v_; }
  const T& Design() const { return design_; }

  template <class U>
  Prop& operator+=(const U& u) {
    Set(T(v_ + u));
    return *this;
  }
  template <class U>
  Prop& operator-=(const U& u) {
    Set(T(v_ - u));
    return *this;
  }

  void SaveDesign() override { design_ = v_; }
  void RestoreDesign() override {
    if (v_ == design_) return;
    v_ = design_;
    owner_->Notify(name_);
  }

  friend bool operator==(const Prop& a, const Prop& b) { return a.v_ == b.v_; }
  template <class U>
  requires(!std::same_as<U, Prop> && requires(const T& t, const U& u) { t == u; }) friend bool operator==(const Prop& a,
                                                                                                          const U& b) {
    return a.v_ == b;
  }
  template <class U>
  requires(!std::derived_from<U, PropBase> && requires(const T& t, const U& u) { t + u; }) friend auto operator+(
      const Prop& a, const U& b) {
    return a.v_ + b;
  }
  template <class U>
  requires(!std::derived_from<U, PropBase> && requires(const U& u, const T& t) { u + t; }) friend auto operator+(
      const U& a, const Prop& b) {
    return a + b.v_;
  }
  template <class V>
  friend auto operator+(const Prop& a, const Prop<V>& b) {
    return a.get() + b.get();
  }

 private:
  T v_;
  T design_;
};

// A writable view of one indexed value (a grid cell's text, a column's width).
template <class T>
class ValueRef {
 public:
  ValueRef(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}
  ValueRef& operator=(const T& v) {
    set_(v);
    return *this;
  }
  ValueRef& operator=(const ValueRef& o) {
    set_(o.get());
    return *this;
  }
  template <class U>
  requires(std::constructible_from<T, const U&> && !std::same_as<U, T> && !std::same_as<U, ValueRef>) ValueRef&
  operator=(const U& v) {
    set_(T(v));
    return *this;
  }
  T get() const { return get_(); }
  operator T() const { return get_(); }

  friend bool operator==(const ValueRef& a, const ValueRef& b) { return a.get() == b.get(); }
  template <class U>
  requires(!std::same_as<U, ValueRef> && requires(const T& t, const U& u) { t == u; }) friend bool operator==(
      const ValueRef& a, const U& b) {
    return a.get() == b;
  }
  template <class U>
  requires(!std::same_as<U, ValueRef> && requires(const T& t, const U& u) { t + u; }) friend auto operator+(
      const ValueRef& a, const U& b) {
    return a.get() + b;
  }
  template <class U>
  requires(!std::same_as<U, ValueRef> && requires(const U& u, const T& t) { u + t; }) friend auto operator+(
      const U& a, const ValueRef& b) {
    return a + b.get();
  }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
};

}  // namespace forms
