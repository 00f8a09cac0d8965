// Deleting rows that the receipt and payment panels wrote themselves, through the
// journal's delete mode: the rows carry the links the panels give them, not links
// a fixture assumes.
#include "core/journal_rules.h"
#include "journal/payment_cash.h"
#include "journal_road.h"

namespace journaltest {
namespace {

class RowActionsRoad : public JournalRoadTest {};

TEST_F(RowActionsRoad, PaymentsFromAReceiptDeletedThenTheReceiptWhole) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "1500");
  const int64_t receipt = 1;
  ASSERT_EQ(ReadRow(receipt)["WRKCode"].Text(), "SSDR");
  PayCash(f, "600", true);   // rows 2 (payment) and 3 (its tax)
  PayCash(f, "900", false);  // row 4: the receipt's cash is used up
  ASSERT_EQ(CountRows(), 4);
  ASSERT_EQ(ReadRow(3)["WRKCode"].Text(), "TAXR");
  ASSERT_EQ(ReadRow(receipt)["SIT"].Text(), "-");
  ASSERT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(1500));

  // The payment without tax: its cash is in hand again and can be paid out.
  DeleteShown(f, 4);
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(600));
  EXPECT_EQ(ReadRow(receipt)["SIT"].Text(), "HND");
  EXPECT_EQ(ReadRow(receipt)["Status"].Text(), "HND");
  // The waiting tax stays in the group, not the school's to pay out.
  EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(900));
  EXPECT_EQ(GroupCashLeft(receipt), Baht(906));
  EXPECT_EQ(f.JournalMode, "");
  // The fund's cash in hand beside the journal follows.
  EXPECT_EQ(std::string(f.mfgCashOnHand.TextMatrix(0, 1)), "900");

  // The payment with tax withheld takes its waiting tax row along.
  DeleteShown(f, 2);
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(ReadRow(receipt)["JCsh"].Cur(), Baht(0));
  EXPECT_EQ(journal::SumFundCashByWG(receipt), Baht(1500));

  // Paid from again, then the receipt goes with every row that used its cash.
  PayCash(f, "300", true);
  ASSERT_EQ(CountRows(), 3);
  DeleteShown(f, receipt);
  EXPECT_EQ(CountRows(), 0);
  EXPECT_EQ(f.mfgVornTrans.Rows.get(), 0);
  EXPECT_EQ(IdleButtons(f), "OA--X");
}

TEST_F(RowActionsRoad, GridClicksDuringAPaymentLeaveTheEntryAsItWas) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "1500");
  // A waiting tax row of another day and fund, with its marker.
  AddRow({{"Id_No", int64_t{2}},
          {"D8601", int64_t{20210105}},
          {"TrnDate", "5 ม.ค. 64"},
          {"FTran", "R"},
          {"WRKCode", "TAXR"},
          {"CATR", "TAX"},
          {"MainGrp", "02"},
          {"SubGrp", "07"},
          {"ItemCode", "01"},
          {"FID", "020701"},
          {"SPAP", "CSH"},
          {"SIT", "HND"},
          {"Status", "ROR"},
          {"LinkID", int64_t{2}},
          {"WG", int64_t{2}},
          {"CBQID", int64_t{999}},
          {"YM", "N"},
          {"Amt", Baht(30)}});
  f.LoadJournalMonth("01");
  int taxRow = -1;
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    if (f.MarkerOfRow(r) == journal::MarkerKind::NumSongTAX) taxRow = r;
  ASSERT_GE(taxRow, 0);

  const size_t modals = h.ModalsShown().size();
  PayCash(f, "400", false, [&] {
    f.mfgVornTrans.ClickCell(taxRow, journal::kColMarker);
    f.mfgVornTrans.ClickCell(taxRow, 3);
  });
  EXPECT_EQ(h.ModalsShown().size(), modals);
  Row p = ReadRow(3);
  EXPECT_EQ(p["CSHMJ"].Int(), 1);
  EXPECT_EQ(p["D8601"].Int(), 20210120);
  EXPECT_EQ(p["FID"].Text(), "020103");
  EXPECT_EQ(ReadRow(1)["JCsh"].Cur(), Baht(400));
  EXPECT_EQ(ReadRow(2)["JCsh"].Cur(), Money());
}

TEST_F(RowActionsRoad, APaymentOutOfWaitingTaxCashDeletedGivesTheCashBackAndTheRowWaitsAgain) {
  auto& f = OpenOn(3);
  ReceiveWithheldTax(f, "30");
  const Row received = ReadRow(1);
  ASSERT_EQ(received.at("WRKCode").Text(), "TAXR");
  ASSERT_EQ(received.at("Status").Text(), "ROR");
  // The panel offers no tax cash to pay from any more; a payment out of it that an
  // older year's panel wrote (its own way of taking a fund's only cash row) is
  // still deleted as it should be.
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  f.EntryD8601 = 20210120;
  f.JournalMonth = "01";
  f.txtDataEntryJai[0].Text = "20 ม.ค. 64";
  f.txtDataEntryJai[1].Text = " " + FreshVoucher("บจ.", 1);
  f.txtDataEntryJai[2].Focus();
  f.lblSelectItemGrp5[7].Click();
  EXPECT_EQ(f.mfgCashDetail.Rows.get(), 0);
  f.TakeOnlyCashRow("020701");
  f.txtDataEntryJai[4].Type("30");
  h.Advance(800);
  ASSERT_TRUE(f.imgBtnRecdJai.Visible.get());
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(ReadRow(2)["WRKCode"].Text(), "TAXJ");
  ASSERT_EQ(ReadRow(1)["SIT"].Text(), "-");

  DeleteShown(f, 2);
  EXPECT_EQ(CountRows(), 1);
  Row tax = ReadRow(1);
  EXPECT_EQ(tax["JCsh"].Cur(), Money());
  EXPECT_EQ(tax["SIT"].Text(), "HND");
  EXPECT_EQ(tax["Status"].Text(), "ROR");
  EXPECT_EQ(tax["Rem"].Text(), received.at("Rem").Text());
  EXPECT_EQ(tax["STEPNOW"].Text(), received.at("STEPNOW").Text());
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.MarkerOfRow(0), journal::MarkerKind::NumSongTAX);
}

}  // namespace
}  // namespace journaltest
