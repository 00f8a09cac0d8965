// Withheld tax through the real screens: paid with tax, remitted from the tax
// chooser; a typed tax receipt remitted from its marker, the remittance deleted,
// the tax row edited.
#include "core/mdMain.h"
#include "journal/journal_road.h"
#include "remit/frmEDIT_TAX_Rub_Jai.h"
#include "remit/frmTAXJai.h"
#include "remit/frmTAXSelect.h"
#include "remit/single_remit.h"
#include "remit_fixture.h"
#include "remit_road.h"

namespace remittest {
namespace {

class TaxRoad : public RoadTest {};

TEST_F(TaxRoad, PaidWithTaxThenRemittedTypedTaxRemittedFromItsMarkerAndEdited) {
  auto& f = OpenOn(3);
  ReceiveCash(f, "5000");
  PayCash(f, "1000", true);  // 2 the payment, 3 its tax
  ASSERT_EQ(T(3, "WRKCode"), "TAXR");
  const Money tax = ReadRow(3).at("Amt").Cur();
  ASSERT_GT(tax, Money());
  ASSERT_EQ(f.MarkerOfRow(GridRowOf(f, 3)), journal::MarkerKind::NumSongTAX);

  // Add menu, tax, remit: tick, confirm, day, voucher, record.
  h.OnModal("frmTAXSelect", [&](forms::Form&) {
    frmTAXSelect().lblSelectTrans[1].Click();
    frmTAXSelect().imgBtnConfirm.Click();
  });
  h.OnModal("frmTAXJai", [&](forms::Form&) {
    auto& b = frmTAXJai();
    h.Advance(600);
    ASSERT_EQ(b.mfgTAX.Rows.get(), 1);
    b.mfgTAX.ClickCell(0, 0);
    b.imgConfirm.Click();
    PickDay(b.cal, 20210125);
    b.txtDataEntry[1].Type("7");
    ASSERT_TRUE(b.imgBtnRecd.Visible.get());
    b.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[3].Click();
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 4);
  EXPECT_EQ(T(4, "WRKCode"), "TAXJ");
  EXPECT_EQ(T(4, "Ref"), "บส.7");
  EXPECT_EQ(ReadRow(4).at("CSH").Cur(), -tax);
  ASSERT_GE(GridRowOf(f, 4), 0);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 3)), journal::MarkerKind::None);

  // A typed tax receipt, remitted from its marker.
  ReceiveWithheldTax(f, "30");  // 5
  ASSERT_EQ(f.MarkerOfRow(GridRowOf(f, 5)), journal::MarkerKind::NumSongTAX);
  h.OnModal("frmUG_TAX_NamSong", [&](forms::Form&) {
    auto& s = frmUG_TAX_NamSong();
    h.Advance(800);
    PickDay(s.cal, 20210126);
    s.txtDataEntry[3].Type("บส.8");
    s.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 5), journal::kColMarker);
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 6);
  EXPECT_EQ(T(6, "WRKCode"), "TAXJ");
  EXPECT_EQ(ReadRow(6).at("CSHMJ").Int(), 5);
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 5)), journal::MarkerKind::None);

  // Its remittance deleted: the receipt waits again.
  DeleteShown(f, 6);
  h.Advance(1000);
  EXPECT_EQ(CountRows(), 5);
  EXPECT_EQ(T(5, "Status"), "ROR");
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 5)), journal::MarkerKind::NumSongTAX);

  // The editor: a new amount, received as a cheque.
  h.OnModal("frmEDIT_TAX_Rub_Jai", [&](forms::Form&) {
    auto& e = frmEDIT_TAX_Rub_Jai();
    h.Advance(300);
    EXPECT_EQ(e.txtDataEntry[4].Text.get(), "30");
    e.txtDataEntry[4].Text = "";
    e.txtDataEntry[4].Type("45.50");
    e.lblKuunBy[2].Click();
    e.txtDataEntry[5].Type("123");
    e.imgBtnRecd.Click();
  });
  f.imgBtnEditRub.Click();
  f.mfgVornTrans.ClickCell(GridRowOf(f, 5), 3);
  h.Advance(1000);
  const Row edited = ReadRow(5);
  EXPECT_EQ(edited.at("Amt").Cur(), Money::FromSatang(4550));
  EXPECT_EQ(T(5, "SPAP"), "CHQ");
  EXPECT_EQ(T(5, "CHQ_No"), "123");
  EXPECT_EQ(edited.at("CHQ").Cur(), Money::FromSatang(4550));
  EXPECT_EQ(edited.at("CSH").Cur(), Money());
}

}  // namespace
}  // namespace remittest
