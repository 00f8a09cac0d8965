// The payment panel over the whole school year: paying from the bank while cash
// is in hand, the lots of cash in hand a payment is taken from, and a payment
// refused for its lot's cash, each through the running screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "chart/frmSearchVorn.h"
#include "core/journal_rules.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "journal/panel_driver.h"
#include "journal/payment_cash.h"
#include "support/money_held.h"
#include "support/school_year_fixture.h"

namespace {

using journaltest::Baht;

class PaymentSchoolYear : public testsupport::SchoolYearTest {
 protected:
  // A new payment on `d8601` with the quick-pick text "จ่ายค่าไฟฟ้า", which opens
  // the cash panel.
  class frmMain_RubJai& StartPayment(int64_t d8601, const std::string& voucher) {
    JournalOnMonth(Month(d8601));
    auto& f = Journal();
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    journaltest::PickCalendarDay(f, 1, d8601);
    f.txtDataEntryJai[1].Text = voucher;
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp8[0].Click();
    return f;
  }
  static std::string Month(int64_t d8601) {
    const int64_t m = d8601 / 100 % 100;
    return (m < 10 ? "0" : "") + std::to_string(m);
  }
  // The chart picker and then the account picker answer as the officer clicks
  // them: the item `fid` of the subsidy list, the year's only account.
  void AnswerKindAndAccount(const std::string& fid) {
    h.OnModal("frmSearchVorn", [fid](forms::Form&) {
      auto& s = frmSearchVorn();
      s.lblSelectOpt[1].Click();       // by category
      s.lblSelectVornType[0].Click();  // the subsidies
      for (int r = 0; r < s.mfgFDataName.Rows.get(); ++r)
        if (TrimStoredText(s.mfgFDataName.TextMatrix(r, 7)) == fid) return s.mfgFDataName.ClickCell(r, 4);
      ADD_FAILURE() << fid << " not listed";
      s.Unload();
    });
    h.OnModal("frmBookBankList", [this](forms::Form& s) {
      h.Advance(800);
      dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgBankAndBookBank")).ClickCell(0, 1);
    });
  }
  // The entry given up as the officer does: the cash panel closed, then cancel.
  static void GiveUp(class frmMain_RubJai& f) {
    if (f.picCashDetail.Visible.get()) f.lblCloseCashDetail.Click();
    f.imgBtnCancelJai.Click();
  }
  static int FundRow(class frmMain_RubJai& f, const std::string& fid) {
    for (int r = 0; r < f.mfgCashDetail.Rows.get(); ++r)
      if (TrimStoredText(f.mfgCashDetail.TextMatrix(r, 2)) == fid) return r;
    return -1;
  }
  static Money Shown(const std::string& text) {
    const std::string t = TrimStoredText(text);
    return t.empty() ? Money() : Money::Parse(t).value_or(Money());
  }
};

// Every road to a payment from the bank ends in one, with cash in hand: either
// choice of the cash panel, or the cheque or the transfer ticked before any kind
// was chosen. The kind and the account are both asked for, a cheque is drawn on
// the account as a transfer is, and the account's money and the kind's bank money
// are checked.
TEST_F(PaymentSchoolYear, ABankPaymentWhileCashIsInHand) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const std::string account = testsupport::kYearAccountId;
  const Money perHeadBank = FundBankMoney("020101");
  ASSERT_EQ(perHeadBank, Baht(40000));
  struct Road {
    const char* name;
    int64_t day;
    const char* voucher;
    int payBy;   // the cash panel's choice; 0: a way of paying ticked instead
    int ticked;  // the way of paying ticked, by the choice or by hand
  };
  Money paid;
  for (const Road& road : {Road{"จ่ายด้วยเช็ค", 20210315, "บจ.3", 1, 2}, Road{"จ่ายโดยโอนเงิน", 20210316, "บจ.4", 2, 3},
                           Road{"โอนเงินจากบัญชีธนาคาร ticked", 20210317, "บจ.5", 0, 3},
                           Road{"เช็ค ticked", 20210317, "บจ.8", 0, 2}}) {
    SCOPED_TRACE(road.name);
    const bool cheque = road.ticked == 2;
    auto& f = StartPayment(road.day, road.voucher);
    ASSERT_TRUE(f.picCashDetail.Visible.get());
    ASSERT_GT(mdMain::CashOnHandTotal, Money());
    AnswerKindAndAccount("020101");
    const size_t shown = h.ModalsShown().size();
    if (road.payBy > 0) {
      f.lblSelectPayBy[road.payBy].Click();
    } else {
      f.lblCloseCashDetail.Click();
      f.lblMoneyFlowJai[road.ticked].Click();
    }
    h.Advance(1000);  // the kind comes back, and the account is asked for
    h.Advance(800);   // the account comes back
    ASSERT_EQ(h.ModalsShown().size(), shown + 2);
    EXPECT_EQ(h.ModalsShown()[shown], "frmSearchVorn");
    EXPECT_EQ(h.ModalsShown()[shown + 1], "frmBookBankList");
    h.ClearModal("frmSearchVorn");
    h.ClearModal("frmBookBankList");
    EXPECT_EQ(f.txtDataEntryJai[3].Text.get(), LookupFundName("020101", "Name"));
    EXPECT_EQ(f.lblTransferFrom.Caption.get(), std::string("เงินโรงเรียน เลขที่ ") + account);
    EXPECT_EQ(f.JaiMoneyForm, cheque ? "CHQ" : "BNKTF");
    // The tick sits on the way the payment is made.
    EXPECT_EQ(f.imgChkMarkOperationJai.Top.get(), f.lblCheckBoxOperationJai[road.ticked].Top.get() + 20);
    if (cheque) {
      EXPECT_FALSE(f.txtDataEntryJai[7].Visible.get());
      ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[6]);
      f.txtDataEntryJai[6].Type("0012345");
    } else {
      EXPECT_FALSE(f.txtDataEntryJai[6].Visible.get());
      ASSERT_EQ(f.ActiveControl(), &f.txtDataEntryJai[7]);
      f.txtDataEntryJai[7].Type("โอนให้การไฟฟ้า");
    }
    f.txtDataEntryJai[4].Focus();
    f.txtDataEntryJai[4].Type("1000");
    ASSERT_TRUE(f.imgBtnRecdJai.Visible.get());
    const int64_t before = LastId();
    f.imgBtnRecdJai.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    h.Advance(1000);
    ASSERT_EQ(LastId(), before + 1);
    const auto row = ReadRow(before + 1);
    EXPECT_EQ(row.at("SPAP").Text(), cheque ? "CHQ" : "BTNF");
    EXPECT_EQ(row.at("FID").Text(), "020101");
    EXPECT_EQ(row.at("BB_Id").Text(), account);
    EXPECT_EQ(row.at("BNK").Cur(), -Baht(1000));
    EXPECT_EQ(row.at("Ref").Text(), road.voucher);
    // Nothing further is due: the grid shows the payment with no follow-up marker.
    EXPECT_EQ(row.at("Status").Text(), "-");
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(GridRowOf(before + 1), journal::kColMarker), "");
    if (cheque) {
      EXPECT_EQ(row.at("CHQ_No").Text(), "0012345");
      EXPECT_EQ(row.at("CHQ").Cur(), Money());
    }
    paid += Baht(1000);
    // The next payment shows no account from this one beside the transfer.
    auto& g = StartPayment(road.day, "บจ.9");
    EXPECT_EQ(g.lblTransferFrom.Caption.get(), "");
    GiveUp(g);
  }
  EXPECT_EQ(GetBookBankBalance(account), testsupport::SchoolYear().bankHeld - paid);
  EXPECT_EQ(FundBankMoney("020101"), perHeadBank - paid);

  // More than the kind or the account holds is refused with its cause and figure,
  // and the entry stays as typed.
  struct Refused {
    const char* fid;
    const char* amount;
    const char* message;
  };
  for (const Refused& c :
       {Refused{"020101", "36001", "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินฝากธนาคารของเงินประเภทนี้\r\n"
                                   "เงินฝากธนาคารของเงินประเภทนี้ 36,000 บาท โปรดตรวจสอบอีกครั้ง"},
        Refused{"020101", "56025.51", "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินที่มีอยู่ในบัญชี\r\n"
                                      "เงินในบัญชี 56,025.50 บาท โปรดตรวจสอบอีกครั้ง"},
        // A kind with no bank money says so with 0, not with a blank.
        Refused{"020102", "1", "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินฝากธนาคารของเงินประเภทนี้\r\n"
                               "เงินฝากธนาคารของเงินประเภทนี้ 0 บาท โปรดตรวจสอบอีกครั้ง"}})
  for (int payBy : {1, 2}) {
    SCOPED_TRACE(std::string(c.amount) + (payBy == 1 ? " cheque" : " transfer"));
    h.ClearBoxes();
    auto& f = StartPayment(20210318, "บจ.6");
    AnswerKindAndAccount(c.fid);
    f.lblSelectPayBy[payBy].Click();
    h.Advance(1000);
    h.Advance(800);
    f.txtDataEntryJai[4].Focus();
    f.txtDataEntryJai[4].Type(c.amount);
    const int64_t before = LastId();
    f.imgBtnRecdJai.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, c.message);
    EXPECT_EQ(LastId(), before);
    EXPECT_TRUE(f.picDataEntryJai.Visible.get());
    EXPECT_EQ(f.JournalMode, "AddNew");
    EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), "บจ.6");
    EXPECT_NE(f.txtDataEntryJai[4].Text.get(), "");
    EXPECT_NE(f.lblTransferFrom.Caption.get(), "");
    GiveUp(f);
    h.ClearModal("frmSearchVorn");
    h.ClearModal("frmBookBankList");
  }

  // The money held agrees everywhere with the payments from the bank.
  testsupport::MoneyHeldChecks checks{h};
  const auto& y = testsupport::SchoolYear();
  const testsupport::HeldDay last{20210331, y.cashHeld, y.bankHeld - paid};
  checks.ExpectAgree(last, true, {{account, y.bankHeld - paid}});
  checks.ExpectYearAgrees(last, {{account, y.bankHeld - paid}});
}

// A cheque drawn on the year's account, then its amount edited, then the cheque
// deleted: on every day every report, self-audit, register and the account's
// statement state the money held, the bank's share following the cheque.
TEST_F(PaymentSchoolYear, AChequeEditedAndDeletedKeepsEveryViewWithTheMoneyHeld) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const std::string account = testsupport::kYearAccountId;
  std::vector<testsupport::HeldDay> days = testsupport::SchoolYear().days;
  testsupport::MoneyHeldChecks checks{h};
  const int64_t payday = 20210315;
  const auto expectEverywhere = [&](Money cheque) {
    std::vector<testsupport::HeldDay> held = days;
    for (testsupport::HeldDay& d : held)
      if (d.d8601 >= payday) d.bank -= cheque;
    for (const testsupport::HeldDay& d : held) {
      const bool screens = d.d8601 == payday || d.d8601 == held.back().d8601;
      checks.ExpectAgree(d, screens, {{account, d.bank}});
    }
    checks.ExpectYearAgrees(held.back(), {{account, held.back().bank}});
  };
  // The pay day itself is checked too: its money is that of the day before it.
  const auto after = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.d8601 > payday; });
  ASSERT_TRUE(after != days.begin() && after != days.end());
  testsupport::HeldDay onPayday = *std::prev(after);
  onPayday.d8601 = payday;
  days.insert(after, onPayday);

  auto& f = StartPayment(payday, "บจ.3");
  AnswerKindAndAccount("020101");
  f.lblSelectPayBy[1].Click();
  h.Advance(1000);
  h.Advance(800);
  h.ClearModal("frmSearchVorn");
  h.ClearModal("frmBookBankList");
  f.txtDataEntryJai[6].Type("0012345");
  f.txtDataEntryJai[4].Focus();
  f.txtDataEntryJai[4].Type("2000");
  f.imgBtnRecdJai.Click();
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  h.Advance(1000);
  const int64_t id = LastId();
  ASSERT_EQ(ReadRow(id).at("SPAP").Text(), "CHQ");
  {
    SCOPED_TRACE("drawn");
    expectEverywhere(Baht(2000));
  }

  EditPayment(id, "03", "1500");
  ASSERT_FALSE(HasFatalFailure());
  const auto edited = ReadRow(id);
  EXPECT_EQ(edited.at("Amt").Cur(), Baht(1500));
  EXPECT_EQ(edited.at("CHQ_No").Text(), "0012345");
  EXPECT_EQ(edited.at("BB_Id").Text(), account);
  {
    SCOPED_TRACE("edited");
    expectEverywhere(Baht(1500));
  }

  DeleteRow(id, "03");
  ASSERT_FALSE(HasFatalFailure());
  {
    SCOPED_TRACE("deleted");
    expectEverywhere(Money());
  }
}

// Each baht in hand is offered once: cash lent from a lot and returned in cash is
// that lot's again, not a lot of its own. The fixture lent 3,000 from the cash
// brought forward (row 1) and had it back in cash on 20 Dec.
TEST_F(PaymentSchoolYear, EachLotOfCashInHandIsOfferedOnce) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = testsupport::SchoolYear();
  auto& f = StartPayment(20210325, "บจ.3");
  const int fund = FundRow(f, "020101");
  ASSERT_GE(fund, 0);
  EXPECT_EQ(Shown(f.mfgCashDetail.TextMatrix(fund, 1)), y.perHeadCash);
  f.mfgCashDetail.ClickCell(fund, 0);
  ASSERT_TRUE(f.picSelectItem.Visible.get());
  Money listed;
  std::set<std::string> lots;
  for (int r = 0; r < f.mfgShowRecordID.Rows.get(); ++r) {
    listed += Shown(f.mfgShowRecordID.TextMatrix(r, 5));
    lots.insert(f.mfgShowRecordID.TextMatrix(r, 0));
  }
  EXPECT_EQ(listed, y.perHeadCash);
  EXPECT_EQ(lots, (std::set<std::string>{"1", "8"}));
  EXPECT_EQ(journal::CountFundCashRows("020101"), 2);

  // The lot brought forward paid in full: the withdrawal's lot is all that is left.
  f.mfgShowRecordID.ClickCell(0, 4);
  ASSERT_EQ(mdMain::SrcCashAvail, Baht(4000));
  f.txtDataEntryJai[4].Type("4000");
  h.Advance(800);
  f.imgBtnRecdJai.Click();
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  h.Advance(1000);
  const std::vector<journal::CashRow> left = journal::ReadFundCashRows("020101");
  Money inHand;
  for (const journal::CashRow& r : left) inHand += r.Left;
  EXPECT_EQ(inHand, Baht(10000));
  EXPECT_EQ(journal::FundCashInHandOf("020101", 20210930), Baht(10000));
}

// A payment above its lot's cash is refused with the lot's figure, and all that
// was typed stays for the officer to mend: the fund holds more than the lot.
TEST_F(PaymentSchoolYear, APaymentAboveItsLotKeepsTheEntryAndSaysTheLotsCash) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  auto& f = StartPayment(20210325, "บจ.3");
  f.mfgCashDetail.ClickCell(FundRow(f, "020101"), 0);
  ASSERT_TRUE(f.picSelectItem.Visible.get());
  int lot = -1;
  for (int r = 0; r < f.mfgShowRecordID.Rows.get(); ++r)
    if (f.mfgShowRecordID.TextMatrix(r, 0) == "8") lot = r;
  ASSERT_GE(lot, 0);
  f.mfgShowRecordID.ClickCell(lot, 4);
  f.txtDataEntryJai[4].Type("12000");
  f.lblMoneyFlowJai[1].Click();
  h.Advance(800);
  const int64_t before = LastId();
  const size_t shown = h.ModalsShown().size();
  h.ClearBoxes();
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes().back().prompt,
            "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินสดคงเหลือของรายการรับเงินสดที่เลือก\r\n"
            "เงินสดคงเหลือของรายการนี้ 10,000 บาท โปรดตรวจสอบอีกครั้ง");
  EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
  EXPECT_EQ(h.ModalsShown().size(), shown);
  h.Advance(2000);
  EXPECT_EQ(LastId(), before);
  EXPECT_TRUE(f.picDataEntryJai.Visible.get());
  EXPECT_EQ(f.JournalMode, "AddNew");
  EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), "บจ.3");
  EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), "จ่ายค่าไฟฟ้า");
  EXPECT_EQ(f.lblHukJaiJak.Caption.get(), LookupFundName("020101", "Name"));
  EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), "12,000");
  EXPECT_EQ(f.txtDataEntryJai[5].Text.get(), "120");
  ASSERT_TRUE(f.PaySource.has_value());
  EXPECT_EQ(f.PaySource->IdNo, 8);

  // Mended to what the lot holds, the same entry is recorded.
  f.txtDataEntryJai[4].Text = "";
  f.txtDataEntryJai[4].Type("9000");
  f.txtDataEntryJai[5].Text = "90";
  f.imgBtnRecdJai.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  h.Advance(1000);
  const auto row = ReadRow(before + 1);
  EXPECT_EQ(row.at("Amt").Cur(), Baht(9000));
  EXPECT_EQ(row.at("CSHMJ").Int(), 8);
  EXPECT_EQ(row.at("TrnDate").Text(), "25 มี.ค. 64");
}

}  // namespace

namespace {

// A cash payment above the cash in hand, of all kinds or of its own kind, is refused
// with that cause and figure; the panel stays with all that was typed, however long
// the officer takes to read it, and the mended entry is recorded.
TEST_F(PaymentSchoolYear, ACashPaymentAboveTheCashInHandKeepsTheEntryAndSaysWhichCash) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  const auto& y = testsupport::SchoolYear();
  ASSERT_EQ(y.perHeadCash, Baht(14000));
  ASSERT_EQ(y.cashHeld, Baht(15000));
  struct Refused {
    const char* amount;
    const char* shownAmount;
    const char* message;
  };
  for (const Refused& c :
       {Refused{"15000.01", "15,000.01",
                "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินสดในมือทั้งหมด\r\n"
                "เงินสดในมือทั้งหมด 15,000 บาท โปรดตรวจสอบอีกครั้ง"},
        Refused{"14500", "14,500",
                "เกิดความผิดพลาด... จำนวนเงินที่จ่ายมากกว่าเงินสดในมือของเงินประเภทนี้\r\n"
                "เงินสดในมือของเงินประเภทนี้ 14,000 บาท โปรดตรวจสอบอีกครั้ง"}}) {
    SCOPED_TRACE(c.amount);
    auto& f = StartPayment(20210326, "บจ.7");
    const std::string dateText = f.txtDataEntryJai[0].Text.get();
    ASSERT_FALSE(dateText.empty());
    f.mfgCashDetail.ClickCell(FundRow(f, "020101"), 0);
    int lot = -1;
    for (int r = 0; r < f.mfgShowRecordID.Rows.get(); ++r)
      if (f.mfgShowRecordID.TextMatrix(r, 0) == "8") lot = r;
    ASSERT_GE(lot, 0);
    f.mfgShowRecordID.ClickCell(lot, 4);
    f.txtDataEntryJai[4].Type(c.amount);
    f.lblMoneyFlowJai[1].Click();  // cash, with tax withheld
    h.Advance(800);
    const std::string tax = f.txtDataEntryJai[5].Text.get();
    ASSERT_FALSE(tax.empty());
    const int64_t before = LastId();
    const size_t shown = h.ModalsShown().size();
    h.ClearBoxes();
    f.imgBtnRecdJai.Click();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes().back().prompt, c.message);
    EXPECT_EQ(h.Boxes().back().title, "การแจ้งเตือน");
    EXPECT_EQ(h.ModalsShown().size(), shown) << "no picture alert that closes the panel";
    h.Advance(3000);
    EXPECT_EQ(LastId(), before);
    EXPECT_TRUE(f.picDataEntryJai.Visible.get());
    EXPECT_EQ(f.JournalMode, "AddNew");
    EXPECT_EQ(f.txtDataEntryJai[0].Text.get(), dateText);
    EXPECT_EQ(f.EntryD8601, 20210326);
    EXPECT_EQ(f.txtDataEntryJai[1].Text.get(), "บจ.7");
    EXPECT_EQ(f.txtDataEntryJai[2].Text.get(), "จ่ายค่าไฟฟ้า");
    EXPECT_EQ(f.lblHukJaiJak.Caption.get(), LookupFundName("020101", "Name"));
    EXPECT_EQ(f.txtDataEntryJai[4].Text.get(), c.shownAmount);
    EXPECT_EQ(f.txtDataEntryJai[5].Text.get(), tax);
    EXPECT_EQ(f.JaiMoneyFlowFlag, "Y");
    EXPECT_EQ(f.JaiMoneyForm, "CSH");
    ASSERT_TRUE(f.PaySource.has_value());
    EXPECT_EQ(f.PaySource->IdNo, 8);

    if (std::string(c.amount) != "14500") {
      GiveUp(f);
      continue;
    }
    // Mended to what the lot holds, the same entry is recorded.
    f.txtDataEntryJai[4].Text = "";
    f.txtDataEntryJai[4].Type("100");
    f.txtDataEntryJai[5].Text = "1";
    h.ClearBoxes();
    f.imgBtnRecdJai.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    h.Advance(1000);
    const auto row = ReadRow(before + 1);
    EXPECT_EQ(row.at("Amt").Cur(), Baht(100));
    EXPECT_EQ(row.at("Ref").Text(), "บจ.7");
    EXPECT_EQ(row.at("CSHMJ").Int(), 8);
    EXPECT_EQ(row.at("TrnDate").Text(), "26 มี.ค. 64");
  }
}

}  // namespace
