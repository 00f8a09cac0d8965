/*
 * Runs Recordset and Connection against a temporary database. The tests put rows in with Exec,
 * open a connection with OpenRead or OpenWrite, and then walk or edit a recordset on it. Edits go
 * through Set, AddNew and Delete. Assignments stay in the recordset until Update or a move writes
 * them, and they must be written before Close. Many tests then check the table itself with Count
 * or Scalar, so that what the recordset shows and what was stored are both covered.
 */
#include <gtest/gtest.h>

#include "platform/db/sqltext.h"
#include "temp_db.h"

using db::Connection;
using db::Recordset;
using db::Value;

namespace {

class RecordsetTest : public TempDb {};

TEST_F(RecordsetTest, NullIsKeptApartFromEmptyTextAndZero) {
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (1, NULL, NULL, NULL)");
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (2, '', 0, '')");
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (3, '0', 5000, '0')");

  struct Expect {
    int id;
    bool nameNull, amtNull;
    const char* nameText;
    int64_t amtRaw;
  };
  // Rows 1 and 2 read alike through Text() and Cur(), as empty text and zero. Only IsNull() tells
  // them apart, so a caller that cares must ask it.
  const Expect cases[] = {{1, true, true, "", 0}, {2, false, false, "", 0}, {3, false, false, "0", 5000}};
  Connection cn;
  OpenRead(cn);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Recordset rs;
    rs.Open("SELECT * FROM Book WHERE Id_No = ?", cn, {Value(c.id)});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["Name"].IsNull(), c.nameNull);
    EXPECT_EQ(rs["Amt"].IsNull(), c.amtNull);
    EXPECT_EQ(rs["Name"].Text(), c.nameText);
    EXPECT_EQ(rs["Amt"].Cur().Raw(), c.amtRaw);
    if (!c.amtNull) {
      EXPECT_TRUE(rs["Amt"].IsMoney());
    }
    // The inserts make Rem Null in the same row as Name, so nameNull serves for both columns.
    EXPECT_EQ(rs["Rem"].IsNull(), c.nameNull);
  }
  // A Null aggregate is Null, not 0: callers test it before reading.
  Recordset agg;
  agg.Open("SELECT Sum(Amt) AS SumOfAmt FROM Book WHERE Id_No = 99", cn);
  // An aggregate without GROUP BY yields one row even when nothing matches, so Eof() cannot be
  // used to detect an empty sum.
  ASSERT_FALSE(agg.Eof());
  EXPECT_TRUE(agg["SumOfAmt"].IsNull());
  EXPECT_NE(Value(), Value(""));
  EXPECT_NE(Value(), Value(0));
  EXPECT_NE(Value(""), Value(0));
}

TEST_F(RecordsetTest, CountsCursorAndFieldNames) {
  Connection cn;
  OpenRead(cn);
  Recordset empty;
  empty.Open("SELECT * FROM Book", cn);
  EXPECT_TRUE(empty.Eof());
  EXPECT_TRUE(empty.Bof());
  EXPECT_EQ(empty.RecordCount(), 0);
  EXPECT_THROW(empty["Name"], db::Error);
  // With no current row, both reading a field and moving on throw, so a loop has to test Eof()
  // before either.
  EXPECT_THROW(empty.MoveNext(), db::Error);
  empty.Close();

  for (int i = 1; i <= 3; ++i) Exec("INSERT INTO Book (Id_No, FYear) VALUES (?, '2563')", {Value(i)});
  Exec("INSERT INTO Book (Id_No, FYear) VALUES (9, '2564')");
  Recordset rs;
  rs.Open("SELECT Book.Id_No, Book.FYear FROM Book WHERE Book.FYear = ? ORDER BY Id_No", cn, {Value("2563")});
  // The count is complete straight after Open, before any row has been walked. The row of 2564 is
  // filtered out.
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_FALSE(rs.Bof());
  std::vector<int64_t> seen;
  while (!rs.Eof()) {
    seen.push_back(rs["ID_NO"].Int());  // names match whatever their case
    EXPECT_EQ(rs["fyear"].Text(), "2563");
    rs.MoveNext();
  }
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));
  // MoveFirst brings the cursor back from the end, so the same result can be walked again without
  // another Open.
  rs.MoveFirst();
  EXPECT_EQ(rs["Id_No"].Int(), 1);
  try {
    (void)rs["NoSuchColumn"];
    FAIL() << "reading a missing column must throw";
  } catch (const db::Error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos);
  }
}

// A loop over many rows resolves its columns once and reads by position: the
// same fields as by name, the edit buffer included.
TEST_F(RecordsetTest, FieldsByPositionAreTheFieldsByName) {
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (1, 'ก', 100, NULL)");
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  rs.Open("SELECT Id_No, Name AS Who, Amt, Rem FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  ASSERT_EQ(rs.ColumnCount(), 4);
  const int who = rs.ColumnIndex("WHO"), amt = rs.ColumnIndex("amt");
  // The alias replaces the column's own name. ColumnIndex answers -1 for an unknown name, where
  // reading a field by such a name throws.
  EXPECT_EQ(rs.ColumnIndex("Name"), -1);
  for (const char* name : {"Id_No", "Who", "Amt", "Rem"}) EXPECT_EQ(rs[rs.ColumnIndex(name)], rs[name]) << name;
  // The plain 7 is taken as baht. The position found earlier stays valid and shows the pending
  // value before Update has written it.
  rs.Set("Amt", Value(7));
  EXPECT_EQ(rs[amt].Cur(), Money::FromBaht(7));
  rs.Update();
  EXPECT_EQ(rs[who].Text(), "ก");
  EXPECT_THROW(rs[4], db::Error);
  EXPECT_THROW(rs[-1], db::Error);
  rs.MoveNext();
  // The position is still a valid one, but the single row has been passed and there is no current
  // row to read.
  EXPECT_THROW(rs[who], db::Error);
  rs.Close();
  cn.Close();
}

TEST_F(RecordsetTest, AddNewThenUpdateIsTheCurrentRowAndReadsBackElsewhere) {
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  // The pattern of looking a key up and adding it if absent: the query finds nothing, and the row
  // added below becomes the recordset's only and current one.
  rs.Open("SELECT * FROM Book WHERE FYear = ? AND Id_No = ?", cn, db::adOpenDynamic, db::adLockOptimistic,
          {Value("2563"), Value(7)});
  ASSERT_TRUE(rs.Eof());
  rs.AddNew();
  rs.Set("FYear", "2563");
  rs.Set("id_no", 7);
  rs.Set("Name", "ค่าอาหารกลางวัน");
  // 123450 satang are 1,234.50 baht, stored as 123450 * 100 = 12345000.
  rs.Set("Amt", Money::FromSatang(123450));
  EXPECT_EQ(rs["Name"].Text(), "ค่าอาหารกลางวัน");  // the assignment shows before Update
  rs.Update();
  EXPECT_FALSE(rs.Eof());
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs["Id_No"].Int(), 7);
  EXPECT_TRUE(rs["Rem"].IsNull());  // never assigned: the file's own value
  EXPECT_EQ(rs["Amt"].Cur(), Money::FromSatang(123450));
  rs.Close();
  cn.Close();

  Connection other;
  OpenRead(other);
  Recordset back;
  back.Open("SELECT * FROM Book WHERE Id_No = 7", other);
  ASSERT_EQ(back.RecordCount(), 1);
  EXPECT_EQ(back["Name"].Text(), "ค่าอาหารกลางวัน");
  EXPECT_EQ(back["Amt"].Cur().Text2(), "1,234.50");
  // Stored as whole ten-thousandths, so sums in SQL stay exact.
  Recordset raw;
  // Amt + 0 is an expression and not a column, so R comes back as the bare stored count instead of
  // as money.
  raw.Open("SELECT typeof(Amt) AS T, Amt + 0 AS R FROM Book WHERE Id_No = 7", other);
  EXPECT_EQ(raw["T"].Text(), "integer");
  EXPECT_EQ(raw["R"].Int(), 12345000);
}

TEST_F(RecordsetTest, AddNewWithoutAssignmentsTakesTheDefaults) {
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  rs.Open("SELECT * FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  rs.AddNew();
  // Update inserts a row even though nothing was assigned. FYear then reads as empty text, not
  // Null.
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs["FYear"], Value(""));
  EXPECT_EQ(rs["Amt"].Cur(), Money());
  EXPECT_EQ(Count(), 1);
}

TEST_F(RecordsetTest, UpdateWritesOnlyTheAssignedColumns) {
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (1, 'ก', 10000, 'old')");
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  rs.Open("SELECT * FROM Book WHERE Id_No = 1", cn, db::adOpenDynamic, db::adLockOptimistic);
  // Someone else changes Rem after this recordset read the row.
  Exec("UPDATE Book SET Rem = 'changed' WHERE Id_No = 1");
  rs.Set("Amt", Money::FromBaht(2));
  rs.Update();
  EXPECT_EQ(rs["Rem"].Text(), "changed");  // the row as the file holds it now
  EXPECT_EQ(Scalar("SELECT Rem AS N FROM Book WHERE Id_No = 1").Text(), "changed");
  EXPECT_EQ(Scalar("SELECT Amt AS N FROM Book WHERE Id_No = 1").Cur(), Money::FromBaht(2));
  EXPECT_EQ(Count(), 1);
}

TEST_F(RecordsetTest, UpdateChangesOnlyTheCurrentRowAmongEqualOnes) {
  // Rows with identical contents: only the rowid tells them apart.
  for (int i = 0; i < 3; ++i) Exec("INSERT INTO Book (Id_No, Name) VALUES (5, 'same')");
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  // The query does not select the rowid, yet the write must still find its one row. Matching on
  // the selected values would change all three.
  rs.Open("SELECT Name FROM Book WHERE Id_No = 5", cn, db::adOpenDynamic, db::adLockOptimistic);
  rs.MoveNext();
  rs.Set("Name", "second");
  rs.Update();
  EXPECT_EQ(Count("Name = 'second'"), 1);
  EXPECT_EQ(Count("Name = 'same'"), 2);
}

TEST_F(RecordsetTest, ColumnNumbersInTheSqlKeepTheirMeaning) {
  for (const char* n : {"ค", "ก", "ข"}) Exec("INSERT INTO Book (Name, Id_No) VALUES (?, 1)", {Value(n)});
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  // ORDER BY 1 means the first column of the caller's list. If a key column were slipped in before
  // it to identify rows, the sort would follow that key and give the order of insertion: ค, ก, ข.
  rs.Open("SELECT Name, Id_No FROM Book ORDER BY 1", cn, db::adOpenDynamic, db::adLockOptimistic);
  std::vector<std::string> got;
  for (; !rs.Eof(); rs.MoveNext()) got.push_back(rs["Name"].Text());
  EXPECT_EQ(got, (std::vector<std::string>{"ก", "ข", "ค"}));
  rs.MoveFirst();
  rs.Set("Name", "ง");
  rs.Update();
  // The cursor stays on the changed row, although its new name would now sort after the others.
  EXPECT_EQ(rs["Name"].Text(), "ง");
  EXPECT_EQ(Count("Name = 'ก'"), 0);
}

TEST_F(RecordsetTest, AssignmentsAreNeverDroppedUnnoticed) {
  for (int i = 1; i <= 2; ++i) Exec("INSERT INTO Book (Id_No, Rem) VALUES (?, 'old')", {Value(i)});
  Connection cn;
  OpenWrite(cn);
  {
    // Moving on writes the row, as the assignments' owner expects.
    Recordset rs;
    rs.Open("SELECT * FROM Book ORDER BY Id_No", cn, db::adOpenDynamic, db::adLockOptimistic);
    rs.Set("Rem", "walked");
    rs.MoveNext();
    EXPECT_EQ(rs["Id_No"].Int(), 2);
    rs.Close();
  }
  EXPECT_EQ(Count("Rem = 'walked'"), 1);
  {
    // Closing with assignments that no Update wrote is a fault of the caller.
    Recordset rs;
    rs.Open("SELECT * FROM Book WHERE Id_No = 2", cn, db::adOpenDynamic, db::adLockOptimistic);
    rs.Set("Rem", "lost");
    // Close reports the loss but still closes the recordset, and the unwritten value does not
    // reach the table.
    EXPECT_THROW(rs.Close(), db::Error);
    EXPECT_FALSE(rs.IsOpen());
  }
  EXPECT_EQ(Count("Rem = 'lost'"), 0);
}

TEST_F(RecordsetTest, DeleteWhileWalkingRemovesExactlyTheVisitedRows) {
  for (int i = 1; i <= 6; ++i)
    Exec("INSERT INTO Book (Id_No, FYear) VALUES (?, ?)", {Value(i), Value(i % 2 ? "2563" : "2564")});
  Connection cn;
  OpenWrite(cn);
  Recordset rs;
  // Odd numbers got 2563 and even ones 2564, so rows 1, 3 and 5 are visited and 2, 4 and 6 must
  // survive.
  rs.Open("SELECT * FROM Book WHERE FYear = '2563'", cn, db::adOpenDynamic, db::adLockOptimistic);
  EXPECT_EQ(rs.RecordCount(), 3);
  // Delete leaves the cursor where it is and MoveNext does the stepping. If Delete stepped on by
  // itself, this loop would skip every second row.
  while (!rs.Eof()) {
    rs.Delete();
    EXPECT_THROW(rs.Delete(), db::Error);  // the cursor stays on the deleted row
    rs.MoveNext();
  }
  // Deleted rows leave the count at once, without a new Open.
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Count("FYear = '2563'"), 0);
}

TEST_F(RecordsetTest, MoneyAssignmentsKeepTheirMeaning) {
  struct Case {
    Value assigned;
    int64_t storedRaw;
  };
  // The type of the assigned value decides its unit: the number 5 is 5 baht, or 50000 raw, while
  // one satang is 100 raw. The double 0.1 has no exact binary form but must still land on exactly
  // 1000.
  const Case cases[] = {
      {Value(5), 50000},  // a plain number is baht
      {Value(Money::FromSatang(1)), 100},
      {Value("1,234.50"), 12345000},
      {Value(0.1), 1000},
  };
  Connection cn;
  OpenWrite(cn);
  int id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assigned.Text());
    Recordset rs;
    // Each case takes a fresh number, so the query finds nothing and AddNew supplies the row. The
    // later lookup by id then reads this case's amount alone.
    rs.Open("SELECT * FROM Book WHERE Id_No = ?", cn, db::adOpenDynamic, db::adLockOptimistic, {Value(++id)});
    rs.AddNew();
    rs.Set("Id_No", id);
    rs.Set("Amt", c.assigned);
    rs.Update();
    EXPECT_EQ(Scalar("SELECT Amt + 0 AS N FROM Book WHERE Id_No = ?", {Value(id)}).Int(), c.storedRaw);
  }
  Recordset bad;
  bad.Open("SELECT * FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  bad.AddNew();
  // Text that is not an amount is refused at Set, not at Update. No fifth row is written, which
  // the sums and counts below depend on.
  EXPECT_THROW(bad.Set("Amt", "abc"), db::Error);
  // An aggregate over the currency column is a plain integer of ten-thousandths.
  Recordset sum;
  sum.Open("SELECT Sum(Amt) AS SumOfAmt FROM Book", cn);
  // Cur() reads the aggregate's integer as ten-thousandths, whereas Set takes a plain integer as
  // baht. The total is 12396100 raw, or 1,239.61 baht.
  EXPECT_EQ(sum["SumOfAmt"].Cur(), Money::FromRaw(50000 + 100 + 12345000 + 1000));
  // Money compares against currency columns as a bound parameter.
  EXPECT_EQ(Count("Amt > 0"), 4);
  // Five baht are bound as 50000, in the column's own unit, so the rows with 50000 and 12345000
  // match and those with 100 and 1000 do not.
  EXPECT_EQ(Scalar("SELECT COUNT(*) AS N FROM Book WHERE Amt >= ?", {Value(Money::FromBaht(5))}).Int(), 2);
}

TEST_F(RecordsetTest, RefusesWhatItCannotWrite) {
  Exec("INSERT INTO Book (Id_No) VALUES (1)");
  Connection cn;
  OpenWrite(cn);
  struct Case {
    const char* sql;
  };
  // Not a plain select of one table: readable, never writable.
  const Case notUpdatable[] = {
      {"SELECT Id_No, Count(*) AS N FROM Book GROUP BY Id_No"},
      {"SELECT Max(Id_No) AS MaxOfId_No FROM Book"},
      {"SELECT IFNULL(sum (Id_No), 0) AS S FROM Book"},
      {"SELECT TOTAL(Id_No) AS T FROM Book WHERE Id_No = 1"},
      {"SELECT DISTINCT Id_No FROM Book"},
      {"SELECT a.Id_No FROM Book a, Book b"},
      {"SELECT a.Id_No FROM Book a JOIN Book b ON a.Id_No = b.Id_No"},
  };
  for (const auto& c : notUpdatable) {
    SCOPED_TRACE(c.sql);
    Recordset rs;
    rs.Open(c.sql, cn, db::adOpenDynamic, db::adLockOptimistic);
    // Book holds one row, so each query, the self-joins included, gives exactly one. The refusals
    // below therefore cannot come from a missing current row.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_THROW(rs.Set("Id_No", 2), db::Error);
    EXPECT_THROW(rs.Delete(), db::Error);
    EXPECT_THROW(rs.AddNew(), db::Error);
  }
  // A table alias keeps the recordset writable.
  Recordset aliased;
  aliased.Open("SELECT V.Id_No FROM Book AS V WHERE V.Id_No = 1", cn, db::adOpenDynamic, db::adLockOptimistic);
  aliased.Set("Id_No", 4);
  aliased.Update();
  EXPECT_EQ(aliased["Id_No"].Int(), 4);

  Recordset rs;
  rs.Open("SELECT * FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  try {
    rs.Set("NoSuchColumn", 1);
    FAIL() << "assigning a column the table lacks must throw";
  } catch (const db::Error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos);
  }
  // The refused assignment left the row as aliased.Update had written it, with its number changed
  // from 1 to 4.
  EXPECT_EQ(Count("Id_No = 4"), 1);
}

TEST_F(RecordsetTest, AReadConnectionRefusesEveryWrite) {
  Exec("INSERT INTO Book (Id_No, Name) VALUES (1, 'x')");
  Connection cn;
  OpenRead(cn);
  EXPECT_THROW(cn.Execute("UPDATE Book SET Name = 'y'"), db::Error);
  EXPECT_THROW(cn.Execute("INSERT INTO Book (Id_No) VALUES (2)"), db::Error);
  Recordset rs;
  // Opening for update succeeds even on a read connection. The refusal comes with the first
  // attempt to assign, delete or add.
  rs.Open("SELECT * FROM Book", cn, db::adOpenDynamic, db::adLockOptimistic);
  EXPECT_THROW(rs.Set("Name", "y"), db::Error);
  EXPECT_THROW(rs.Delete(), db::Error);
  EXPECT_THROW(rs.AddNew(), db::Error);
  Recordset sneaky;
  // Open must not become a way to run a writing statement. The count below confirms that the row
  // is still there.
  EXPECT_THROW(sneaky.Open("DELETE FROM Book", cn), db::Error);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Scalar("SELECT Name AS N FROM Book").Text(), "x");
}

TEST_F(RecordsetTest, ErrorsNameTheSqlAndSqlitesReason) {
  Connection cn;
  OpenWrite(cn);
  struct Case {
    std::string sql;
    const char* reason;
  };
  const Case cases[] = {
      {"SELECT * FROM NoSuchTable", "no such table"},
      {"SELECT NoSuchColumn FROM Book", "no such column"},
      {"SELEC * FROM Book", "syntax error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    Recordset rs;
    try {
      rs.Open(c.sql, cn);
      FAIL() << "no error";
    } catch (const db::Error& e) {
      // The error carries the caller's SQL exactly as passed in, so a logged failure can be
      // matched to the query in the code.
      EXPECT_EQ(e.sql(), c.sql);
      EXPECT_NE(e.message().find(c.reason), std::string::npos) << e.message();
      EXPECT_NE(std::string(e.what()).find(c.sql), std::string::npos);
    }
    // A failed Open leaves the recordset closed, not half open.
    EXPECT_FALSE(rs.IsOpen());
  }
  try {
    cn.Execute("INSERT INTO Nowhere VALUES (1)");
    FAIL() << "no error";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.sql(), "INSERT INTO Nowhere VALUES (1)");
  }
  // A parameter too few or too many is an error, not a silent Null.
  Recordset rs;
  EXPECT_THROW(rs.Open("SELECT * FROM Book WHERE Id_No = ?", cn), db::Error);
  EXPECT_THROW(rs.Open("SELECT * FROM Book", cn, {Value(1)}), db::Error);
}

TEST_F(RecordsetTest, TypedTextIsLookedUpAsTyped) {
  // The names mix quotes, both LIKE wildcards and a backslash with near twins such as "ab" and
  // "aXb", which a wildcard left unescaped would match as well.
  const char* names[] = {"O'Brien", "100%", "a_b", "ab", "100 บาท", "back\\slash", "aXb"};
  for (const char* n : names) Exec("INSERT INTO Book (Name) VALUES (?)", {Value(n)});

  EXPECT_EQ(Scalar("SELECT COUNT(*) AS N FROM Book WHERE Name = ?", {Value("O'Brien")}).Int(), 1);
  struct Case {
    const char* typed;
    long matches;
  };
  // "100" finds "100%" and "100 บาท". "a_" finds only "a_b", where a live wildcard would also find
  // "ab" and "aXb". The empty prefix finds all seven names.
  const Case cases[] = {
      {"O'", 1}, {"100%", 1}, {"100", 2}, {"a_", 1}, {"a", 3}, {"back\\", 1}, {"%", 0}, {"_", 0}, {"", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The C++ literal '\\' is a single backslash in the SQL. It has to be the same character that
    // LikePrefix puts before the wildcards.
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) AS N FROM Book WHERE Name LIKE ? ESCAPE '\\'", {Value(db::LikePrefix(c.typed))}).Int(),
        c.matches);
  }
  EXPECT_EQ(db::LikeEscape("5%_\\"), "5\\%\\_\\\\");
}

TEST_F(RecordsetTest, ThaiNamesSortInDictionaryOrder) {
  // Thai dictionary order: leading vowels are passed over, so "เก" files under
  // "ก" before "ข"; tone marks count only after the letters.
  const std::vector<std::string> expected = {"กา", "ก่า", "เก", "ขา", "ไข่", "คน", "ฮา"};
  // Inserted in reverse, so rows that came back unsorted in order of insertion would fail. Plain
  // code point order would fail too, since it puts "เก" and "ไข่" after "ฮา".
  for (auto it = expected.rbegin(); it != expected.rend(); ++it)
    Exec("INSERT INTO Book (Name) VALUES (?)", {Value(*it)});
  Connection cn;
  OpenRead(cn);
  Recordset rs;
  rs.Open("SELECT Name FROM Book ORDER BY Name", cn);
  std::vector<std::string> got;
  for (; !rs.Eof(); rs.MoveNext()) got.push_back(rs["Name"].Text());
  EXPECT_EQ(got, expected);
}

TEST_F(RecordsetTest, ThaiCollationNeverCallsDistinctNamesEqual) {
  // ICU ignores a zero-width space; the names still differ.
  const std::string plain = "กา", hidden = "ก\u200Bา";
  Exec("INSERT INTO Book (Name) VALUES (?)", {Value(plain)});
  Exec("INSERT INTO Book (Name) VALUES (?)", {Value(hidden)});
  // If the collation called the two names equal, DISTINCT would count 1 here and the lookup below
  // would find 2 rows.
  EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT Name) AS N FROM Book").Int(), 2);
  EXPECT_EQ(Scalar("SELECT COUNT(*) AS N FROM Book WHERE Name = ?", {Value(plain)}).Int(), 1);
}

}  // namespace
