// A school new to the program brings its balances into its first year through the
// main menu, finds each of them in the journal with its next step, pays from one,
// changes another in the row editor, and next year brings its own balance in
// before any other row of that year.
#include "app/frmMAIN.h"
#include "app/frmSetVornYear.h"
#include "chart/frmListRaiKanRub.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "journal/panel_driver.h"
#include "journal/payment_cash.h"
#include "openbal/yokma_rules.h"
#include "openbal_fixture.h"
#include "support/program_test.h"

namespace openbaltest {
namespace {

class YokMaRoad : public testsupport::ProgramTest {
 protected:
  void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(sql, params);
    cn.Close();
  }
  Row ReadRow(int64_t id) {
    return journaltest::ReadJournalRow(mdMain::CurVornYear, id,
                                       {"SIT", "Status", "Amt", "JCsh", "BB_Id", "Borwr", "WRKCode", "SPAP", "CBQID"})
        .value_or(Row{});
  }

  // One balance through the panel: the item from the item list's entry, the form
  // of holding i, the amount, and what the form asks for beside.
  void Enter(class frmYokMa& f, int entry, int form, const std::string& amount,
             const std::function<void()>& beside = {}) {
    h.OnModal("frmListRaiKanRubYokMa", [entry](forms::Form&) {
      auto& p = frmListRaiKanRubYokMa();
      p.lblSelectItem[entry].Click();
      p.imgBtnConf.Click();
    });
    f.imgBtnAddNew.Click();
    h.Advance(400);
    h.Advance(1000);
    ASSERT_FALSE(f.txtDataEntry[1].Text->empty());
    f.lblMoneyFlow[form].Click();
    h.Advance(600);
    f.txtDataEntry[2].Type(amount);
    if (beside) beside();
    f.imgBtnRecd.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    h.Advance(800);
  }

  static int RowOf(class frmMain_RubJai& j, int64_t id) {
    for (int r = 0; r < j.mfgVornTrans.Rows.get(); ++r)
      if (j.mfgVornTrans.TextMatrix(r, journal::kColIdNo) == std::to_string(id)) return r;
    return -1;
  }
};

TEST_F(YokMaRoad, ANewSchoolBringsItsBalancesForwardAndWorksOnThem) {
  SetSchool("บ้านหนองบัว", "2564");
  StartProgram();
  mdMain::CurFoodOfficer = "นางสาวอรุณี ใจดี";
  Exec("INSERT INTO BookBank (BB_No, Bank, AType, BB_Id, BB_Nm) VALUES (1, ?, ?, ?, ?)",
       {kAccountBank, "ออมทรัพย์", kAccountId, kAccountName});
  auto& m = frmMAIN();
  h.OnModal("frmBookBankList", [](forms::Form& f) {
    mdMain::SelBank = kAccountBank;
    mdMain::SelAcc = "ออมทรัพย์";
    mdMain::SelBB_Id = kAccountId;
    f.Unload();
    forms::FormByName("frmYokMa").TimerNamed("tmrBankName").Enabled = true;
  });

  // 1 a subsidy in cash, 2 school income in the bank, 3 a debtor with its borrower,
  // 4 a contract guarantee with the area office by cheque, 5 state revenue in cash.
  h.OnModal("frmYokMa", [&](forms::Form&) {
    auto& f = frmYokMa();
    EXPECT_TRUE(f.imgBtnAddNew.Visible.get());
    Enter(f, 2, 0, "15000");
    Enter(f, 10, 1, "8250.50");
    Enter(f, 2, 2, "3000", [&] {
      EXPECT_EQ(f.txtDataEntry[3].Text.get(), "นางสาวอรุณี ใจดี");
      f.txtDataEntry[3].Text = "";
      f.txtDataEntry[3].Type("นายสมชาย ใจงาม");
    });
    Enter(f, 24, 3, "5000", [&] {
      EXPECT_EQ(f.BackgroundNumber(), 5);
      f.lblOption[1].Click();
    });
    Enter(f, 26, 0, "120");
    const forms::FlexGrid& g = f.mfgVornTrans;
    EXPECT_EQ(g.Rows.get(), 5);
    const char* where[] = {"งส.ในมือ", "เงินฝากธนาคาร", "สัญญายืมเงิน", "ฝาก สพท.", "งส.ในมือ"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(g.TextMatrix(r, 5), where[r]) << r;
    f.imgBtnExit.Click();
  });
  m.lblStepOneMenu[3].Click();
  EXPECT_EQ(ReadRow(2).at("BB_Id").Text(), kAccountId);
  EXPECT_EQ(ReadRow(3).at("Borwr").Text(), "นายสมชาย ใจงาม");
  EXPECT_EQ(ReadRow(4).at("SPAP").Text(), "CHQ");

  // The state revenue waits for the batch remittance, which lists the year's
  // waiting state revenue; the guarantee for its return from the area office.
  EXPECT_TRUE(
      RowExists("SELECT Id_No FROM VORN02 WHERE FYear = '2564' AND CATR = 'PUB' AND Status = 'ROR' "
                "AND Id_No = 5"));
  EXPECT_TRUE(
      RowExists("SELECT Id_No FROM VORN02 WHERE FYear = '2564' AND CATR = 'PKN' AND RKN = 'FK1' "
                "AND SIT = 'FZN' AND Status = 'ROR' AND Id_No = 4"));

  // In the journal: the markers of the next steps, a payment from the subsidy's
  // cash, and a change of the bank balance in the row editor.
  h.OnModal("frmMain_RubJai", [&](forms::Form&) {
    auto& j = frmMain_RubJai();
    j.lblSelectMnth[0].Click();
    j.imgBtnConfirm.Click();
    using K = journal::MarkerKind;
    const std::pair<int64_t, K> markers[] = {
        {1, K::None}, {2, K::None}, {3, K::Kuun}, {4, K::RubKuunZn}, {5, K::NumSongPUB}};
    for (const auto& [id, kind] : markers) {
      ASSERT_GE(RowOf(j, id), 0) << id;
      EXPECT_EQ(j.MarkerOfRow(RowOf(j, id)), kind) << id;
    }
    // The return of the advance and of the guarantee open from their markers.
    h.OnModal("frmUG_Kuun", [](forms::Form& s) { s.Unload(); });
    j.mfgVornTrans.ClickCell(RowOf(j, 3), journal::kColMarker);
    EXPECT_EQ(h.ModalsShown().back(), "frmUG_Kuun");
    h.OnModal("frmUG_PraKun_Fak_Kuun", [](forms::Form& s) { s.Unload(); });
    j.mfgVornTrans.ClickCell(RowOf(j, 4), journal::kColMarker);
    EXPECT_EQ(h.ModalsShown().back(), "frmUG_PraKun_Fak_Kuun");
    h.Advance(1000);

    // The subsidy's cash pays.
    ASSERT_EQ(journal::ReadFundCashRows("020106").size(), 1u);
    j.imgBtnAddNewRub.Click();
    j.lblMenu[2].Click();
    h.Advance(400);
    journaltest::PickCalendarDay(j, 1, 20201012);
    j.txtDataEntryJai[2].Focus();
    j.lblSelectItemGrp5[7].Click();
    j.mfgCashDetail.ClickCell(0, 0);
    j.txtDataEntryJai[4].Type("2000");
    h.Advance(800);
    EXPECT_EQ(mdMain::SrcCashAvail, Baht(15000));
    j.imgBtnRecdJai.Click();
    ASSERT_TRUE(h.Boxes().empty()) << h.Boxes().back().prompt;
    EXPECT_EQ(ReadRow(1).at("JCsh"), db::Value(Baht(2000)));
    EXPECT_EQ(journal::SumFundCashByWG(1), Baht(13000));
    h.Advance(1000);

    // The bank balance changed in its editor.
    h.OnModal("frmEDIT_YokMa", [](forms::Form&) {
      auto& e = frmEDIT_YokMa();
      EXPECT_EQ(e.YMStatus, "BNK");
      EXPECT_EQ(e.txtDataEntry[2].Text.get(), "8250.5");
      e.txtDataEntry[2].Text = "";
      e.txtDataEntry[2].Type("8300");
      e.imgBtnRecd.Click();
    });
    j.imgBtnEditRub.Click();
    j.mfgVornTrans.ClickCell(RowOf(j, 2), 3);
    EXPECT_EQ(h.ModalsShown().back(), "frmEDIT_YokMa");
    h.Advance(1000);
    EXPECT_EQ(j.JournalMode, "");
    j.imgBtnExit.Click();
  });
  m.lblStepOneMenu[5].Click();
  EXPECT_EQ(ReadRow(2).at("Amt"), db::Value(Baht(8300)));
  EXPECT_EQ(ReadRow(2).at("BB_Id").Text(), kAccountId);

  // The subsidy paid from cannot be deleted on the opening-balances screen.
  h.OnModal("frmYokMa", [&](forms::Form&) {
    auto& f = frmYokMa();
    f.imgBtnDel.Click();
    f.mfgVornTrans.ClickCell(0, 3);
    ASSERT_FALSE(h.Boxes().empty());
    EXPECT_EQ(h.Boxes().back().prompt, openbal::kMovedOnDeleteMessage);
    f.RequestClose();
  });
  m.lblStepOneMenu[3].Click();
  EXPECT_FALSE(ReadRow(1).empty());

  // The next fiscal year, before any of its rows, takes its balances.
  h.ClearBoxes();
  h.OnModal("frmSetVornYear", [](forms::Form&) {
    auto& y = frmSetVornYear();
    y.txtFYear.Text = "";
    y.txtFYear.Type("2565");
    y.imgBtnRecdFYear.Click();
  });
  m.lblSetFYear.Click();
  h.Advance(800);
  h.OnModal("frmYokMa", [&](forms::Form&) {
    auto& f = frmYokMa();
    EXPECT_TRUE(f.imgBtnAddNew.Visible.get());
    EXPECT_EQ(f.CoverNumber(), 1);
    EXPECT_EQ(f.txtDataEntry[0].Text.get(), "1 ต.ค. 64");
    Enter(f, 2, 0, "13000");
    EXPECT_EQ(f.mfgVornTrans.Rows.get(), 1);
    f.imgBtnExit.Click();
  });
  m.lblStepOneMenu[3].Click();
  EXPECT_EQ(mdMain::CurVornYear, "2565");
  EXPECT_EQ(ReadRow(1).at("Amt"), db::Value(Baht(13000)));
  EXPECT_EQ(ReadRow(1).at("SIT").Text(), "HND");
}

}  // namespace
}  // namespace openbaltest
