// The advance screens put through the inputs every entry screen is tried with:
// each amount refused with one Thai message and nothing written, or stored
// exactly as the box shows it; texts stored as typed.
#include "advance/advance_fixture.h"
#include "advance/advance_rows.h"
#include "advance/frmEDIT_Yuum.h"
#include "advance/frmUG_Kuun.h"
#include "advance/frmYuum.h"
#include "core/mdMain.h"
#include "remit/remit_fixture.h"
#include "support/bad_input.h"

namespace advancetest {
namespace {

using journaltest::Row;

// Large enough for the largest amount a box takes.
const Money kLargest = Money::FromSatang(999999999999);

class AdvanceBadInput : public AdvanceTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
  }
  void Fresh() {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    cash_ = AddCashReceipt("020103", 10000000000, 20201005);
  }
  // A new advance up to its amount box: the day, the borrower, the cash lot.
  class frmYuum& NewAdvance() {
    Fresh();
    mdMain::CashOnHandTotal = Money::FromBaht(10000000000);
    auto& f = frmYuum();
    AnswerAdvanceLists(cash_);
    f.Show();
    h.Advance(500);
    remittest::PickDay(f.cal, 20201015);
    h.Advance(300);
    f.txtDataEntry[2].Type("นายก");
    f.imgCallVornTypeList.Click();
    h.Advance(650);
    f.txtDataEntry[4].Focus();
    return f;
  }
  // An advance of `amount` out of the lot, open in the row editor.
  class frmEDIT_Yuum& EditAdvance(Money amount) {
    Fresh();
    adv_ = SaveSubsidyAdvance(cash_, 20201010, "10 ต.ค. 63", "บย.1", amount);
    mdMain::SelectedIdNo = adv_;
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "03";
    auto& f = frmEDIT_Yuum();
    f.Show();
    h.Advance(500);
    return f;
  }
  // The return of an advance of `amount`, from the journal's marker, up to the cash box.
  class frmUG_Kuun& Return(Money amount) {
    EditAdvance(amount).Unload();
    mdMain::SelectedIdNo = adv_;
    mdMain::SelectedLinkID = cash_;
    mdMain::SelectedWG = cash_;
    mdMain::SelCATR = "SSDY";
    auto& f = OpenReturnOf(amount);
    remittest::PickDay(f.cal, 20201020);
    h.Advance(500);
    f.lblKuunBy[0].Click();
    return f;
  }
  std::optional<db::Value> Written(int64_t id, const char* column) {
    const Row r = ReadRow(id);
    if (r.empty()) return std::nullopt;
    return r.at(column);
  }
  int64_t cash_ = 0, adv_ = 0;
};

TEST_F(AdvanceBadInput, EveryAmountBox) {
  testsupport::AmountField lend{"a new advance", [&]() -> forms::TextBox& { return NewAdvance().txtDataEntry[4]; },
                                [&] {
                                  frmYuum().imgBtnRecd.Visible = true;
                                  frmYuum().imgBtnRecd.Click();
                                },
                                [&]() -> std::optional<Money> {
                                  const auto v = Written(cash_ + 1, "Amt");
                                  return v ? std::optional<Money>(v->Cur()) : std::nullopt;
                                }};
  testsupport::CheckAmountField(h, lend);

  const Money before = Money::FromBaht(3);
  testsupport::AmountField edit{"the advance's editor",
                                [&]() -> forms::TextBox& { return EditAdvance(before).txtDataEntry[4]; },
                                [&] {
                                  frmEDIT_Yuum().imgBtnRecd.Visible = true;
                                  frmEDIT_Yuum().imgBtnRecd.Click();
                                },
                                [&]() -> std::optional<Money> {
                                  const Money now = Written(adv_, "Amt")->Cur();
                                  return now == before ? std::nullopt : std::optional<Money>(now);
                                }};
  testsupport::CheckAmountField(h, edit);

  // The documents tick fills in the rest of the advance; with no cash typed in
  // the ticked cash box it fills nothing, and the record says the sum is short.
  testsupport::AmountField back{"the cash of a return",
                                [&]() -> forms::TextBox& { return Return(kLargest).txtDataEntry[5]; },
                                [&] {
                                  frmUG_Kuun().imgBtnRecd.Visible = true;
                                  frmUG_Kuun().imgBtnRecd.Click();
                                },
                                [&]() -> std::optional<Money> {
                                  const auto v = Written(adv_ + 1, "CSH");
                                  return v ? std::optional<Money>(v->IsNull() ? Money() : v->Cur()) : std::nullopt;
                                }};
  back.afterTyping = [&] {
    auto& f = frmUG_Kuun();
    const std::optional<Money> cash = Money::Parse(Trim(f.txtDataEntry[5].Text));
    if (!cash || *cash < kLargest) f.lblKuunBy[1].Click();
  };
  testsupport::CheckAmountField(h, back);
}

TEST_F(AdvanceBadInput, TheVoucherOfANewAdvance) {
  testsupport::TextField voucher{"a new advance's voucher",
                                 [&]() -> forms::TextBox& {
                                   auto& f = NewAdvance();
                                   f.txtDataEntry[4].Type("100");
                                   return f.txtDataEntry[1];
                                 },
                                 [&] {
                                   frmYuum().imgBtnRecd.Visible = true;
                                   frmYuum().imgBtnRecd.Click();
                                 },
                                 [&]() -> std::optional<std::string> {
                                   const auto v = Written(cash_ + 1, "Ref");
                                   return v ? std::optional<std::string>(v->Text()) : std::nullopt;
                                 }};
  testsupport::CheckTextField(h, voucher);
}

}  // namespace
}  // namespace advancetest
