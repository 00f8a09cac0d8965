// The road of one cash receipt through the running journal screen: received in the
// receipt panel, then paid out in part from the payment panel, from the fund's cash
// row that the receipt opened.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/payment_cash.h"
#include "panel_driver.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

class PaymentRoadTest : public PaymentTest {
 protected:
  // The day of the calendar `cal` (0 receipt, 1 payment) in October 2563.
  void PickOctoberDay(class frmMain_RubJai& f, int cal, int day) { PickCalendarDay(f, cal, 20201000 + day); }

  // A cash receipt of the per-head subsidy (020101) through the receipt panel.
  void ReceiveCash(class frmMain_RubJai& f, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
      mdMain::SelMainGrp = "02";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "01";
      mdMain::SelCATR = LookupFdbCatr("020101");
      mdMain::SelSBCATR = LookupFdbSbcatr("020101");
      mdMain::SelRKN = LookupFdbRkn("020101");
      mdMain::SelName = LookupFundName("020101", "Name");
      mdMain::SelItemText = "รับเงินอุดหนุนรายหัว";
      frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
      s.Unload();
    });
    f.lblMenu[0].Click();
    h.Advance(1200);
    ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryRub[0]);
    PickOctoberDay(f, 0, 5);
    f.txtDataEntryRub[1].Type(FreshVoucher("บร.1/", 1));
    f.txtDataEntryRub[1].PressKey(13);
    f.txtDataEntryRub[4].Type(amount);
    f.lblMoneyFlowRub[0].Click();
    f.imgBtnRecdRub.Click();
  }

  // A payment of the quick-pick text "จ่ายค่าวัสดุ" from the fund's cash, on the 12th.
  void StartCashPayment(class frmMain_RubJai& f, const std::string& amount) {
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[0]);
    PickOctoberDay(f, 1, 12);
    f.txtDataEntryJai[2].Focus();
    ASSERT_TRUE(f.picListRaiKanJai.Visible.get());
    f.lblSelectItemGrp5[7].Click();
    ASSERT_EQ(f.mfgCashDetail.Rows.get(), 1);
    f.mfgCashDetail.ClickCell(0, 0);
    ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[4]);
    f.txtDataEntryJai[4].Type(amount);
    h.Advance(800);
  }

  Money FundCashShown(class frmMain_RubJai& f) {
    for (int r = 0; r < f.mfgCashOnHand.Rows.get(); ++r)
      if (f.mfgCashOnHand.TextMatrix(r, 0) == LookupFundName("020101", "Name"))
        return *Money::Parse(f.mfgCashOnHand.TextMatrix(r, 1));
    return Money();
  }
};

TEST_F(PaymentRoadTest, ACashReceiptPaidOutInPartThroughThePanels) {
  auto& f = OpenOn(0);
  ReceiveCash(f, "1000");
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 1);
  const int64_t src = 1;
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "HND");
  EXPECT_EQ(FundCashShown(f), Baht(1000));

  // Part of it paid in cash: the receipt's cash row pays, the fund's cash falls.
  StartCashPayment(f, "400");
  EXPECT_EQ(mdMain::SrcCashAvail, Baht(1000));
  f.imgBtnRecdJai.Click();
  ASSERT_TRUE(h.Boxes().empty());
  ASSERT_EQ(CountRows(), 2);
  Row pay = ReadRow(2);
  EXPECT_EQ(pay["FTran"].Text(), "J");
  EXPECT_EQ(pay["FID"].Text(), "020101");
  EXPECT_EQ(pay["D8601"].Int(), 20201012);
  EXPECT_EQ(pay["CSHMJ"].Int(), src);
  EXPECT_EQ(pay["WG"].Int(), src);
  EXPECT_EQ(pay["SIT"].Text(), "JAI");
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(400));
  EXPECT_EQ(journal::SumFundCashByWG(src), Baht(600));
  EXPECT_EQ(FundCashShown(f), Baht(600));
  EXPECT_EQ(f.JournalMode, "");

  // More than all the cash in hand: refused with its figure, nothing written, the
  // entry kept until it is given up.
  StartCashPayment(f, "700");
  EXPECT_EQ(mdMain::SrcCashAvail, Baht(600));
  const size_t modals = h.ModalsShown().size();
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  EXPECT_EQ(h.ModalsShown().size(), modals);
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes().back().prompt.find("เงินสดในมือทั้งหมด 600 บาท"), std::string::npos) << h.Boxes().back().prompt;
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(400));
  h.Advance(1000);
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  if (f.picCashDetail.Visible.get()) f.lblCloseCashDetail.Click();
  f.imgBtnCancelJai.Click();
  EXPECT_EQ(f.JournalMode, "");

  // The rest with tax withheld: the tax stays in hand, waiting for remittance.
  StartCashPayment(f, "600");
  f.lblMoneyFlowJai[1].Click();
  EXPECT_EQ(f.txtDataEntryJai[5].Text.get(), "6");
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(CountRows(), 4);
  Row tax = ReadRow(4);
  EXPECT_EQ(tax["WRKCode"].Text(), "TAXR");
  EXPECT_EQ(tax["Status"].Text(), "ROR");
  EXPECT_EQ(tax["Amt"].Cur(), Baht(6));
  EXPECT_EQ(tax["CBQID"].Int(), 3);
  EXPECT_EQ(ReadRow(3)["HUGX"].Text(), "Y");
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "-");
  // The group holds the tax alone: none of it is the school's to pay out.
  EXPECT_EQ(GroupCashLeft(src), Baht(6));
  EXPECT_EQ(journal::SumFundCashByWG(src), Money());
  bool waiting = false;
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    waiting = waiting || f.MarkerOfRow(r) == journal::MarkerKind::NumSongTAX;
  EXPECT_TRUE(waiting);
}

// The cash left of the chosen receipt is read when the row is picked; a payment
// from it written meanwhile (by a delete and re-entry, or before the lock of a
// second program) must not let this one overdraw it.
TEST_F(PaymentRoadTest, APaymentReadsTheCashLeftAgainWhenItIsWritten) {
  auto& f = OpenOn(0);
  ReceiveCash(f, "1000");
  ASSERT_EQ(CountRows(), 1);
  StartCashPayment(f, "1000");
  ASSERT_EQ(mdMain::SrcCashAvail, Baht(1000));
  Exec("INSERT INTO VORN02 (FYear, Id_No, FTran, WG, CSHMJ, Amt, HNDBal) VALUES ('2564', 2, 'J', 1, 1, ?, ?)",
       {Baht(700), -Baht(700)});
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].prompt, kRowChangedMessage);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(ReadRow(1)["JCsh"].Cur(), Money());
  EXPECT_EQ(journal::SumFundCashByWG(1), Baht(300));
  EXPECT_EQ(f.JournalMode, "");
}

// A payment number is given to one document of the year: one the year has used is
// refused, nothing is written, and the entry stays for another number.
TEST_F(PaymentRoadTest, APaymentNumberAlreadyUsedIsRefused) {
  auto& f = OpenOn(0);
  ReceiveCash(f, "1000");
  Exec("INSERT INTO VORN02 (FYear, Id_No, FTran, Ref, CodeJ, Amt) VALUES ('2564', 2, 'J', ' บจ.3', 'BJ', ?)",
       {Baht(10)});
  StartCashPayment(f, "400");
  f.txtDataEntryJai[1].Text = " บจ.3";
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(f.JournalMode, "AddNew");
  f.txtDataEntryJai[1].Text = " บจ.4";
  f.imgBtnRecdJai.Click();
  EXPECT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(ReadRow(3)["Ref"].Text(), "บจ.4");
}

// Kills a process that keeps recording through the journal screen at random
// moments: after each kill the file is whole, and each action (a receipt; a
// payment with the cash it draws from its receipt) is there whole or not at all.
TEST_F(PaymentRoadTest, AKillAtAnyMomentLeavesTheFileWholeAndEachActionWholeOrAbsent) {
  std::mt19937 random(20260101);
  int64_t paymentsSeen = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    db::Connection::ReleaseIdle();  // the recorder opens its own handles
    const pid_t recorder = ::fork();
    if (recorder == 0) {
      ::alarm(20);  // never outlives a test that went wrong
      try {
        auto& f = OpenOn(0);
        for (;;) {
          // A receipt whose payment an earlier kill cut off is paid first.
          if (journal::CountFundCashRows("020101") == 0) ReceiveCash(f, "1000");
          StartCashPayment(f, "1000");
          f.imgBtnRecdJai.Click();
        }
      } catch (...) {}
      ::_exit(3);
    }
    ASSERT_GT(recorder, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 250)(random)));
    ::kill(recorder, SIGKILL);
    int status = 0;
    ::waitpid(recorder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the recorder stopped by itself: " << WEXITSTATUS(status);

    // The first open after the kill rolls back what was cut short.
    ASSERT_GE(CountRows(), 0);
    db::Connection::ReleaseIdle();
    EXPECT_EQ(db::InspectFile(mdMain::DbPath).problem, "");
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(
        "SELECT r.Id_No AS id, r.JCsh AS drawn, r.SIT AS sit, "
        " (SELECT Sum(p.Amt) FROM VORN02 p WHERE p.FTran = 'J' AND p.CSHMJ = r.Id_No) AS paid, "
        " (SELECT Count(*) FROM VORN02 p WHERE p.FTran = 'J' AND p.CSHMJ = r.Id_No) AS payments "
        "FROM VORN02 r WHERE r.FTran = 'R' ORDER BY r.Id_No",
        cn);
    int64_t payments = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const Money drawn = rs["drawn"].IsNull() ? Money() : rs["drawn"].Cur();
      const Money paid = rs["paid"].IsNull() ? Money() : rs["paid"].Cur();
      EXPECT_EQ(drawn, paid) << "receipt " << rs["id"].Int();
      EXPECT_LE(rs["payments"].Int(), 1) << "receipt " << rs["id"].Int();
      EXPECT_EQ(rs["sit"].Text() == "HND", paid.IsZero()) << "receipt " << rs["id"].Int();
      payments += rs["payments"].Int();
    }
    rs.Close();
    cn.Close();
    paymentsSeen = payments;
  }
  EXPECT_GT(paymentsSeen, 0) << "the recorder never got as far as a payment";
}

}  // namespace
}  // namespace journaltest
