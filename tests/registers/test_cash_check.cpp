// The cash-on-hand check of one day: the blocks of state revenue and off-budget
// money, the names and their indents, signed amounts and totals that add up,
// the school line, a list longer than the form, and the way in from the journal.
#include "registers/frmTB_CashCheck.h"
#include "registers_fixture.h"
#include "platform/forms/runtime.h"

namespace {

using registerstest::Row;

// Fixture for the cash check form. The tests put ledger rows and fund names in through it and then
// read the two grids of the form as plain strings.
class CashCheck : public registerstest::RegistersTest {
 protected:
  // The main group is the first two characters of the fund code, so "029901" goes to group "02"
  // (off-budget) and "039901" to "03" (state revenue). Amounts are in whole baht and may be
  // negative.
  void AddFundRow(const std::string& fid, int64_t d8601, int64_t cash, int64_t bank = 0, int64_t deposit = 0) {
    AddRow({{"FID", fid},
            {"MainGrp", fid.substr(0, 2)},
            {"D8601", d8601},
            {"CSH", Baht(cash)},
            {"BNK", Baht(bank)},
            {"FZN", Baht(deposit)}});
  }
  void AddFund(const std::string& id, const std::string& name) { Insert("FDB", {{"Id_No", id}, {"Name", name}}); }
  // The function frmTB_CashCheck() hides the class of the same name, so the type has to be written
  // with "class". Day and caller tag are globals and are set before Show; the clock is then run on
  // so that the form's timers have filled the grids before a test reads them.
  class frmTB_CashCheck& Open(int64_t day, const std::string& tag = "RubJai") {
    mdMain::SelectedD8601 = day;
    mdMain::CallerTag = tag;
    auto& f = frmTB_CashCheck();
    f.Show();
    h.Advance(800);
    return f;
  }
  // Inside the fixture this name hides the imported Row type. The five cells are name, cash, bank,
  // deposit and their sum.
  std::vector<std::string> Row(class frmTB_CashCheck& f, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < 5; ++c) out.push_back(f.mfgVornTrans.TextMatrix(r, c));
    return out;
  }
  // The totals stand in a grid of their own with one row; column 0 is skipped, so the result lines
  // up with cells 1 to 4 of a list row.
  std::vector<std::string> Totals(class frmTB_CashCheck& f) {
    std::vector<std::string> out;
    for (int c = 1; c < 5; ++c) out.push_back(f.mfgVornTransTotal.TextMatrix(0, c));
    return out;
  }
};

using V = std::vector<std::string>;

// The expected order puts group 03 before group 02, although its codes are higher. The names are
// chosen so that both blocks have one name with the two-blank indent and one without it.
TEST_F(CashCheck, BlocksNamesSignedAmountsAndTotals) {
  AddFund("029901", "กองทุนทดสอบ ก");
  AddFund("029902", "เงินประกันสัญญา");
  AddFund("029903", "กองทุนไม่มีเงิน");
  AddFund("039901", "ภาษีเงินได้หัก ณ ที่จ่าย");
  AddFund("039902", "ค่าขายของ");
  AddFundRow("029901", 20201005, -100, 500);
  AddFundRow("029902", 20201005, 50, 0, 25);
  // Cash 10 and bank -10 cancel out, which is a different case from a fund with no rows at all.
  AddFundRow("029903", 20201005, 10, -10);
  AddFundRow("029904", 20201009, 70);  // after the day
  AddFundRow("039901", 20201003, 12);
  AddFundRow("039902", 20201004, 0, 300);
  mdMain::CurSchoolName = "บ้านนา";
  auto& f = Open(20201006);
  EXPECT_EQ(f.lblSchoolName.Caption, "โรงเรียนบ้านนา");
  // The year is the Buddhist one, 2020 + 543 = 2563, and a one-digit day is padded with a blank.
  EXPECT_EQ(f.lblDateReport.Caption, " 6 ตุลาคม 2563");
  EXPECT_EQ(Row(f, 0), (V{"เงินรายได้แผ่นดิน", "", "", "", ""}));
  EXPECT_EQ(Row(f, 1), (V{"ภาษีเงินได้หัก ณ ที่จ่าย", "12", "", "", "12"}));
  EXPECT_EQ(Row(f, 2), (V{"  ค่าขายของ", "", "300", "", "300"}));
  EXPECT_EQ(Row(f, 3), (V{"เงินนอกงบประมาณ", "", "", "", ""}));
  EXPECT_EQ(Row(f, 4), (V{"  กองทุนทดสอบ ก", "-100", "500", "", "400"}));
  EXPECT_EQ(Row(f, 5), (V{"เงินประกันสัญญา", "50", "", "25", "75"}));
  EXPECT_EQ(Row(f, 6), (V{"", "", "", "", ""}));  // a fund whose balances add up to 0 is left out
  EXPECT_EQ(f.mfgVornTrans.Format(0, 0).fontBold, true);
  EXPECT_EQ(f.mfgVornTrans.Format(0, 0).foreColor, 0x0000C0);
  // Six lines are filled, yet the grid keeps its 18 rows: a short list does not shrink the form.
  EXPECT_EQ(f.mfgVornTrans.Rows, 18);
  // Every amount shown counts: -100 + 50 + 12 cash, 500 + 300 bank, 25 deposit.
  EXPECT_EQ(Totals(f), (V{"-38", "800", "25", "787"}));
}

// A cheque received is money held with the cash until it is deposited, then in
// the bank only: a fund holding nothing but a cheque is listed too.
TEST_F(CashCheck, ChequesInHandCountWithTheCash) {
  AddFund("029901", "กองทุนทดสอบ ก");
  AddFund("029902", "เงินบริจาค");
  AddFundRow("029901", 20201001, 1000);
  // This row has a cheque amount and no cash, bank or deposit value, so the fund is listed on the
  // strength of the cheque alone.
  AddRow({{"FID", "029902"}, {"MainGrp", "02"}, {"D8601", int64_t{20201005}}, {"CHQ", Baht(5000)}});
  // Depositing takes the 5,000 off the cheques and puts it in the bank within one row, so the
  // fund's sum is the same before and after the 9th.
  AddRow(
      {{"FID", "029902"}, {"MainGrp", "02"}, {"D8601", int64_t{20201009}}, {"CHQ", Baht(-5000)}, {"BNK", Baht(5000)}});
  {
    // The first look is at the 6th, before the deposit. The form is closed at the end of this
    // block so that Open can show it again for another day.
    auto& f = Open(20201006);
    EXPECT_EQ(Row(f, 2), (V{"  เงินบริจาค", "5,000", "", "", "5,000"}));
    // A zero total prints as a dash behind blanks, while a zero in the list above is an empty
    // cell.
    EXPECT_EQ(Totals(f), (V{"6,000", "             -", "             -", "6,000"}));
    f.RequestClose();
  }
  auto& f = Open(20201009);
  EXPECT_EQ(Row(f, 2), (V{"  เงินบริจาค", "", "5,000", "", "5,000"}));
  // Only the place of the money has moved: 6,000 + 0 has become 1,000 + 5,000, and the grand total
  // is still 6,000.
  EXPECT_EQ(Totals(f), (V{"1,000", "5,000", "             -", "6,000"}));
}

// With no row up to the day, the list has not even a block heading, and all four totals are
// dashes.
TEST_F(CashCheck, ADayBeforeTheYearsFirstRowAndTheSchoolPrefix) {
  AddFundRow("020101", 20201005, 100);
  // The name already begins with the word for school, so the label must not put it in front a
  // second time.
  mdMain::CurSchoolName = "โรงเรียนบ้านนา";
  auto& f = Open(20201001, "frmMenuMain");
  EXPECT_EQ(f.lblSchoolName.Caption, "โรงเรียนบ้านนา");
  EXPECT_EQ(Row(f, 0), (V{"", "", "", "", ""}));
  EXPECT_EQ(Totals(f), (V{"             -", "             -", "             -", "             -"}));
  // The tag names the main menu as caller, so closing the check must leave the journal unloaded.
  forms::Form& journal = forms::FormByName("frmMain_RubJai");
  f.RequestClose();
  EXPECT_FALSE(journal.Loaded());
}

TEST_F(CashCheck, AListLongerThanTheFormGrows) {
  for (int i = 1; i <= 20; ++i) {
    // The zero in front of a one-digit number keeps each code at six characters, from "020101" to
    // "022001", so code order is also number order.
    const std::string fid = "02" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "01";
    AddFund(fid, "กองทุน " + std::to_string(i));
    AddFundRow(fid, 20201005, i);
  }
  auto& f = Open(20201005);
  // One heading and 20 funds make 21 rows, three more than the usual 18. The last fund is then in
  // row 20, and cash adds up to 1 + 2 + ... + 20 = 210.
  EXPECT_EQ(f.mfgVornTrans.Rows, 21);
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(20, 0), "  กองทุน 20");
  EXPECT_EQ(f.mfgVornTransTotal.TextMatrix(0, 1), "210");
}

TEST_F(CashCheck, TheJournalOffersItForTheClickedRowsDay) {
  AddFund("020101", "กองทุนทดสอบ");
  AddRow({{"FID", "020101"},
          {"MainGrp", "02"},
          {"SubGrp", "01"},
          {"ItemCode", "01"},
          {"D8601", int64_t{20201007}},
          {"TrnDate", "7 ต.ค. 63"},
          {"Mnth", "10"},
          {"CSH", Baht(40)},
          {"Item", "รับ"}});
  auto& j = OpenOn(0);
  EXPECT_FALSE(j.imgBtnCashCheck.Visible);
  // The button stays hidden until a row is clicked, since the clicked row supplies the day; this
  // test never sets SelectedD8601 itself.
  j.mfgVornTrans.ClickCell(0, 2);
  ASSERT_TRUE(j.imgBtnCashCheck.Visible);
  std::string shown;
  // The handler has to be in place before the button is clicked, because the form is shown modally
  // and the handler runs while it is open. It reads the grid, then closes the form so that the
  // click can return.
  h.OnModal("frmTB_CashCheck", [&](forms::Form& form) {
    auto& c = static_cast<class frmTB_CashCheck&>(form);
    EXPECT_FALSE(j.imgBtnAddNewRub.Visible);
    h.Advance(800);
    // Row 0 is the block heading, so row 1 column 1 is the cash of the first fund, 40.
    shown = c.lblDateReport.Caption.get() + "|" + c.mfgVornTrans.TextMatrix(1, 1);
    c.RequestClose();
  });
  j.imgBtnCashCheck.Click();
  EXPECT_EQ(shown, " 7 ตุลาคม 2563|40");
  // The journal brings its buttons back by timer after the check has closed, so the clock must run
  // before they are tested.
  h.Advance(1000);
  EXPECT_TRUE(j.imgBtnAddNewRub.Visible);
  EXPECT_TRUE(j.imgBtnExit.Visible);
}

}  // namespace
