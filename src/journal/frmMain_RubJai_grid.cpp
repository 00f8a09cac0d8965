// The journal grid: its layout and the fill of one month's rows.
#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

journal::Field FieldOf(const db::Recordset& rs, const char* column) {
  const db::Value& v = rs[column];
  if (v.IsNull()) return std::nullopt;
  return v.Text();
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
  rs.Open("SELECT * FROM VORN02 WHERE FYear = ? AND Mnth = ? ORDER BY D8601, Id_No", cn,
          {mdMain::CurVornYear, month});
  const int n = static_cast<int>(rs.RecordCount());
  imgBtnAudit.Visible = n > 0;

  forms::FlexGrid& g = mfgVornTrans;
  g.Redraw = false;
  g.Clear();
  g.Rows = n;
  g.Width = n < journal::kManyRows ? journal::kGridWidthFew : journal::kGridWidthMany;
  rowMarkers_.assign(static_cast<size_t>(n), journal::MarkerKind::None);

  std::string lastDate;
  bool hint = false;
  for (int i = 0; i < n && !rs.Eof(); ++i, rs.MoveNext()) {
    journal::RowState st;
    st.SPAP = FieldOf(rs, "SPAP");
    st.SIT = FieldOf(rs, "SIT");
    st.Status = FieldOf(rs, "Status");
    st.FTran = FieldOf(rs, "FTran");
    st.WRKCode = FieldOf(rs, "WRKCode");
    st.FID = FieldOf(rs, "FID");
    st.MainGrp = FieldOf(rs, "MainGrp");
    st.CATR = FieldOf(rs, "CATR");
    st.Rem = FieldOf(rs, "Rem");
    st.CHQ_No = FieldOf(rs, "CHQ_No");
    st.KNNBY = FieldOf(rs, "KNNBY");

    if (journal::IsTintedRow(st)) {
      g.Row = i;
      for (int c = journal::kColRef; c <= journal::kColAmt; ++c) {
        g.Col = c;
        g.CellBackColor = journal::kWaitingTint;
      }
    }

    for (const journal::FieldColumn& fc : journal::JournalFieldColumns()) {
      const db::Value& v = rs[fc.field];
      if (v.IsNull()) continue;
      switch (fc.conv) {
        case journal::Conv::Text: g.SetTextMatrix(i, fc.col, v.Text()); break;
        case journal::Conv::Trimmed: g.SetTextMatrix(i, fc.col, Trim(v.Text())); break;
        case journal::Conv::SpacePlusTrimmed: g.SetTextMatrix(i, fc.col, " " + Trim(v.Text())); break;
      }
    }

    const db::Value& trnDate = rs["TrnDate"];
    const std::string date = Trim(rs["D8601"].Text());
    if (!trnDate.IsNull() && date != lastDate) {
      g.SetTextMatrix(i, journal::kColDate, trnDate.Text());
      lastDate = date;
    }

    const db::Value& amt = rs["Amt"];
    if (!amt.IsNull())
      g.SetTextMatrix(i, journal::kColAmt, FormatMoneyText(FormatNumberPattern(amt.Cur(), "#,###,###.00")));

    const journal::TagAndMarker tm = journal::StateTagAndMarker(st);
    if (!tm.tag.empty()) g.SetTextMatrix(i, journal::kColTag, tm.tag);
    if (tm.marker != journal::MarkerKind::None) {
      g.Row = i;
      g.Col = journal::kColMarker;
      g.CellAlignment = forms::vbCenter;
      g.CellPicture = MarkerBox(tm.marker)->Picture.get();
      rowMarkers_[static_cast<size_t>(i)] = tm.marker;
    }
    hint = hint || tm.hint;

    const std::string remark = journal::RemarkText(st);
    if (!remark.empty()) g.SetTextMatrix(i, journal::kColRemark, remark);
  }
  rs.Close();
  cn.Close();

  if (hint) imgHightWay.Visible = true;
  if (n > 0) g.TopRow = n - 1;
  g.Redraw = true;
}
