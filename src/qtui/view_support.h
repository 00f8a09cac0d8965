#pragma once
// What a window and the views of its controls share: the model's texts as Qt
// strings, and a hold on the Qt widgets' own signals while the model is copied in.
#include <QString>
#include <string>

namespace qtui {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Guards the Qt widgets' own signals while the model is being copied in.
struct Hold {
  explicit Hold(int& n) : n_(n) { ++n_; }
  ~Hold() { --n_; }
  int& n_;
};

}  // namespace qtui
