/*
 * Keeps an object's untyped settings as a list searched in order and passes changes on to the
 * runtime's observers. SaveDesign copies properties and settings together; RestoreDesign puts both
 * back and announces only what differs.
 */
#include "platform/forms/object.h"

#include "platform/forms/runtime.h"

namespace forms {

void Object::SetAttr(const std::string& key, const std::string& value) {
  for (auto& kv : attrs_) {
    if (kv.first == key) {
      if (kv.second == value) return;
      kv.second = value;
      Notify(key);
      return;
    }
  }
  // A new key is announced even when its value is empty, though Attr reads the same before and
  // after.
  attrs_.emplace_back(key, value);
  Notify(key);
}

std::string Object::Attr(const std::string& key) const {
  for (const auto& kv : attrs_)
    if (kv.first == key) return kv.second;
  return {};
}

void Object::SaveDesign() {
  for (PropBase* p : props_) p->SaveDesign();
  designAttrs_ = attrs_;
}

void Object::RestoreDesign() {
  for (PropBase* p : props_) p->RestoreDesign();
  if (attrs_ != designAttrs_) {
    attrs_ = designAttrs_;
    Notify("Attrs");
  }
}

void Object::PropChanged(PropBase& p) { Notify(p.PropName()); }

void Object::Notify(std::string_view what) { Runtime::Get().Notify(*this, what); }

}  // namespace forms
