#pragma once
// An amount as the journal's screens and messages write it.
#include <string>

#include "platform/db/money.h"

namespace journal {

// FormatMoneyText of the amount formatted with the pattern.
std::string MoneyText(Money amount, const std::string& pattern);

}  // namespace journal
