// The two budget registers on the register frame: pages and their chooser, the
// print of the page shown (positions on the recording printer), the timed
// close, the close signal by caller, a failed print, and the year register
// printed on as many sheets as it needs.
#include "budget/budget_registers.h"
#include "budget/budget_rows.h"
#include "budget/frmRaiKanRubBerk.h"
#include "budget_fixture.h"
#include "support/print_checks.h"
#include "core/print_text.h"
#include "platform/forms/runtime.h"

namespace {

using budgettest::BudgetTest;
using Op = print::RecordingBackend::Op;

class BudgetRegisters : public BudgetTest {
 protected:
  void AddRequests(int n, const std::string& month = "10") {
    for (int i = 1; i <= n; ++i)
      AddRequest(i, 20191000 + (i + 1) / 2, std::to_string((i + 1) / 2) + " ต.ค. 62", "ผู้ขอ " + std::to_string(i),
                 "ค่าจ้างประจำ", Money::FromBaht(100 * i), "9 พ.ย. 62", "", "2563", month);
  }
  class frmTB_KohBerk& OpenRequests(const std::string& tag = "frmMenuMain") {
    mdMain::CallerTag = tag;
    auto& f = frmTB_KohBerk();
    f.Show();
    h.Advance(800);
    return f;
  }
  // Text calls of the recording printer on the row from height y (a text made
  // smaller to fit its column stands a little lower, at the row's middle).
  std::vector<print::RecordingBackend::Call> TextsAt(double y) {
    std::vector<print::RecordingBackend::Call> out;
    for (const auto& c : printer->Texts())
      if (c.y1 > y - 0.001 && c.y1 < y + 0.3) out.push_back(c);
    return out;
  }
  double RightEdge(const print::RecordingBackend::Call& c, const std::string& measured) {
    return c.x1 + printer->TextWidthCm(measured, c.font);
  }
};

TEST_F(BudgetRegisters, PagesOfTheMonthsRequests) {
  struct Case {
    int rows;
    int pages;
    const char* combo;
    int firstRowOfShownPage;  // register row in grid row 0, 0 when empty
    int filledRows;
  } cases[] = {{0, 0, "0", 0, 0}, {22, 1, "1", 1, 22}, {23, 2, "2", 23, 1}, {45, 3, "3", 45, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Exec("DELETE FROM VORN01");
    AddRequests(c.rows);
    AddRequest(900, 20191001, "1 ต.ค. 62", "อื่นเดือน", "x", Money::FromBaht(1), "", "", "2563", "11");
    auto& f = OpenRequests();
    EXPECT_EQ(f.RegisterRowCount, c.rows);
    EXPECT_EQ(f.RegisterPageCount, c.pages);
    EXPECT_EQ(f.cboPageNo.ListCount(), c.pages);
    EXPECT_EQ(f.cboPageNo.Text, c.combo);
    EXPECT_EQ(f.imgBtnPrint.Visible, c.rows > 0);
    EXPECT_EQ(f.mfgVornTrans.Rows, c.rows == 0 ? 0 : 22);
    if (c.rows > 0) {
      EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 1), "ผู้ขอ " + std::to_string(c.firstRowOfShownPage));
    }
    int filled = 0;
    for (int r = 0; r < f.mfgVornTrans.Rows; ++r)
      filled += std::string(f.mfgVornTrans.TextMatrix(r, 1)).empty() ? 0 : 1;
    EXPECT_EQ(filled, c.filledRows);
    f.Unload();
  }
}

TEST_F(BudgetRegisters, RequestColumnsAndTheFirstPage) {
  AddRequests(23);
  auto& f = OpenRequests();
  f.cboPageNo.Choose("1");
  EXPECT_EQ(f.PageShown(), 1);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 0), " 1 ต.ค. 62");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 0), "");  // second request of the date
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 3), "200");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 4), "");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 5), " 9 พ.ย. 62");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(21, 1), "ผู้ขอ 22");
  EXPECT_EQ(f.mfgVornTrans.ColWidth(1), 4760);
}

TEST_F(BudgetRegisters, PrintsThePageShownOnceAndClosesEightSecondsLater) {
  AddRequests(23);
  auto& f = OpenRequests();
  f.cboPageNo.Choose("1");
  f.imgBtnPrint.Click();
  EXPECT_FALSE(f.imgBtnPrint.Visible);
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 1);
  EXPECT_EQ(print::DefaultPrinter().Orientation, print::vbPRORLandscape);

  // Titles centred between 2 and 28.8 in CordiaUPC 16 bold.
  const auto title = printer->TextsEqual("ทะเบียนคุมหลักฐานขอเบิก");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_NEAR(title[0].x1 + printer->TextWidthCm(title[0].text, title[0].font) / 2, 15.4, 0.001);
  EXPECT_EQ(title[0].font, (print::Font{"CordiaUPC", 16, true, true}));
  EXPECT_EQ(printer->TextsEqual("ปีงบประมาณ  2563").size(), 1u);
  // A heading stands at its place, or, too wide from there, within its column.
  const auto receiver = printer->TextsEqual("ผู้รับหลักฐาน")[0];
  const double receiverWidth = printer->TextWidthCm(receiver.text, receiver.font);
  if (19.3 + printer->TextWidthCm(receiver.text, {"CordiaUPC", 14}) <= 21.2 - 0.06) EXPECT_EQ(receiver.x1, 19.3);
  EXPECT_GE(receiver.x1, 19.2);
  EXPECT_LE(receiver.x1 + receiverWidth, 21.2);
  // Every heading keeps within the heading band, a heading set on two lines too.
  int headings = 0;
  for (const auto& c : printer->Texts())
    if (c.y1 >= 3.0 && c.y1 < 4.8) {
      ++headings;
      EXPECT_LE(c.y1 + printer->TextHeightCm(c.font), 4.8 + 1e-9) << c.text;
    }
  EXPECT_GE(headings, 9);

  // Rows at 4.8 + 0.6 r; the amount ends at 19.0, the send date one space short of 23.2.
  for (int r : {0, 1, 21}) {
    const auto row = TextsAt(4.8 + 0.6 * r);
    ASSERT_FALSE(row.empty()) << r;
    const std::string amount = budget::ListAmountText(Money::FromBaht(100 * (r + 1)));
    bool sawAmount = false, sawSent = false;
    for (const auto& c : row) {
      if (c.text == amount) {
        sawAmount = true;
        EXPECT_NEAR(RightEdge(c, amount), 19.0, 1e-9);
      }
      if (c.text == "9 พ.ย. 62") {
        sawSent = true;
        // One space short of the edge where the text with its space fits the
        // column; else at the edge, made smaller.
        const bool fits = printer->TextWidthCm(" 9 พ.ย. 62", c.font) <= 23.2 - 21.26;
        EXPECT_NEAR(RightEdge(c, fits ? " 9 พ.ย. 62" : c.text), 23.2, 1e-9);
      }
      EXPECT_NE(c.text, "");
    }
    EXPECT_TRUE(sawAmount && sawSent) << r;
  }
  EXPECT_TRUE(TextsAt(4.8 + 0.6 * 22).empty());
  EXPECT_TRUE(printer->TextsEqual("ผู้ขอ 23").empty());

  h.Advance(7900);
  EXPECT_TRUE(f.Loaded());
  h.Advance(200);
  EXPECT_FALSE(f.Loaded());
}

TEST_F(BudgetRegisters, FailedPrintIsToldAndCanBeTriedAgain) {
  AddRequests(3);
  auto& f = OpenRequests();
  printer->SetFailing(true);
  f.imgBtnPrint.Click();
  EXPECT_NE(LastBox().prompt.find(core::kPrintFailedMessage), std::string::npos);
  EXPECT_TRUE(f.imgBtnPrint.Visible);
  h.Advance(9000);
  EXPECT_TRUE(f.Loaded());
  printer->SetFailing(false);
  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
}

TEST_F(BudgetRegisters, ClosingSignalsTheJournalOnlyWhenItOpenedTheRegister) {
  struct Case {
    const char* tag;
    bool signals;
  } cases[] = {{"RubJai", true}, {"frmMenuMain", false}, {"frmRaiKanRubBerk", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    forms::Form& journal = forms::FormByName("frmMain_RubJai");
    journal.TimerNamed("tmrBackFromTabean").Enabled = false;
    auto& f = OpenRequests(c.tag);
    f.RequestClose();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(journal.TimerNamed("tmrBackFromTabean").Enabled.get(), c.signals);
    EXPECT_EQ(mdMain::CallerTag, c.tag);
    journal.TimerNamed("tmrBackFromTabean").Enabled = false;
  }
}

TEST_F(BudgetRegisters, ClosingBeforeTheStartTimerReadsNothing) {
  AddRequests(2);
  mdMain::CallerTag = "frmMenuMain";
  auto& f = frmTB_KohBerk();
  f.Show();
  f.RequestClose();
  EXPECT_EQ(f.RegisterRowCount, 0);
  h.Advance(1000);
  EXPECT_FALSE(f.Loaded());
}

TEST_F(BudgetRegisters, YearRegisterShowsBothKindsAndPrintsEveryRow) {
  for (int i = 1; i <= 30; ++i) {
    if (i % 2)
      AddAllocation(i, 20191000 + i, std::to_string(i) + " ต.ค. 62", "ศธ " + std::to_string(i), "งวด",
                    Money::FromBaht(1000 + i));
    else AddRequest(i, 20191000 + i - 1, "", "นาย " + std::to_string(i), "ค่าเช่าบ้าน", Money::FromSatang(150050));
  }
  AddAllocation(99, 20181005, "5 ต.ค. 61", "เก่า", "เก่า", Money::FromBaht(1), "1", "2562");
  mdMain::CallerTag = "frmMenuMain";
  auto& f = frmTB_KoomBudget();
  f.Show();
  ASSERT_EQ(f.mfgVornTrans.Rows, 30);
  EXPECT_EQ(f.lblFYear.Caption, "2563");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 0), "1 ต.ค. 62");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 1), " ศธ 1");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 2), "งวด (รับแจ้งจัดสรรงบประมาณ)");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 3), "1,001");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 0), "");  // same date as row 0
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 1), "");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 2), "ค่าเช่าบ้าน (นาย 2)");
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(1, 4), "1,500.50");
  EXPECT_TRUE(f.imgBtnPrint.Visible);

  f.imgBtnPrint.Click();
  EXPECT_EQ(printer->Docs(), 1);
  EXPECT_EQ(printer->Pages(), 2);
  EXPECT_EQ(printer->TextsEqual("ทะเบียนคุมยอดเงินงบประมาณที่ได้รับจัดสรร").size(), 2u);
  EXPECT_EQ(printer->TextsEqual("คงเหลือ").size(), 2u);
  int frames = 0;
  for (const auto& c : printer->Calls())
    if (c.op == Op::Box && c.y2 == 19.8) ++frames;
  EXPECT_EQ(frames, 2);
  // Row 26 stands first on the second sheet; every row lies inside its frame.
  const auto first2 = printer->TextsEqual(" ศธ 27");
  ASSERT_EQ(first2.size(), 1u);
  EXPECT_EQ(first2[0].page, 2);
  EXPECT_NEAR(first2[0].y1, 4.8 + 0.6, 1e-9);
  for (const auto& c : printer->Texts()) EXPECT_LT(c.y1, 19.8) << c.text;
  const auto amount = printer->TextsEqual("1,500.50");
  ASSERT_EQ(amount.size(), 15u);
  EXPECT_NEAR(RightEdge(amount[0], "1,500.50"), 23.3, 1e-9);
  EXPECT_NEAR(RightEdge(printer->TextsEqual("1,001")[0], "1,001"), 21.3, 1e-9);
  h.Advance(8000);
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(mdMain::CallerTag, "frmMenuMain");
}

TEST_F(BudgetRegisters, EmptyYearRegisterOffersNoPrint) {
  auto& f = frmTB_KoomBudget();
  f.Show();
  EXPECT_EQ(f.mfgVornTrans.Rows, 0);
  EXPECT_FALSE(f.imgBtnPrint.Visible);
}

// A request names no allocation, so the year register's balance is the year's:
// allocated less sent, after each row. Printed under "คงเหลือ".
TEST_F(BudgetRegisters, TheYearRegisterKeepsTheBalanceLeftToRequest) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "งวดที่ 1", Money::FromBaht(150000));
  AddRequest(2, 20191012, "12 ต.ค. 62", "บริษัท ก", "ค่าวัสดุ", Money::FromBaht(148500));
  AddAllocation(3, 20191101, "1 พ.ย. 62", "ศธ 2", "งวดที่ 2", Money::FromBaht(1000));
  AddRequest(4, 20191102, "2 พ.ย. 62", "นาย ข", "ค่าเช่าบ้าน", Money::FromBaht(2500));
  auto& f = frmTB_KoomBudget();
  f.Show();
  ASSERT_EQ(f.mfgVornTrans.Rows, 4);
  const char* const sent[] = {"", "148,500", "", "2,500"};
  const char* const left[] = {"150,000", "1,500", "2,500", "-"};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(r, 4), sent[r]) << r;
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(r, 5), left[r]) << r;
  }
  f.imgBtnPrint.Click();
  const auto balance = printer->TextsEqual("1,500");
  ASSERT_EQ(balance.size(), 1u);
  EXPECT_NEAR(RightEdge(balance[0], "1,500"), 25.3, 1e-9);
  EXPECT_EQ(testsupport::TextsOverRules(*printer), std::vector<std::string>{});
}

// The budget screen's two register buttons open their registers whenever the
// year has a budget row: in a month without one, and after the month's first.
TEST_F(BudgetRegisters, TheBudgetScreensButtonsOpenTheirRegisters) {
  AddAllocation(1, 20191005, "5 ต.ค. 62", "ศธ 1", "งวดที่ 1", Money::FromBaht(150000));
  std::vector<std::string> opened;
  for (const char* name : {"frmTB_KoomBudget", "frmTB_KohBerk"})
    h.OnModal(name, [&, name](forms::Form& reg) {
      opened.push_back(name);
      reg.RequestClose();
    });
  auto& f = frmRaiKanRubBerk();
  f.Show();
  f.lblSelectMnth[4].Click();  // February: nothing of its own
  f.imgBtnConfirm.Click();
  for (int i : {0, 1}) {
    ASSERT_TRUE(f.lblTabean[i].Enabled) << i;  // a disabled label takes no click on screen
    f.lblTabean[i].Click();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"frmTB_KoomBudget", "frmTB_KohBerk"}));
  f.Unload();
}

}  // namespace
