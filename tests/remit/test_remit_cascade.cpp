// Deleting rows of a remitted batch from the journal: each row takes only what is
// its own, and a deleted remittance puts back only the row it paid out.
#include "journal/rowactions_cascade.h"
#include "remit/remit_rows.h"
#include "remit_fixture.h"

namespace remittest {
namespace {

// Exercises journal::DeleteRowCascade on rows that remit::WriteRemittance has written. Batch()
// fills the four id members, a test then deletes one row and reads the table back to see which
// rows went and which states changed. The tests name remittances by the literal ids 7, 8 and 9, so
// Batch() has to start from an empty table with lastId_ at 0.
class RemitCascade : public RemitTest {
 protected:
  // Cash 5,000 (1); a typed tax row (2); two payments (3, 5) with tax (4, 6);
  // the batch remits 2, 4, 6 as 7, 8, 9.
  void Batch() {
    cash = AddCashReceipt("020103", 5000, 20201005);
    typed = AddTypedTax(70, 20201008);
    // AddPaymentWithTax writes the payment first and returns the id of its tax row, so tax1 is 4
    // and payment 3 is known only by its number.
    tax1 = AddPaymentWithTax(cash, 1000, 10, 20201010);
    tax2 = AddPaymentWithTax(cash, 2000, 20, 20201012);
    std::vector<remit::HeldRow> rows;
    // The order here pairs the rows: typed is paid by 7, tax1 by 8 and tax2 by 9.
    for (int64_t id : {typed, tax1, tax2}) {
      const Row r = ReadRow(id);
      rows.push_back(
          {id, r.at("LinkID").Int(), r.at("WG").Int(), "02", "07", "01", "020701", "TAX", r.at("Amt").Cur()});
    }
    remit::WriteRemittance(remit::RemitMode::TaxBatch, rows, {20201020, "10", "20 ต.ค. 63", "บส.1", "นำส่ง"});
    ASSERT_EQ(CountRows(), 9);
  }
  // Relies on ReadRow giving an empty Row for an id that is not in the table.
  bool Exists(int64_t id) { return !ReadRow(id).empty(); }
  int64_t cash = 0, typed = 0, tax1 = 0, tax2 = 0;
};

TEST_F(RemitCascade, DeletingTheTypedTaxRowLeavesTheOtherRowsOfItsBatch) {
  Batch();
  // The typed row heads the batch; each row stays in its own group.
  ASSERT_EQ(Int(tax2, "WG"), cash);
  // Row 9 carries group 1, that of the tax row it pays, and not the typed row's group 2, although
  // the batch shares one LinkID.
  ASSERT_EQ(Int(9, "WG"), cash);
  journal::DeleteRowCascade(typed);
  EXPECT_FALSE(Exists(typed));
  EXPECT_FALSE(Exists(7));  // its own remittance
  // The braces make each literal an int64_t, since a braced list in a range-for must have one
  // element type.
  for (int64_t id : {cash, int64_t{3}, tax1, int64_t{5}, tax2, int64_t{8}, int64_t{9}}) EXPECT_TRUE(Exists(id)) << id;
  EXPECT_EQ(Text(tax1, "Status"), "-");
  EXPECT_EQ(Text(tax2, "Status"), "-");
}

TEST_F(RemitCascade, DeletingTheTypedTaxRowTakesThePaymentsMadeFromItsCash) {
  const int64_t t = AddTypedTax(500, 20201008, {{"JCsh", Baht(200)}});
  // Taken before the insert, so the row can be looked up after the cascade.
  const int64_t pay = lastId_ + 1;
  AddRow({{"Id_No", pay},
          {"D8601", int64_t{20201010}},
          {"FTran", "J"},
          {"WRKCode", "TAXJ"},
          {"STEPCODE", "CSHJ"},
          {"CATR", "TAX"},
          {"Amt", Baht(200)},
          {"CSHMJ", t},
          {"CBQID", t},
          {"YM", "N"}});
  // A tax row with no tie to t, to show that the cascade stops at t's own payment.
  const int64_t other = AddTypedTax(60, 20201009);
  journal::DeleteRowCascade(t);
  EXPECT_FALSE(Exists(t));
  EXPECT_FALSE(Exists(pay));
  EXPECT_TRUE(Exists(other));
}

TEST_F(RemitCascade, DeletingARemittanceStepsBackOnlyTheRowItPaidOut) {
  struct Case {
    int64_t remit, held;
  };
  for (const Case& c : std::vector<Case>{{7, 2}, {8, 4}, {9, 6}}) {
    // Emptying the table and the counter gives every case the ids 7, 8 and 9 again.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    Batch();
    journal::DeleteRowCascade(c.remit);
    EXPECT_FALSE(Exists(c.remit));
    EXPECT_EQ(CountRows(), 8);
    for (int64_t held : {typed, tax1, tax2}) {
      // With remittance 8 deleted, row 4 goes back to ROR, HND and step 1, while rows 2 and 6 keep
      // "-", "-" and step 2.
      const bool own = held == c.held;
      EXPECT_EQ(Text(held, "Status"), own ? "ROR" : "-") << c.remit << " " << held;
      EXPECT_EQ(Text(held, "SIT"), own ? "HND" : "-") << c.remit << " " << held;
      EXPECT_EQ(Text(held, "STEPNOW"), own ? "1" : "2") << c.remit << " " << held;
    }
  }
}

TEST_F(RemitCascade, DeletingTheRemittanceOfAWithdrawnTaxRowPutsItBackToWait) {
  // A withdrawal of withheld tax into hand, waiting at its own stage 2.
  const int64_t wdw = lastId_ + 1;
  AddRow({{"Id_No", wdw},      {"D8601", int64_t{20201010}},
          {"FTran", "W"},      {"WRKCode", "WDW"},
          {"FID", "020701"},   {"MainGrp", "02"},
          {"SubGrp", "07"},    {"ItemCode", "01"},
          {"CATR", "TAX"},     {"Amt", Baht(40)},
          {"CSH", Baht(40)},   {"SPAP", "CSH"},
          {"SIT", "HND"},      {"Status", "ROR"},
          {"STEP", "2"},       {"STEPNOW", "2"},
          {"STEPCODE", "WDW"}, {"SPAP2", "CSH"},
          {"SIT2", "HND"},     {"LinkID", int64_t{1}},
          {"WG", int64_t{1}},  {"YM", "N"}});
  const auto written =
      remit::WriteRemittance(remit::RemitMode::TaxSingle, {{wdw, 1, 1, "02", "07", "01", "020701", "TAX", Baht(40)}},
                             {20201020, "10", "20 ต.ค. 63", "บส.1", "นำส่ง"});
  ASSERT_EQ(written.size(), 1u);
  // Without this check a remittance that marked nothing would also pass the checks below.
  ASSERT_EQ(Text(wdw, "Status"), "-");
  journal::DeleteRowCascade(written[0]);
  EXPECT_EQ(Text(wdw, "Status"), "ROR");
  EXPECT_EQ(Text(wdw, "SIT"), "HND");
  // The step goes back to the row's own STEP, here 2, where the typed row with STEP 1 goes back to
  // 1.
  EXPECT_EQ(Text(wdw, "STEPNOW"), "2");
}

}  // namespace
}  // namespace remittest
