// The guarantee screen put through the inputs every entry screen is tried with:
// each amount refused with one Thai message and nothing written, or stored
// exactly as the box shows it; texts stored as typed.
#include "core/calendar_picker.h"
#include "core/mdMyFunction.h"
#include "guarantee/frmPraKun.h"
#include "guarantee_fixture.h"
#include "support/bad_input.h"
#include "support/calendar_clicks.h"
#include "support/journal_stub.h"

namespace guaranteetest {
namespace {

// Supplies the three callbacks the shared input checks work with: Receipt opens a screen ready for
// typing, Record clicks the record button, and Written reads the stored column back. An empty
// table is how a refusal is recognised, so each try has to begin without rows.
class GuaranteeBadInput : public GuaranteeTest {
 protected:
  void SetUp() override {
    GuaranteeTest::SetUp();
    if (HasFatalFailure()) return;
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
  }
  // A contract guarantee received in cash: the day and the voucher taken; the amount box empty.
  class frmPraKun& Receipt() {
    // Rows of the previous try would make Written report a refused entry as stored; the id counter
    // goes back with them.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    forms::OverrideForm("frmMain_RubJai", [] { return std::make_unique<testsupport::JournalStub>(); });
    forms::FormByName("frmMain_RubJai").Show();
    // Answers the voucher list that opens once a day is picked; it must be registered before the
    // click on the calendar.
    h.OnModal("frmShwBillRub", [](forms::Form& f) {
      mdMain::SelRef = "บร.1/3";
      f.Unload();
    });
    auto& f = frmPraKun();
    f.Show();
    h.Advance(600);
    f.lblSelectTrans[0].Click();
    core::CalendarPicker& cal = f.cal;
    cal.MonthCombo().Choose(MonthNameOf("Stng", "01"));
    testsupport::ClickDay(cal, 10);
    h.Advance(500);
    return f;
  }
  void Record() {
    auto& f = frmPraKun();
    // Cash is chosen if no medium is set yet, so that a missing medium is not what causes a
    // refusal.
    if (f.MediumNo.empty()) f.lblRecvBy[0].Click();
    // Forced visible so that the click does not depend on the screen having decided to show the
    // button.
    f.imgBtnRecd.Visible = true;
    f.imgBtnRecd.Click();
  }
  std::optional<db::Value> Written(const char* column) {
    if (CountRows() == 0) return std::nullopt;
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    // No filter or order is needed, since Receipt emptied the table and one record click follows.
    rs.Open(std::string("SELECT ") + column + " AS V FROM VORN02", cn);
    const db::Value v = rs["V"];
    rs.Close();
    cn.Close();
    return v;
  }
};

TEST_F(GuaranteeBadInput, TheAmountOfAReceipt) {
  testsupport::AmountField amount{"a guarantee received",
                                  [&]() -> forms::TextBox& { return Receipt().txtDataEntry[3]; }, [&] { Record(); },
                                  [&]() -> std::optional<Money> {
                                    const auto v = Written("Amt");
                                    return v ? std::optional<Money>(v->Cur()) : std::nullopt;
                                  }};
  testsupport::CheckAmountField(h, amount);
}

TEST_F(GuaranteeBadInput, TheVoucherAndItemOfAReceipt) {
  const std::pair<int, const char*> boxes[] = {{1, "Ref"}, {2, "Item"}};
  // The bindings are copied into the lambdas by name below, because C++17 does not let a lambda
  // capture a structured binding directly.
  for (const auto& [index, column] : boxes) {
    testsupport::TextField text{std::string("box ") + column,
                                [&, index = index]() -> forms::TextBox& {
                                  auto& f = Receipt();
                                  f.txtDataEntry[3].Focus();
                                  // A valid amount goes in first, leaving the text box as the one
                                  // input under test.
                                  f.txtDataEntry[3].Type("1500");
                                  return f.txtDataEntry[index];
                                },
                                [&] { Record(); },
                                [&, column = column]() -> std::optional<std::string> {
                                  const auto v = Written(column);
                                  return v ? std::optional<std::string>(v->Text()) : std::nullopt;
                                }};
    testsupport::CheckTextField(h, text);
  }
}

}  // namespace
}  // namespace guaranteetest
