// Withheld tax and State revenue are the school's to remit, not to spend: no
// payment, advance or deposit takes them, so that their remittance always finds
// its money in its group.
#include "money_road.h"

namespace journaltest {
namespace {

class HeldForOthers : public MoneyRoad {
 protected:
  void SetUp() override {
    MoneyRoad::SetUp();
    if (HasFatalFailure()) return;
    AddAccounts();
    Insert("BILL", {{"FYear", "2564"}, {"LOT", "1"}});
  }
  // The funds and the cash rows the payment panel offers to pay from on day; the
  // panel is closed again.
  struct Offered {
    std::vector<std::string> funds;
    std::vector<int64_t> rows;  // of the first fund
  };
  Offered PaymentOffers(class frmMain_RubJai& f, int day) {
    Offered o;
    f.imgBtnAddNewRub.Click();
    f.lblMenu[2].Click();
    h.Advance(400);
    PickCalendarDay(f, 1, Oct(day));
    f.txtDataEntryJai[1].Text = " บจ.99";
    f.txtDataEntryJai[2].Focus();
    f.lblSelectItemGrp5[7].Click();
    for (int r = 0; r < f.mfgCashDetail.Rows.get(); ++r)
      o.funds.push_back(TrimStoredText(f.mfgCashDetail.TextMatrix(r, 2)));
    if (!o.funds.empty()) {
      f.mfgCashDetail.ClickCell(0, 0);
      if (f.picSelectItem.Reachable())
        for (int r = 0; r < f.mfgShowRecordID.Rows.get(); ++r)
          o.rows.push_back(std::stoll(TrimStoredText(f.mfgShowRecordID.TextMatrix(r, 0))));
      else if (mdMain::SelectedIdNo != 0) o.rows.push_back(mdMain::SelectedIdNo);
    }
    f.picDataEntryJai.Visible = false;
    f.ResetJournalIdle();
    return o;
  }
  Money Cash(int64_t wg) { return GroupCashLeft(wg); }
};

// A receipt paid out whole, tax withheld: its group holds the tax alone. Neither the
// tax nor State revenue is offered to pay from, nor is the receipt whose group holds
// nothing else; the tax is remitted whole and the group ends at nothing.
TEST_F(HeldForOthers, APaymentIsNeverMadeOutOfTaxOrStateRevenue) {
  auto& f = OpenOn(0);
  Receive(f, 5, "1000", false);  // 1
  Receive(f, 5, "2000", false);  // 2
  ReceivePub(f, 5, "300");       // 3
  ASSERT_EQ(T(3, "WRKCode"), "PUBR");
  mdMain::SelectedIdNo = 0;
  ASSERT_TRUE(Pay(f, 6, "1000", true, 0));  // 4, its tax 5 of 10
  ASSERT_EQ(Int(4, "CSHMJ"), 1);
  ASSERT_EQ(T(5, "WRKCode"), "TAXR");
  ASSERT_EQ(Cash(1), Baht(10));
  EXPECT_EQ(T(1, "SIT"), "-") << "the receipt's own cash is gone";

  mdMain::SelectedIdNo = 0;
  const Offered o = PaymentOffers(f, 7);
  EXPECT_EQ(o.funds, std::vector<std::string>{"020103"});
  EXPECT_EQ(o.rows, std::vector<int64_t>{2});

  RemitTax(f, 8);  // 6
  ASSERT_EQ(T(6, "WRKCode"), "TAXJ");
  EXPECT_EQ(Cash(1), Money());
  EXPECT_EQ(Cash(2), Baht(2000));
}

// The cash deposit offers no withheld tax, and from a receipt whose group holds
// waiting tax it takes only the receipt's own cash; the remittance then finds the tax.
TEST_F(HeldForOthers, ADepositLeavesTheWaitingTaxInHand) {
  auto& f = OpenOn(0);
  Receive(f, 5, "1000", false);            // 1
  ASSERT_TRUE(Pay(f, 6, "500", true, 0));  // 2, its tax 3 of 5
  ASSERT_EQ(T(3, "WRKCode"), "TAXR");
  ASSERT_EQ(Cash(1), Baht(505));

  std::vector<std::string> offered;
  h.OnModal("frmBank_SaveCSH", [&](forms::Form&) {
    auto& s = frmBank_SaveCSH();
    h.Advance(80);
    for (int r = 0; r < s.mfgCashDetail.Rows.get(); ++r)
      offered.push_back(TrimStoredText(s.mfgCashDetail.TextMatrix(r, 2)));
    s.Unload();
  });
  FromBankMenu(f, 0);
  EXPECT_EQ(offered, std::vector<std::string>{"020103"});

  Deposit(f, 7, 0);  // 4: the whole of what is offered
  ASSERT_EQ(T(4, "FTran"), "S");
  EXPECT_EQ(ReadRow(4).at("Amt").Cur(), Baht(500));
  EXPECT_EQ(Cash(1), Baht(5));
  EXPECT_EQ(T(1, "SIT"), "-");

  RemitTax(f, 8);  // 5
  ASSERT_EQ(T(5, "WRKCode"), "TAXJ");
  EXPECT_EQ(Cash(1), Money());
  EXPECT_EQ(GroupBankMoney(1), Baht(500));
}

// An advance is lent out of the school's own money only.
TEST_F(HeldForOthers, AnAdvanceIsNeverLentOutOfTaxOrStateRevenue) {
  auto& f = OpenOn(0);
  Receive(f, 5, "1000", false);            // 1
  ASSERT_TRUE(Pay(f, 6, "400", true, 0));  // 2, its tax 3
  ReceivePub(f, 6, "300");                 // 4
  std::vector<std::string> offered;
  AnyVoucher();
  h.OnModal("frmtYKuunSelect", [](forms::Form&) {
    frmtYKuunSelect().lblSelectTrans[0].Click();
    frmtYKuunSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmCashForPay", [&](forms::Form& s) {
    h.Advance(500);
    auto& g = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgCashDetail"));
    for (int r = 0; r < g.Rows.get(); ++r) offered.push_back(TrimStoredText(g.TextMatrix(r, 2)));
    s.Unload();
  });
  h.OnModal("frmYuum", [&](forms::Form& s) {
    auto& y = frmYuum();
    h.Advance(500);
    remittest::PickDay(y.cal, Oct(7));
    h.Advance(300);
    y.txtDataEntry[2].Type("นางสมศรี");
    h.Advance(650);
    if (s.Loaded()) s.Unload();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[6].Click();
  h.Advance(1000);
  EXPECT_EQ(offered, std::vector<std::string>{"020103"});
}

// State revenue's cash deposited waits in the bank with the withdraw marker; its
// withdrawal comes out of the receipt's group and waits in hand to be remitted,
// and its remittance leaves every figure at nothing.
TEST_F(HeldForOthers, StateRevenueDepositedIsWithdrawnAndRemittedFromItsMarkers) {
  auto& f = OpenOn(0);
  ReceivePub(f, 5, "300");
  const int64_t pub = NewestId();
  ASSERT_EQ(T(pub, "WRKCode"), "PUBR");
  Deposit(f, 6, 0);
  const int64_t deposit = NewestId();
  ASSERT_EQ(T(deposit, "FTran"), "S");
  ASSERT_EQ(T(deposit, "WRKCode"), "PUBR");
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, pub)), journal::MarkerKind::None);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, deposit)), journal::MarkerKind::WDW);

  const Row depositBefore = ReadRow(deposit);
  WithdrawFromMarker(f, 7, deposit);
  const int64_t withdrawal = NewestId();
  ASSERT_EQ(T(withdrawal, "FTran"), "W");
  EXPECT_EQ(Int(withdrawal, "WG"), pub);
  EXPECT_EQ(GroupBankMoney(pub), Money());
  EXPECT_EQ(GetBookBankBalance(kAccountA), Money());
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, deposit)), journal::MarkerKind::None);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, withdrawal)), journal::MarkerKind::NumSongPUB);

  RemitPubFromMarker(f, 8, withdrawal);
  const int64_t remitted = NewestId();
  ASSERT_EQ(T(remitted, "WRKCode"), "PUBJ");
  EXPECT_EQ(Cash(pub), Money());
  EXPECT_EQ(GroupBankMoney(pub), Money());
  for (int64_t id : {pub, deposit, withdrawal, remitted})
    EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, id)), journal::MarkerKind::None) << id;

  // Deleted from the newest, each step gives back what it took.
  Delete(f, remitted);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, withdrawal)), journal::MarkerKind::NumSongPUB);
  Delete(f, withdrawal);
  EXPECT_EQ(ReadRow(deposit), depositBefore);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, deposit)), journal::MarkerKind::WDW);
  EXPECT_EQ(GroupBankMoney(pub), Baht(300));
  EXPECT_EQ(GetBookBankBalance(kAccountA), Baht(300));
}

}  // namespace
}  // namespace journaltest
