/*
 * Puts cash receipts in the journal and reads rows back, so that payment tests have money in hand
 * to draw on. AddCashReceipt derives the fund columns of a row from one fund code, stores it
 * through the inherited AddRow and returns its Id_No, which ReadRow takes to fetch the row again.
 * NewestRowId and CountRows query VORN02 over a connection of their own, so a test can tell which
 * rows were added.
 */
#pragma once
// Journal rows for the payment tests: cash receipts as the receipt panel writes
// them, and rows read back by number.
#include "journal_fixture.h"

namespace journaltest {

class PaymentTest : public JournalScreenTest {
 public:
  // Decided by prefix: 020101 gives SSDY and 020301 INCM, while a code matching none, such as
  // 020201 or an empty one, gives PKN.
  static std::string CatrOf(const std::string& fid) {
    if (fid.rfind("0201", 0) == 0) return "SSDY";
    if (fid.rfind("0203", 0) == 0) return "INCM";
    if (fid.rfind("03", 0) == 0) return "PUB";
    return "PKN";
  }

 protected:
  // A cash receipt in hand of the fund, its own money group; returns its Id_No.
  int64_t AddCashReceipt(const std::string& fid, int64_t baht, int64_t d8601 = 20201005, Row more = {}) {
    const int64_t id = lastId_ + 1;
    // The code needs at least four characters, since substr throws past the end; 020103 splits
    // into 02, 01 and 03.
    Row r = {{"Id_No", id},
             {"D8601", d8601},
             {"TrnDate", "5 ต.ค. 63"},
             {"FTran", "R"},
             {"TrnType", "1"},
             {"MainGrp", fid.substr(0, 2)},
             {"SubGrp", fid.substr(2, 2)},
             {"ItemCode", fid.substr(4, 2)},
             {"FID", fid},
             {"CATR", CatrOf(fid)},
             {"RKN", "HEADP"},
             {"Item", "รับเงิน " + fid},
             {"Amt", Money::FromBaht(baht)},
             {"CSH", Money::FromBaht(baht)},
             {"FLWCSH", Money::FromBaht(baht)},
             {"HNDBal", Money::FromBaht(baht)},
             {"CSHT", "Y"},
             {"SPAP", "CSH"},
             {"SIT", "HND"},
             {"Status", "HND"},
             {"STEP", "1"},
             {"STEPNOW", "1"},
             {"LinkID", id},
             {"WG", id},
             {"CBQID", int64_t{999}},
             {"YM", "N"}};
    // Applied last, so that a test's own values replace the defaults or add columns.
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
    return id;
  }
  Row ReadRow(int64_t idNo) { return ReadJournalRow("2564", idNo, Columns()).value_or(Row{}); }
  // The largest Id_No of any journal row; 0 when there is none.
  int64_t NewestRowId() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Max(Id_No) AS M FROM VORN02", cn);
    // Max over an empty table yields one row holding Null.
    const int64_t m = rs["M"].IsNull() ? 0 : rs["M"].Int();
    rs.Close();
    cn.Close();
    return m;
  }
  int64_t CountRows() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS N FROM VORN02", cn);
    const int64_t n = rs["N"].Int();
    rs.Close();
    cn.Close();
    return n;
  }
  static const std::vector<std::string>& Columns() {
    static const std::vector<std::string> cols = [] {
      std::vector<std::string> v;
      for (const TableDef& t : DatabaseTables())
        if (std::string(t.name) == "VORN02")
          for (const ColumnDef& c : t.columns) v.push_back(c.name);
      return v;
    }();
    return cols;
  }
};

inline Money Baht(int64_t b) { return Money::FromBaht(b); }

}  // namespace journaltest
