#pragma once
// Helpers for the texts that go into SQL parameters.
#include <string>

namespace db {

// The text with "%", "_" and "\" escaped for "LIKE ? ESCAPE '\'".
std::string LikeEscape(const std::string& text);
// Escaped text followed by "%": matches every value that begins with the text.
std::string LikePrefix(const std::string& text);

}  // namespace db
