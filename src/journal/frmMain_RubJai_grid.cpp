// The journal grid: its layout and the fill of one month's rows.
#include <variant>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_reader.h"

namespace {

// One field of the current row, read from the file once: its stored text without
// a copy, or its value.
struct RowField {
  std::optional<std::string_view> text;
  db::Value value;

  void Read(const db::RowReader& rd, int p) { rd.Read(p, text, value); }
  bool Null() const { return !text && value.IsNull(); }
  journal::Field Text() const {
    if (text) return std::string(*text);
    if (value.IsNull()) return std::nullopt;
    return value.Text();
  }
  // The text as a grid cell takes it, into `out` (whose storage is reused); a Null
  // field leaves it empty.
  void CellInto(journal::Conv conv, std::string& out) const {
    std::string scratch;
    std::string_view t;
    out.clear();
    if (text) {
      t = *text;
    } else {
      if (value.IsNull()) return;
      scratch = value.Text();
      t = scratch;
    }
    if (conv == journal::Conv::SpacePlusTrimmed) out += ' ';
    if (conv != journal::Conv::Text) {
      const size_t b = t.find_first_not_of(' ');
      t = b == std::string_view::npos ? std::string_view() : t.substr(b, t.find_last_not_of(' ') + 1 - b);
    }
    out.append(t);
  }
  // Appended to a row's key with its type and length, so two rows give equal keys
  // only when every field is equal.
  void AppendTo(std::string& key) const {
    auto raw = [&](char tag, const void* p, size_t n) {
      key += tag;
      const uint32_t len = static_cast<uint32_t>(n);
      key.append(reinterpret_cast<const char*>(&len), sizeof len);
      key.append(static_cast<const char*>(p), n);
    };
    if (text) return raw('T', text->data(), text->size());
    struct A {
      decltype(raw)& r;
      std::string& k;
      void operator()(std::monostate) { k += 'N'; }
      void operator()(int64_t x) { r('I', &x, sizeof x); }
      void operator()(double x) { r('R', &x, sizeof x); }
      void operator()(Money m) {
        const int64_t v = m.Raw();
        r('M', &v, sizeof v);
      }
      void operator()(const std::string& t) { r('S', t.data(), t.size()); }
    };
    std::visit(A{raw, key}, value.storage());
  }
};

int MonthRowCount(db::Connection& cn, const std::string& month) {
  db::Recordset rs;
  rs.Open("SELECT Count(*) AS N FROM VORN02 WHERE FYear = ? AND Mnth = ?", cn, {mdMain::CurVornYear, month});
  const int n = static_cast<int>(rs["N"].Int());
  rs.Close();
  return n;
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
  const int counted = MonthRowCount(cn, month);
  // The rows go straight from the file into the grid, each field found by the
  // position looked up once.
  db::RowReader rd(cn, journal::JournalMonthQuery(), {mdMain::CurVornYear, month});
  auto at = [&](const char* column) {
    const int p = rd.ColumnIndex(column);
    if (p < 0) throw db::Error(journal::JournalMonthQuery(), std::string("no column ") + column);
    return p;
  };
  const int pSPAP = at("SPAP"), pSIT = at("SIT"), pStatus = at("Status"), pFTran = at("FTran"),
            pWRKCode = at("WRKCode"), pFID = at("FID"), pMainGrp = at("MainGrp"), pCATR = at("CATR"),
            pRem = at("Rem"), pCHQ_No = at("CHQ_No"), pKNNBY = at("KNNBY"), pTrnDate = at("TrnDate"),
            pD8601 = at("D8601"), pAmt = at("Amt");
  std::vector<std::pair<const journal::FieldColumn*, int>> fieldCols;
  for (const journal::FieldColumn& fc : journal::JournalFieldColumns()) fieldCols.emplace_back(&fc, at(fc.field));
  const int columns = rd.ColumnCount();

  forms::FlexGrid& g = mfgVornTrans;
  journal::MonthFillMemo& memo = monthMemo_;
  g.Redraw = false;
  // Another month rewrites every row's texts: only the formats are taken away first.
  const bool fresh =
      memo.year != mdMain::CurVornYear || memo.month != month || g.Cols.get() != journal::kJournalCols;
  if (fresh) {
    g.ClearFormats();
    memo.Forget();
    memo.year = mdMain::CurVornYear;
    memo.month = month;
  }
  auto size = [&](int n) {
    g.Rows = n;
    memo.keys.resize(static_cast<size_t>(n));
    memo.stamps.resize(static_cast<size_t>(n), 0);
    memo.hints.resize(static_cast<size_t>(n), 0);
    rowMarkers_.resize(static_cast<size_t>(n), journal::MarkerKind::None);
  };
  size(counted);

  std::string lastDate;
  bool hint = false;
  std::string key, date;
  std::vector<RowField> row(static_cast<size_t>(columns));
  std::vector<std::string> texts(static_cast<size_t>(journal::kJournalCols));
  auto field = [&](int p) -> const RowField& { return row[static_cast<size_t>(p)]; };
  int n = 0;
  for (; rd.Next(); ++n) {
    const int i = n;
    if (i >= g.Rows.get()) size(i + 1);  // a row written since the count
    const size_t ui = static_cast<size_t>(i);
    for (int c = 0; c < columns; ++c) row[static_cast<size_t>(c)].Read(rd, c);
    field(pD8601).CellInto(journal::Conv::Trimmed, date);
    const bool showDate = !field(pTrnDate).Null() && date != lastDate;
    if (showDate) lastDate = date;

    key.assign(1, showDate ? 'D' : '-');
    for (const RowField& f : row) f.AppendTo(key);
    if (memo.keys[ui] == key && memo.stamps[ui] == g.RowStamp(i)) {
      hint = hint || memo.hints[ui];
      continue;
    }
    if (!fresh) g.ClearRow(i);

    journal::RowState st;
    st.SPAP = field(pSPAP).Text();
    st.SIT = field(pSIT).Text();
    st.Status = field(pStatus).Text();
    st.FTran = field(pFTran).Text();
    st.WRKCode = field(pWRKCode).Text();
    st.FID = field(pFID).Text();
    st.MainGrp = field(pMainGrp).Text();
    st.CATR = field(pCATR).Text();
    st.Rem = field(pRem).Text();
    st.CHQ_No = field(pCHQ_No).Text();
    st.KNNBY = field(pKNNBY).Text();

    if (journal::IsTintedRow(st)) {
      g.Row = i;
      for (int c = journal::kColRef; c <= journal::kColAmt; ++c) {
        g.Col = c;
        g.CellBackColor = journal::kWaitingTint;
      }
    }

    // The row's texts are made in the storage of the texts the grid gives back.
    for (std::string& t : texts) t.clear();
    for (const auto& [fc, p] : fieldCols) field(p).CellInto(fc->conv, texts[static_cast<size_t>(fc->col)]);
    if (showDate) field(pTrnDate).CellInto(journal::Conv::Text, texts[journal::kColDate]);
    const db::Value& amt = field(pAmt).value;
    if (!field(pAmt).Null())
      texts[journal::kColAmt] = FormatMoneyText(FormatNumberPattern(amt.Cur(), "#,###,###.00"));
    const journal::TagAndMarker tm = journal::StateTagAndMarker(st);
    texts[journal::kColTag] = tm.tag;
    texts[journal::kColRemark] = journal::RemarkText(st);
    g.SwapRowTexts(i, texts);

    if (tm.marker != journal::MarkerKind::None) {
      g.Row = i;
      g.Col = journal::kColMarker;
      g.CellAlignment = forms::vbCenter;
      g.CellPicture = MarkerBox(tm.marker)->Picture.get();
    }
    rowMarkers_[ui] = tm.marker;
    hint = hint || tm.hint;

    memo.keys[ui].swap(key);  // the old key's buffer serves the next row
    memo.stamps[ui] = g.RowStamp(i);
    memo.hints[ui] = tm.hint;
  }
  if (n < g.Rows.get()) size(n);  // a row deleted since the count
  cn.Close();

  imgBtnAudit.Visible = n > 0;
  g.Width = n < journal::kManyRows ? journal::kGridWidthFew : journal::kGridWidthMany;
  if (hint) imgHightWay.Visible = true;
  if (n > 0) g.TopRow = n - 1;
  g.Redraw = true;
}
