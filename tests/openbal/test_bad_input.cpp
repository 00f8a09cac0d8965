// The opening-balance entries put through the inputs every entry screen is
// tried with: each amount refused with one Thai message and nothing written,
// or stored exactly as the box shows it; texts stored as typed.
#include "openbal_fixture.h"
#include "support/bad_input.h"
#include "support/journal_stub.h"

namespace openbaltest {
namespace {

class OpenBalBadInput : public OpenBalTest {
 protected:
  // frmYokMa from a fresh list up to its amount box, the item and form `box` chosen.
  class frmYokMa& StartEntry(int box) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    mdMain::CallerTag = "frmMenuMain";
    mdMain::YokMaEditMode = "AddNew";
    auto& f = frmYokMa();
    f.Show();
    AnswerItemList("020101");
    f.imgBtnAddNew.Click();
    h.Advance(1400);
    f.lblMoneyFlow[box].Click();
    h.Advance(600);
    f.picHideAmt.Visible = false;
    return f;
  }
  void Record(forms::Form& f, forms::Image& button) {
    (void)f;
    button.Visible = true;
    button.Click();
  }
  std::optional<db::Value> Written(const char* column, int64_t id = 1) {
    const Row r = ReadRow(id);
    if (r.empty()) return std::nullopt;
    return r.at(column);
  }
};

TEST_F(OpenBalBadInput, EveryAmountBox) {
  testsupport::AmountField entry;
  entry.name = "the add panel";
  entry.enter = [&]() -> forms::TextBox& { return StartEntry(0).txtDataEntry[2]; };
  entry.record = [&] { Record(frmYokMa(), frmYokMa().imgBtnRecd); };
  entry.written = [&]() -> std::optional<Money> {
    const auto v = Written("Amt");
    return v ? std::optional<Money>(v->Cur()) : std::nullopt;
  };
  testsupport::CheckAmountField(h, entry);

  const Money before = *Money::Parse("987.65");
  testsupport::AmountField editor;
  editor.name = "the row editor";
  editor.enter = [&]() -> forms::TextBox& {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<testsupport::JournalStub>(); });
    forms::FormByName("frmMain_RubJai").Show();
    const int64_t id = AddBalance(Entry("020101", "CSH", before));
    return OpenFor(id).txtDataEntry[2];
  };
  editor.record = [&] { Record(frmEDIT_YokMa(), frmEDIT_YokMa().imgBtnRecd); };
  editor.written = [&]() -> std::optional<Money> {
    const Money now = Written("Amt")->Cur();
    return now == before ? std::nullopt : std::optional<Money>(now);
  };
  testsupport::CheckAmountField(h, editor);
}

TEST_F(OpenBalBadInput, TheBorrowersName) {
  testsupport::TextField borrower;
  borrower.name = "the borrower of an advance";
  borrower.enter = [&]() -> forms::TextBox& {
    auto& f = StartEntry(2);
    f.txtDataEntry[2].Text = "500";
    return f.txtDataEntry[3];
  };
  borrower.record = [&] { Record(frmYokMa(), frmYokMa().imgBtnRecd); };
  borrower.written = [&]() -> std::optional<std::string> {
    const auto v = Written("Borwr");
    return v ? std::optional<std::string>(v->Text()) : std::nullopt;
  };
  testsupport::CheckTextField(h, borrower);
}

}  // namespace
}  // namespace openbaltest
