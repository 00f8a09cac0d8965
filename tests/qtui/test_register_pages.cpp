// A register's printed figures as a reader finds them on the sheet: a zero's
// dash stands under its own column's figures, at the column's right edge.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "pdf_pages.h"
#include "platform/print/printer.h"
#include "qt_env.h"
#include "registers/off_budget_screens.h"
#include "support/school_year_fixture.h"

namespace {

class RegisterPages : public testsupport::SchoolYearTest {
 protected:
  void TearDown() override {
    print::SetBackend(nullptr);
    SchoolYearTest::TearDown();
  }
};

TEST_F(RegisterPages, OffBudgetZeroDashesEndWhereTheirColumnsFiguresEnd) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  qtest_env::App();
  QTemporaryDir dir;
  auto pages = std::make_shared<qtest_pages::PdfPagesBackend>(dir.path().toStdString());
  print::SetBackend(pages);
  // October of the per-head subsidy: nothing lent and nothing with the district
  // office, so those columns hold dashes on every line.
  mdMain::SelFID = "020101";
  mdMain::WorkingMonth = "10";
  mdMain::CallerTag = "frmMenuMain";
  auto& f = frmTB_OffBudgetMoney();
  f.Show();
  h.Advance(1000);
  ASSERT_TRUE(f.imgBtnPrint.Visible.get());
  f.imgBtnPrint.Click();
  if (f.Loaded()) f.Unload();
  ASSERT_EQ(pages->Docs().size(), 1u);
  // The amount columns between their rules: receipt, payment, cash, bank, lent, district office.
  const double rules[7] = {13.6, 15.6, 17.5, 19.6, 21.6, 23.6, 25.6};
  int dashes = 0;
  for (const auto& page : pages->Docs()[0].pages)
    for (const auto& t : page.texts) {
      if (t.text != "-") continue;
      ++dashes;
      int col = 0;
      while (col < 6 && t.ink.center().x() > rules[col + 1]) ++col;
      ASSERT_LT(col, 6) << t.ink.center().x();
      const double middle = (rules[col] + rules[col + 1]) / 2;
      EXPECT_GT(t.ink.left(), middle) << "a dash at the left of the column from " << rules[col] << " at "
                                      << t.ink.left();
      EXPECT_LT(t.ink.right(), rules[col + 1]) << "a dash over the rule at " << rules[col + 1];
    }
  EXPECT_GE(dashes, 4);
}

}  // namespace
