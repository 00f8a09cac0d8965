#pragma once
// Picture descriptions of the chart screens (drawn by the front end's painter).
#include <string>
#include <vector>

#include "platform/forms/picture.h"

namespace chart {

inline forms::Picture Pic(const std::string& id, const std::string& title, std::vector<std::string> lines = {},
                          const std::string& style = "background") {
  forms::Picture p;
  p.id = id;
  p.title = title;
  p.lines = std::move(lines);
  p.style = style;
  return p;
}

}  // namespace chart
