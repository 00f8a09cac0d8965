// Reading a long result row by row, as the journal month reads into its grid.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <vector>

#include "platform/db/row_reader.h"
#include "temp_db.h"

using db::Connection;
using db::RowReader;
using db::Value;

namespace {

class RowReaderTest : public TempDb {
 protected:
  void SetUp() override {
    TempDb::SetUp();
    Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (1, 'ก ไก่', 15000, NULL)");
    Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (2, '', '1,234.50', '12')");
    Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (3, NULL, NULL, 7)");
  }
};

// Each field as a recordset reads it, and its stored text only where text is stored
// (an amount stored as text stays an amount).
TEST_F(RowReaderTest, FieldsReadAsTheRecordsetReadsThem) {
  Connection cn;
  OpenRead(cn);
  db::Recordset rs;
  rs.Open("SELECT Id_No, Name, Amt, Rem FROM Book ORDER BY Id_No", cn);
  RowReader rd(cn, "SELECT Id_No, Name, Amt, Rem FROM Book ORDER BY Id_No");
  ASSERT_EQ(rd.ColumnCount(), 4);
  int rows = 0;
  for (; rd.Next(); rs.MoveNext(), ++rows) {
    ASSERT_FALSE(rs.Eof());
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(std::to_string(rows) + "/" + std::to_string(c));
      EXPECT_EQ(rd.Field(c), rs[c]);
      const auto text = rd.StoredText(c);
      EXPECT_EQ(text.has_value(), rs[c].IsText());
      if (text) {
        EXPECT_EQ(std::string(*text), rs[c].Text());
      }
      // The texts the lists show, with and without a copy, and Null as the recordset tells it.
      EXPECT_EQ(rd.Text(c), rs[c].Text());
      std::string scratch;
      EXPECT_EQ(std::string(rd.TextView(c, scratch)), rs[c].Text());
      EXPECT_EQ(rd.IsNull(c), rs[c].IsNull());
    }
  }
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(rs.Eof());
  EXPECT_FALSE(rd.Next()) << "the end stays the end";
  rs.Close();
  cn.Close();
}

// The cheap read hands over what the file holds, type for type, unconverted.
TEST_F(RowReaderTest, StoredFieldsAreWhatTheFileHolds) {
  Exec("INSERT INTO Book (Id_No, Name, Amt, Rem) VALUES (4.5, X'00FF', -3, 'x')");
  const std::string sql = "SELECT Id_No, Name, Amt, Rem FROM Book ORDER BY Id_No";
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
  Connection cn;
  OpenRead(cn);
  RowReader rd(cn, sql);
  const RowReader::Type types[] = {RowReader::Type::Null, RowReader::Type::Integer, RowReader::Type::Real,
                                   RowReader::Type::Text, RowReader::Type::Blob};
  int rows = 0;
  for (; rd.Next(); ++rows) {
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(std::to_string(rows) + "/" + std::to_string(c));
      const RowReader::Stored s = rd.StoredField(c);
      const int type = sqlite3_column_type(st, c);
      EXPECT_EQ(s.type, types[type == SQLITE_NULL ? 0 : type]);
      if (type == SQLITE_INTEGER) {
        EXPECT_EQ(s.integer, sqlite3_column_int64(st, c));
      }
      if (type == SQLITE_TEXT) {
        EXPECT_EQ(s.text, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           static_cast<size_t>(sqlite3_column_bytes(st, c))));
      }
      EXPECT_EQ(rd.Currency(c), c == 2);
    }
  }
  EXPECT_EQ(rows, 4);
  EXPECT_THROW(rd.StoredField(0), db::Error) << "past the end";
  EXPECT_THROW(rd.Currency(4), db::Error);
  sqlite3_finalize(st);
  sqlite3_close(raw);
  cn.Close();
}

TEST_F(RowReaderTest, ColumnsByNameAndItsLimits) {
  Connection cn;
  OpenRead(cn);
  RowReader rd(cn, "SELECT Id_No, Name AS Who, Amt FROM Book WHERE Id_No = ?", {Value(1)});
  EXPECT_EQ(rd.ColumnIndex("WHO"), 1);
  EXPECT_EQ(rd.ColumnIndex("Name"), -1);
  EXPECT_EQ(rd.Column("amt"), 2);
  EXPECT_THROW(rd.Column("Name"), db::Error);
  EXPECT_THROW(rd.Field(0), db::Error);  // before the first row
  ASSERT_TRUE(rd.Next());
  EXPECT_TRUE(rd.Field(2).IsMoney());
  EXPECT_EQ(rd.Field(2).Cur(), Money::FromRaw(15000));
  EXPECT_THROW(rd.Field(3), db::Error);
  EXPECT_THROW(rd.StoredText(-1), db::Error);
  EXPECT_THROW(rd.IsNull(3), db::Error);
  EXPECT_FALSE(rd.Next());
  EXPECT_THROW(RowReader(cn, "DELETE FROM Book"), db::Error);
  cn.Close();
  EXPECT_EQ(Count(), 3);
}

// A write by another handle of the file (another process) changes the stamp, as
// one through the program's own connections does; a read changes nothing.
TEST_F(RowReaderTest, TheFilesStampMovesWithEveryWriteWhoeverWrites) {
  Connection cn;
  OpenRead(cn);
  const db::ChangeStamp first = cn.Stamp();
  Count();
  EXPECT_EQ(cn.Stamp(), first);

  Exec("UPDATE Book SET Rem = 'x' WHERE Id_No = 1");
  const db::ChangeStamp own = cn.Stamp();
  EXPECT_NE(own, first);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "UPDATE Book SET Rem = 'y' WHERE Id_No = 1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_NE(cn.Stamp(), own);
  cn.Close();
}

// The rows written since a stamp are told by rowid, each once, however they
// were written; where that cannot be told (another handle wrote, a table was
// emptied at once or dropped), none are, so a reader reads afresh.
TEST_F(RowReaderTest, TheRowsWrittenSinceAStampAreToldOrNone) {
  auto rowid = [&](int id) {
    Connection cn;
    OpenRead(cn);
    RowReader rd(cn, "SELECT rowid FROM Book WHERE Id_No = ?", {id});
    const int64_t r = rd.Next() ? rd.StoredField(0).integer : -1;
    cn.Close();
    return r;
  };
  Connection cn;
  OpenRead(cn);
  db::ChangeStamp since = cn.Stamp();
  const int64_t one = rowid(1), three = rowid(3);
  Exec("UPDATE Book SET Rem = 'x' WHERE Id_No = 1");
  Exec("INSERT INTO Book (Id_No, Name) VALUES (9, 'ใหม่')");
  Exec("UPDATE Book SET Rem = 'y' WHERE Id_No IN (1, 9)");
  Exec("DELETE FROM Book WHERE Id_No = 3");
  const auto written = cn.RowsWrittenSince(since, "Book");
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, (std::vector<int64_t>{one, rowid(9), three}));
  EXPECT_EQ(cn.RowsWrittenSince(since, "Other"), std::vector<int64_t>{});
  EXPECT_EQ(cn.RowsWrittenSince(cn.Stamp(), "Book"), std::vector<int64_t>{});

  struct Case {
    const char* what;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"every row deleted at once", [&] { Exec("DELETE FROM Book"); }},
      {"another handle's write",
       [&] {
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Book (Id_No) VALUES (20)", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(other);
       }},
      {"a table dropped", [&] { Exec("DROP TABLE Book"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    since = cn.Stamp();
    c.write();
    EXPECT_FALSE(cn.RowsWrittenSince(since, "Book").has_value());
  }
  cn.Close();
}

// A statement is prepared once and run again: each run reads the file as it is
// then, with its own values; one still open is not handed to a second reader of
// the same text; a changed table is read as it now stands; and a statement kept
// between runs holds no lock that would keep another handle from writing.
TEST_F(RowReaderTest, AStatementRunAgainReadsTheFileAsItIsThen) {
  const std::string sql = "SELECT Id_No, Name FROM Book WHERE Id_No > ? ORDER BY Id_No";
  auto ids = [&](int from) {
    Connection cn;
    OpenRead(cn);
    RowReader rd(cn, sql, {from});
    std::vector<int64_t> out;
    while (rd.Next()) out.push_back(rd.StoredField(0).integer);
    cn.Close();
    return out;
  };
  EXPECT_EQ(ids(0), (std::vector<int64_t>{1, 2, 3}));
  Exec("INSERT INTO Book (Id_No, Name) VALUES (4, 'ใหม่')");
  EXPECT_EQ(ids(2), (std::vector<int64_t>{3, 4}));

  {
    Connection cn;
    OpenRead(cn);
    RowReader outer(cn, sql, {1});
    ASSERT_TRUE(outer.Next());
    EXPECT_EQ(ids(0), (std::vector<int64_t>{1, 2, 3, 4}));
    std::vector<int64_t> rest{outer.StoredField(0).integer};
    while (outer.Next()) rest.push_back(outer.StoredField(0).integer);
    EXPECT_EQ(rest, (std::vector<int64_t>{2, 3, 4}));
    cn.Close();
  }

  Exec("DROP TABLE Book");
  Exec("CREATE TABLE Book (Extra TEXT, Id_No INTEGER, Name TEXT)");
  Exec("INSERT INTO Book (Extra, Id_No, Name) VALUES ('x', 7, 'เจ็ด')");
  EXPECT_EQ(ids(0), std::vector<int64_t>{7});

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(other, 0);
  EXPECT_EQ(sqlite3_exec(other, "INSERT INTO Book (Id_No) VALUES (8)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(ids(0), (std::vector<int64_t>{7, 8}));
}

}  // namespace
