#pragma once
// Journal rows of fiscal year 2564 for the registers: rows marked for the cash
// book, and money columns for the cash-on-hand check.
#include <string>

#include "journal/journal_fixture.h"

namespace registerstest {

using journaltest::Row;

class RegistersTest : public journaltest::JournalScreenTest {
 protected:
  // A row of the cash book: side "L" receipt or "R" payment.
  void AddBookRow(int64_t d8601, const std::string& side, const std::string& item, Money amount,
                  const std::string& mainGrp = "02", Row more = {}) {
    const int d = static_cast<int>(d8601 % 100);
    Row r = {{"D8601", d8601},
             {"TrnDate", std::to_string(d) + " ต.ค. 63"},
             {"CSHB", "Y"},
             {"CSHB_SD", side},
             {"Ref", side == "L" ? "บร.1/" + std::to_string(lastId_ + 1) : "บจ." + std::to_string(lastId_ + 1)},
             {"Item", item},
             {"MainGrp", mainGrp},
             {"Amt", amount},
             {"Odr", lastId_ + 1},
             {"FTran", side == "L" ? "R" : "J"},
             {"YM", "N"}};
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
  }
  static Money Baht(int64_t b) { return Money::FromBaht(b); }
};

}  // namespace registerstest
