// State revenue through the real screens: received from the chooser, one held in
// the bank and withdrawn first, remitted in a batch; another remitted from its
// journal marker, its remittance deleted.
#include "bank/frmUG_WDW.h"
#include "core/mdMain.h"
#include "journal/journal_road.h"
#include "remit/frmPUBJai.h"
#include "remit/frmPUBSelect.h"
#include "remit/single_remit.h"
#include "remit_fixture.h"
#include "remit_road.h"

namespace remittest {
namespace {

class PubRoad : public RoadTest {
 protected:
  // Add menu, state revenue, receive: the interest on the advance fund, in cash.
  void ReceivePub(class frmMain_RubJai& f, const std::string& amount) {
    h.OnModal("frmPUBSelect", [&](forms::Form&) {
      frmPUBSelect().lblSelectTrans[0].Click();
      frmPUBSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmListRaiKanRub", [](forms::Form& s) {
      mdMain::SelCATR = "PUB";
      mdMain::SelSBCATR = "-";
      mdMain::SelRKN = "TOTLX";
      mdMain::SelMainGrp = "03";
      mdMain::SelSubGrp = "01";
      mdMain::SelItemCode = "05";
      mdMain::SelName = "ดอกเบี้ยเงินทดรอง";
      mdMain::SelItemText = "รับดอกเบี้ยเงินทดรอง";
      frmMain_RubJai().tmrPrepairDataRub.Enabled = true;
      s.Unload();
    });
    f.imgBtnAddNewRub.Click();
    f.lblMenu[4].Click();
    h.Advance(800);  // the chooser's hand-back opens the item list
    h.Advance(800);  // the item comes back to the receipt panel
    h.Advance(400);
    RecordCashReceipt(f, amount);
  }
};

TEST_F(PubRoad, ReceivedWithdrawnRemittedInABatchThenOneFromItsMarker) {
  auto& f = OpenOn(3);
  ReceivePub(f, "500");  // 1
  ASSERT_EQ(T(1, "WRKCode"), "PUBR");
  ASSERT_EQ(T(1, "Status"), "ROR");
  // State revenue held in the bank (2), dated the same day.
  AddRow({{"Id_No", int64_t{2}},
          {"D8601", int64_t{20210115}},
          {"TrnDate", "15 ม.ค. 64"},
          {"FTran", "R"},
          {"WRKCode", "PUBR"},
          {"CATR", "PUB"},
          {"MainGrp", "03"},
          {"SubGrp", "01"},
          {"ItemCode", "06"},
          {"FID", "030106"},
          {"RKN", "PAKUD"},
          {"SPAP", "BNK"},
          {"SIT", "BNK"},
          {"Status", "ROR"},
          {"BB_Id", "55"},
          {"BB_Nm", "ออมสิน"},
          {"Amt", Baht(300)},
          {"BNK", Baht(300)},
          {"LinkID", int64_t{2}},
          {"WG", int64_t{2}},
          {"CBQID", int64_t{999}},
          {"YM", "N"},
          {"STEPNOW", "1"}});
  lastId_ = 2;

  h.OnModal("frmPUBSelect", [&](forms::Form&) {
    frmPUBSelect().lblSelectTrans[1].Click();
    frmPUBSelect().imgBtnConfirm.Click();
  });
  // The withdrawal: the bank row settles and its cash waits in hand.
  h.OnModal("frmUG_WDW", [&](forms::Form&) {
    auto& w = frmUG_WDW();
    h.Advance(800);
    EXPECT_EQ(w.txtDataEntry[2].Text.get(), "300");
    PickDay(w.cal, 20210116);
    w.imgBtnRecd.Click();
    lastId_ = 3;
  });
  h.OnModal("frmPUBJai", [&](forms::Form&) {
    auto& b = frmPUBJai();
    h.Advance(600);
    ASSERT_EQ(b.mfgRaiDaiGov.Rows.get(), 2);
    h.ClearBoxes();
    b.mfgRaiDaiGov.ClickCell(1, 0);  // the bank row: refused
    EXPECT_EQ(h.Boxes().size(), 1u);
    b.mfgRaiDaiGov.ClickCell(1, 22);  // its withdraw marker
    h.Advance(800);
    ASSERT_EQ(b.mfgRaiDaiGov.Rows.get(), 2);
    EXPECT_EQ(b.mfgRaiDaiGov.TextMatrix(1, 19), " ง/ส");
    b.mfgRaiDaiGov.ClickCell(0, 0);
    b.mfgRaiDaiGov.ClickCell(1, 0);
    b.imgConfirm.Click();
    PickDay(b.cal, 20210120);
    b.txtDataEntry[1].Type("9");
    ASSERT_TRUE(b.imgBtnRecd.Visible.get());
    b.imgBtnRecd.Click();
  });
  f.imgBtnAddNewRub.Click();
  f.lblMenu[4].Click();
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 5);
  EXPECT_EQ(T(4, "WRKCode") + T(5, "WRKCode"), "PUBJPUBJ");
  EXPECT_EQ(T(4, "Ref"), "บส.9");
  EXPECT_EQ(ReadRow(5).at("CSHMJ").Int(), 3);
  EXPECT_EQ(T(1, "Status") + T(3, "Status"), "--");

  // Another receipt, remitted from its journal marker; its remittance deleted.
  ReceivePub(f, "80");  // 6
  ASSERT_EQ(f.MarkerOfRow(GridRowOf(f, 6)), journal::MarkerKind::NumSongPUB);
  h.OnModal("frmUG_PUB_NamSong", [&](forms::Form&) {
    auto& s = frmUG_PUB_NamSong();
    h.Advance(800);
    EXPECT_EQ(s.txtDataEntry[1].Text.get(), "นำส่งเงินได้แผ่นดิน (ดอกเบี้ยเงินทดรอง)");
    PickDay(s.cal, 20210121);
    EXPECT_TRUE(s.txtDataEntry[3].HasFocus());
    s.txtDataEntry[3].Type("บส.10");
    s.imgBtnRecd.Click();
  });
  f.mfgVornTrans.ClickCell(GridRowOf(f, 6), journal::kColMarker);
  h.Advance(1000);
  ASSERT_EQ(CountRows(), 7);
  EXPECT_EQ(T(7, "WRKCode"), "PUBJ");
  EXPECT_EQ(T(6, "Status"), "-");
  DeleteShown(f, 7);
  h.Advance(1000);
  EXPECT_EQ(CountRows(), 6);
  EXPECT_EQ(T(6, "Status"), "ROR");
  EXPECT_EQ(f.MarkerOfRow(GridRowOf(f, 6)), journal::MarkerKind::NumSongPUB);
}

}  // namespace
}  // namespace remittest
