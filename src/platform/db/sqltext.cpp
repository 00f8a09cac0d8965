/*
 * Puts a backslash before each LIKE wildcard and each backslash: 50% becomes 50\% and matches
 * literally.
 */
#include "platform/db/sqltext.h"

namespace db {

std::string LikeEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string LikePrefix(const std::string& text) { return LikeEscape(text) + "%"; }

}  // namespace db
