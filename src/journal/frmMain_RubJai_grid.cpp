// The journal grid: its layout and the fill of one month's rows.
#include <variant>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

journal::Field FieldOf(const db::Value& v) {
  if (v.IsNull()) return std::nullopt;
  return v.Text();
}

// The stored fields of one row as one text, every value with its type and length,
// so two rows give equal keys only when every field is equal.
void AppendKey(std::string& key, const db::Value& v) {
  struct A {
    std::string& k;
    void Raw(char tag, const void* p, size_t n) {
      k += tag;
      const uint32_t len = static_cast<uint32_t>(n);
      k.append(reinterpret_cast<const char*>(&len), sizeof len);
      k.append(static_cast<const char*>(p), n);
    }
    void operator()(std::monostate) { k += 'N'; }
    void operator()(int64_t x) { Raw('I', &x, sizeof x); }
    void operator()(double x) { Raw('R', &x, sizeof x); }
    void operator()(Money m) {
      const int64_t r = m.Raw();
      Raw('M', &r, sizeof r);
    }
    void operator()(const std::string& t) { Raw('T', t.data(), t.size()); }
  };
  std::visit(A{key}, v.storage());
}

}  // namespace

void frmMain_RubJai::SetupJournalGrids() {
  for (const journal::GridLayout& g : journal::ScreenGridLayouts()) {
    auto* grid = static_cast<forms::FlexGrid*>(ControlNamed(g.grid));
    grid->Clear();
    grid->Cols = g.cols;
    for (int c = 0; c < g.cols; ++c)
      if (g.widths[static_cast<size_t>(c)] >= 0) grid->ColWidth(c) = g.widths[static_cast<size_t>(c)];
  }
}

void frmMain_RubJai::LoadJournalMonth(const std::string& month) {
  db::Connection cn;
  OpenReadConnection(cn);
  db::Recordset rs;
  rs.Open(journal::JournalMonthQuery(), cn, {mdMain::CurVornYear, month});
  const int n = static_cast<int>(rs.RecordCount());
  imgBtnAudit.Visible = n > 0;

  // Every column's position is looked up once, not once per cell.
  auto at = [&](const char* column) {
    const int p = rs.ColumnIndex(column);
    if (p < 0) throw db::Error(journal::JournalMonthQuery(), std::string("no column ") + column);
    return p;
  };
  const int pSPAP = at("SPAP"), pSIT = at("SIT"), pStatus = at("Status"), pFTran = at("FTran"),
            pWRKCode = at("WRKCode"), pFID = at("FID"), pMainGrp = at("MainGrp"), pCATR = at("CATR"),
            pRem = at("Rem"), pCHQ_No = at("CHQ_No"), pKNNBY = at("KNNBY"), pTrnDate = at("TrnDate"),
            pD8601 = at("D8601"), pAmt = at("Amt");
  std::vector<std::pair<const journal::FieldColumn*, int>> fieldCols;
  for (const journal::FieldColumn& fc : journal::JournalFieldColumns()) fieldCols.emplace_back(&fc, at(fc.field));

  forms::FlexGrid& g = mfgVornTrans;
  journal::MonthFillMemo& memo = monthMemo_;
  g.Redraw = false;
  if (memo.year != mdMain::CurVornYear || memo.month != month || g.Cols.get() != journal::kJournalCols) {
    g.Clear();
    memo.Forget();
    memo.year = mdMain::CurVornYear;
    memo.month = month;
  }
  g.Rows = n;
  g.Width = n < journal::kManyRows ? journal::kGridWidthFew : journal::kGridWidthMany;
  memo.keys.resize(static_cast<size_t>(n));
  memo.stamps.resize(static_cast<size_t>(n), 0);
  memo.hints.resize(static_cast<size_t>(n), 0);
  rowMarkers_.resize(static_cast<size_t>(n), journal::MarkerKind::None);

  const int columns = rs.ColumnCount();
  std::string lastDate;
  bool hint = false;
  std::string key;
  for (int i = 0; i < n && !rs.Eof(); ++i, rs.MoveNext()) {
    const size_t ui = static_cast<size_t>(i);
    const db::Value& trnDate = rs[pTrnDate];
    const std::string date = Trim(rs[pD8601].Text());
    const bool showDate = !trnDate.IsNull() && date != lastDate;
    if (showDate) lastDate = date;

    key.assign(1, showDate ? 'D' : '-');
    for (int c = 0; c < columns; ++c) AppendKey(key, rs[c]);
    if (memo.keys[ui] == key && memo.stamps[ui] == g.RowStamp(i)) {
      hint = hint || memo.hints[ui];
      continue;
    }
    g.ClearRow(i);

    journal::RowState st;
    st.SPAP = FieldOf(rs[pSPAP]);
    st.SIT = FieldOf(rs[pSIT]);
    st.Status = FieldOf(rs[pStatus]);
    st.FTran = FieldOf(rs[pFTran]);
    st.WRKCode = FieldOf(rs[pWRKCode]);
    st.FID = FieldOf(rs[pFID]);
    st.MainGrp = FieldOf(rs[pMainGrp]);
    st.CATR = FieldOf(rs[pCATR]);
    st.Rem = FieldOf(rs[pRem]);
    st.CHQ_No = FieldOf(rs[pCHQ_No]);
    st.KNNBY = FieldOf(rs[pKNNBY]);

    if (journal::IsTintedRow(st)) {
      g.Row = i;
      for (int c = journal::kColRef; c <= journal::kColAmt; ++c) {
        g.Col = c;
        g.CellBackColor = journal::kWaitingTint;
      }
    }

    for (const auto& [fc, p] : fieldCols) {
      const db::Value& v = rs[p];
      if (v.IsNull()) continue;
      switch (fc->conv) {
        case journal::Conv::Text: g.SetTextMatrix(i, fc->col, v.Text()); break;
        case journal::Conv::Trimmed: g.SetTextMatrix(i, fc->col, Trim(v.Text())); break;
        case journal::Conv::SpacePlusTrimmed: g.SetTextMatrix(i, fc->col, " " + Trim(v.Text())); break;
      }
    }

    if (showDate) g.SetTextMatrix(i, journal::kColDate, trnDate.Text());

    const db::Value& amt = rs[pAmt];
    if (!amt.IsNull())
      g.SetTextMatrix(i, journal::kColAmt, FormatMoneyText(FormatNumberPattern(amt.Cur(), "#,###,###.00")));

    const journal::TagAndMarker tm = journal::StateTagAndMarker(st);
    if (!tm.tag.empty()) g.SetTextMatrix(i, journal::kColTag, tm.tag);
    if (tm.marker != journal::MarkerKind::None) {
      g.Row = i;
      g.Col = journal::kColMarker;
      g.CellAlignment = forms::vbCenter;
      g.CellPicture = MarkerBox(tm.marker)->Picture.get();
    }
    rowMarkers_[ui] = tm.marker;
    hint = hint || tm.hint;

    const std::string remark = journal::RemarkText(st);
    if (!remark.empty()) g.SetTextMatrix(i, journal::kColRemark, remark);

    memo.keys[ui] = key;
    memo.stamps[ui] = g.RowStamp(i);
    memo.hints[ui] = tm.hint;
  }
  rs.Close();
  cn.Close();

  if (hint) imgHightWay.Visible = true;
  if (n > 0) g.TopRow = n - 1;
  g.Redraw = true;
}
