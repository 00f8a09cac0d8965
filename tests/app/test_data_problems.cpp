// Figures stored in the file that add up past what a sum can hold (amounts
// written before the amount limits, or by another program): every screen that
// sums them tells the problem in Thai and the program goes on.
#include <functional>

#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "bank/account_pickers.h"
#include "bank/balance_views.h"
#include "core/disk_faults.h"
#include "journal/journal_fixture.h"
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

}  // namespace
