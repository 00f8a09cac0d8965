/*
 * Applies the number pattern first, then FormatMoneyText to the resulting text.
 */
#include "journal/money_text.h"

#include "core/mdMyFunction.h"

namespace journal {

std::string MoneyText(Money amount, const std::string& pattern) {
  return FormatMoneyText(FormatNumberPattern(amount, pattern));
}

}  // namespace journal
