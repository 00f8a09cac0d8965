#pragma once
// Checks of a recorded print: that no text runs over a rule of its page, by the
// recording backend's measure. The pages as they come out on paper, measured in
// their real font, are checked by tests/qtui/pdf_pages.h.
#include <string>
#include <vector>

#include "platform/print/printer.h"

namespace testsupport {

// The texts that cross a vertical rule (a line, or a box's side) of their page,
// each as "page p: 'text' over x"; empty when every text keeps within its column.
inline std::vector<std::string> TextsOverRules(print::RecordingBackend& rec) {
  using Op = print::RecordingBackend::Op;
  struct Rule {
    double x, y1, y2;
  };
  std::vector<std::string> out;
  std::vector<Rule> rules;
  std::vector<print::RecordingBackend::Call> texts;
  int page = 1;
  auto check = [&] {
    constexpr double eps = 1e-6;
    for (const auto& t : texts) {
      const double w = rec.TextWidthCm(t.text, t.font), hgt = rec.TextHeightCm(t.font);
      for (const Rule& r : rules)
        if (r.x > t.x1 + eps && r.x < t.x1 + w - eps && r.y2 > t.y1 + eps && r.y1 < t.y1 + hgt - eps)
          out.push_back("page " + std::to_string(page) + ": '" + t.text + "' over " + std::to_string(r.x));
    }
    rules.clear();
    texts.clear();
  };
  for (const auto& c : rec.Calls()) {
    if (c.op == Op::Line && c.x1 == c.x2) rules.push_back({c.x1, std::min(c.y1, c.y2), std::max(c.y1, c.y2)});
    if (c.op == Op::Box) {
      for (double x : {c.x1, c.x2}) rules.push_back({x, std::min(c.y1, c.y2), std::max(c.y1, c.y2)});
    }
    if (c.op == Op::Text) texts.push_back(c);
    if (c.op == Op::NewPage || c.op == Op::EndDoc) {
      check();
      ++page;
    }
  }
  check();
  return out;
}

}  // namespace testsupport
