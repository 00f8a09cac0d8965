/*
 * Reads the fiscal year's waiting tax rows from VORN02 for the batch remittance, in one streamed
 * pass by day and number. Column positions are resolved once before the loop, and each record
 * becomes a WaitingTaxRow with its kind's name added.
 */
#include "remit/tax_list_data.h"

#include <map>

#include "core/database.h"
#include "core/lookups.h"
#include "platform/db/connection.h"
#include "platform/db/row_reader.h"

namespace remit {

std::string WaitingTaxQuery() {
  // The kind's index holds the status after the day and number: the list comes
  // in its order, and only the waiting rows are read.
  return "SELECT Id_No, LinkID, CATR, SBCATR, WRKCode, RKN, D8601, TrnDate, Item, Amt, SubGrp, ItemCode, MainGrp,"
         " FID, SPAP FROM VORN02 WHERE FYear = ? AND WRKCode = 'TAXR' AND Status = 'ROR' ORDER BY D8601, Id_No";
}

std::vector<WaitingTaxRow> ReadWaitingTaxRows(const std::string& fiscalYear) {
  db::Connection cn;
  OpenReadConnection(cn);
  // Streamed straight from the file into the rows.
  db::RowReader rd(cn, WaitingTaxQuery(), {fiscalYear});
  const int pIdNo = rd.Column("Id_No"), pLinkID = rd.Column("LinkID"), pCATR = rd.Column("CATR"),
            pSBCATR = rd.Column("SBCATR"), pWRKCode = rd.Column("WRKCode"), pRKN = rd.Column("RKN"),
            pD8601 = rd.Column("D8601"), pTrnDate = rd.Column("TrnDate"), pItem = rd.Column("Item"),
            pAmt = rd.Column("Amt"), pSubGrp = rd.Column("SubGrp"), pItemCode = rd.Column("ItemCode"),
            pMainGrp = rd.Column("MainGrp"), pFID = rd.Column("FID"), pSPAP = rd.Column("SPAP");
  std::string scratch;
  // Copies the trimmed view into a string of its own at once, because the next call uses the same
  // scratch buffer again.
  auto text = [&](int p) { return std::string(TrimStoredView(rd.TextView(p, scratch))); };
  std::vector<WaitingTaxRow> rows;
  rows.reserve(256);
  std::map<std::string, std::string> kindNames;
  while (rd.Next()) {
    WaitingTaxRow& r = rows.emplace_back();
    r.IdNo = text(pIdNo);
    r.LinkID = text(pLinkID);
    r.CATR = text(pCATR);
    r.SBCATR = text(pSBCATR);
    r.WRKCode = text(pWRKCode);
    r.RKN = text(pRKN);
    r.D8601 = rd.IsNull(pD8601) ? 0 : rd.Field(pD8601).Int();
    r.D8601Text = text(pD8601);
    r.TrnDate = text(pTrnDate);
    r.Item = text(pItem);
    // A Null amount leaves the optional empty, which keeps it apart from a stored zero.
    if (!rd.IsNull(pAmt)) r.Amt = rd.Field(pAmt).Cur();
    r.SubGrp = text(pSubGrp);
    r.ItemCode = text(pItemCode);
    r.MainGrp = text(pMainGrp);
    r.FID = text(pFID);
    r.SPAP = text(pSPAP);
    // Each different RKN is looked up once per call: 200 rows of 3 kinds cost 3 lookups. An empty
    // name is kept as well, so it is not asked for again.
    auto kind = kindNames.find(r.RKN);
    if (kind == kindNames.end()) kind = kindNames.emplace(r.RKN, LookupRknName(r.RKN)).first;
    r.KindName = kind->second;
  }
  cn.Close();
  return rows;
}

}  // namespace remit
