// The year's date and picture, the year gate, the list's remainder text, the form
// of holding of a stored row, and rows whose money was carried on.
#include "openbal/yokma_rules.h"
#include "openbal_fixture.h"

namespace openbaltest {
namespace {

TEST(YokMaYear, EveryFiscalYearGetsItsOpeningDateAndPicture) {
  // A Buddhist-era fiscal year opens on 1 October of the year before it: 2563 opens in 2562, and
  // 2562 - 543 = 2019 gives 20191001. The text keeps two digits of that Buddhist year, so 2601
  // opens in 2600 and reads 00. An empty year or one with a letter in it gives an empty text and
  // 0.
  struct Case {
    const char* year;
    const char* date;
    int64_t d8601;
    // Counts up from 1 for 2563 to 12 for 2574; the later years listed here have no picture and
    // give 0.
    int picture;
  } cases[] = {
      {"2563", "1 ต.ค. 62", 20191001, 1},
      {"2574", "1 ต.ค. 73", 20301001, 12},
      {"2590", "1 ต.ค. 89", 20461001, 0},
      {"2600", "1 ต.ค. 99", 20561001, 0},
      {"2601", "1 ต.ค. 00", 20571001, 0},
      {"", "", 0, 0},
      {"25x4", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(openbal::OpeningDateText(c.year), c.date);
    EXPECT_EQ(openbal::OpeningD8601(c.year), c.d8601);
    EXPECT_EQ(openbal::YearPictureNumber(c.year), c.picture);
  }
}

TEST(YokMaList, WhereTheMoneyRemains) {
  using F = openbal::Field;
  struct Case {
    // A Field can be null, which differs from empty text, so null cases stand beside empty ones. A
    // bank row treats a null and an empty remark alike.
    F spap1, sit1, rem;
    const char* want;
  } cases[] = {
      {"CSH", "HND", "x", "งส.ในมือ"},
      {"CSH", "CSH", "รอนำส่ง รายได้แผ่นดิน", ""},
      {"CSH", std::nullopt, "x", ""},
      // A bank balance reads as where it is, never as cash in hand.
      {"BNK", "-", " เงินฝาก บ/ช ที่ 1 ", "เงินฝาก บ/ช ที่ 1"},
      {"BNK", "-", "", "เงินฝากธนาคาร"},
      {"BNK", "-", std::nullopt, "เงินฝากธนาคาร"},
      {"DBT", "-", " สัญญายืมเงิน ", "สัญญายืมเงิน"},
      {"DBT", "-", "", ""},
      {"", "", "ฝาก สพท.", "ฝาก สพท."},
      {std::nullopt, "HND", "x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(openbal::WhereMoneyRemains(c.spap1, c.sit1, c.rem), c.want);
}

TEST(YokMaList, TheFormOfHoldingOfAStoredRow) {
  struct Case {
    // The pair decides, not one code: "-" with BNK is the bank box, while "-" with CSH has no box.
    const char* sit;
    const char* spap;
    int box;  // -1: none
    const char* status;
    bool bank;
  } cases[] = {
      {"CSH", "CSH", 0, "CSH", false}, {"HND", "CSH", 0, "CSH", false}, {"BNK", "CHQ", 1, "BNK", true},
      {"DBT", "CSH", 2, "DBT", false}, {"FZN", "GRT", 3, "FZN", false}, {"-", "BNK", 1, "BNK", true},
      {"-", "CSH", -1, "", false},     {"CHQ", "CHQ", -1, "", false},   {"", "", -1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sit) + "/" + c.spap);
    const auto h = openbal::HoldingOf(c.sit, c.spap);
    ASSERT_EQ(h.has_value(), c.box >= 0);
    if (!h) continue;
    EXPECT_EQ(h->box, c.box);
    EXPECT_EQ(h->status, c.status);
    // The stored number counts from 1 and the box from 0, so box 2 is stored as "3".
    EXPECT_EQ(h->tfNo, std::to_string(c.box + 1));
    EXPECT_EQ(h->bank, c.bank);
  }
}

class YokMaRowsTest : public OpenBalTest {};

TEST_F(YokMaRowsTest, ARowIsMovedOnWhenALaterRowNamesItOrItsStateMatchesNoForm) {
  struct Case {
    const char* name;
    Row later;  // a row of the year after the balance; empty: none
    // SIT "-" beside the cash SPAP is a pair HoldingOf knows no form for, so the balance counts as
    // moved without a later row.
    Row own;    // changes to the balance itself
    bool moved;
  } cases[] = {
      {"alone", {}, {}, false},
      {"a payment drew on its cash", {{"CSHMJ", int64_t{1}}}, {}, true},
      {"a deposit joined its money group", {{"WG", int64_t{1}}}, {}, true},
      {"a remittance continues it", {{"CBQID", int64_t{1}}}, {}, true},
      {"a withdrawal drew on its bank money", {{"WDJ", int64_t{1}}}, {}, true},
      {"another chain", {{"WG", int64_t{2}}, {"CBQID", int64_t{999}}}, {}, false},
      {"its cash was carried on", {}, {{"SIT", "-"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VORN02");
    // Numbering restarts with the emptied table, so the balance is number 1 again, the number the
    // later rows' links name.
    lastId_ = 0;
    const int64_t id = AddBalance(Entry("020701", "CSH", Baht(500)));
    for (const auto& [k, v] : c.own) Exec("UPDATE VORN02 SET " + k + " = ? WHERE Id_No = ?", {v, id});
    if (!c.later.empty()) {
      // These defaults link the later row to nothing of the balance. A case overrides one column,
      // such as WG = 1, so a true result comes from that link alone.
      Row r = {{"FYear", "2564"}, {"Id_No", int64_t{2}}, {"WG", int64_t{2}}, {"CBQID", int64_t{999}}};
      for (const auto& [k, v] : c.later) r[k] = v;
      Insert("VORN02", r);
    }
    EXPECT_EQ(openbal::MoneyMovedOn("2564", id), c.moved);
  }
}

}  // namespace
}  // namespace openbaltest
