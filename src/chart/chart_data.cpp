/*
 * Reads FDB rows into ListedItem records for the chart screens. Both public readers only choose a
 * query and its parameters; ReadItems does the rest, opening a connection, copying every row and
 * closing again, so the result does not depend on an open recordset. Null columns stay distinct
 * from empty text, and trimming is left to the screens.
 */
#include "chart/chart_data.h"

#include "core/database.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace chart {

namespace {

// These queries carry their values as literals, so ReadItemList passes no parameters. The empty
// text at the end is reached only by a value outside the enum.
const char* QueryOf(ItemList list) {
  switch (list) {
    case ItemList::SchoolIncome: return "SELECT * FROM FDB WHERE FDB.CATR = 'INCM' ORDER BY FDB.Id_No";
    case ItemList::LocalProjects:
      return "SELECT * FROM FDB WHERE FDB.CATR = 'SSDY' AND FDB.SBCATR = 'LOCAL' AND FDB.RKN = 'PROJN' "
             "ORDER BY FDB.Id_No";
    case ItemList::Donations:
      return "SELECT * FROM FDB WHERE FDB.CATR = 'INCM' AND FDB.RKN = 'BORIN' ORDER BY FDB.Id_No";
    case ItemList::OtherIncome:
      return "SELECT * FROM FDB WHERE FDB.CATR = 'INCM' AND FDB.RKN = 'INCMN' ORDER BY FDB.Id_No";
    case ItemList::NewSubsidies:
      return "SELECT * FROM FDB WHERE FDB.CATR = 'SSDY' AND FDB.SBCATR = 'NEW' ORDER BY FDB.Id_No";
  }
  return "";
}

std::optional<std::string> Field(const db::Recordset& rs, const char* column) {
  const db::Value& v = rs[column];
  if (v.IsNull()) return std::nullopt;
  return v.Text();
}

// The fields in push_back are matched to ListedItem by position. Reordering the struct's members
// without this list would put values in the wrong fields with no type error, as they all have one
// type.
std::vector<ListedItem> ReadItems(const std::string& sql, const std::vector<db::Value>& params) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(sql, cn, params);
  std::vector<ListedItem> rows;
  rows.reserve(static_cast<size_t>(rs.RecordCount()));
  for (; !rs.Eof(); rs.MoveNext())
    rows.push_back({Field(rs, "MainGrp"), Field(rs, "SubGrp"), Field(rs, "ItemCode"), Field(rs, "FinType"),
                    Field(rs, "Name"), Field(rs, "FinGrp"), Field(rs, "Id_No"), Field(rs, "FName"), Field(rs, "CATR"),
                    Field(rs, "SBCATR"), Field(rs, "RKN")});
  rs.Close();
  cn.Close();
  return rows;
}

}  // namespace

std::vector<ListedItem> ReadItemList(ItemList list) { return ReadItems(QueryOf(list), {}); }

// The category is bound as a parameter; one that matches no row gives an empty vector.
std::vector<ListedItem> ReadCategoryItems(const std::string& catr) {
  return ReadItems("SELECT * FROM FDB WHERE FDB.CATR = ? ORDER BY FDB.Id_No", {catr});
}

}  // namespace chart
