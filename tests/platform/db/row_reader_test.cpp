// Reading a long result row by row, as the journal month reads into its grid.
#include <gtest/gtest.h>

#include <sqlite3.h>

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
      if (text) EXPECT_EQ(std::string(*text), rs[c].Text());
    }
  }
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(rs.Eof());
  EXPECT_FALSE(rd.Next()) << "the end stays the end";
  rs.Close();
  cn.Close();
}

TEST_F(RowReaderTest, ColumnsByNameAndItsLimits) {
  Connection cn;
  OpenRead(cn);
  RowReader rd(cn, "SELECT Id_No, Name AS Who, Amt FROM Book WHERE Id_No = ?", {Value(1)});
  EXPECT_EQ(rd.ColumnIndex("WHO"), 1);
  EXPECT_EQ(rd.ColumnIndex("Name"), -1);
  EXPECT_THROW(rd.Field(0), db::Error);  // before the first row
  ASSERT_TRUE(rd.Next());
  EXPECT_TRUE(rd.Field(2).IsMoney());
  EXPECT_EQ(rd.Field(2).Cur(), Money::FromRaw(15000));
  EXPECT_THROW(rd.Field(3), db::Error);
  EXPECT_THROW(rd.StoredText(-1), db::Error);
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

}  // namespace
