// The month's journal rows as the grid shows them: columns, tags, markers,
// remarks, tint and amounts, for a fixture of rows of each work code.
#include "journal_fixture.h"

namespace journaltest {
namespace {

using journal::MarkerKind;
using M = MarkerKind;
// Stores a real database Null. That differs from leaving a field out of a case, which leaves its
// value to AddRow.
const db::Value Null{};

// The fields to store and what the grid must show for them. Only fields that matter to a case are
// named; the rest are left to AddRow. The first case names neither SPAP nor SIT yet expects the
// cash tag, so changing the fixture's defaults can change these results.
struct GridCase {
  const char* what;
  Row fields;
  const char* tag;
  MarkerKind marker;
  const char* remark;
  bool tinted;
};

// Repeats the main rules with rows that have gone through the database, where Null and empty text
// must stay distinct. Tint and marker are independent here: a lent advance has a marker but no
// tint, a waiting subsidy receipt has the tint but no marker, and a settled guarantee cheque has a
// marker without the tint.
std::vector<GridCase> Cases() {
  return {
      {"cash receipt of the subsidy", {{"WRKCode", "SSDR"}, {"Status", "HND"}}, " ง/ส", M::None, "", false},
      {"cash payment",
       {{"FTran", "J"}, {"WRKCode", "SSDJ"}, {"Status", "-"}, {"Rem", "จ่ายแล้ว"}},
       "",
       M::None,
       "",
       false},
      {"state revenue to remit",
       {{"WRKCode", "PUBR"},
        {"Status", "ROR"},
        {"FID", "030101"},
        {"MainGrp", "03"},
        {"Rem", " รอนำส่ง "},
        {"CHQ_No", Null}},
       " ง/ส",
       M::NumSongPUB,
       "รอนำส่ง",
       true},
      // A writer that stores an empty cheque number hides the remark of a waiting row.
      {"waiting, empty cheque number",
       {{"WRKCode", "SSDR"}, {"Status", "ROR"}, {"Rem", "รอฝาก"}, {"CHQ_No", ""}},
       " ง/ส",
       M::None,
       "",
       true},
      {"withheld tax to remit",
       {{"WRKCode", "TAXR"}, {"Status", "ROR"}, {"FID", "020701"}},
       " ง/ส",
       M::NumSongTAX,
       "",
       true},
      {"guarantee in cash", {{"WRKCode", "RB1"}, {"Status", "ROR"}, {"CATR", "PKN"}}, " ง/ส", M::NumFakZn, "", true},
      {"guarantee cheque",
       {{"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"WRKCode", "RB2"}, {"Status", "-"}, {"CATR", "PKN"}, {"CHQ_No", "00123"}},
       "",
       M::NumFakZn,
       "",
       false},
      {"cheque to deposit",
       {{"SPAP", "CHQ"},
        {"SIT", "CHQ"},
        {"WRKCode", "RCHQ"},
        {"Status", "ROR"},
        {"CATR", "SSDY"},
        {"Rem", "เช็ค"},
        {"CHQ_No", " 445566 "}},
       " เช็ค",
       M::SAVCHQ,
       "เลขที่ 445566",
       true},
      {"cheque deposited, to withdraw",
       {{"SPAP", "CHQ"}, {"SIT", "BNK"}, {"FTran", "D"}, {"WRKCode", "SVCHQ"}, {"Status", "ROR"}},
       " ง/ฝ",
       M::WDW,
       "",
       true},
      {"bank receipt of tax",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"WRKCode", "TAXR"}, {"Status", "ROR"}, {"FID", "020701"}},
       " ง/ฝ",
       M::NumSongTAX,
       "",
       true},
      {"bank receipt",
       {{"SPAP", "BNK"}, {"SIT", "BNK"}, {"WRKCode", "INCMR"}, {"Status", ""}, {"Rem", "บ/ช ธนาคารออมสิน 0201"}},
       " ง/ฝ",
       M::None,
       "บ/ช ธ.ออมสิน 0201",
       false},
      {"interest to withdraw",
       {{"SPAP", "INT"}, {"SIT", "BNK"}, {"WRKCode", "SSDR"}, {"Status", "ROR"}},
       " ง/ฝ",
       M::WDW,
       "",
       true},
      {"withdrawal of another fund",
       {{"FTran", "W"}, {"WRKCode", "WDW"}, {"Status", "ROR"}, {"FID", "020101"}, {"MainGrp", "02"}},
       " ง/ส",
       M::None,
       "",
       true},
      {"advance lent out",
       {{"FTran", "Y"}, {"SIT", "DBT"}, {"WRKCode", "YMM"}, {"Status", "ROR"}, {"Rem", "ครูสมชาย"}, {"CHQ_No", Null}},
       " ล/น",
       M::Kuun,
       "ครูสมชาย",
       false},
      {"advance return by documents and cash",
       {{"FTran", "K"},
        {"SPAP", "DAC"},
        {"SIT", "-"},
        {"WRKCode", "KNN"},
        {"KNNBY", "DAC"},
        {"Status", "-"},
        {"Rem", "คืนเงินสด 50"}},
       "",
       M::None,
       "คืนเงินสด 50",
       false},
      {"guarantee at the area office",
       {{"FTran", "F"}, {"SIT", "FZN"}, {"WRKCode", "FK1"}, {"Status", "ROR"}},
       " ฝาก",
       M::RubKuunZn,
       "",
       true},
      {"guarantee letter",
       {{"SPAP", "GRT"}, {"SIT", "-"}, {"WRKCode", "RB2"}, {"Status", "ROR"}},
       "",
       M::NumFakZn,
       "",
       true},
      {"Null money state",
       {{"SPAP", Null}, {"SIT", Null}, {"Status", Null}, {"Rem", Null}, {"CHQ_No", "12"}},
       "",
       M::None,
       "เลขที่ 12",
       false},
  };
}

// Loads all cases in one month and checks each row's text, picture and colour. Column 46 holds the
// tag, 47 the remark and 48 the marker picture.
TEST_F(JournalScreenTest, GridShowsTagsMarkersRemarksAndTintOfEachKindOfRow) {
  const std::vector<GridCase> cases = Cases();
  for (const GridCase& c : cases) {
    Row r = c.fields;
    // One shared date makes the entry number decide the order, so grid row i is case i. Different
    // dates would sort the rows away from their cases and the checks below would compare the wrong
    // pairs.
    r["D8601"] = int64_t{20201015};
    AddRow(r);
  }
  auto& f = OpenOn(0);
  // An ASSERT, since the loop reads the grid by case index and a missing row would make each later
  // comparison meaningless.
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), static_cast<int>(cases.size()));
  bool anyMarker = false;
  for (size_t i = 0; i < cases.size(); ++i) {
    const GridCase& c = cases[i];
    SCOPED_TRACE(c.what);
    const int row = static_cast<int>(i);
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(row, 46), c.tag);
    EXPECT_EQ(f.MarkerOfRow(row), c.marker) << journal::MarkerName(f.MarkerOfRow(row));
    EXPECT_EQ(f.mfgVornTrans.Format(row, 48).picture.id, journal::MarkerPictureId(c.marker));
    EXPECT_EQ(f.mfgVornTrans.TextMatrix(row, 47), c.remark);
    // Columns 2 to 4 carry the tint and column 1 beside them must stay plain; -1 stands for a cell
    // whose back colour has not been set.
    for (int col : {2, 3, 4})
      EXPECT_EQ(f.mfgVornTrans.Format(row, col).backColor, c.tinted ? journal::kWaitingTint : -1) << col;
    EXPECT_EQ(f.mfgVornTrans.Format(row, 1).backColor, -1);
    anyMarker = anyMarker || c.marker != M::None;
  }
  // Guards the banner check that follows: if the cases ever lost their markers, a visible banner
  // would no longer be explained by this data.
  EXPECT_TRUE(anyMarker);
  EXPECT_TRUE(f.imgHightWay.Visible.get());
}

// Covers the one kind of row that asks for the banner while its own marker is M::None, then
// follows the banner through fills of two months as the stored status changes.
TEST_F(JournalScreenTest, HintPictureShowsForAWithdrawalWithoutMarkerPicture) {
  AddRow({{"D8601", int64_t{20201015}}, {"FTran", "W"}, {"WRKCode", "WDW"}, {"Status", "ROR"}, {"FID", "020101"}});
  auto& f = OpenOn(0);
  EXPECT_EQ(f.MarkerOfRow(0), M::None);
  EXPECT_TRUE(f.imgHightWay.Visible.get());
  f.lblOfMnth[1].Click();
  // November has nothing waiting, but October does: the banner says so.
  EXPECT_TRUE(f.imgHightWay.Visible.get());
  // A fill that leaves nothing waiting in the month or before it takes it away.
  Exec("UPDATE VORN02 SET Status = '-'");
  // Changing the table does not touch the screen; the banner is worked out again during a fill.
  // Each update in this test is therefore followed by a load before the banner is read.
  f.LoadJournalMonth("11");
  EXPECT_FALSE(f.imgHightWay.Visible.get());
  Exec("UPDATE VORN02 SET Status = 'ROR'");
  f.LoadJournalMonth("10");
  EXPECT_TRUE(f.imgHightWay.Visible.get());
  Exec("UPDATE VORN02 SET Status = '-'");
  f.LoadJournalMonth("10");
  EXPECT_FALSE(f.imgHightWay.Visible.get());
}

// A month with nothing waiting still tells of the follow-ups due in the months
// before it, and names them; later months and other years do not count.
TEST_F(JournalScreenTest, TheBannerNamesTheEarlierMonthsWithFollowUpsDue) {
  // October gets two rows that need a follow-up, this one and the next, so the expected titles
  // also show that a month is named once however many rows it has.
  AddRow({{"D8601", int64_t{20201015}}, {"Mnth", "10"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"WRKCode", "TAXR"},
          {"Status", "ROR"}, {"FID", "020701"}});
  AddRow({{"D8601", int64_t{20201020}}, {"Mnth", "10"}, {"SPAP", "CHQ"}, {"SIT", "BNK"}, {"Status", "ROR"},
          {"FID", "020308"}});
  // Waiting without a marker, before December's row with one.
  AddRow({{"D8601", int64_t{20201201}}, {"Mnth", "12"}, {"SPAP", "CSH"}, {"SIT", "HND"}, {"WRKCode", "SSDR"},
          {"Status", "ROR"}, {"FID", "020308"}});
  AddRow({{"D8601", int64_t{20201202}}, {"Mnth", "12"}, {"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"CATR", "INCM"},
          {"Status", "ROR"}, {"FID", "020308"}});
  // February lies after November, December and January in the fiscal year, though its month number
  // is smaller. Comparing months as plain numbers would wrongly name it in the titles below.
  AddRow({{"D8601", int64_t{20210210}}, {"Mnth", "02"}, {"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"CATR", "INCM"},
          {"Status", "ROR"}, {"FID", "020308"}});
  // Done, or of another year: nothing to tell.
  AddRow({{"D8601", int64_t{20201105}}, {"Mnth", "11"}, {"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"CATR", "INCM"},
          {"Status", "-"}, {"FID", "020308"}});
  AddRow({{"FYear", "2563"}, {"D8601", int64_t{20191105}}, {"Mnth", "11"}, {"SPAP", "CHQ"}, {"SIT", "CHQ"},
          {"CATR", "INCM"}, {"Status", "ROR"}, {"FID", "020308"}});
  auto& f = OpenOn(1);  // November
  // The strip index is the fiscal position, so 0 is October and 3 is January. January has nothing
  // of its own and names October and December. December has its own follow-up, so its title speaks
  // of this month and October. October has no earlier month and uses the short title.
  const struct {
    int strip;
    const char* title;
  } cases[] = {
      {1, "มีรายการรอดำเนินการต่อ ในเดือน ต.ค."},
      {3, "มีรายการรอดำเนินการต่อ ในเดือน ต.ค. ธ.ค."},
      {2, "มีรายการรอดำเนินการต่อ ในเดือนนี้และ ต.ค."},
      {0, "มีรายการรอดำเนินการต่อ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strip);
    f.lblOfMnth[c.strip].Click();
    // Must hold before the next line, which reads the title through the picture.
    ASSERT_TRUE(f.imgHightWay.Visible.get());
    EXPECT_EQ(f.imgHightWay.Picture->title, c.title);
    // Wide enough for its words, and clear of the last-entry date.
    EXPECT_EQ(f.imgHightWay.Left.get() + f.imgHightWay.Width.get(), frmMain_RubJai::kFollowUpBannerRight);
    EXPECT_GE(f.imgHightWay.Left.get(), f.lblDate2Day.Left.get() + 2800);
  }
  // February's row and the one of fiscal year 2563 are still waiting after this update. January's
  // banner must vanish all the same, because one is later and the other belongs to another year.
  Exec("UPDATE VORN02 SET Status = '-' WHERE Mnth IN ('10', '12')");
  f.lblOfMnth[3].Click();
  EXPECT_FALSE(f.imgHightWay.Visible.get());
}

// Pins which field lands in which column and how it is formatted. Other code reads cells by column
// number, so a shifted column would go unnoticed without a table like this.
TEST_F(JournalScreenTest, FieldColumnsAmountsAndNulls) {
  // Blanks around the values show which columns trim. The date keeps its blanks in column 1 but
  // loses them in column 22, and FID and WRKCode are trimmed. Amt is grouped, so 1500 baht reads
  // "1,500", while CSH of 150050 satang reads "1500.5" without grouping.
  AddRow({{"D8601", int64_t{20201015}},
          {"TrnDate", " 15 ต.ค. 63 "},
          {"Ref", " บร.1/5 "},
          {"Item", " รับเงิน "},
          {"Amt", Money::FromBaht(1500)},
          {"FID", " 020101 "},
          {"WG", int64_t{7}},
          {"LinkID", int64_t{7}},
          {"CBQID", int64_t{999}},
          {"CSH", Money::FromSatang(150050)},
          {"BB_Nm", " บัญชี "},
          {"STEP", "1"},
          {"WRKCode", " SSDR "},
          {"Mnth", "10"},
          {"MainGrp", "02"},
          {"SubGrp", "01"},
          {"ItemCode", "01"}});
  // An amount with satang shows two decimals, "1,500.50", where the whole baht above shows none.
  // The Null Ref must give an empty cell, without the leading blank that a filled Ref has.
  AddRow({{"D8601", int64_t{20201015}}, {"Amt", Money::FromSatang(150050)}, {"Ref", Null}});
  AddRow({{"D8601", int64_t{20201016}}, {"Amt", Null}, {"TrnDate", Null}});
  auto& f = OpenOn(0);
  const forms::FlexGrid& g = f.mfgVornTrans;
  struct C {
    int row, col;
    const char* text;
  };
  const C cases[] = {
      {0, 0, "20201015"},
      {0, 1, " 15 ต.ค. 63 "},
      {0, 2, " บร.1/5"},
      {0, 3, " รับเงิน "},
      {0, 4, "1,500"},
      {0, 5, ""},
      {0, 6, "1"},
      {0, 7, "10"},
      {0, 8, "02"},
      {0, 10, "01"},
      {0, 17, " บัญชี "},
      {0, 21, "020101"},
      {0, 22, "15 ต.ค. 63"},
      {0, 24, "7"},
      {0, 35, "1500.5"},
      {0, 39, "SSDR"},
      {0, 43, "7"},
      {0, 44, "1"},
      {0, 49, "999"},
      {0, 12, ""},
      {0, 40, ""},
      {1, 1, ""},
      {1, 2, ""},
      {1, 4, "1,500.50"},
      {1, 6, "2"},
      {2, 1, ""},
      {2, 4, ""},
      {2, 22, ""},
      {2, 0, "20201016"},
  };
  for (const C& c : cases) EXPECT_EQ(g.TextMatrix(c.row, c.col), c.text) << c.row << "," << c.col;
}

// The rows are added out of order on purpose: c and d share the later date, a and b the earlier
// one. Sorting by date gives a, b before c, d, and entry order settles each pair, hence "abcd".
// The other year and the other month must be left out.
TEST_F(JournalScreenTest, RowsComeInDateThenNumberOrderAndOnlyTheYearsMonth) {
  AddRow({{"D8601", int64_t{20201020}}, {"Item", "c"}});
  AddRow({{"D8601", int64_t{20201005}}, {"Item", "a"}});
  AddRow({{"D8601", int64_t{20201020}}, {"Item", "d"}});
  AddRow({{"D8601", int64_t{20201005}}, {"Item", "b"}});
  AddRow({{"D8601", int64_t{20201005}}, {"Item", "other year"}, {"FYear", "2563"}});
  AddRow({{"D8601", int64_t{20201105}}, {"Item", "other month"}});
  auto& f = OpenOn(0);
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 4);
  std::string order;
  for (int r = 0; r < 4; ++r) order += f.mfgVornTrans.TextMatrix(r, 3);
  EXPECT_EQ(order, "abcd");
}

TEST_F(JournalScreenTest, ReloadStartsFromAClearedGrid) {
  AddRow({{"D8601", int64_t{20201015}}, {"SPAP", "CHQ"}, {"SIT", "CHQ"}, {"Status", "ROR"}, {"CATR", "SSDY"}});
  AddRow({{"D8601", int64_t{20201016}}});
  auto& f = OpenOn(0);
  // The first load has to show a marker; otherwise finding none after the reload would prove
  // nothing about clearing.
  ASSERT_EQ(f.MarkerOfRow(0), M::SAVCHQ);
  Exec("UPDATE VORN02 SET Status = '-' WHERE Id_No = 1");
  Exec("DELETE FROM VORN02 WHERE Id_No = 2");
  f.LoadJournalMonth("10");
  // The second row was deleted, so the grid must shrink and not keep a stale line from the first
  // load.
  ASSERT_EQ(f.mfgVornTrans.Rows.get(), 1);
  EXPECT_EQ(f.MarkerOfRow(0), M::None);
  EXPECT_TRUE(f.mfgVornTrans.Format(0, 48).picture.empty());
  EXPECT_EQ(f.mfgVornTrans.Format(0, 3).backColor, -1);
  // The tag stays because it tells where the money is, while marker and tint depend on the row
  // still waiting. A reload that wiped the tag along with them would be wrong.
  EXPECT_EQ(f.mfgVornTrans.TextMatrix(0, 46), " เช็ค");
}

}  // namespace
}  // namespace journaltest
