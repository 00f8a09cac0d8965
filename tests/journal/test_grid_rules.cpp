// The journal grid's rules for one stored row: state tag, follow-up marker, the
// hint picture, the remark and the tint of waiting rows.
#include <gtest/gtest.h>

#include <string>

#include "journal/journal_grid.h"

namespace {

using journal::Field;
using journal::MarkerKind;
using journal::RowState;
using M = MarkerKind;

// Shorthand for the tables below. An empty optional is not the same as an empty string: the tables
// hold N, "" and "-" as separate inputs, and a rule may treat each of them differently.
const Field N = std::nullopt;  // a Null field

// One row of input with the three results expected from it. The cases are filled by position and
// the eight fields share one type, so two values swapped in a case would still compile. Keep this
// order in step with the table's column heading.
struct TagCase {
  const char* what;
  Field SPAP, SIT, Status, FTran, WRKCode, FID, MainGrp, CATR;
  const char* tag;
  MarkerKind marker;
  // Kept apart from the marker because the two can differ. In the table each case with a marker
  // also expects the hint, but a withdrawal of a fund that is neither withheld tax nor state
  // revenue expects the hint with M::None.
  bool hint;
};

// Copies the fields the tag table varies into a RowState. STEPCODE, Rem, CHQ_No and KNNBY stay as
// RowState starts them, so the tag table cannot exercise rules that need those; the tests further
// down fill them by hand.
RowState RowOf(const TagCase& c) {
  RowState r;
  r.SPAP = c.SPAP;
  r.SIT = c.SIT;
  r.Status = c.Status;
  r.FTran = c.FTran;
  r.WRKCode = c.WRKCode;
  r.FID = c.FID;
  r.MainGrp = c.MainGrp;
  r.CATR = c.CATR;
  return r;
}

// Neighbouring cases mostly differ in one or two fields, so a failure points at the condition that
// broke. For example, state revenue in hand keeps its tag when Status goes from "ROR" to "-" but
// loses marker and hint, while a settled guarantee cheque keeps its marker. The leading space in a
// tag is part of the expected text.
const TagCase kTagCases[] = {
    // what                                   SPAP   SIT    Status FTran WRKCode   FID       MainGrp CATR    tag marker
    // hint
    {"cash receipt in hand, settled", "CSH", "HND", "-", "R", "SSDR", "020101", "02", "SSDY", " ง/ส", M::None, false},
    {"cash payment in hand: no tag", "CSH", "HND", "-", "J", "SSDJ", "020101", "02", "SSDY", "", M::None, false},
    {"Null FTran meets no condition", "CSH", "HND", "ROR", N, "SSDR", "020101", "02", "SSDY", "", M::None, false},
    {"state revenue in hand, waiting", "CSH", "HND", "ROR", "R", "PUBR", "030101", "03", "PUB", " ง/ส", M::NumSongPUB,
     true},
    {"state revenue in hand, remitted", "CSH", "HND", "-", "R", "PUBR", "030101", "03", "PUB", " ง/ส", M::None, false},
    {"withheld tax in hand, waiting", "CSH", "HND", "ROR", "R", "TAXR", "020701", "02", "TAX", " ง/ส", M::NumSongTAX,
     true},
    {"guarantee cash RB1, waiting", "CSH", "HND", "ROR", "R", "RB1", "040101", "04", "PKN", " ง/ส", M::NumFakZn, true},
    {"guarantee cash RB2, waiting", "CSH", "HND", "ROR", "R", "RB2", "040101", "04", "PKN", " ง/ส", M::NumFakZn, true},
    {"withdrawal of tax money", "CSH", "HND", "ROR", "W", "WDW", "020701", "02", "TAX", " ง/ส", M::NumSongTAX, true},
    {"withdrawal of state revenue", "CSH", "HND", "ROR", "W", "WDW", "030101", "03", "PUB", " ง/ส", M::NumSongPUB,
     true},
    {"withdrawal of another fund: hint only", "CSH", "HND", "ROR", "W", "WDW", "020101", "02", "SSDY", " ง/ส", M::None,
     true},
    {"advance lent out, waiting", "CSH", "DBT", "ROR", "Y", "YMM", "020101", "02", "SSDY", " ล/น", M::Kuun, true},
    {"advance returned: nothing", "CSH", "DBT", "-", "Y", "YMM", "020101", "02", "SSDY", "", M::None, false},
    {"guarantee with the area office", "CSH", "FZN", "ROR", "F", "FK1", "040101", "04", "PKN", " ฝาก", M::RubKuunZn,
     true},
    {"cash elsewhere: nothing", "CSH", "BNK", "ROR", "R", "SSDR", "020101", "02", "SSDY", "", M::None, false},
    // A remitted receipt's money has left the school: it is nowhere, for state
    // revenue as for withheld tax.
    {"state revenue remitted", "CSH", "-", "-", "R", "PUBR", "030101", "03", "PUB", "", M::None, false},
    {"withheld tax remitted", "CSH", "-", "-", "R", "TAXR", "020701", "02", "TAX", "", M::None, false},
    {"state revenue's cash deposited", "CSH", "BNK", "ROR", "S", "PUBR", "030101", "03", "PUB", "", M::WDW, true},
    {"state revenue's deposit withdrawn", "CSH", "BNK", "-", "S", "PUBR", "030101", "03", "PUB", "", M::None, false},
    {"guarantee letter received", "GRT", "-", "ROR", "R", "RB2", "040102", "04", "PKN", "", M::NumFakZn, true},
    {"guarantee letter Null SIT", "GRT", N, "ROR", "R", "RB1", "040102", "04", "PKN", "", M::NumFakZn, true},
    {"guarantee letter deposited", "GRT", "FZN", "ROR", "F", "FK2", "040102", "04", "PKN", " ฝาก", M::RubKuunZn, true},
    {"guarantee cheque, settled", "CHQ", "CHQ", "-", "R", "RB1", "040101", "04", "PKN", "", M::NumFakZn, true},
    {"cheque held, waiting", "CHQ", "CHQ", "ROR", "R", "RCHQ", "020101", "02", "SSDY", " เช็ค", M::SAVCHQ, true},
    {"cheque held, settled", "CHQ", "CHQ", "-", "R", "RCHQ", "020101", "02", "SSDY", " เช็ค", M::None, false},
    {"cheque in the bank, waiting", "CHQ", "BNK", "ROR", "D", "SVCHQ", "020101", "02", "SSDY", " ง/ฝ", M::WDW, true},
    {"cheque in the bank, settled", "CHQ", "BNK", "-", "D", "SVCHQ", "020101", "02", "SSDY", " ง/ฝ", M::None, false},
    {"guarantee cheque deposited", "CHQ", "FZN", "ROR", "F", "FK1", "040101", "04", "PKN", " ฝาก", M::RubKuunZn, true},
    {"bank money of withheld tax", "BNK", "BNK", "ROR", "R", "TAXR", "020701", "02", "TAX", " ง/ฝ", M::NumSongTAX,
     true},
    {"bank money of another fund", "BNK", "BNK", "ROR", "R", "SSDR", "020101", "02", "SSDY", " ง/ฝ", M::WDW, true},
    {"bank money elsewhere, waiting", "BNK", "-", "ROR", "R", "SSDR", "020101", "02", "SSDY", "", M::WDW, true},
    {"bank money, settled", "BNK", "BNK", "-", "R", "SSDR", "020101", "02", "SSDY", " ง/ฝ", M::None, false},
    {"interest in the bank, waiting", "INT", "BNK", "ROR", "R", "SSDR", "020101", "02", "SSDY", " ง/ฝ", M::WDW, true},
    {"interest, Null status", "INT", "BNK", N, "R", "SSDR", "020101", "02", "SSDY", " ง/ฝ", M::None, false},
    {"documents: no rule", "DOC", "HND", "ROR", "K", "KNN", "020101", "02", "SSDY", "", M::None, false},
    {"Null SPAP: nothing", N, "HND", "ROR", "R", "PUBR", "030101", "03", "PUB", "", M::None, false},
    {"lower-case codes do not match", "csh", "HND", "ROR", "R", "PUBR", "030101", "03", "PUB", "", M::None, false},
};

// Runs each case through StateTagAndMarker alone, with no form or database. The checks are EXPECT,
// so one wrong case does not hide the ones after it, and the trace names the case that failed.
TEST(JournalGridRules, StateTagMarkerAndHintByRow) {
  for (const TagCase& c : kTagCases) {
    SCOPED_TRACE(c.what);
    const journal::TagAndMarker got = journal::StateTagAndMarker(RowOf(c));
    EXPECT_EQ(got.tag, c.tag);
    // The marker's name is added to the message because a bare enum value would be hard to read in
    // a failure.
    EXPECT_EQ(got.marker, c.marker) << journal::MarkerName(got.marker);
    EXPECT_EQ(got.hint, c.hint);
  }
}

// A balance brought forward in the bank is stored with SIT "-": its step code
// alone says it is bank money.
TEST(JournalGridRules, ABalanceBroughtForwardInTheBankIsTaggedAsBankMoney) {
  // These cases leave MainGrp and CATR unset, so the tag has to come from STEPCODE together with
  // SPAP and SIT. With "YM" the row gets the bank tag although SIT is "-". With a Null step code
  // or "INT" the same row gets no tag.
  const struct {
    const char* what;
    Field STEPCODE, Status, WRKCode, FID;
    const char* tag;
    MarkerKind marker;
  } cases[] = {
      {"brought forward, settled", "YM", "-", "INCMR", "020301", " ง/ฝ", M::None},
      {"brought forward tax, waiting", "YM", "ROR", "TAXR", "020701", " ง/ฝ", M::NumSongTAX},
      {"not brought forward", N, "-", "INCMR", "020301", "", M::None},
      {"another step code", "INT", "-", "INCMR", "020301", "", M::None},
  };
  // SPAP, SIT and FTran are the same for each case, which leaves the step code as the only
  // difference between the first case and the last two. The second case also shows that a waiting
  // tax row still gets its own marker when the tag comes from the step code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RowState r;
    r.SPAP = "BNK";
    r.SIT = "-";
    r.FTran = "R";
    r.STEPCODE = c.STEPCODE;
    r.Status = c.Status;
    r.WRKCode = c.WRKCode;
    r.FID = c.FID;
    const journal::TagAndMarker got = journal::StateTagAndMarker(r);
    EXPECT_EQ(got.tag, c.tag);
    EXPECT_EQ(got.marker, c.marker);
  }
}

// Picture ids and box names are built from the same kind name with different prefixes: WDW gives
// "marker:WDW" and "picWDW". Renaming a kind therefore changes both strings, and whatever looks
// them up has to follow.
TEST(JournalGridRules, MarkerPicturesAndBoxesAreNamedByKind) {
  const std::pair<MarkerKind, const char*> kinds[] = {
      {M::SAVCHQ, "SAVCHQ"},
      {M::WDW, "WDW"},
      {M::NumSongTAX, "NumSongTAX"},
      {M::NumSongPUB, "NumSongPUB"},
      {M::NumFakZn, "NumFakZn"},
      {M::RubKuunZn, "RubKuunZn"},
      {M::Kuun, "Kuun"},
  };
  for (const auto& [k, name] : kinds) {
    EXPECT_EQ(journal::MarkerPictureId(k), std::string("marker:") + name);
    EXPECT_EQ(journal::MarkerBoxName(k), std::string("pic") + name);
  }
  // M::None has no picture, so its id is empty and not "marker:" with nothing after it. The grid
  // test relies on this when it compares the picture id of rows without a marker.
  EXPECT_EQ(journal::MarkerPictureId(M::None), "");
}

// Input and expected text for the remark column. Only the five fields listed here are set on the
// row, so a remark rule that came to depend on another field would need a new member and an
// assignment in the test.
struct RemarkCase {
  const char* what;
  Field Rem, Status, CHQ_No, WRKCode, KNNBY;
  const char* remark;
};

// For a waiting row the cheque number wins over the remark: "778899" gives its number text and the
// remark is dropped. Three blanks are not Null, so they hide the remark too but add no number.
// Settled and cut rows show nothing, except an advance return with KNNBY "DAC". Under other
// statuses the long word for bank is shortened, while a waiting row keeps it.
const RemarkCase kRemarkCases[] = {
    {"no remark, no cheque", N, "ROR", N, "SSDR", N, ""},
    {"no remark, a cheque number", N, "-", " 123456 ", "RCHQ", N, "เลขที่ 123456"},
    {"waiting, remark only", " รอนำฝาก ", "ROR", N, "SSDR", N, "รอนำฝาก"},
    {"waiting, remark and cheque", "รอนำฝาก", "ROR", "778899", "RCHQ", N, "เลขที่ 778899"},
    {"waiting, blank cheque number", "รอนำฝาก", "ROR", "   ", "RCHQ", N, ""},
    {"waiting, long bank remark kept", "บ/ช ธนาคารออมสิน", "ROR", N, "SSDR", N, "บ/ช ธนาคารออมสิน"},
    {"settled", "นำฝากแล้ว", "-", N, "SVCSH", N, ""},
    {"cut", "ตัดยอด", "CUT", N, "SSDJ", N, ""},
    {"advance return by documents and cash", " คืนเงินสด 200 ", "-", N, "KNN", "DAC", "คืนเงินสด 200"},
    {"advance return by documents only", "ใบสำคัญ", "-", N, "KNN", "DOC", ""},
    {"other status, long bank name shortened", "บ/ช ธนาคารกรุงไทย 123-4", "", N, "SSDR", N, "บ/ช ธ.กรุงไทย 123-4"},
    {"Null status, long bank name shortened", "บ/ช ธนาคารออมสิน", N, N, "SSDR", N, "บ/ช ธ.ออมสิน"},
    {"other status, plain remark", " ดอกเบี้ย ", "HND", N, "SSDR", N, "ดอกเบี้ย"},
    {"other status, short bank remark", "บ/ช ธ.ก.ส.", "HND", N, "SSDR", N, "บ/ช ธ.ก.ส."},
};

// Compares whole strings, so the trimming is checked as well: " 123456 " must come out without its
// blanks after the number prefix.
TEST(JournalGridRules, RemarkByRemStatusAndChequeNumber) {
  for (const RemarkCase& c : kRemarkCases) {
    SCOPED_TRACE(c.what);
    RowState r;
    r.Rem = c.Rem;
    r.Status = c.Status;
    r.CHQ_No = c.CHQ_No;
    r.WRKCode = c.WRKCode;
    r.KNNBY = c.KNNBY;
    EXPECT_EQ(journal::RemarkText(r), c.remark);
  }
}

// The tint needs both a listed FTran and Status "ROR". An advance lent out, "Y", stays plain even
// while waiting, and a Null in either field means no tint. "R " with a trailing blank does not
// match, so codes are compared as stored, without trimming.
TEST(JournalGridRules, TintOnlyWaitingRowsOfTheTintedKinds) {
  struct C {
    Field FTran, Status;
    bool tinted;
  };
  const C cases[] = {
      {"R", "ROR", true}, {"W", "ROR", true}, {"S", "ROR", true}, {"D", "ROR", true},
      {"J", "ROR", true}, {"F", "ROR", true}, {"K", "ROR", true}, {"Y", "ROR", false},
      {"R", "-", false},  {"R", N, false},    {N, "ROR", false},  {"R ", "ROR", false},
  };
  for (const C& c : cases) {
    RowState r;
    r.FTran = c.FTran;
    r.Status = c.Status;
    EXPECT_EQ(journal::IsTintedRow(r), c.tinted) << c.FTran.value_or("Null") << "/" << c.Status.value_or("Null");
  }
}

// Checks the two conversions against each other over the whole fiscal year, which starts in
// October: "10" is position 0, "01" is position 3 and "09" is position 11.
TEST(JournalGridRules, FiscalPositionsOfMonths) {
  const char* const order[12] = {"10", "11", "12", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(journal::FiscalPosition(order[i]), i);
    EXPECT_EQ(journal::MonthOfPosition(i), order[i]);
  }
  // A text that is not a two-digit month falls back to 0, the same result as October. A caller
  // cannot use the returned position to tell a bad month from a real one.
  for (const char* odd : {"", "13", "1", "00"}) EXPECT_EQ(journal::FiscalPosition(odd), 0) << odd;
  // One past the last position gives an empty month and does not wrap round to October.
  EXPECT_EQ(journal::MonthOfPosition(12), "");
}

}  // namespace
