#pragma once
// `morvantide --set-reset-code`: the owner of the machine replaces the master
// reset code that every installation starts with.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

// A reset code is digits only, at least six of them.
bool IsAcceptableResetCode(const std::string& code);

// Asks for the new code twice through `ask` (one line, typed unseen; nullopt when
// the terminal closed), stores its hash in the installation settings and tells
// the outcome on `out`. Returns the process exit code: 0 when stored.
int SetResetCodeCommand(const std::function<std::optional<std::string>(const std::string& prompt)>& ask,
                        std::ostream& out);
