#pragma once
// A recordset over one SQL text with bound parameters ("?"), read whole when it is
// opened, so RecordCount is exact. AddNew/Update/Delete work on recordsets over a
// single table (SELECT ... FROM <table> ...), writing through to the file at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace db {

enum CursorType { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2 };
enum LockType { adLockReadOnly = 1, adLockOptimistic = 3 };

class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  void Open(const std::string& sql, Connection& cn, int cursorType = adOpenKeyset, int lockType = adLockReadOnly,
            const std::vector<Value>& params = {});
  void Open(const std::string& sql, Connection& cn, const std::vector<Value>& params) {
    Open(sql, cn, adOpenKeyset, adLockReadOnly, params);
  }

  bool Eof() const;
  bool Bof() const;
  long RecordCount() const;
  void MoveNext();
  void MoveFirst();

  // The current row's field by column name (case-insensitive, as the stored
  // names are matched). Reading a missing column throws db::Error.
  const Value& operator[](const std::string& column) const;
  const Value& Field(const std::string& column) const { return (*this)[column]; }
  // The position of a column (as operator[] finds it), -1 when the recordset has
  // none; a loop over many rows resolves its columns once and reads by position.
  int ColumnIndex(const std::string& column) const;
  int ColumnCount() const;
  // The current row's field at a position from ColumnIndex (else db::Error).
  const Value& operator[](int position) const;
  // Assignment to the current (or new) row; written by Update (or by MoveNext,
  // MoveFirst and AddNew, which write pending assignments first, as ADO does).
  // The column must exist in the table (else db::Error). A currency column keeps
  // the amount's meaning: Money as is, a plain number as baht (5 -> 5.0000), an
  // amount text parsed ("1,234.50"); other texts throw.
  void Set(const std::string& column, Value v);

  void AddNew();
  void Update();
  // Deletes the current row from the file; the cursor stays on it until MoveNext.
  void Delete();
  // Throws db::Error (and still closes) when assignments were never written.
  void Close();
  bool IsOpen() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace db
