// Returning an advance: the return row and the closed advance by medium, the
// refusals that write nothing, the lot's cash left, and deleting a return.
#include <functional>

#include "advance/advance_return.h"
#include "advance/advance_fixture.h"
#include "advance/advance_rows.h"
#include "advance/frmEDIT_Kuun.h"
#include "advance/frmUG_Kuun.h"
#include "core/mdMain.h"
#include "journal/rowactions_cascade.h"
#include "remit/remit_fixture.h"

namespace advancetest {
namespace {

using journaltest::Baht;
using journaltest::Row;

class Returns : public AdvanceTest {
 protected:
  void SetUp() override {
    RemitTest::SetUp();
    mdMain::WorkingMonth = "10";
  }
  // A lot of `lot` baht in hand and an advance of `amount` paid out of it.
  void Lend(int64_t lot, Money amount) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    cash_ = AddCashReceipt("020103", lot, 20201005);
    LendAgain(20201010, "10 ต.ค. 63", "บย.1", amount);
  }
  // A further advance out of the same lot, in October.
  void LendAgain(int64_t d8601, const char* dateText, const char* voucher, Money amount) {
    adv_ = SaveSubsidyAdvance(cash_, d8601, dateText, voucher, amount);
  }
  advance::ReturnEntry Return(Money amount, const std::string& cash, const std::string& docs) {
    advance::ReturnEntry r;
    r.AdvanceIdNo = adv_;
    r.LinkID = cash_;
    r.WG = cash_;
    r.CATR = "SSDY";
    r.SBCATR = "BSFAC";
    r.MainGrp = "02";
    r.SubGrp = "01";
    r.ItemCode = "03";
    r.ItemName = "เงินยืม";
    r.AdvanceAmount = amount;
    r.AdvanceAmountText = amount.PlainText();
    r.DayTaken = true;
    r.D8601 = 20201020;
    r.AdvanceD8601 = 20201010;
    r.Month = "10";
    r.DateText = "20 ต.ค. 63";
    r.Voucher = "บค.7";
    r.CashText = cash;
    r.DocsText = docs;
    return r;
  }
  int64_t cash_ = 0, adv_ = 0;
};

TEST_F(Returns, TheReturnRowAndTheClosedAdvanceByMedium) {
  struct Case {
    const char* name;
    Money amount;
    std::string cash, docs;
    bool fromList;
    std::vector<std::pair<const char*, std::string>> texts;
    std::vector<std::pair<const char*, Money>> money;
    Money lotLeft;  // of a lot of 5,000
  };
  const Money half = Baht(500) + Money::FromSatang(25);
  const std::vector<Case> cases = {
      {"cash",
       Baht(1500),
       "1,500",
       "",
       false,
       {{"SPAP", "CSH"}, {"KNNBY", "CSH"}, {"SBRKN", "CSH"}, {"CSHT", "Y"}, {"SIT", "HND"}, {"Rem", ""}},
       {{"CSH", Baht(1500)},
        {"FLWCSH", Baht(1500)},
        {"HNDBal", Baht(1500)},
        {"AMTR", Baht(1500)},
        {"DBT", Baht(-1500)},
        {"CHOD", Money()},
        {"AMTJ", Money()},
        {"BSK", Money()}},
       Baht(5000)},
      {"documents",
       Baht(1500),
       "0",
       "1500",
       false,
       {{"SPAP", "DOC"}, {"KNNBY", "DOC"}, {"SBRKN", "DOC"}, {"CSHT", "-"}, {"SIT", "-"}, {"Rem", ""}},
       {{"CSH", Money()}, {"FLWCSH", Money()}, {"HNDBal", Money()}, {"DBT", Baht(-1500)}, {"BSK", Baht(1500)}},
       Baht(3500)},
      {"both",
       Baht(1500),
       "500",
       "1,000",
       false,
       {{"SPAP", "CSH"},
        {"KNNBY", "DAC"},
        {"SBRKN", "DAC"},
        {"CSHT", "Y"},
        {"SIT", "HND"},
        {"Rem", "บสค. 1,000 | งส. 500"}},
       {{"CSH", Baht(500)},
        {"FLWCSH", Baht(500)},
        {"HNDBal", Baht(500)},
        {"AMTR", Baht(500)},
        {"DBT", Baht(-1500)},
        {"BSK", Baht(1000)},
        {"CHOD", Money()}},
       Baht(4000)},
      {"both from the list, satang",
       half + half,
       "500.25",
       "500.25",
       true,
       {{"KNNBY", "DAC"}, {"Rem", " บสค. 500 | งส. 500"}},
       {{"HNDBal", half}, {"BSK", half}, {"DBT", -(half + half)}, {"Amt", half + half}},
       Baht(5000) - (half + half) + half},
  };
  for (const Case& c : cases) {
    Lend(5000, c.amount);
    auto r = Return(c.amount, c.cash, c.docs);
    r.FromList = c.fromList;
    const int64_t id = advance::RecordAdvanceReturn(r);
    ASSERT_EQ(id, adv_ + 1) << c.name;
    for (const auto& [col, v] :
         std::vector<std::pair<const char*, std::string>>{{"WRKCode", "KNN"},
                                                          {"RKN", "KNN"},
                                                          {"STEP", "4"},
                                                          {"STEPNOW", "4"},
                                                          {"STEPCODE", "KNN"},
                                                          {"Status", "-"},
                                                          {"CodeJ", "BK"},
                                                          {"FTran", "K"},
                                                          {"JBLev", "K"},
                                                          {"CSHB_SD", "R"},
                                                          {"CBQID", std::to_string(adv_)},
                                                          {"CSHMJ", std::to_string(adv_)},
                                                          {"WG", std::to_string(cash_)},
                                                          {"Ref", "บค.7"},
                                                          {"Ref2", "20201020" + std::to_string(id)},
                                                          {"Item", "รับคืน เงินยืม (เงินยืม)"},
                                                          {"Odr", "1"},
                                                          {"iMnth", "1"},
                                                          {"FID", "020103"}})
      EXPECT_EQ(Text(id, col), v) << c.name << " " << col;
    // The remark as stored: the list's copy starts it with a blank.
    const Row row = ReadRow(id);
    for (const auto& [col, v] : c.texts)
      EXPECT_EQ(row.at(col).IsNull() ? std::string() : row.at(col).Text(), v) << c.name << " " << col;
    for (const auto& [col, v] : c.money) EXPECT_EQ(Cur(id, col), v) << c.name << " " << col;
    // The advance is closed, its open state kept in slot 3.
    for (const auto& [col, v] : std::vector<std::pair<const char*, std::string>>{{"SIT", "-"},
                                                                                 {"Status", "-"},
                                                                                 {"STEPNOW", "3"},
                                                                                 {"SPAP3", "CSH"},
                                                                                 {"SIT3", "DBT"},
                                                                                 {"Status3", "ROR"},
                                                                                 {"Rem3", "สัญญายืมเงิน"},
                                                                                 {"Ref2", "บค.7"},
                                                                                 {"TrnDate2", "20 ต.ค. 63"}})
      EXPECT_EQ(Text(adv_, col), v) << c.name << " " << col;
    EXPECT_EQ(Cur(adv_, "Amt2"), c.amount) << c.name;
    EXPECT_EQ(journal::SumFundCashByWG(cash_), c.lotLeft) << c.name;
  }
}

TEST_F(Returns, EachRefusalWritesNothing) {
  struct Case {
    const char* name;
    std::string cash, docs;
    std::function<void(advance::ReturnEntry&)> change;
  };
  const auto none = [](advance::ReturnEntry&) {};
  const std::vector<Case> cases = {
      {"0.01 short", "1,499.99", "", none},
      {"0.01 over", "500.01", "1,000", none},
      {"no number", "abc", "1,500", none},
      {"negative cash part", "-100", "1,600", none},
      {"cash above the advance", "1,600", "-100", none},
      {"no day taken", "1,500", "", [](advance::ReturnEntry& r) { r.DayTaken = false; }},
      {"day outside the year", "1,500", "", [](advance::ReturnEntry& r) { r.D8601 = 20211001; }},
      {"day before the advance", "1,500", "", [](advance::ReturnEntry& r) { r.D8601 = 20201009; }},
      {"no advance chosen", "0", "",
       [](advance::ReturnEntry& r) {
         r.AdvanceIdNo = 0;
         r.AdvanceAmount = Money();
       }},
  };
  for (const Case& c : cases) {
    Lend(5000, Baht(1500));
    auto r = Return(Baht(1500), c.cash, c.docs);
    c.change(r);
    EXPECT_TRUE(advance::ReturnRefusal(r).has_value()) << c.name;
    EXPECT_EQ(advance::RecordAdvanceReturn(r), 0) << c.name;
    EXPECT_EQ(CountRows(), 2) << c.name;
    EXPECT_EQ(Text(adv_, "SIT") + Text(adv_, "Status"), "DBTROR") << c.name;
  }
}

TEST_F(Returns, DeletingACashReturnTakesItsPaymentsAndReopensTheAdvance) {
  Lend(5000, Baht(1500));
  const int64_t ret = advance::RecordAdvanceReturn(Return(Baht(1500), "1,500", ""));
  ASSERT_GT(ret, 0);
  // A payment made out of the returned cash.
  lastId_ = ret;
  AddRow({{"D8601", int64_t{20201025}},
          {"FTran", "J"},
          {"YM", "N"},
          {"CSHMJ", ret},
          {"WG", cash_},
          {"LinkID", cash_},
          {"Amt", Baht(300)},
          {"HNDBal", Baht(-300)},
          {"RKN", "PAY"}});
  EXPECT_EQ(advance::LotCashLeft(cash_), Baht(5000) - Baht(300));
  journal::DeleteRowCascade(ret);
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(Text(adv_, "SIT") + Text(adv_, "Status"), "DBTROR");
  EXPECT_EQ(advance::LotCashLeft(cash_), Baht(3500));
}

TEST_F(Returns, TheRewriteMovesTheCashOfTheReturnAndTheLotFollows) {
  struct Case {
    const char* name;
    std::string cashBefore, docsBefore, cash, docs;
    std::string medium;
    Money hnd, bsk, lotLeft;  // of a lot of 5,000 that lent 1,500
  };
  const std::vector<Case> cases = {
      {"both to more cash", "500", "1,000", "700", "800", "DAC", Baht(700), Baht(800), Baht(4200)},
      {"both to documents", "500", "1,000", "", "1,500", "DOC", Money(), Baht(1500), Baht(3500)},
      {"documents to cash", "", "1,500", "1,500", "", "CSH", Baht(1500), Money(), Baht(5000)},
      {"cash to both", "1,500", "", "500.50", "999.50", "DAC", Baht(500) + Money::FromSatang(50),
       Baht(999) + Money::FromSatang(50), Baht(4000) + Money::FromSatang(50)},
  };
  for (const Case& c : cases) {
    Lend(5000, Baht(1500));
    const int64_t ret = advance::RecordAdvanceReturn(Return(Baht(1500), c.cashBefore, c.docsBefore));
    ASSERT_GT(ret, 0) << c.name;
    const std::string ref2 = Text(ret, "Ref2");
    advance::ReturnEdit e;
    e.D8601 = 20201021;
    e.AdvanceD8601 = 20201010;
    e.Month = "10";
    e.DateText = "21 ต.ค. 63";
    e.Voucher = "บค.9";
    e.Item = "รับคืน เงินยืม";
    e.CashText = c.cash;
    e.DocsText = c.docs;
    e.OrigAmount = Baht(1500);
    ASSERT_TRUE(advance::RewriteAdvanceReturn(ret, e)) << c.name;
    EXPECT_EQ(Text(ret, "KNNBY"), c.medium) << c.name;
    EXPECT_EQ(Cur(ret, "HNDBal"), c.hnd) << c.name;
    EXPECT_EQ(Cur(ret, "CSH"), c.hnd) << c.name;
    EXPECT_EQ(Cur(ret, "BSK"), c.bsk) << c.name;
    EXPECT_EQ(Cur(ret, "DBT"), Baht(-1500)) << c.name;
    EXPECT_EQ(Text(ret, "SIT"), c.hnd > Money() ? "HND" : "-") << c.name;
    EXPECT_EQ(Text(ret, "Ref2"), ref2) << c.name;
    EXPECT_EQ(Text(ret, "Ref"), "บค.9") << c.name;
    EXPECT_EQ(Cur(adv_, "HNDBal"), Baht(-1500)) << c.name;
    EXPECT_EQ(Text(adv_, "SIT") + Text(adv_, "Status"), "--") << c.name;
    EXPECT_EQ(advance::LotCashLeft(cash_), c.lotLeft) << c.name;
  }
}

TEST_F(Returns, TheRewriteRefusesWhatTheReturnCannotHold) {
  struct Case {
    const char* name;
    std::string cash, docs;
    int64_t d8601;
  };
  const std::vector<Case> cases = {
      {"0.01 short", "500", "999.99", 20201021},     {"0.01 over", "1,500.01", "", 20201021},
      {"negative part", "-1", "1,501", 20201021},    {"no number", "x", "1,500", 20201021},
      {"before the advance", "1,500", "", 20201009}, {"outside the year", "1,500", "", 20211001},
  };
  for (const Case& c : cases) {
    Lend(5000, Baht(1500));
    const int64_t ret = advance::RecordAdvanceReturn(Return(Baht(1500), "500", "1,000"));
    advance::ReturnEdit e;
    e.D8601 = c.d8601;
    e.AdvanceD8601 = 20201010;
    e.Month = "10";
    e.CashText = c.cash;
    e.DocsText = c.docs;
    e.OrigAmount = Baht(1500);
    EXPECT_FALSE(advance::RewriteAdvanceReturn(ret, e)) << c.name;
    EXPECT_EQ(Cur(ret, "HNDBal"), Baht(500)) << c.name;
    EXPECT_EQ(Text(ret, "D8601"), "20201020") << c.name;
  }
}

// The journal's return marker hands the advance over; the screen takes a day, a
// voucher and the two amounts.
class ReturnScreen : public Returns {
 protected:
  class frmUG_Kuun& OpenReturn(Money amount) {
    Lend(5000, amount);
    mdMain::SelectedIdNo = adv_;
    mdMain::SelectedLinkID = cash_;
    mdMain::SelectedWG = cash_;
    mdMain::SelCATR = "SSDY";
    mdMain::SelMainGrp = "02";
    mdMain::SelSubGrp = "01";
    mdMain::SelItemCode = "03";
    return OpenReturnOf(amount);
  }
};

TEST_F(ReturnScreen, CashAndDocumentsFromTheMarkerCloseTheAdvance) {
  struct Case {
    const char* name;
    Money amount;
    std::string cash;  // typed; the documents tick fills the rest
    std::string medium;
    Money lotLeft;
  };
  const Money satang = Baht(1500) + Money::FromSatang(50);
  const std::vector<Case> cases = {
      {"cash and documents", Baht(1500), "500", "DAC", Baht(4000)},
      {"documents only", Baht(1500), "", "DOC", Baht(3500)},
      {"documents with satang", satang, "", "DOC", Baht(5000) - satang},
  };
  for (const Case& c : cases) {
    auto& f = OpenReturn(c.amount);
    ASSERT_EQ(f.AdvanceD8601, 20201010) << c.name;
    remittest::PickDay(f.cal, 20201020);
    h.Advance(500);
    EXPECT_EQ(Trim(f.txtDataEntry[1].Text), "บค.7") << c.name;
    if (!c.cash.empty()) {
      f.lblKuunBy[0].Click();
      f.txtDataEntry[5].Type(c.cash);
    }
    f.lblKuunBy[1].Click();
    ASSERT_TRUE(f.imgBtnRecd.Visible) << c.name;
    f.imgBtnRecd.Click();
    EXPECT_FALSE(f.Loaded()) << c.name;
    const int64_t ret = adv_ + 1;
    EXPECT_EQ(Text(ret, "KNNBY"), c.medium) << c.name;
    EXPECT_EQ(Cur(ret, "DBT"), -c.amount) << c.name;
    EXPECT_EQ(Text(adv_, "SIT") + Text(adv_, "Status"), "--") << c.name;
    EXPECT_EQ(advance::LotCashLeft(cash_), c.lotLeft) << c.name;
  }
}

// The documents tick fills in the rest; what the user types then replaces it
// ("2" typed into "1,500" gave "21,500"). The squares answer as their labels do.
TEST_F(ReturnScreen, TypingReplacesTheRestTheDocumentsTickFilledIn) {
  auto& f = OpenReturn(Baht(1500));
  remittest::PickDay(f.cal, 20201020);
  h.Advance(500);
  f.lblKunnBy[0].Click();  // the cash square
  EXPECT_EQ(f.KuunByCash, "Cash");
  EXPECT_TRUE(f.txtDataEntry[5].HasFocus());
  f.txtDataEntry[5].Type("500");
  f.lblKunnBy[1].Click();  // the documents square
  EXPECT_EQ(f.KuunByDoc, "Doc");
  const std::string rest = f.txtDataEntry[6].Text;
  ASSERT_FALSE(rest.empty());
  f.txtDataEntry[6].Type("1000");
  EXPECT_EQ(f.txtDataEntry[6].Text.get(), "1,000");
  EXPECT_EQ(f.KuunByDoc, "Doc");
  // Once typed in, the box takes further keys after what is there.
  f.txtDataEntry[6].PressKey(forms::vbKeyBack);
  EXPECT_EQ(f.txtDataEntry[6].Text.get(), "100");
  f.imgBtnExit.Click();
}

// Enter in the documents box moves on: to the date while none is taken, to the
// record button once one is (not back to a filled date and its calendar).
TEST_F(ReturnScreen, EnterInTheDocumentsBoxMovesOnToWhatIsStillToDo) {
  auto& f = OpenReturn(Baht(1500));
  f.lblKuunBy[1].Click();
  f.txtDataEntry[6].PressKey(forms::vbKeyReturn);
  EXPECT_TRUE(f.txtDataEntry[0].HasFocus());
  EXPECT_TRUE(f.cal.Box().Visible.get());
  remittest::PickDay(f.cal, 20201020);
  h.Advance(500);
  ASSERT_EQ(f.ReturnD8601, 20201020);
  f.txtDataEntry[6].PressKey(forms::vbKeyReturn);
  EXPECT_FALSE(f.txtDataEntry[0].HasFocus());
  EXPECT_FALSE(f.cal.Box().Visible.get());
  EXPECT_EQ(f.Picture->id, "advance.kuun.5");
  ASSERT_TRUE(f.imgBtnRecd.Visible);
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(Text(adv_ + 1, "KNNBY"), "DOC");
}

// A number the year has used already (here by a guarantee's return) is refused,
// whether the register or the user put it in the box; another number is taken.
TEST_F(ReturnScreen, AVoucherNumberAlreadyUsedIsRefused) {
  auto& f = OpenReturn(Baht(1500));
  AddRow({{"Id_No", int64_t{90}}, {"WRKCode", "KN1"}, {"Ref", "บค. 7"}, {"CodeJ", "BK"}, {"Amt", Money()}});
  const int64_t rows = CountRows();
  remittest::PickDay(f.cal, 20201020);
  h.Advance(500);
  ASSERT_EQ(Trim(f.txtDataEntry[1].Text), "บค.7");
  f.lblKuunBy[1].Click();
  h.ClearBoxes();
  f.imgBtnRecd.Click();
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_NE(h.Boxes()[0].prompt.find("ถูกใช้ไปแล้ว"), std::string::npos);
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(CountRows(), rows);
  f.txtDataEntry[1].Text = "บค.8";
  f.imgBtnRecd.Visible = true;
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(Text(91, "Ref"), "บค.8");  // after the row of 90
}

TEST_F(ReturnScreen, ADayBeforeTheAdvanceIsRefusedAndNothingIsRecordedWithoutADay) {
  auto& f = OpenReturn(Baht(1500));
  remittest::PickDay(f.cal, 20201009);
  h.Advance(500);
  EXPECT_EQ(f.ReturnD8601, 0);
  EXPECT_EQ(Trim(f.txtDataEntry[1].Text), "");
  f.lblKuunBy[1].Click();
  f.imgBtnRecd.Visible = true;
  f.imgBtnRecd.Click();
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(CountRows(), 2);
  f.imgBtnExit.Click();
  EXPECT_FALSE(f.Loaded());
}

// The chooser's return option: the open advances of the year, one picked.
class ReturnList : public Returns {
 protected:
  // Two advances from one lot of 5,000: 1,500 on 10 October, 1,000 on 15 October.
  class frmYuum_Kunn& OpenList() {
    Lend(5000, Baht(1500));
    first_ = adv_;
    LendAgain(20201015, "15 ต.ค. 63", "บย.2", Baht(1000));
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      EXPECT_EQ(mdMain::CallerTag, "Kuun");
      mdMain::SelRef = "บค.8";
      forms::FormByName("frmYuum_Kunn").TimerNamed("tmrKuunNo").Enabled = true;
      s.Unload();
    });
    auto& f = frmYuum_Kunn();
    f.Show();
    h.Advance(300);
    return f;
  }
  int64_t first_ = 0;
};

TEST_F(ReturnList, ThePickedAdvanceIsReturnedAndADayBeforeItIsRefused) {
  auto& f = OpenList();
  ASSERT_EQ(f.mfgVornTrans.Rows, 2);
  EXPECT_FALSE(f.txtDataEntry[5].Visible);
  // A day that fits the first advance, then the second picked: the day stays and is refused.
  f.mfgVornTrans.ClickCell(0, 3);
  remittest::PickDay(f.cal, 20201012);
  h.Advance(500);
  EXPECT_EQ(Trim(f.txtDataEntry[1].Text), "บค.8");
  f.mfgVornTrans.ClickCell(1, 3);
  EXPECT_EQ(f.AdvanceIdNo, adv_);
  EXPECT_EQ(f.ReturnD8601, 20201012);
  f.lblKuunBy[0].Click();
  f.txtDataEntry[5].Type("1000");
  EXPECT_EQ(f.txtDataEntry[5].Text.get(), "1,000");
  ASSERT_TRUE(f.imgBtnRecd.Visible);
  f.imgBtnRecd.Click();
  EXPECT_TRUE(f.Loaded());
  EXPECT_EQ(CountRows(), 3);
  // A day on the advance's own date is taken and the return recorded.
  remittest::PickDay(f.cal, 20201015);
  h.Advance(500);
  f.imgBtnRecd.Click();
  EXPECT_FALSE(f.Loaded());
  const int64_t ret = adv_ + 1;
  EXPECT_EQ(Text(ret, "CBQID"), std::to_string(adv_));
  EXPECT_EQ(Text(ret, "KNNBY"), "CSH");
  EXPECT_EQ(Text(adv_, "SIT") + Text(adv_, "Status"), "--");
  EXPECT_EQ(Text(first_, "SIT") + Text(first_, "Status"), "DBTROR");
  EXPECT_EQ(advance::LotCashLeft(cash_), Baht(5000) - Baht(1500));
}

TEST_F(Returns, TheEditorRewritesTheReturnOrRefusesAndCancelWritesNothing) {
  struct Case {
    const char* name;
    std::string amount, cash, docs;
    bool recorded;
    Money lotLeft;  // of a lot of 5,000 that lent 1,500
  };
  const std::vector<Case> cases = {
      {"700 and 800", "1,500", "700", "800", true, Baht(4200)},
      {"amount above the return", "1,600", "700", "800", false, Baht(4000)},
      {"parts short", "1,500", "700", "700", false, Baht(4000)},
      {"all documents", "1,500", "", "1500", true, Baht(3500)},
      {"cancelled", "", "", "", false, Baht(4000)},
  };
  for (const Case& c : cases) {
    Lend(5000, Baht(1500));
    const int64_t ret = advance::RecordAdvanceReturn(Return(Baht(1500), "500", "1,000"));
    mdMain::SelectedIdNo = ret;
    mdMain::SelectedCBQID = adv_;
    auto& f = frmEDIT_Kuun();
    f.Show();
    h.Advance(900);
    ASSERT_EQ(f.OrigAmt, Baht(1500)) << c.name;
    EXPECT_EQ(f.OrigCashAmt, Baht(500)) << c.name;
    EXPECT_EQ(f.AdvanceD8601, 20201010) << c.name;
    EXPECT_TRUE(f.imgChkKunnByDoc.Visible.get() && f.imgChkKunnByCash.Visible.get()) << c.name;
    if (c.amount.empty()) {
      f.txtDataEntry[5].Text = "1";
      f.imgBtnCancel.Click();
    } else {
      f.txtDataEntry[4].Text = c.amount;
      f.txtDataEntry[5].Text = c.cash;
      f.txtDataEntry[6].Text = c.docs;
      f.imgBtnRecd.Click();
    }
    EXPECT_EQ(f.Loaded(), !c.recorded && !c.amount.empty()) << c.name;
    if (f.Loaded()) f.imgBtnCancel.Click();
    EXPECT_EQ(advance::LotCashLeft(cash_), c.lotLeft) << c.name;
    EXPECT_EQ(Text(ret, "Ref2"), "20201020" + std::to_string(ret)) << c.name;
  }
}

// The return editor keeps the return's own number and refuses one that another
// document of the year carries.
TEST_F(Returns, TheEditorRefusesAVoucherNumberAnotherDocumentCarries) {
  struct Case {
    const char* voucher;
    bool recorded;
  } cases[] = {{"บค.3", false}, {"บค.7", true}, {"บค.8", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voucher);
    Lend(5000, Baht(1500));
    const int64_t ret = advance::RecordAdvanceReturn(Return(Baht(1500), "500", "1,000"));
    AddRow({{"Id_No", ret + 1}, {"WRKCode", "KN1"}, {"Ref", "บค.3"}, {"CodeJ", "BK"}, {"Amt", Money()}});
    mdMain::SelectedIdNo = ret;
    mdMain::SelectedCBQID = adv_;
    auto& f = frmEDIT_Kuun();
    f.Show();
    h.Advance(900);
    h.ClearBoxes();
    f.txtDataEntry[1].Text = c.voucher;
    f.txtDataEntry[4].Text = "1,500";
    f.txtDataEntry[5].Text = "500";
    f.txtDataEntry[6].Text = "1,000";
    f.imgBtnRecd.Click();
    EXPECT_EQ(f.Loaded(), !c.recorded);
    EXPECT_EQ(h.Boxes().size(), c.recorded ? 0u : 1u);
    EXPECT_EQ(Text(ret, "Ref"), c.recorded ? c.voucher : "บค.7");
    if (f.Loaded()) f.imgBtnCancel.Click();
  }
}

}  // namespace
}  // namespace advancetest
