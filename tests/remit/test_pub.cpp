// State revenue: the awaiting list and its cash on hand, the batch and single-row
// remittance rows, the deletes, the remittance editor's save.
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/payment_cash.h"
#include "journal/rowactions_cascade.h"
#include "remit/frmEDIT_PUBJai.h"
#include "remit/frmPUBJai.h"
#include "remit/remit_rows.h"
#include "remit/single_remit.h"
#include "remit_fixture.h"

namespace remittest {
namespace {

// Each test inserts its receipts first and calls Open afterwards, because the list is read from
// the journal as the form loads. The form is one shared instance, so a test that goes round
// several cases empties VORN02, resets lastId_ so that the Id_No values start at 1 again, and
// unloads the form before the next case.
class PubList : public RemitTest {
 protected:
  // The working month matches the October dates of the rows below. Both globals are set before any
  // form is shown; the editor test further down uses the code "EditNumSong" instead.
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
    mdMain::SubMenuCode = "NumSong";
  }
  // The return type needs the word class because a function of the same name hides the type. The
  // clock is run on by 600 after Show so that the grid is already filled when the caller gets the
  // form.
  class frmPUBJai& Open() {
    auto& f = frmPUBJai();
    f.Show();
    h.Advance(600);
    return f;
  }
};

TEST_F(PubList, EachFormOfMoneyShowsItsStateMarkerAndFlags) {
  struct Case {
    const char* spap;
    const char* sit;
    std::string state;
    bool marker;
    std::string inHand, interest;
  };
  // Only CSH/HND counts as in hand and only INT/BNK carries the interest flag. The withdraw marker
  // needs SIT to be BNK with CHQ, BNK or INT; DOC/BNK shows that BNK in SIT is not enough by
  // itself.
  const std::vector<Case> cases = {
      {"CSH", "HND", " ง/ส", false, "Y", ""}, {"CSH", "-", "", false, "", ""},
      {"CHQ", "CHQ", " เช็ค", false, "", ""},  {"CHQ", "BNK", " ง/ฝ", true, "", ""},
      {"CHQ", "HND", "", false, "", ""},      {"BNK", "BNK", " ง/ฝ", true, "", ""},
      {"BNK", "HND", " ง/ฝ", false, "", ""},  {"INT", "BNK", " ง/ฝ", true, "", "BNK"},
      {"INT", "HND", " ง/ฝ", false, "", ""},  {"DOC", "BNK", "", false, "", ""},
  };
  // The override touches SPAP and SIT only, so SPAP1 and SIT1 stay CSH and HND on every row. The
  // differing states expected below can therefore only come from the first pair.
  for (const Case& c : cases) AddPub(100, 20201005, "030101", "PUB", {{"SPAP", c.spap}, {"SIT", c.sit}});
  auto& f = Open();
  ASSERT_EQ(f.mfgRaiDaiGov.Rows.get(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const int r = static_cast<int>(i);
    const std::string at = std::string(c.spap) + "/" + c.sit;
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 19), c.state) << at;
    // The comparison is checked against the flag in both directions, so a marker shown on a row
    // that should have none fails as well.
    EXPECT_EQ(f.mfgRaiDaiGov.Format(r, 22).picture == f.picWDW.Picture.get(), c.marker) << at;
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 26), c.inHand) << at;
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 28), c.interest) << at;
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 1), "N") << at;
    // All the receipts share one day, so its date text appears on the first line and is blank on
    // the rest.
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 9), r == 0 ? "d5" : "") << at;
  }
}

// Every cell of the list, hidden ones too: what a tick, a withdrawal and a
// remittance take from the row. A day's date shows on its first row that has one.
TEST_F(PubList, EachRowCarriesItsStoredValuesInItsColumns) {
  AddPub(1200, 20201005, "030101", "PUB",
         {{"JBLev", "3"}, {"BB_Id", "111-1"}, {"BB_Nm", "กรุงไทย"}, {"SPAP", "BNK"}, {"SIT", "BNK"}});
  // The null replaces Amt alone, while CSH and FLWCSH keep 50. The amount cell must then be blank
  // rather than filled from another column, and the unknown fund leaves both name cells blank.
  AddPub(50, 20201005, "039999", "PUB", {{"Amt", db::Value()}});  // a fund the chart lacks
  // This row has no date text, so the first row of 6 October shows nothing in column 9 and the
  // next row of that day shows "d6" instead.
  AddPub(7, 20201006, "030101", "PUB", {{"TrnDate", db::Value()}, {"RKN", db::Value()}});
  AddPub(8, 20201006, "030101", "PUB", {{"SPAP", "INT"}, {"SIT", "BNK"}});
  auto& f = Open();
  ASSERT_EQ(f.mfgRaiDaiGov.Rows.get(), 4);
  // The looked-up texts become part of the expected rows, so they must not be empty: otherwise a
  // list that failed to show them would still match.
  const std::string name = GetFundName("030101"), kind = LookupRknName("PUB");
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(kind.empty());
  // Joins all the cells of a line with bars, so a value that slips into a neighbouring column
  // changes the string. The column number is the count of bars before the value: " ง/ฝ" in the
  // first row follows 19 bars.
  auto row = [&](int r) {
    std::string out;
    for (int c = 0; c < f.mfgRaiDaiGov.Cols.get(); ++c) out += (c ? "|" : "") + f.mfgRaiDaiGov.TextMatrix(r, c);
    return out;
  };
  const std::string n = name, k = kind;
  EXPECT_EQ(row(0), "|N|นำส่ง|1|1|PUB|-|PUBR|PUB|d5|" + n + "|1,200|01|01|" + k + "|030101|" + n +
                        "|20201005|3| ง/ฝ||1||111-1|กรุงไทย|999||03||");
  EXPECT_EQ(row(1), "|N|นำส่ง|2|2|PUB|-|PUBR|PUB||||99|99|" + k + "|039999||20201005|| ง/ส||2||||999|Y|03||");
  EXPECT_EQ(row(2), "|N|นำส่ง|3|3|PUB|-|PUBR|||" + n + "|7|01|01||030101|" + n + "|20201006|| ง/ส||3||||999|Y|03||");
  EXPECT_EQ(row(3), "|N|นำส่ง|4|4|PUB|-|PUBR|PUB|d6|" + n + "|8|01|01|" + k + "|030101|" + n +
                        "|20201006|| ง/ฝ||4||||999||03|BNK|");
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(f.mfgRaiDaiGov.Format(r, 0).picture, f.picUnchecked.Picture.get()) << r;
    EXPECT_EQ(f.mfgRaiDaiGov.Format(r, 0).alignment, forms::vbCenter) << r;
    EXPECT_EQ(f.mfgRaiDaiGov.Format(r, 22).picture == f.picWDW.Picture.get(), r == 0 || r == 3) << r;
  }
  // The last row's withdrawal cell is the current one, as the fill left it.
  EXPECT_EQ(f.mfgRaiDaiGov.Row.get(), 3);
  EXPECT_EQ(f.mfgRaiDaiGov.Col.get(), 22);
}

// The total is built fund by fund. Fund 030105 sums to 300 - 500 = -200 and is left out instead of
// being subtracted, so the result is 1,500 and not 1,300.
TEST_F(PubList, CashOnHandCountsOnlyFundsHoldingCash) {
  AddPub(1500, 20201005, "030102", "ASSBY");
  AddPub(300, 20201006, "030105", "TOTLX");
  // The row is settled and not awaiting remittance, yet its cash still counts in its fund. Without
  // it the 300 would stand and the total would be 1,800.
  AddPub(0, 20201007, "030105", "TOTLX", {{"CSH", Baht(-500)}, {"Status", "-"}});  // fund sums to -200
  // CSH holds 700 here too, so it is the form of money, not an empty cash column, that keeps this
  // row out of the total.
  AddPub(700, 20201008, "030106", "PAKUD", {{"SPAP", "BNK"}, {"SIT", "BNK"}});     // not in hand
  auto& f = Open();
  EXPECT_EQ(f.PubCashOnHandTotal, Baht(1500));
  EXPECT_EQ(f.lblSumCashInHand.Caption.get(), "1,500");
}

// The wording depends on position: the first item brings the full opening phrase, a later one only
// its own name after " , ". An unknown kind adds no text but still takes its place, which is why
// the third case begins with the separator. Nothing is ticked, so the text follows the listed
// rows.
TEST_F(PubList, TheDescriptionNamesTheListedItems) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> items;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{{"030105", "TOTLX"}, {"030106", "PAKUD"}}, "นำส่งรายได้แผ่นดิน ด/บ เงินทดรอง , เงินค่าเอกสารประกวดราคา"},
      {{{"030106", "PAKUD"}}, "นำส่งรายได้แผ่นดิน ค่าเอกสารประกวดราคา"},
      {{{"030106", "NOKIND"}, {"030105", "TOTLX"}}, " , ดอกเบี้ยเงินทดรอง"},
      {{{"030106", "NOKIND"}}, ""},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    for (const auto& [fid, rkn] : c.items) AddPub(100, 20201005, fid, rkn);
    auto& f = Open();
    EXPECT_EQ(f.RemittanceDescription(), c.text);
    f.Unload();
  }
}

TEST_F(PubList, TheConfirmPassesAtTheCashInHandAndTellsAShortfall) {
  struct Case {
    Money extra;
    bool passes;
  };
  // The ticked amounts are 100 + 200 = 300. With no extra the fund holds exactly 300 and the
  // confirm passes; one satang less gives 299.99 and the alert opens.
  for (const Case& c : std::vector<Case>{{Money(), true}, {Money::FromSatang(-1), false}}) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddPub(100, 20201005, "030105", "TOTLX");
    AddPub(0, 20201005, "030105", "TOTLX", {{"Amt", Baht(200)}, {"CSH", Baht(200) + c.extra}});
    auto& f = Open();
    f.mfgRaiDaiGov.ClickCell(0, 0);
    // This tick goes through column 2, not the box in column 0. If it did not count, only 100
    // would be asked for and the short case would raise no alert.
    f.mfgRaiDaiGov.ClickCell(1, 2);
    bool alerted = false;
    h.OnModal("frmErrorNoMoney", [&](forms::Form& a) {
      alerted = true;
      a.Unload();
    });
    f.imgConfirm.Click();
    EXPECT_EQ(alerted, !c.passes);
    // A shortfall closes the form, while a passed confirm leaves it open for the day and voucher.
    // In neither case has the confirm written a row.
    EXPECT_EQ(f.Loaded(), c.passes);
    EXPECT_EQ(CountRows(), 2);
    if (f.Loaded()) f.Unload();
  }
}

// Two receipts of two groups remitted in one batch: each group pays its own row,
// and neither ends below zero while the other keeps cash.
TEST_F(PubList, ABatchPaysEachRowOutOfItsOwnGroup) {
  const int64_t a = AddPub(100, 20201005, "030105", "TOTLX");
  const int64_t b = AddPub(250, 20201006, "030106", "PAKUD");
  auto& f = Open();
  ASSERT_EQ(f.mfgRaiDaiGov.Rows.get(), 2);
  f.mfgRaiDaiGov.ClickCell(0, 0);
  f.mfgRaiDaiGov.ClickCell(1, 0);
  f.imgConfirm.Click();
  PickDay(f.cal, 20201020);
  f.txtDataEntry[1].Type("9");
  ASSERT_TRUE(f.imgBtnRecd.Visible.get());
  f.imgBtnRecd.Click();
  ASSERT_EQ(CountRows(), 4);
  for (int64_t held : {a, b}) {
    // The receipt's Id_No serves as the group number because AddPub sets WG to it. Each sum is the
    // receipt less its own remittance, for example 250 - 250 = 0.
    EXPECT_EQ(journal::SumFundCashByWG(held), Money()) << held;
    EXPECT_EQ(Text(held, "Status"), "-") << held;
  }
}

// A remittance is one document: a voucher number the year has used is refused and
// nothing is written; another number goes through.
TEST_F(PubList, ARemittanceTakesAVoucherNumberOfItsOwn) {
  const int64_t a = AddPub(100, 20201005, "030105", "TOTLX");
  // This row only occupies the voucher number. The "9" typed later becomes "บส.9", since the form
  // supplies the prefix, and so collides with it.
  AddRow({{"Id_No", a + 1}, {"D8601", int64_t{20201006}}, {"FTran", "J"}, {"Ref", "บส.9"}, {"Amt", Baht(5)}});
  auto& f = Open();
  f.mfgRaiDaiGov.ClickCell(0, 0);
  f.imgConfirm.Click();
  PickDay(f.cal, 20201020);
  f.txtDataEntry[1].Type("9");
  h.ClearBoxes();
  f.imgBtnRecd.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(Text(a, "Status"), "ROR");
  // Typing adds to what the box already holds, so after the refusal the number becomes "บส.91",
  // which is free.
  f.txtDataEntry[1].Type("1");
  f.imgBtnRecd.Click();
  EXPECT_EQ(CountRows(), 3);
  EXPECT_EQ(Text(a + 2, "Ref"), "บส.91");
}

TEST_F(PubList, BankAndChequeRowsCannotBeTickedAndTheMarkerWithdrawsFirst) {
  AddPub(100, 20201005, "030105", "TOTLX", {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"BB_Id", "55"}, {"BB_Nm", "ออมสิน"}});
  AddPub(100, 20201005, "030106", "PAKUD", {{"SPAP", "CHQ"}, {"SIT", "CHQ"}});
  auto& f = Open();
  // A refused tick must both tell the user, with exactly one box, and leave column 1 at "N". The
  // boxes are cleared on each pass so that the count belongs to this click.
  for (int r : {0, 1}) {
    h.ClearBoxes();
    f.mfgRaiDaiGov.ClickCell(r, 0);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(r, 1), "N");
  }
  // The withdraw marker hands the row over and the list comes back afterwards.
  bool withdrawn = false;
  h.OnModal("frmUG_WDW", [&](forms::Form& w) {
    withdrawn = true;
    EXPECT_EQ(mdMain::CallerTag, "PUBJai");
    EXPECT_EQ(mdMain::SelectedIdNo, 1);
    EXPECT_EQ(mdMain::SelBB_Id, "55");
    EXPECT_EQ(mdMain::HandOverAmount, Baht(100));
    // The withdrawal: the bank row settles, a cash row of the item waits.
    Exec("UPDATE VORN02 SET Status = '-', SIT = '-' WHERE Id_No = 1");
    AddPub(100, 20201006, "030105", "BNK");
    // The withdrawal form is replaced here by its effects on the journal. Enabling this timer is
    // the signal that makes the list read the journal again; it fires in the Advance after the
    // click.
    forms::FormByName("frmPUBJai").TimerNamed("tmrRefresh").Enabled = true;
    w.Unload();
  });
  f.mfgRaiDaiGov.ClickCell(0, 22);
  EXPECT_TRUE(withdrawn);
  h.Advance(800);
  ASSERT_EQ(f.mfgRaiDaiGov.Rows.get(), 2);
  EXPECT_EQ(f.mfgRaiDaiGov.TextMatrix(1, 19), " ง/ส");
}

TEST_F(PubList, TheDayMayNotPrecedeAnyTickedReceiptNorLeaveTheYear) {
  struct Case {
    int64_t day;
    bool taken;
  };
  // The latest ticked receipt sets the limit. 20 October equals it and is taken; 19 October is
  // refused although it follows the other receipt. 30 September lies before both receipts and
  // before the budget year that starts in October.
  for (const Case& c : std::vector<Case>{{20201020, true}, {20201019, false}, {20200930, false}}) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddPub(100, 20201020, "030105", "TOTLX");
    AddPub(100, 20201005, "030106", "PAKUD");
    auto& f = Open();
    f.mfgRaiDaiGov.ClickCell(0, 0);
    f.mfgRaiDaiGov.ClickCell(1, 0);  // the earlier row clicked last: the later one still counts
    f.imgConfirm.Click();
    bool told = false;
    h.OnModal("frmErrorAboutDate", [&](forms::Form& a) {
      told = true;
      EXPECT_EQ(mdMain::ErrorTopic, "DateNamSongError");
      a.Unload();
    });
    PickDay(f.cal, c.day);
    EXPECT_EQ(told, !c.taken) << c.day;
    // A refused day leaves RemitD8601 at 0 and the record button hidden, so nothing can be
    // recorded without a valid day.
    EXPECT_EQ(f.RemitD8601, c.taken ? c.day : 0) << c.day;
    EXPECT_EQ(f.imgBtnRecd.Visible.get(), c.taken) << c.day;
    f.Unload();
  }
}

// Calls the writing, deleting and saving functions directly on stored rows, so the expected Id_No
// values are exact: receipts come first and the remittances take the numbers after them. Only the
// last test opens a form.
class PubRows : public RemitTest {
 protected:
  remit::RemitDay Day() { return {20201020, "10", "20 ต.ค. 63", "บส.5", "นำส่งเงินรายได้แผ่นดิน"}; }
  // Builds the input of WriteRemittance from the stored row, which must already exist. The name
  // comes from the caller so that a test can recognise it in the written item text. Inside this
  // function h is the row being built and hides the fixture's own h.
  remit::HeldRow Held(int64_t id, const std::string& name) {
    const Row r = ReadRow(id);
    auto t = [&](const char* c) { return TrimStoredText(r.at(c).Text()); };
    remit::HeldRow h{id,    r.at("LinkID").Int(), r.at("WG").Int(), t("MainGrp"), t("SubGrp"), t("ItemCode"), t("FID"),
                     "PUB", r.at("Amt").Cur()};
    h.ItemName = name;
    return h;
  }
};

TEST_F(PubRows, ABatchOfThreeKeepsEachRowsGroupAndLink) {
  // The group 40 differs from the row's own number, so the test can tell a copied WG from one
  // derived from the Id_No or shared across the batch.
  const int64_t a = AddPub(100, 20201005, "030105", "TOTLX", {{"WG", int64_t{40}}});
  const int64_t b = AddPub(200, 20201006, "030106", "PAKUD");
  const int64_t c = AddPub(300, 20201007, "030105", "TOTLX");
  const auto written =
      remit::WriteRemittance(remit::RemitMode::PubBatch, {Held(a, "ก"), Held(b, "ข"), Held(c, "ค")}, Day());
  ASSERT_EQ(written, (std::vector<int64_t>{4, 5, 6}));
  struct Expect {
    int64_t held, remit;
    Money a;
    const char* name;
    int64_t wg;
  };
  for (const Expect& e :
       std::vector<Expect>{{a, 4, Baht(100), "ก", 40}, {b, 5, Baht(200), "ข", b}, {c, 6, Baht(300), "ค", c}}) {
    EXPECT_EQ(Int(e.remit, "WG"), e.wg);
    EXPECT_EQ(journal::SumFundCashByWG(e.wg), Money());
    EXPECT_EQ(Int(e.remit, "LinkID"), e.held);
    EXPECT_EQ(Int(e.remit, "CBQID"), e.held);
    EXPECT_EQ(Int(e.remit, "CSHMJ"), e.held);
    // The order number counts from 1 within the batch: rows 4, 5 and 6 get 1, 2 and 3. A single
    // remittance gets 0.
    EXPECT_EQ(Int(e.remit, "Odr"), e.remit - 3);
    EXPECT_EQ(Cur(e.remit, "HNDBal"), -e.a);
    EXPECT_EQ(Cur(e.remit, "CSH"), -e.a);
    EXPECT_EQ(Text(e.remit, "Item"), std::string("นำส่งเงินรายได้แผ่นดิน (") + e.name + ")");
    // Several short columns are joined and compared at once; here they read PUBJ, PUBJ, PUB and Y.
    EXPECT_EQ(Text(e.remit, "WRKCode") + Text(e.remit, "WRKGrp") + Text(e.remit, "SBCATR") + Text(e.remit, "PUB"),
              "PUBJPUBJPUBY");
    EXPECT_EQ(Text(e.remit, "STEPCODE") + Text(e.remit, "SIT2") + Text(e.remit, "Status2"), "SND");
    EXPECT_EQ(Text(e.remit, "TXT"), "");
    // The held rows keep their links; they are settled with the remittance's data.
    EXPECT_EQ(Int(e.held, "LinkID"), e.held);
    EXPECT_EQ(Text(e.held, "Status") + Text(e.held, "SIT") + Text(e.held, "CSHT") + Text(e.held, "TrnOUT"), "--YCSH");
    EXPECT_EQ(Text(e.held, "Ref2"), "บส.5");
    EXPECT_EQ(Cur(e.held, "Amt2"), e.a);
  }
  EXPECT_EQ(Int(b, "WG"), b);
}

TEST_F(PubRows, ASingleRowKeepsItsRemarkAndPaysFromHand) {
  // Link 30 and group 31 differ from each other and from the row's number 1, so a swap or a
  // fallback to the Id_No would show.
  const int64_t a = AddPub(100, 20201005, "030105", "TOTLX", {{"LinkID", int64_t{30}}, {"WG", int64_t{31}}});
  const auto written = remit::WriteRemittance(remit::RemitMode::PubSingle, {Held(a, "ก")}, Day());
  ASSERT_EQ(written.size(), 1u);
  const int64_t r = written[0];
  EXPECT_EQ(Int(r, "LinkID"), 30);
  EXPECT_EQ(Int(r, "WG"), 31);
  EXPECT_EQ(Int(r, "Odr"), 0);
  // Unlike a batch, a single remittance adds no name in brackets, and the held row gets no voucher
  // number in Ref2.
  EXPECT_EQ(Text(r, "Item"), "นำส่งเงินรายได้แผ่นดิน");
  EXPECT_EQ(Text(r, "Rem"), "นำส่งรายได้แผ่นดิน");
  EXPECT_EQ(Text(r, "SIT2") + Text(r, "Status2") + Text(r, "Rem2"), "HNDRORรอนำส่งรายได้แผ่นดิน");
  EXPECT_EQ(Text(r, "WRKGrp"), "PUB");
  EXPECT_EQ(Cur(r, "HNDBal"), Baht(-100));
  EXPECT_EQ(Text(a, "Rem"), "รอนำส่ง รายได้แผ่นดิน");
  EXPECT_EQ(Text(a, "Ref2"), "");
  EXPECT_EQ(Text(a, "TrnOUT"), "CSH");
}

TEST_F(PubRows, DeletingTheFirstReceiptOfABatchLeavesTheOthersRemitted) {
  const int64_t a = AddPub(100, 20201005, "030105", "TOTLX");
  const int64_t b = AddPub(200, 20201006, "030106", "PAKUD");
  const int64_t c = AddPub(300, 20201007, "030105", "TOTLX");
  remit::WriteRemittance(remit::RemitMode::PubBatch, {Held(a, "ก"), Held(b, "ข"), Held(c, "ค")}, Day());
  // Row 6 must belong to the third receipt's group before the delete, since a batch sharing one
  // group could be swept away with its first receipt. The cascade from the first receipt then
  // takes only that row and its remittance, row 4.
  ASSERT_EQ(Int(6, "WG"), c);
  journal::DeleteRowCascade(a);
  EXPECT_TRUE(ReadRow(a).empty());
  EXPECT_TRUE(ReadRow(4).empty());
  for (int64_t id : {b, c, int64_t{5}, int64_t{6}}) EXPECT_FALSE(ReadRow(id).empty()) << id;
  EXPECT_EQ(Text(b, "Status"), "-");
  // A remittance deleted: only its own row waits again.
  journal::DeleteRowCascade(5);
  EXPECT_EQ(Text(b, "Status"), "ROR");
  EXPECT_EQ(Text(b, "STEPNOW"), "1");
  EXPECT_EQ(Text(c, "Status"), "-");
}

TEST_F(PubRows, TheEditorSavesDateVoucherTextAndVoucherBookOnly) {
  struct Case {
    std::string voucher;
    std::string codeJ;
  };
  // The voucher's prefix chooses the book: บร gives BR, บค gives BK, and both บจ and บส give BJ.
  // Leading spaces are dropped before the prefix is read. An unknown prefix or an empty voucher
  // keeps the stored "OLD".
  const std::vector<Case> cases = {{"บร.1/5", "BR"}, {"  บค.2", "BK"}, {"บจ.3", "BJ"},
                                   {"บส.4", "BJ"},   {"X-9", "OLD"},   {"", "OLD"}};
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddRow({{"Id_No", int64_t{1}},
            {"WRKCode", "PUBJ"},
            {"FTran", "J"},
            {"CodeJ", "OLD"},
            {"Odr", int64_t{4}},
            {"Amt", Baht(100)},
            {"CSH", Baht(-100)},
            {"HNDBal", Baht(-100)}});
    remit::SavePubRemitEdit("2564", 1, 20201105, "11", "5 พ.ย. 63", c.voucher, " ใหม่ ");
    EXPECT_EQ(Text(1, "CodeJ"), c.codeJ) << c.voucher;
    EXPECT_EQ(Text(1, "Ref"), Trim(c.voucher));
    EXPECT_EQ(Text(1, "Item"), "ใหม่");
    EXPECT_EQ(Int(1, "D8601"), 20201105);
    // Mnth is "11" and iMnth is "2", as November is the second month of a budget year that begins
    // in October.
    EXPECT_EQ(Text(1, "Mnth") + Text(1, "iMnth"), "112");
    // The order number and the amounts were stored with the row and are not arguments of the save,
    // so they must come through unchanged, signs included.
    EXPECT_EQ(Int(1, "Odr"), 4);
    EXPECT_EQ(Cur(1, "Amt"), Baht(100));
    EXPECT_EQ(Cur(1, "CSH"), Baht(-100));
  }
}

TEST_F(PubRows, TheEditorRefusesADayBeforeTheClickedRowAndKeepsItsDate) {
  mdMain::WorkingMonth = "10";
  AddRow({{"Id_No", int64_t{1}},
          {"WRKCode", "PUBJ"},
          {"FTran", "J"},
          {"D8601", int64_t{20201015}},
          {"Mnth", "10"},
          {"TrnDate", "15 ต.ค. 63"},
          {"Ref", "บส.1"},
          {"Item", "นำส่ง"},
          {"Amt", Baht(100)}});
  // The mode and the row to edit are passed through these globals and must be set before Show,
  // because the form picks them up as it loads.
  mdMain::SubMenuCode = "EditNumSong";
  mdMain::SelectedIdNo = 1;
  auto& f = frmEDIT_PUBJai();
  f.Show();
  h.Advance(600);
  ASSERT_EQ(f.EditedIdNo, 1);
  f.mfgRaiDaiGov.ClickCell(0, 11);  // sets the clicked date, ticks nothing
  h.OnModal("frmErrorAboutDate", [](forms::Form& a) { a.Unload(); });
  f.txtDataEntry[0].Focus();
  PickDay(f.cal, 20201014);
  // After the refusal both the stored day and the text in the box are still those of the 15th, so
  // a later save cannot carry the rejected day.
  EXPECT_EQ(f.RemitD8601, 20201015);
  EXPECT_EQ(f.txtDataEntry[0].Text.get(), "15 ต.ค. 63");
  f.txtDataEntry[0].Focus();
  PickDay(f.cal, 20201016);
  // The text is assigned, not typed, so it replaces the loaded "บส.1" instead of being added to
  // it. Its prefix then turns CodeJ into "BK" on saving.
  f.txtDataEntry[1].Text = "บค.7";
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(Int(1, "D8601"), 20201016);
  EXPECT_EQ(Text(1, "CodeJ"), "BK");
}

}  // namespace
}  // namespace remittest
