// Figures stored in the file that add up past what a sum can hold (amounts
// written before the amount limits, or by another program): every screen that
// sums them tells the problem in Thai and the program goes on.
#include <functional>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "bank/account_pickers.h"
#include "bank/balance_views.h"
#include "core/disk_faults.h"
#include "journal/balances.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_fixture.h"
#include "journal/panel_driver.h"
#include "platform/forms/runtime.h"
#include "registers/frmTB_CashCheck.h"
#include "reports/frmRP_Daily.h"

namespace {

using journaltest::Row;

const Money kHuge = Money::FromBaht(500000000000000);

class DataProblemTest : public journaltest::JournalScreenTest {
 protected:
  void SetUp() override {
    JournalScreenTest::SetUp();
    if (HasFatalFailure()) return;
    TellDataProblems();
    AddAccount(1, "111-2", "ออมทรัพย์ 111-2");
    // Two opening balances of 500,000,000,000,000 baht, in cash and in the bank.
    const Row cash = {{"D8601", int64_t{20201001}},
                      {"TrnDate", "1 ต.ค. 63"},
                      {"YM", "Y"},
                      {"FID", "020101"},
                      {"MainGrp", "02"},
                      {"CATR", "SSDY"},
                      {"SPAP", "CSH"},
                      {"Amt", kHuge},
                      {"CSH", kHuge},
                      {"AMTR", kHuge},
                      {"HNDBal", kHuge}};
    Row bank = cash;
    bank.erase("CSH");
    bank.erase("HNDBal");
    bank["SPAP"] = "BNK";
    bank["BNK"] = kHuge;
    bank["BB_Id"] = "111-2";
    for (int i = 0; i < 2; ++i) AddRow(cash);
    for (int i = 0; i < 2; ++i) AddRow(bank);
  }
  template <class F>
  void PickDay(F& f, const std::string& tag) {
    for (int c = 0; c < 35; ++c)
      if (f.cal.Grid().Day(c).Tag.get() == tag) {
        f.cal.Grid().Day(c).Click();
        return;
      }
    ADD_FAILURE() << "no cell for day " << tag;
  }
  // Shows `form` modally from a click, `steps` as its user, who closes it
  // when the form is still open after them.
  void Modal(forms::Form& form, const std::function<void()>& steps) {
    h.OnModal(form.Name(), [&, steps](forms::Form& f) {
      steps();
      if (f.Loaded()) f.Unload();
    });
    form.Show(forms::vbModal);
  }
};

TEST_F(DataProblemTest, EveryScreenThatSumsTellsTheProblemAndTheProgramGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"the register of cash held on a day",
       [this] {
         mdMain::SelectedD8601 = 20201001;
         mdMain::CallerTag = "RubJai";
         Modal(frmTB_CashCheck(), [&] { h.Advance(800); });
       }},
      {"a day of the daily report",
       [this] {
         Modal(frmRP_Daily(), [&] {
           frmRP_Daily().cal.MonthLabelClick(0);
           PickDay(frmRP_Daily(), "01");
         });
       }},
      {"the primary self-audit of a day",
       [this] {
         Modal(frmAudit03(), [&] {
           frmAudit03().cal.MonthLabelClick(0);
           PickDay(frmAudit03(), "01");
         });
       }},
      {"the secondary self-audit of a day",
       [this] {
         Modal(frmAudit04(), [&] {
           frmAudit04().cal.MonthLabelClick(0);
           PickDay(frmAudit04(), "01");
         });
       }},
      {"the bank accounts with their balances", [this] { Modal(frmBookBankList(), [&] { h.Advance(800); }); }},
      {"the cash on hand", [this] { Modal(frmCashOnHand(), [&] { h.Advance(800); }); }},
      {"an account's statement, its balance added line by line",
       [this] {
         mdMain::SelBB_Id = "111-2";
         Modal(frmBookBank_Trans(), [&] { h.Advance(800); });
       }},
      {"the cash a payment can be made from", [this] { Modal(frmCashForPay(), [&] { h.Advance(800); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Twice: nothing the first attempt left behind keeps the second from telling it.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      h.ClearBoxes();
      try {
        forms::Runtime::Get().RunEvent(c.act);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "reached the front end as a fault: " << e.what();
      }
      EXPECT_FALSE(h.EndCalled());
      ASSERT_EQ(h.Boxes().size(), 1u) << "attempt " << attempt;
      EXPECT_EQ(h.Boxes()[0].prompt, kSumTooLargeMessage);
      EXPECT_TRUE(forms::Runtime::Get().ModalStack().empty());
    }
    forms::Runtime::Get().Reset();
    TellDataProblems();
  }
}

// A row written for good is never told as not done, or the officer records it
// a second time. The journal's receipt tells of its figures alone.
TEST_F(DataProblemTest, AReceiptRecordedOnOverflowingSumsStandsOnceAndIsNeverToldAsNotDone) {
  auto act = [](const std::function<void()>& event) { forms::Runtime::Get().RunEvent(event); };
  auto rows = [] {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS n FROM VORN02 WHERE Ref = ?", cn, {std::string("บร.1/7")});
    const int64_t n = rs["n"].Int();
    rs.Close();
    cn.Close();
    return n;
  };
  auto& f = frmMain_RubJai();
  act([&] {
    f.Show();
    f.lblSelectMnth[3].Click();
    f.imgBtnConfirm.Click();
  });
  ASSERT_TRUE(f.Visible.get());
  act([&] { journaltest::PickPerHeadSubsidy(h, f); });
  act([&] { journaltest::PickCalendarDay(f, 0, 20210115); });
  act([&] {
    f.txtDataEntryRub[1].Type("บร.1/7");
    f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
    f.txtDataEntryRub[4].Type("1500");
  });
  h.OnModal("frmBnkAccIN", [](forms::Form& s) {
    mdMain::SelBank = "ธนาคารกรุงไทย";
    mdMain::SelAcc = "ออมทรัพย์";
    mdMain::SelBB_Id = "111-2";
    frmMain_RubJai().tmrTrans2BNK.Enabled = true;
    s.Unload();
  });
  act([&] { f.lblMoneyFlowRub[1].Click(); });
  h.Advance(600);
  ASSERT_TRUE(f.imgBtnRecdRub.Visible.get());
  h.ClearBoxes();
  act([&] { f.imgBtnRecdRub.Click(); });
  h.Advance(2000);
  EXPECT_FALSE(h.EndCalled());
  EXPECT_EQ(rows(), 1);
  for (const auto& box : h.Boxes())
    EXPECT_TRUE(box.prompt == journal::kSumsOverflowMessage || box.prompt == kRecordedButSumTooLargeMessage)
        << box.prompt;
}

// What is told of sums too large says whether the user's action was already saved
// for good: in the event itself or at a timer it switched on, as the screens hand
// their figures back; a write scope the failure rolled back saved nothing.
TEST_F(DataProblemTest, ASumTooLargeIsToldAsNotDoneOnlyWhereNothingWasSaved) {
  class frmRecorder : public forms::Form {
   public:
    frmRecorder() : Form("frmRecorder") { tmrFigures.Interval = 100; }
    forms::Timer tmrFigures{this, "tmrFigures"};
    forms::Label lblRecord{this, "lblRecord"};
  } screen;
  screen.Show();
  auto record = [] {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute("INSERT INTO VORN02 (FYear, Id_No, Ref) VALUES ('2564', 90, 'บร.1/9')");
  };
  auto sums = [] {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Sum(CSH) AS s FROM VORN02 WHERE FYear = '2564'", cn);
  };
  screen.tmrFigures.onTimer = sums;
  struct Case {
    const char* name;
    std::function<void()> click;
    const char* told;
    int64_t rows;
  } cases[] = {
      {"recorded, then its figures in the same click", [&] { record(); sums(); }, kRecordedButSumTooLargeMessage, 1},
      {"recorded, its figures at the timer it switched on",
       [&] {
         record();
         screen.tmrFigures.Enabled = true;
       },
       kRecordedButSumTooLargeMessage, 1},
      {"recorded in a write scope the failure rolled back",
       [&] {
         db::WriteScope scope;
         record();
         sums();
       },
       kSumTooLargeMessage, 0},
      {"stopped by the sums before it wrote", [&] { sums(); }, kSumTooLargeMessage, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02 WHERE Id_No = 90");
    h.ClearBoxes();
    screen.lblRecord.onClick = c.click;
    forms::Runtime::Get().RunEvent([&] { screen.lblRecord.Click(); });
    h.Advance(200);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].prompt, c.told);
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS n FROM VORN02 WHERE Id_No = 90", cn);
    EXPECT_EQ(rs["n"].Int(), c.rows);
  }
  // The next click that stops at the sums saved nothing of its own.
  h.ClearBoxes();
  forms::Runtime::Get().RunEvent([&] { sums(); });
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].prompt, kSumTooLargeMessage);
}

}  // namespace
