// The budget register's two entries put through the inputs every entry screen
// is tried with: each amount refused with one Thai message and nothing written,
// or stored exactly as the box shows it; texts stored as typed.
#include "budget/frmRaiKanRubBerk.h"
#include "budget_fixture.h"
#include "support/bad_input.h"

namespace {

class BudgetBadInput : public budgettest::BudgetTest {
 protected:
  class frmRaiKanRubBerk& Open(int monthPosition) {
    Exec("DELETE FROM VORN01");
    return BudgetTest::Open(monthPosition);
  }
  // An allocation with its date, document number and kind; the amount box empty.
  class frmRaiKanRubBerk& Allocation() {
    auto& f = Open(0);
    f.imgBtnAddNewRub.Click();
    h.Advance(400);
    PickDay(f, 0, 5);
    f.txtDataEntryRub[1].Type("ศธ 04002/77");
    f.txtDataEntryRub[2].Focus();
    f.lblClickTrnType[0].Click();
    return f;
  }
  // A request with its date, listed claimant and item; the amount box empty.
  class frmRaiKanRubBerk& Request() {
    Exec("DELETE FROM PB");
    Insert("PB", {{"Name", "นาย ก"}});
    auto& f = Open(3);
    f.imgBtnAddNewJai.Click();
    h.Advance(400);
    PickDay(f, 2, 5);
    f.lblSelectTrans[0].Click();
    f.lstPoohBerk.Choose("นาย ก");
    f.lblRaiKanBerk[12].Click();
    return f;
  }
  void RecordAllocation() {
    frmRaiKanRubBerk().imgBtnRecdRub.Visible = true;
    frmRaiKanRubBerk().imgBtnRecdRub.Click();
  }
  void RecordRequest() {
    frmRaiKanRubBerk().imgBtnRecdJai.Visible = true;
    frmRaiKanRubBerk().imgBtnRecdJai.Click();
  }
  std::optional<db::Value> Written(const char* column) {
    budgettest::Row r = Budget(1);
    if (r.empty()) return std::nullopt;
    return r[column];
  }
  std::optional<Money> WrittenAmount() {
    const auto v = Written("Amt");
    return v ? std::optional<Money>(v->Cur()) : std::nullopt;
  }
  std::optional<std::string> WrittenText(const char* column) {
    const auto v = Written(column);
    return v ? std::optional<std::string>(v->Text()) : std::nullopt;
  }
};

TEST_F(BudgetBadInput, EveryAmountBox) {
  testsupport::AmountField allocation{"an allocation",
                                      [&]() -> forms::TextBox& { return Allocation().txtDataEntryRub[3]; },
                                      [&] { RecordAllocation(); }, [&] { return WrittenAmount(); }};
  testsupport::CheckAmountField(h, allocation);
  testsupport::AmountField request{"a request", [&]() -> forms::TextBox& { return Request().txtDataEntryJai[3]; },
                                   [&] { RecordRequest(); }, [&] { return WrittenAmount(); }};
  testsupport::CheckAmountField(h, request);
}

TEST_F(BudgetBadInput, EveryTextBox) {
  const testsupport::TextField fields[] = {
      {"an allocation's document number",
       [&]() -> forms::TextBox& {
         auto& f = Allocation();
         f.txtDataEntryRub[3].Text = "100";
         return f.txtDataEntryRub[1];
       },
       [&] { RecordAllocation(); }, [&] { return WrittenText("Ref"); }},
      {"an allocation's remark",
       [&]() -> forms::TextBox& {
         auto& f = Allocation();
         f.txtDataEntryRub[3].Text = "100";
         return f.txtDataEntryRub[4];
       },
       [&] { RecordAllocation(); }, [&] { return WrittenText("Rem"); }},
      {"a request's remark",
       [&]() -> forms::TextBox& {
         auto& f = Request();
         f.txtDataEntryJai[3].Text = "100";
         return f.txtDataEntryJai[5];
       },
       [&] { RecordRequest(); }, [&] { return WrittenText("Rem"); }},
  };
  for (const auto& field : fields) testsupport::CheckTextField(h, field);
}

}  // namespace
