// The rows a remittance of withheld tax writes: the held rows marked, one payment
// row for each, in one write scope.
#include "remit/remit_rows.h"

#include "remit_fixture.h"

namespace remittest {
namespace {

using remit::HeldRow;
using remit::RemitDay;
using remit::RemitMode;
using remit::WriteRemittance;

// Calls WriteRemittance on rows laid down by the fixture and reads both sides back: the held row
// that gets marked and the payment row that gets added. Held() builds the request from the stored
// row and Day() gives the same day and voucher to each test, so the tests differ in their rows and
// in the mode.
class RemitRows : public RemitTest {
 protected:
  // In order: the day as a number, the month, the date as printed, the voucher and the item text.
  // They come back as D8601, Mnth, TrnDate, Ref and Item of the payment row.
  RemitDay Day() { return {20201020, "10", "20 ต.ค. 63", "บส.5", "นำส่งภาษี"}; }
  // Call it before WriteRemittance: it copies LinkID and WG as they stand at that moment, and a
  // batch rewrites the LinkID of the held rows.
  HeldRow Held(int64_t id) {
    const Row r = ReadRow(id);
    auto t = [&](const char* c) { return TrimStoredText(r.at(c).Text()); };
    return {id,        r.at("LinkID").Int(), r.at("WG").Int(), t("MainGrp"), t("SubGrp"), t("ItemCode"), t("FID"),
            t("CATR"), r.at("Amt").Cur()};
  }
};

TEST_F(RemitRows, ABatchOfOneKeepsTheRowsLinkAndGroupsOnItsOwnNumber) {
  const int64_t tax = AddTypedTax(300);
  const auto written = WriteRemittance(RemitMode::TaxBatch, {Held(tax)}, Day());
  // The table holds one row, so the payment gets id 2.
  ASSERT_EQ(written, std::vector<int64_t>{2});
  struct Expect {
    int64_t id;
    const char* col;
    std::string text;
  };
  // The held row moves from step 1 to 2 while its STEP stays 1, and its waiting state (CSH, HND,
  // ROR) is kept in the second slot as the current SIT and Status turn to "-". On the payment,
  // iMnth counts from October, the start of the Thai fiscal year, so Mnth 10 gives 1; Odr is 1
  // because the day had no order yet.
  const std::vector<Expect> texts = {{tax, "STEPNOW", "2"},
                                     {tax, "SIT", "-"},
                                     {tax, "Status", "-"},
                                     {tax, "Rem", ""},
                                     {tax, "TrnOUT", "CSH"},
                                     {tax, "SPAP2", "CSH"},
                                     {tax, "SIT2", "HND"},
                                     {tax, "Status2", "ROR"},
                                     {tax, "Rem2", "รอนำส่งสรรพากร"},
                                     {tax, "TrnDate2", "20 ต.ค. 63"},
                                     {tax, "Ref2", "บส.5"},
                                     {tax, "LinkID", "1"},
                                     {tax, "WG", "1"},
                                     {tax, "STEP", "1"},
                                     {tax, "STEPCODE", "TAXR"},
                                     {2, "WRKCode", "TAXJ"},
                                     {2, "FTran", "J"},
                                     {2, "TrnType", "2"},
                                     {2, "STEP", "2"},
                                     {2, "STEPNOW", "2"},
                                     {2, "STEPCODE", "SND"},
                                     {2, "SPAP", "CSH"},
                                     {2, "SIT", "-"},
                                     {2, "Status", "-"},
                                     {2, "Rem", ""},
                                     {2, "SPAP2", "CSH"},
                                     {2, "SIT2", ""},
                                     {2, "CATR", "TAX"},
                                     {2, "SBCATR", "TAX"},
                                     {2, "RKN", "TAX"},
                                     {2, "FID", "020701"},
                                     {2, "Ref", "บส.5"},
                                     {2, "Item", "นำส่งภาษี"},
                                     {2, "JCshDet", "นำส่งภาษี"},
                                     {2, "TrnDate", "20 ต.ค. 63"},
                                     {2, "Mnth", "10"},
                                     {2, "iMnth", "1"},
                                     {2, "D8601", "20201020"},
                                     {2, "LinkID", "1"},
                                     {2, "WG", "1"},
                                     {2, "CBQID", "1"},
                                     {2, "CSHMJ", "1"},
                                     {2, "Odr", "1"},
                                     {2, "YM", "N"},
                                     {2, "HUGX", ""},
                                     {2, "TrnOUT", "CSH"},
                                     {2, "CSHB_SD", "R"}};
  for (const Expect& e : texts) EXPECT_EQ(Text(e.id, e.col), e.text) << e.id << " " << e.col;
  EXPECT_EQ(Cur(tax, "Amt2"), Baht(300));
  // The payment states its sums as positive amounts.
  for (const char* c : {"Amt", "AMTJ", "JCsh", "JCshNB"}) EXPECT_EQ(Cur(2, c), Baht(300)) << c;
  // The cash columns are negative, so the payment's -300 and the held row's 300 balance in hand.
  for (const char* c : {"CSH", "FLWCSH", "HNDBal"}) EXPECT_EQ(Cur(2, c), Baht(-300)) << c;
  // Columns for the other forms of money must be zero, not left over from anything.
  for (const char* c : {"BNK", "CHQ", "RCsh", "JcshBG"}) EXPECT_EQ(Cur(2, c), Money()) << c;
  // The held row's own money stays where it was.
  EXPECT_EQ(Cur(tax, "HNDBal"), Baht(300));
}

TEST_F(RemitRows, ABatchOfThreeSharesTheFirstTickedRowsLinkAndPaysEachRowFromItsOwnGroup) {
  const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
  const int64_t typed = AddTypedTax(70, 20201012);
  const int64_t paidTax1 = AddPaymentWithTax(cash, 1000, 10, 20201014);
  const int64_t paidTax2 = AddPaymentWithTax(cash, 2000, 20, 20201016);
  AddRow({{"Id_No", int64_t{8}}, {"D8601", int64_t{20201020}}, {"Odr", int64_t{4}}});  // the day has an order
  lastId_ = 8;
  // The ticked order is 4, 2, 6, not the order of the ids, so the link can be seen to come from
  // the first row passed in and not from the lowest id.
  const auto written = WriteRemittance(RemitMode::TaxBatch, {Held(paidTax1), Held(typed), Held(paidTax2)}, Day());
  // Ids go on from the highest in the table, 8, although 7 is free.
  ASSERT_EQ(written, (std::vector<int64_t>{9, 10, 11}));
  const int64_t link = Int(paidTax1, "LinkID");
  ASSERT_EQ(link, cash);
  struct Case {
    int64_t held, remit, odr;
    Money a;
    int64_t group;
  };
  // Odr goes on from the day's 4 in ticked order: 5, 6, 7. The typed row takes over link 1 but
  // stays in its own group 2, and its payment follows it in both.
  for (const Case& c : std::vector<Case>{
           {paidTax1, 9, 5, Baht(10), cash}, {typed, 10, 6, Baht(70), typed}, {paidTax2, 11, 7, Baht(20), cash}}) {
    for (int64_t id : {c.held, c.remit}) {
      EXPECT_EQ(Int(id, "LinkID"), link) << id;
      EXPECT_EQ(Int(id, "WG"), c.group) << id;
    }
    // Both columns name the held row that is paid out, not the cash row that heads its group.
    EXPECT_EQ(Int(c.remit, "CBQID"), c.held);
    EXPECT_EQ(Int(c.remit, "CSHMJ"), c.held);
    EXPECT_EQ(Int(c.remit, "Odr"), c.odr);
    EXPECT_EQ(Cur(c.remit, "Amt"), c.a);
    EXPECT_EQ(Text(c.held, "Status"), "-");
  }
}

TEST_F(RemitRows, SingleRowsCarryTheHeldRowsOwnLinksAndTheWithheldMark) {
  const int64_t cash = AddCashReceipt("020103", 5000, 20201005);
  // Links 40 and 41 match no row in the table, so finding them on the payment shows that they were
  // copied from the held row and not worked out from an id.
  const int64_t typed = AddTypedTax(70, 20201012, {{"LinkID", int64_t{40}}, {"WG", int64_t{41}}});
  const int64_t paidTax = AddPaymentWithTax(cash, 1000, 10, 20201014);
  struct Case {
    int64_t held;
    const char* hugx;
  };
  // Held() passes no withheld mark, so the "Y" on the payment of paidTax has to be found by
  // WriteRemittance itself. Both cases share one table without a reset, which is why the payment's
  // id is taken from the result.
  for (const Case& c : std::vector<Case>{{typed, ""}, {paidTax, "Y"}}) {
    // Read before the write, so that the checks below compare with the links the row had until
    // then.
    HeldRow h = Held(c.held);
    const auto written = WriteRemittance(RemitMode::TaxSingle, {h}, Day());
    ASSERT_EQ(written.size(), 1u);
    const int64_t r = written[0];
    EXPECT_EQ(Text(r, "HUGX"), c.hugx) << c.held;
    // A single remittance gets no order in the day, no SBCATR and no JCsh, all of which a batch
    // fills in.
    EXPECT_EQ(Int(r, "Odr"), 0);
    EXPECT_EQ(Text(r, "SBCATR"), "");
    EXPECT_EQ(Cur(r, "JCsh"), Money());
    EXPECT_EQ(Text(r, "Rem"), "นำส่งสรรพากร");
    // Three columns joined into one comparison: HND, ROR and the waiting text.
    EXPECT_EQ(Text(r, "SIT2") + Text(r, "Status2") + Text(r, "Rem2"), "HNDRORรอนำส่งสรรพากร");
    EXPECT_EQ(Int(r, "LinkID"), h.LinkID);
    EXPECT_EQ(Int(r, "WG"), h.WG);
    EXPECT_EQ(Cur(r, "HNDBal"), -h.Amount);
    // The single remittance leaves the held row's links and TrnOUT alone.
    EXPECT_EQ(Int(c.held, "WG"), h.WG);
    EXPECT_EQ(Text(c.held, "TrnOUT"), "");
    // Amt2 takes the amount here just as it does in a batch.
    EXPECT_EQ(Cur(c.held, "Amt2"), h.Amount);
  }
}

TEST_F(RemitRows, WhatCannotBePaidOutWritesNothing) {
  struct Case {
    const char* name;
    Row more;
  };
  // Each case changes what makes a typed row payable: the first two hold the money in a form other
  // than cash in hand, the third has the Status and SIT that a remittance leaves behind.
  const std::vector<Case> cases = {
      {"held in a bank account", {{"SPAP", "BNK"}, {"SIT", "BNK"}}},
      {"held as a cheque", {{"SPAP", "CHQ"}, {"SIT", "CHQ"}}},
      {"remitted meanwhile", {{"Status", "-"}, {"SIT", "-"}}},
  };
  for (const Case& c : cases) {
    // Both modes must refuse alike.
    for (RemitMode mode : {RemitMode::TaxBatch, RemitMode::TaxSingle}) {
      Exec("DELETE FROM VORN02");
      lastId_ = 0;
      const int64_t tax = AddTypedTax(100, 20201010, c.more);
      const Row before = ReadRow(tax);
      // A refusal is an empty result, not an exception, so a caller has to look at what comes
      // back.
      EXPECT_TRUE(WriteRemittance(mode, {Held(tax)}, Day()).empty()) << c.name;
      EXPECT_EQ(CountRows(), 1) << c.name;
      // Step 1 shows that the held row was not marked either.
      EXPECT_EQ(Text(tax, "STEPNOW"), "1") << c.name;
    }
  }
}

TEST_F(RemitRows, ABatchRowWithoutAnAmountKeepsItsAmt2) {
  // Amt2 starts at 5 so that overwriting it with the zero amount would show.
  const int64_t tax = AddTypedTax(0, 20201010, {{"Amt2", Baht(5)}});
  HeldRow h = Held(tax);
  h.Amount = Money();
  WriteRemittance(RemitMode::TaxBatch, {h}, Day());
  // A zero amount is not copied to Amt2, but the rest of the marking goes ahead: Ref2 is set and
  // payment row 2 is written with a zero Amt.
  EXPECT_EQ(Cur(tax, "Amt2"), Baht(5));
  EXPECT_EQ(Text(tax, "Ref2"), "บส.5");
  EXPECT_EQ(Cur(2, "Amt"), Money());
}

TEST_F(RemitRows, AFailureHalfwayLeavesNoRowMarked) {
  const int64_t first = AddTypedTax(100);
  const int64_t second = AddTypedTax(200);
  // The disk refuses the second payment row.
  Exec(
      "CREATE TRIGGER test_refuse BEFORE INSERT ON VORN02 WHEN NEW.WRKCode = 'TAXJ' AND NEW.CBQID = 2 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_ANY_THROW(WriteRemittance(RemitMode::TaxBatch, {Held(first), Held(second)}, Day()));
  EXPECT_EQ(Text(first, "Status"), "ROR");
  EXPECT_EQ(Text(second, "Status"), "ROR");
  // The two held rows remain and the first payment is gone too.
  EXPECT_EQ(CountRows(), 2);
}

}  // namespace
}  // namespace remittest
