// The table-driven row reader: every kind of column lands in its member as a
// recordset reads the same field, Null included, whether the rows are collected
// or streamed through one refilled struct.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/database.h"
#include "core/lookups.h"
#include "core/row_columns.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "support/database_test.h"

namespace {

using core::TextCopy;

struct KindRow {
  std::optional<std::string> Name, NameTrimmed, TrnDate, AmtText, NumText;
  std::string NameOrEmpty, TrnDateTrimmed;
  std::optional<int64_t> Num, D8601;
  int64_t NumOr0 = 0;
  std::optional<Money> Amt;
  bool operator==(const KindRow&) const = default;
};

const core::RowColumns<KindRow> kColumns = {
    {"Name", &KindRow::Name},
    {"Name", &KindRow::NameTrimmed, TextCopy::Trimmed},
    {"Name", &KindRow::NameOrEmpty, TextCopy::Trimmed},
    {"TrnDate", &KindRow::TrnDate},
    {"TrnDate", &KindRow::TrnDateTrimmed, TextCopy::Trimmed},
    {"Amt", &KindRow::AmtText},
    {"Num", &KindRow::NumText},
    {"Num", &KindRow::Num},
    {"Num", &KindRow::NumOr0},
    {"D8601", &KindRow::D8601},
    {"Amt", &KindRow::Amt},
};

const char* const kSelect = "SELECT * FROM Kinds WHERE Id > ? ORDER BY Id";

// The same row as the recordset's fields give it.
KindRow AsRecordsetReads(const db::Recordset& rs) {
  auto text = [&](const char* c) { return rs[c].IsNull() ? std::optional<std::string>() : rs[c].Text(); };
  auto trimmed = [&](const char* c) {
    return rs[c].IsNull() ? std::optional<std::string>() : TrimStoredText(rs[c].Text());
  };
  KindRow r;
  r.Name = text("Name");
  r.NameTrimmed = trimmed("Name");
  r.NameOrEmpty = TrimStoredText(rs["Name"].Text());
  r.TrnDate = text("TrnDate");
  r.TrnDateTrimmed = TrimStoredText(rs["TrnDate"].Text());
  r.AmtText = text("Amt");
  r.NumText = text("Num");
  if (!rs["Num"].IsNull()) r.Num = rs["Num"].Int();
  r.NumOr0 = rs["Num"].Int();
  if (!rs["D8601"].IsNull()) r.D8601 = rs["D8601"].Int();
  if (!rs["Amt"].IsNull()) r.Amt = rs["Amt"].Cur();
  return r;
}

class RowColumnsRead : public testsupport::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    Exec("CREATE TABLE Kinds (Id INTEGER, Name TEXT, TrnDate TEXT, Amt CURRENCY, Num INTEGER, D8601 INTEGER)");
  }
  std::vector<KindRow> ByRecordset() {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(kSelect, cn, std::vector<db::Value>{0});
    std::vector<KindRow> out;
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(AsRecordsetReads(rs));
    rs.Close();
    cn.Close();
    return out;
  }
};

TEST_F(RowColumnsRead, EveryKindOfColumnReadsAsTheRecordsetReadsIt) {
  const db::Value null;
  struct Case {
    const char* what;
    db::Value name, trnDate, amt, num, d8601;
  };
  // Each full row is followed by one of Nulls: a struct refilled row to row must
  // not keep the row before.
  const std::vector<Case> cases = {
      {"stored texts, padded", "  บ้านพัก ครู  ", "15 ต.ค. 63 ", Money::FromSatang(123450), 7, 20201015},
      {"every column Null", null, null, null, null, null},
      {"empty and blank texts", "", "   ", Money(), 0, 0},
      {"Null again", null, null, null, null, null},
      {"negative amount, large numbers", "ก", "1 ต.ค. 63", -Money::FromSatang(1), int64_t{9000000000}, 25631001},
      {"amount stored as a text", "x", "", "1,234.50", 3, 20210930},
      {"amount and number stored as reals", "y", "30 ก.ย. 64", 12.5, 2.6, 20210930},
      {"numbers stored as texts", "z", "", "7", "12", "20201001"},
  };
  int id = 0;
  for (const Case& c : cases)
    Exec("INSERT INTO Kinds VALUES (?, ?, ?, ?, ?, ?)", {++id, c.name, c.trnDate, c.amt, c.num, c.d8601});

  const std::vector<KindRow> want = ByRecordset();
  ASSERT_EQ(want.size(), cases.size());
  const std::vector<KindRow> all = kColumns.ReadAll(kSelect, {0});
  std::vector<KindRow> streamed;
  kColumns.ForEach(kSelect, {0}, [&](const KindRow& r) { streamed.push_back(r); });
  ASSERT_EQ(all.size(), cases.size());
  ASSERT_EQ(streamed.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_TRUE(all[i] == want[i]);
    EXPECT_TRUE(streamed[i] == want[i]);
  }

  // What the comparison stands on, in plain values.
  EXPECT_EQ(all[0].Name, "  บ้านพัก ครู  ");
  EXPECT_EQ(all[0].NameTrimmed, "บ้านพัก ครู");
  EXPECT_EQ(all[0].TrnDateTrimmed, "15 ต.ค. 63");
  EXPECT_EQ(all[0].AmtText, "1234.5");
  EXPECT_EQ(all[0].Amt, Money::FromSatang(123450));
  EXPECT_EQ(all[0].Num, 7);
  EXPECT_EQ(all[0].D8601, 20201015);
  for (const KindRow* r : std::initializer_list<const KindRow*>{&all[1], &streamed[1], &streamed[3]}) {
    EXPECT_FALSE(r->Name || r->NameTrimmed || r->TrnDate || r->AmtText || r->NumText || r->Num || r->D8601 || r->Amt);
    EXPECT_EQ(r->NameOrEmpty, "");
    EXPECT_EQ(r->NumOr0, 0);
  }
  EXPECT_EQ(all[2].Name, "");
  EXPECT_EQ(all[2].TrnDateTrimmed, "");
  EXPECT_EQ(all[2].Amt, Money());
  EXPECT_EQ(all[5].Amt, Money::FromSatang(123450));
  EXPECT_EQ(all[6].Amt, Money::FromSatang(1250));
  EXPECT_EQ(all[6].Num, 3);
  EXPECT_EQ(all[7].Num, 12);
  EXPECT_EQ(all[7].D8601, 20201001);

  // A table may trim its texts but where a column keeps them as stored.
  const core::RowColumns<KindRow> trimming = {
      TextCopy::Trimmed, {{"Name", &KindRow::NameTrimmed}, {"Name", &KindRow::Name, TextCopy::Stored}}};
  const std::optional<KindRow> first = trimming.ReadFirst(kSelect, {0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->NameTrimmed, want[0].NameTrimmed);
  EXPECT_EQ(first->Name, want[0].Name);

  // A text in a number column reads as text; as a number it throws, as the
  // recordset's field does.
  Exec("INSERT INTO Kinds (Id, Num) VALUES (?, ?)", {++id, "ไม่ใช่"});
  const core::RowColumns<KindRow> asText = {{"Num", &KindRow::NumText}};
  EXPECT_EQ(asText.ReadFirst("SELECT Num FROM Kinds WHERE Id = ?", {id})->NumText, "ไม่ใช่");
  EXPECT_THROW(ByRecordset(), db::Error);
  EXPECT_THROW(kColumns.ReadAll(kSelect, {0}), db::Error);
}

// A statement that names the table's columns reads what one of every column reads.
TEST_F(RowColumnsRead, ItsColumnListNamesEachColumnOnce) {
  EXPECT_EQ(kColumns.ColumnList(), "Name, TrnDate, Amt, Num, D8601");
  Exec("INSERT INTO Kinds (Id, Name, TrnDate, Num, D8601) VALUES (?, ?, ?, ?, ?)",
       {1, " ชื่อ ", "1 ต.ค.63", 7, 20201001});
  Exec("INSERT INTO Kinds (Id) VALUES (?)", {2});
  const std::vector<KindRow> named =
      kColumns.ReadAll("SELECT " + kColumns.ColumnList() + " FROM Kinds WHERE Id > ? ORDER BY Id", {0});
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named, kColumns.ReadAll(kSelect, {0}));
}

TEST_F(RowColumnsRead, TheStatementsValuesAreBoundAndAMissingColumnIsRefused) {
  for (int id = 1; id <= 3; ++id) Exec("INSERT INTO Kinds (Id, Name) VALUES (?, ?)", {id, "r" + std::to_string(id)});
  const core::RowColumns<KindRow> names = {{"Name", &KindRow::Name}};
  std::vector<std::string> got;
  for (const KindRow& r : names.ReadAll(kSelect, {1})) got.push_back(*r.Name);
  EXPECT_EQ(got, (std::vector<std::string>{"r2", "r3"}));
  // A value that would break a statement built as text is only a value here.
  EXPECT_TRUE(names.ReadAll("SELECT Name FROM Kinds WHERE Name = ?", {"r1' OR '1'='1"}).empty());
  EXPECT_FALSE(names.ReadFirst(kSelect, {3}));
  EXPECT_THROW(names.ReadAll("SELECT Id FROM Kinds", {}), db::Error);
}

}  // namespace
