// The remittance screens put through the texts every entry screen is tried
// with: voucher numbers and items stored as typed. Their amounts are those of
// the rows remitted, never typed.
#include "core/mdMain.h"
#include "remit/frmTAXJai.h"
#include "remit/single_remit.h"
#include "remit_fixture.h"
#include "support/bad_input.h"

namespace remittest {
namespace {

class RemitBadInput : public RemitTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
    mdMain::CashOnHandTotal = Baht(1000);
  }
  // Tax held in cash handed over by the journal to the single remittance, its day picked.
  class frmUG_TAX_NamSong& Single() {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t id = AddTypedTax(100, 20201010);
    const Row r = ReadRow(id);
    mdMain::SelectedIdNo = id;
    mdMain::SelectedLinkID = r.at("LinkID").Int();
    mdMain::SelectedWG = r.at("WG").Int();
    mdMain::SelectedD8601 = r.at("D8601").Int();
    mdMain::SelCATR = "TAX";
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "07";
    mdMain::SelItemCode = "01";
    mdMain::SelFID = "020701";
    mdMain::HandOverAmount = r.at("Amt").Cur();
    mdMain::SelItemText = "นำส่งภาษีเงินได้ หัก ณ ที่จ่าย";
    mdMain::CallerTag = "RubJai";
    auto& f = frmUG_TAX_NamSong();
    f.Show();
    h.Advance(800);
    PickDay(f.cal, 20201015);
    return f;
  }
  // Two tax rows ticked and confirmed in the batch remittance, its day picked.
  class frmTAXJai& Batch() {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddTypedTax(100);
    AddTypedTax(200);
    auto& f = frmTAXJai();
    f.Show();
    h.Advance(600);
    f.mfgTAX.ClickCell(0, 0);
    f.mfgTAX.ClickCell(1, 0);
    f.imgConfirm.Click();
    PickDay(f.cal, 20201015);
    return f;
  }
  std::optional<std::string> Written(int64_t id, const char* column) {
    if (CountRows() <= id - 1) return std::nullopt;
    return ReadRow(id).at(column).Text();
  }
};

TEST_F(RemitBadInput, EveryTextBox) {
  const testsupport::TextField fields[] = {
      {"a single remittance's voucher", [&]() -> forms::TextBox& { return Single().txtDataEntry[3]; },
       [&] {
         frmUG_TAX_NamSong().imgBtnRecd.Visible = true;
         frmUG_TAX_NamSong().imgBtnRecd.Click();
       },
       [&] { return Written(2, "Ref"); }},
      {"a single remittance's item",
       [&]() -> forms::TextBox& {
         auto& f = Single();
         f.txtDataEntry[3].Type("บส.9");
         return f.txtDataEntry[1];
       },
       [&] {
         frmUG_TAX_NamSong().imgBtnRecd.Visible = true;
         frmUG_TAX_NamSong().imgBtnRecd.Click();
       },
       [&] { return Written(2, "Item"); }},
      {"a batch remittance's voucher", [&]() -> forms::TextBox& { return Batch().txtDataEntry[1]; },
       [&] {
         frmTAXJai().imgBtnRecd.Visible = true;
         frmTAXJai().imgBtnRecd.Click();
       },
       [&] { return Written(3, "Ref"); }},
  };
  for (const auto& field : fields) testsupport::CheckTextField(h, field);
}

}  // namespace
}  // namespace remittest
