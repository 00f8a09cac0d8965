/*
 * Enters one school year through the program's own screens and states, worked by hand, the money
 * it should leave after each entry. EnterSchoolYear runs the steps in a fixed order; a step
 * registers scripts for the modal screens to come, clicks, then lets virtual time pass so that
 * timers fire. Scripts hand choices to the screens through the mdMain globals. Later steps name
 * journal rows by number, so a step added, dropped or moved changes what the following ones act
 * on.
 */
#include "support/school_year_fixture.h"
#include "support/calendar_clicks.h"

#include "advance/frmUG_Kuun.h"
#include "advance/frmYuum.h"
#include "advance/frmtYKuunSelect.h"
#include "bank/frmBank_INTRUB.h"
#include "bank/frmBank_SaveCSH.h"
#include "bank/frmBank_SubMenu.h"
#include "bank/frmBank_WDW.h"
#include "bank/frmUG_CHQSV.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "guarantee/frmPraKun.h"
#include "guarantee/frmUG_PraKun_Fak_Kuun.h"
#include "journal/frmEDIT_Jai.h"
#include "journal/journal_grid.h"
#include "journal/panel_driver.h"
#include "openbal/frmYokMa.h"
#include "platform/forms/runtime.h"
#include "remit/frmPUBJai.h"
#include "remit/frmPUBSelect.h"
#include "remit/frmTAXJai.h"
#include "remit/frmTAXSelect.h"

namespace testsupport {

namespace {

Money B(int64_t baht) { return Money::FromBaht(baht); }

// The fiscal position of month code `m` ("10" is 0, "09" is 11).
int MonthPosition(const std::string& m) { return (std::stoi(m) + 2) % 12; }

std::string MonthCode(int64_t d8601) {
  const int64_t m = (d8601 / 100) % 100;
  return (m < 10 ? "0" : "") + std::to_string(m);
}

void PickDay(core::CalendarPicker& cal, int64_t d8601) { PickDate(cal, d8601); }

// The chart item `fid` as the item lists hand it over.
void ChooseItem(const std::string& fid) {
  // The code is cut in pairs: "020301" gives "02", "03" and "01". A code shorter than four
  // characters makes a substr throw.
  mdMain::SelMainGrp = fid.substr(0, 2);
  mdMain::SelSubGrp = fid.substr(2, 2);
  mdMain::SelItemCode = fid.substr(4, 2);
  mdMain::SelFID = fid;
  mdMain::SelCATR = LookupFdbCatr(fid);
  mdMain::SelSBCATR = LookupFdbSbcatr(fid);
  mdMain::SelRKN = LookupFdbRkn(fid);
  mdMain::SelName = LookupFundName(fid, "Name");
  mdMain::SelItemText = "รับ" + mdMain::SelName;
}

// The first match from the top, or -1 when there is none, so callers assert the result before they
// click on it.
int RowWith(const forms::FlexGrid& g, int col, const std::string& text) {
  for (int r = 0; r < g.Rows.get(); ++r)
    if (TrimStoredText(g.TextMatrix(r, col)) == text) return r;
  return -1;
}

// The line of a cash-row list showing journal row `idNo`.
int CashRowIndex(const forms::FlexGrid& g, int64_t idNo) { return RowWith(g, 0, std::to_string(idNo)); }

}  // namespace

const SchoolYearFigures& SchoolYear() {
  static const SchoolYearFigures y = [] {
    SchoolYearFigures f;
    f.cashHeld = B(15000);
    f.bankHeld = Money::FromSatang(6002550);
    // The per-head item: 20000 brought forward + 50000 received - 16000 paid leaves 54000. In
    // cash, 20000 + 50000 - 50000 deposited + 10000 withdrawn - 16000 paid is 14000; the bank
    // keeps 50000 - 10000 = 40000.
    f.perHeadForward = B(20000);
    f.perHeadReceived = B(50000);
    f.perHeadPaid = B(16000);
    f.perHeadLeft = B(54000);
    f.perHeadCash = B(14000);
    f.perHeadBank = B(40000);
    // 15000 brought forward + 1000 + the 5000 cheque + 25.50 interest = 21025.50, of which 1000 is
    // cash. With the per-head item this makes up cashHeld, 14000 + 1000, and bankHeld, 40000 +
    // 20025.50.
    f.schoolIncomeLeft = Money::FromSatang(2102550);
    f.taxWithheld = B(100);
    f.stateRevenue = B(500);
    f.guarantee = B(5000);
    f.advance = B(3000);
    f.interest = Money::FromSatang(2550);
    // The columns are cash with cheques, bank, lent, with the district office. On 5 November 10000
    // is paid with 100 tax kept back, so 31000 falls by 9900 to 21100. An advance or a district
    // deposit only moves money between columns: 12000 + 60000 + 3000 on 10 December is the same
    // 75000 as before.
    f.days = {
        {20201001, B(20000), B(15000)},          {20201005, B(70000), B(15000)},
        {20201006, B(71000), B(15000)},          {20201007, B(76000), B(15000)},  // the cheque is held as cash
        {20201009, B(71000), B(20000)},          {20201013, B(21000), B(70000)},
        {20201102, B(31000), B(60000)},          {20201105, B(21100), B(60000)},
        {20201110, B(15100), B(60000)},          {20201120, B(15000), B(60000)},
        {20201201, B(15500), B(60000)},          {20201203, B(15000), B(60000)},
        {20201210, B(12000), B(60000), B(3000)}, {20201220, B(15000), B(60000)},
        {20210105, B(20000), B(60000)},          {20210106, B(15000), B(60000), Money(), B(5000)},
        {20210325, B(15000), B(60000)},          {20210331, B(15000), Money::FromSatang(6002550)},
    };
    return f;
  }();
  return y;
}

void SchoolYearTest::SetUp() {
  PaymentTest::SetUp();
  // An ASSERT that fails in the base set-up leaves only that function, so the failure has to be
  // looked for here.
  if (HasFatalFailure()) return;
  mdMain::CurSchoolName = "บ้านหนองบัว";
  mdMain::CurAddrAmphr = "เมือง";
  mdMain::CurAddrChw = "ขอนแก่น";
  mdMain::CurEdZoneText = "ขอนแก่น เขต 1";
  mdMain::CurAdmNm = "นายประเสริฐ ใจดี";
  mdMain::CurVornOfficer = "นางสาวอรุณี ใจงาม";
  mdMain::CurFoodOfficer = "นางสาวอรุณี ใจงาม";
  Insert("BookBank", {{"BB_No", 1},
                      {"Bank", kYearBank},
                      {"AType", "4"},
                      {"Acc", "ออมทรัพย์"},
                      {"BB_Id", kYearAccountId},
                      {"BB_Nm", "เงินโรงเรียน"}});
  Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
}

class frmMain_RubJai& SchoolYearTest::Journal() {
  return frmMain_RubJai();
}

// Opens the journal on the month when it is not shown, changes the month through its own picker
// when another is shown, and clicks nothing when it is there already. Steps call it first, because
// GridRowOf finds only rows the grid now lists.
void SchoolYearTest::JournalOnMonth(const std::string& code) {
  auto& f = Journal();
  if (!f.Visible.get()) {
    OpenOn(MonthPosition(code));
  } else if (f.JournalMonth != code) {
    f.imgSelectOherMonth.Click();
    f.lblSelectMnth[MonthPosition(code)].Click();
    f.imgBtnConfirm.Click();
  }
  h.Advance(500);
}

int SchoolYearTest::GridRowOf(int64_t idNo) {
  auto& f = Journal();
  for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
    if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, journal::kColIdNo)) == std::to_string(idNo)) return r;
  return -1;
}

void SchoolYearTest::DeleteRow(int64_t idNo, const std::string& month) {
  JournalOnMonth(month);
  auto& f = Journal();
  const int row = GridRowOf(idNo);
  ASSERT_GE(row, 0) << "row " << idNo << " not shown";
  f.imgBtnDelRub.Click();
  // Queued before the click, since the question comes while the click or the timers after it run.
  // If none comes, the loop below spends the answer on a box of its own, so that it cannot answer
  // a later step's question.
  h.Answer(forms::vbYes);
  f.mfgVornTrans.ClickCell(row, 3);
  h.Advance(1000);
  while (h.PendingAnswers() > 0) forms::MsgBox("", forms::vbYesNo, "");
  // Later steps assert that no box was shown, so the boxes of this one must go.
  h.ClearBoxes();
  ASSERT_LT(GridRowOf(idNo), 0) << "row " << idNo << " still shown";
}

// Changes the amount of a recorded payment in the editor that opens on a row clicked in edit mode.
// The outcome comes back through `recorded` and is checked after the script: an ASSERT inside it
// would leave only the script, not this method.
void SchoolYearTest::EditPayment(int64_t idNo, const std::string& month, const std::string& amount) {
  JournalOnMonth(month);
  auto& f = Journal();
  const int row = GridRowOf(idNo);
  ASSERT_GE(row, 0) << "row " << idNo << " not shown";
  bool recorded = false;
  h.OnModal("frmEDIT_Jai", [&](forms::Form& e) {
    auto& ed = frmEDIT_Jai();
    h.Advance(500);
    ed.txtDataEntry[4].Focus();
    ed.txtDataEntry[4].Text = "";
    ed.txtDataEntry[4].Type(amount);
    recorded = ed.imgBtnRecd.Reachable();
    if (recorded) ed.imgBtnRecd.Click();
    if (e.Loaded()) e.Unload();
  });
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(row, 3);
  h.Advance(1000);
  ASSERT_TRUE(recorded) << "the editor offered no record";
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  if (f.JournalMode == "Edit") f.ResetJournalIdle();
}

int64_t SchoolYearTest::LastId() { return NewestRowId(); }

// The opening-balances screen, as the school's first use of the program.
// Add, then the work group's entry `entry`: the screens it opens run their
// scripts while `waitMs` pass, and no message box may have come.
void SchoolYearTest::AddFromWorkGroup(int entry, int64_t waitMs) {
  // The entry indexes lblMenu: 1 leads to the bank screens, 3 to tax, 4 to state revenue, 5 to
  // guarantees, 6 to advances. Receive and Pay click entries 0 and 2 themselves. Scripts have to
  // be registered before this call.
  auto& f = Journal();
  f.imgBtnAddNewRub.Click();
  f.lblMenu[entry].Click();
  h.Advance(waitMs);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
}

void SchoolYearTest::OpeningBalances() {
  // Enters one item's balance: form 0 is cash, form 1 the bank. The item list's script is
  // registered again on each call because it captures that call's `fid`.
  auto enter = [&](class frmYokMa& f, const std::string& fid, int form, const std::string& amount) {
    h.OnModal("frmListRaiKanRubYokMa", [fid](forms::Form& s) {
      ChooseItem(fid);
      s.Unload();
      // The list's part of the hand-over: the choice lies in the globals and this timer tells the
      // opening-balances screen to take it up; the h.Advance calls below let it fire.
      forms::FormByName("frmYokMa").TimerNamed("tmrSelectVornItem").Enabled = true;
    });
    f.imgBtnAddNew.Click();
    h.Advance(400);
    h.Advance(1000);
    f.lblMoneyFlow[form].Click();
    h.Advance(600);
    f.txtDataEntry[2].Type(amount);
    f.imgBtnRecd.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    h.Advance(800);
  };
  h.OnModal("frmBookBankList", [](forms::Form& s) {
    mdMain::SelBank = kYearBank;
    mdMain::SelAcc = "ออมทรัพย์";
    mdMain::SelBB_Id = kYearAccountId;
    mdMain::SelBB_Nm = "เงินโรงเรียน";
    s.Unload();
    forms::FormByName("frmYokMa").TimerNamed("tmrBankName").Enabled = true;
  });
  mdMain::CallerTag = "frmMenuMain";
  mdMain::YokMaEditMode = "AddNew";
  auto& f = frmYokMa();
  f.Show();
  enter(f, "020101", 0, "20000");
  enter(f, "020301", 1, "15000");
  f.imgBtnExit.Click();
  // Dropped here so that this script cannot answer an account list opened by a later step.
  h.ClearModal("frmBookBankList");
}

// Records a receipt, in cash or as a cheque, on the journal's own panel. It becomes a journal row
// that DepositCash or DepositCheque can later name by number.
void SchoolYearTest::Receive(const std::string& fid, int64_t d8601, const std::string& voucher,
                             const std::string& amount, bool cheque) {
  JournalOnMonth(MonthCode(d8601));
  auto& f = Journal();
  f.imgBtnAddNewRub.Click();
  h.OnModal("frmListRaiKanRub", [fid](forms::Form& s) {
    ChooseItem(fid);
    frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
    s.Unload();
  });
  f.lblMenu[0].Click();
  h.Advance(800);
  h.Advance(400);
  journaltest::PickCalendarDay(f, 0, d8601);
  f.txtDataEntryRub[1].Type(voucher);
  f.txtDataEntryRub[1].PressKey(13);
  f.txtDataEntryRub[4].Type(amount);
  if (cheque) {
    f.lblMoneyFlowRub[2].Click();
    h.Advance(300);
    f.txtDataEntryRub[5].Type("0012345");
  } else {
    f.lblMoneyFlowRub[0].Click();
  }
  ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
  f.imgBtnRecdRub.Click();
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  h.Advance(1000);
}

// Opens the deposit screen by a click on the marker of the cheque's row. The journal is put on the
// month of the deposit, so the receipt must be listed in that month too: here 7 and 9 October.
void SchoolYearTest::DepositCheque(int64_t chequeRow, int64_t d8601) {
  JournalOnMonth(MonthCode(d8601));
  auto& f = Journal();
  h.OnModal("frmUG_CHQSV", [&](forms::Form&) {
    auto& s = frmUG_CHQSV();
    h.Advance(800);
    PickDay(s.cal, d8601);
    s.mfgBankAndBookBank.ClickCell(0, 1);
    s.imgBtnRecd.Click();
  });
  ASSERT_GE(GridRowOf(chequeRow), 0);
  f.mfgVornTrans.ClickCell(GridRowOf(chequeRow), journal::kColMarker);
  h.Advance(2000);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
}

// Moves cash of the per-head item to the bank. The item is fixed as "020101" below, so `cashRow`
// must be one of its cash rows.
void SchoolYearTest::DepositCash(int64_t cashRow, int64_t d8601, const std::string& amount) {
  JournalOnMonth(MonthCode(d8601));
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[0].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_SaveCSH", [&](forms::Form&) {
    auto& s = frmBank_SaveCSH();
    h.Advance(80);
    const int fundRow = RowWith(s.mfgCashDetail, 2, "020101");
    ASSERT_GE(fundRow, 0);
    s.mfgCashDetail.ClickCell(fundRow, 0);
    h.Advance(300);
    if (s.picSelectItem.Visible.get()) {
      const int r = CashRowIndex(s.mfgShowRecordID, cashRow);
      ASSERT_GE(r, 0);
      s.mfgShowRecordID.ClickCell(r, 1);
    }
    s.mfgBankWDW.ClickCell(0, 1);
    PickDay(s.cal, d8601);
    s.txtDataEntry[2].Text = "";
    s.txtDataEntry[2].Type(amount);
    s.imgBtnRecd.Click();
    // ADD_FAILURE goes on, where an ASSERT would leave the script with the modal screen still
    // open. It is not fatal in itself; the box stays recorded, and AddFromWorkGroup's own check
    // then stops the step.
    if (!h.Boxes().empty()) {
      ADD_FAILURE() << h.Boxes().back().prompt;
      s.Unload();
    }
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
}

void SchoolYearTest::Withdraw(const std::string& fid, int64_t d8601, const std::string& amount) {
  JournalOnMonth(MonthCode(d8601));
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[2].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_WDW", [&](forms::Form&) {
    auto& s = frmBank_WDW();
    h.Advance(80);
    // The item code stands in column 3 here, in column 2 on the deposit and payment lists.
    const int fundRow = RowWith(s.mfgCashDetail, 3, fid);
    ASSERT_GE(fundRow, 0);
    s.mfgCashDetail.ClickCell(fundRow, 0);
    h.Advance(300);
    if (s.picSelectItem.Visible.get()) s.mfgShowRecordID.ClickCell(0, 1);
    s.mfgBankWDW.ClickCell(0, 1);
    PickDay(s.cal, d8601);
    s.txtDataEntry[2].Type(amount);
    s.imgBtnRecd.Click();
    if (!h.Boxes().empty()) {
      ADD_FAILURE() << h.Boxes().back().prompt;
      s.Unload();
    }
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
}

// Pays on the journal's own panel out of the cash of item `fid`; `cashRow` is used only when the
// panel lists cash rows to choose from. With tax, the amount typed is the gross: 10000 takes 9900
// from the cash and leaves 100 to be remitted.
void SchoolYearTest::Pay(const std::string& fid, int64_t cashRow, int64_t d8601, const std::string& voucher,
                         const std::string& text, const std::string& amount, bool withTax) {
  JournalOnMonth(MonthCode(d8601));
  auto& f = Journal();
  f.imgBtnAddNewRub.Click();
  f.lblMenu[2].Click();
  h.Advance(400);
  journaltest::PickCalendarDay(f, 1, d8601);
  f.txtDataEntryJai[1].Text = voucher;
  f.txtDataEntryJai[2].Focus();
  f.txtDataEntryJai[2].Text = text;
  f.lblSelectItemGrp5[7].Click();
  const int fundRow = RowWith(f.mfgCashDetail, 2, fid);
  ASSERT_GE(fundRow, 0) << fid;
  f.mfgCashDetail.ClickCell(fundRow, 0);
  if (f.picSelectItem.Visible.get()) {
    const int r = CashRowIndex(f.mfgShowRecordID, cashRow);
    ASSERT_GE(r, 0);
    f.mfgShowRecordID.ClickCell(r, 1);
  }
  f.txtDataEntryJai[4].Type(amount);
  if (withTax) f.lblMoneyFlowJai[1].Click();
  h.Advance(800);
  ASSERT_TRUE(f.imgBtnRecdJai.Visible.get());
  f.imgBtnRecdJai.Click();
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  h.Advance(2000);
}

void SchoolYearTest::RemitTax(int64_t d8601) {
  JournalOnMonth(MonthCode(d8601));
  h.OnModal("frmTAXSelect", [&](forms::Form&) {
    frmTAXSelect().lblSelectTrans[1].Click();
    frmTAXSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmTAXJai", [&](forms::Form&) {
    auto& b = frmTAXJai();
    h.Advance(600);
    ASSERT_EQ(b.mfgTAX.Rows.get(), 1);
    b.mfgTAX.ClickCell(0, 0);
    b.imgConfirm.Click();
    PickDay(b.cal, d8601);
    b.txtDataEntry[1].Type("1");
    ASSERT_TRUE(b.imgBtnRecd.Visible.get());
    b.imgBtnRecd.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(3, 1000));
}

void SchoolYearTest::StateRevenue(int64_t received, int64_t remitted, const std::string& amount) {
  JournalOnMonth(MonthCode(received));
  auto& f = Journal();
  h.OnModal("frmPUBSelect", [&](forms::Form&) {
    frmPUBSelect().lblSelectTrans[0].Click();
    frmPUBSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
    ChooseItem("030102");
    frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
    s.Unload();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[4].Click();
  h.Advance(800);
  h.Advance(800);
  h.Advance(400);
  journaltest::PickCalendarDay(f, 0, received);
  f.txtDataEntryRub[1].Type("บร.1/4");
  f.txtDataEntryRub[1].PressKey(13);
  f.txtDataEntryRub[4].Type(amount);
  f.lblMoneyFlowRub[0].Click();
  ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
  f.imgBtnRecdRub.Click();
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
  h.Advance(1000);

  h.OnModal("frmPUBSelect", [&](forms::Form&) {
    frmPUBSelect().lblSelectTrans[1].Click();
    frmPUBSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmPUBJai", [&](forms::Form&) {
    auto& b = frmPUBJai();
    h.Advance(600);
    ASSERT_EQ(b.mfgRaiDaiGov.Rows.get(), 1);
    b.mfgRaiDaiGov.ClickCell(0, 0);
    b.imgConfirm.Click();
    PickDay(b.cal, remitted);
    b.txtDataEntry[1].Type("2");
    ASSERT_TRUE(b.imgBtnRecd.Visible.get());
    b.imgBtnRecd.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(4, 1000));
}

// Lends money to a member of staff and takes it back in cash. The journal is on the month of the
// return when the loan's row is looked up, so both days must fall in one month, here 10 and 20
// December.
void SchoolYearTest::Advance(const std::string& fid, int64_t lent, int64_t returned, const std::string& amount) {
  JournalOnMonth(MonthCode(lent));
  auto& f = Journal();
  h.OnModal("frmtYKuunSelect", [](forms::Form&) {
    frmtYKuunSelect().lblSelectTrans[0].Click();
    frmtYKuunSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmShwBillJai", [](forms::Form& s) {
    mdMain::SelRef = "บย.1";
    s.Unload();
  });
  h.OnModal("frmCashForPay", [&](forms::Form& s) {
    h.Advance(500);
    auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgCashDetail"));
    const int r = RowWith(g, 2, fid);
    ASSERT_GE(r, 0);
    g.ClickCell(r, 0);
    // The screen may close by itself after the click on the item; its list of cash rows is used
    // only while it is still loaded.
    if (s.Loaded()) {
      auto& rows = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgShowRecordID"));
      ASSERT_GE(rows.Rows.get(), 1);
      rows.ClickCell(0, 4);
    }
  });
  h.OnModal("frmYuum", [&](forms::Form&) {
    auto& y = frmYuum();
    h.Advance(500);
    PickDay(y.cal, lent);
    h.Advance(300);
    y.txtDataEntry[2].Type("นางสมศรี ขยันดี");
    h.Advance(650);
    y.txtDataEntry[4].Type(amount);
    ASSERT_TRUE(y.imgBtnRecd.Visible.get());
    y.imgBtnRecd.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(6, 1000));
  const int64_t advanceRow = LastId();

  JournalOnMonth(MonthCode(returned));
  h.OnModal("frmShwBillJai", [](forms::Form& s) {
    mdMain::SelRef = "บร.1/5";
    s.Unload();
  });
  h.OnModal("frmUG_Kuun", [&](forms::Form&) {
    auto& k = frmUG_Kuun();
    h.Advance(500);
    PickDay(k.cal, returned);
    h.Advance(500);
    k.lblKuunBy[0].Click();
    k.txtDataEntry[5].Type(amount);
    ASSERT_TRUE(k.imgBtnRecd.Visible.get());
    k.imgBtnRecd.Click();
  });
  ASSERT_GE(GridRowOf(advanceRow), 0);
  f.mfgVornTrans.ClickCell(GridRowOf(advanceRow), journal::kColMarker);
  h.Advance(1000);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
}

// Three stages: a guarantee received in cash, deposited with the district office, then returned.
// The deposit starts from the receipt's marker, so its day must fall in the month of the receipt;
// the return starts from the work group and may come in another month, here March after January.
void SchoolYearTest::Guarantee(int64_t received, int64_t deposited, int64_t returned, const std::string& amount) {
  JournalOnMonth(MonthCode(received));
  auto& f = Journal();
  h.OnModal("frmShwBillRub", [](forms::Form& s) {
    mdMain::SelRef = "บร.1/6";
    s.Unload();
  });
  h.OnModal("frmPraKun", [&](forms::Form&) {
    auto& p = frmPraKun();
    h.Advance(600);
    p.lblSelectTrans[0].Click();
    PickDay(p.cal, received);
    h.Advance(500);
    p.txtDataEntry[3].Type(amount);
    p.lblRecvBy[0].Click();
    p.imgBtnRecd.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(5, 1000));
  const int64_t receipt = LastId();

  JournalOnMonth(MonthCode(deposited));
  h.OnModal("frmUG_PraKun_Fak_Kuun", [&](forms::Form&) {
    auto& s = frmUG_PraKun_Fak_Kuun();
    h.Advance(600);
    PickDay(s.cal, deposited);
    s.txtDataEntry[1].Type("3");
    // One calendar serves two dates: the first pick is the deposit day, and the focus moves here
    // so that the second one, 20210930, goes to another field.
    s.txtDataEntry[4].Focus();
    PickDay(s.cal, 20210930);
    ASSERT_TRUE(s.imgBtnRecd.Visible.get());
    s.imgBtnRecd.Click();
  });
  ASSERT_GE(GridRowOf(receipt), 0);
  f.mfgVornTrans.ClickCell(GridRowOf(receipt), journal::kColMarker);
  h.Advance(1000);
  ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;

  JournalOnMonth(MonthCode(returned));
  h.OnModal("frmShwBillJai", [](forms::Form& s) {
    mdMain::SelRef = "บค.1";
    s.Unload();
  });
  h.OnModal("frmPraKun", [&](forms::Form&) {
    auto& p = frmPraKun();
    h.Advance(600);
    p.lblSelectTrans[2].Click();
    ASSERT_EQ(p.mfgVornTrans.Rows.get(), 1);
    p.mfgVornTrans.ClickCell(0, 3);
    PickDay(p.cal, returned);
    h.Advance(500);
    PickDay(p.cal, returned);
    p.imgBtnRecd.Click();
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(5, 1000));
}

// Books interest into the bank account, the last entry of the year: 25.50 turns 60000 into
// 60025.50 and counts as school income.
void SchoolYearTest::Interest(int64_t d8601, const std::string& amount) {
  JournalOnMonth(MonthCode(d8601));
  h.OnModal("frmBank_SubMenu", [](forms::Form&) {
    frmBank_SubMenu().lblSelectTrans[3].Click();
    frmBank_SubMenu().imgBtnConfirm.Click();
  });
  h.OnModal("frmBank_INTRUB", [&](forms::Form&) {
    auto& s = frmBank_INTRUB();
    h.Advance(800);
    s.lblAccType[2].Click();
    s.mfgBankAndBookBank.ClickCell(0, 1);
    PickDay(s.cal, d8601);
    s.txtDataEntry[2].Type(amount);
    s.imgBtnRecd.Click();
    if (!h.Boxes().empty()) {
      ADD_FAILURE() << h.Boxes().back().prompt;
      s.Unload();
    }
  });
  ASSERT_NO_FATAL_FAILURE(AddFromWorkGroup(1, 2000));
}

// Runs the year in date order from an empty journal, which gives the rows the numbers noted beside
// the calls. A fatal failure ends only the step it happens in, so it is looked for after each one;
// otherwise later steps would act on rows that do not exist.
void SchoolYearTest::EnterSchoolYear() {
  OpeningBalances();  // 1 per-head cash, 2 school income in the bank
  if (HasFatalFailure()) return;
  Receive("020101", 20201005, "บร.1/1", "50000");  // 3
  if (HasFatalFailure()) return;
  Receive("020301", 20201006, "บร.1/2", "1000");  // 4
  if (HasFatalFailure()) return;
  Receive("020308", 20201007, "บร.1/3", "5000", true);  // 5
  if (HasFatalFailure()) return;
  DepositCheque(5, 20201009);
  if (HasFatalFailure()) return;
  DepositCash(3, 20201013, "50000");
  if (HasFatalFailure()) return;
  Withdraw("020101", 20201102, "10000");
  if (HasFatalFailure()) return;
  // Both payments name row 1, the 20000 brought forward: 10000 + 6000 leaves 4000 there, which
  // with the 10000 withdrawn makes the 14000 of perHeadCash.
  Pay("020101", 1, 20201105, "บจ.1", "จ่ายค่าวัสดุการศึกษา", "10000", true);
  if (HasFatalFailure()) return;
  Pay("020101", 1, 20201110, "บจ.2", "จ่ายค่าสาธารณูปโภค", "6000", false);
  if (HasFatalFailure()) return;
  RemitTax(20201120);
  if (HasFatalFailure()) return;
  StateRevenue(20201201, 20201203, "500");
  if (HasFatalFailure()) return;
  Advance("020101", 20201210, 20201220, "3000");
  if (HasFatalFailure()) return;
  Guarantee(20210105, 20210106, 20210325, "5000");
  if (HasFatalFailure()) return;
  Interest(20210331, "25.50");
  if (HasFatalFailure()) return;
  JournalOnMonth("09");
}

}  // namespace testsupport
