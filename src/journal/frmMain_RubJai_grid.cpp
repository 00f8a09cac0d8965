// The journal grid: its layout and the fill of one month's rows.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <variant>

#include "core/database.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "journal/frmMain_RubJai.h"
#include "platform/db/connection.h"
#include "platform/db/row_reader.h"

namespace {

// One field of the current row, read from the file once: a stored text without a
// copy, an integer as it is, anything else as the recordset reads it.
struct RowField {
  enum class Kind : char { Null, Text, Int, Amount, Other };
  Kind kind = Kind::Null;
  std::string_view text;
  int64_t integer = 0;  // an Int, or an Amount's ten-thousandths
  db::Value value;      // Other

  void Read(const db::RowReader& rd, int p, bool currency) {
    const db::RowReader::Stored s = rd.StoredField(p);
    using T = db::RowReader::Type;
    switch (s.type) {
      case T::Null: kind = Kind::Null; return;
      case T::Integer:
        kind = currency ? Kind::Amount : Kind::Int;
        integer = s.integer;
        return;
      case T::Text:
        if (!currency) {
          kind = Kind::Text;
          text = s.text;
          return;
        }
        break;
      case T::Real:
      case T::Blob: break;
    }
    kind = Kind::Other;
    value = rd.Field(p);
  }
  bool Null() const { return kind == Kind::Null; }
  // The field as a recordset gives it.
  db::Value Value() const {
    switch (kind) {
      case Kind::Null: return db::Value();
      case Kind::Text: return db::Value(std::string(text));
      case Kind::Int: return db::Value(integer);
      case Kind::Amount: return db::Value(Money::FromRaw(integer));
      case Kind::Other: break;
    }
    return value;
  }
  // Its text (as db::Value::Text gives it), in `scratch` when it is not stored as text.
  std::string_view View(std::string& scratch) const {
    switch (kind) {
      case Kind::Null: return {};
      case Kind::Text: return text;
      case Kind::Int: {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, integer);
        scratch.assign(digits, end);
        return scratch;
      }
      case Kind::Amount: scratch = Money::FromRaw(integer).PlainText(); return scratch;
      case Kind::Other: scratch = value.Text(); return scratch;
    }
    return {};
  }
  // Into a field of the row state, reusing its storage.
  void AssignTo(journal::Field& out) const {
    if (Null()) {
      out.reset();
      return;
    }
    std::string scratch;
    const std::string_view t = View(scratch);
    if (!out) out.emplace();
    out->assign(t);
  }
  // The text as a grid cell takes it, into `out` (whose storage is reused); a Null
  // field leaves it empty.
  void CellInto(journal::Conv conv, std::string& out) const {
    out.clear();
    AppendCell(conv, out);
  }
  // The same, appended to `out`.
  void AppendCell(journal::Conv conv, std::string& out) const {
    if (Null()) return;
    if (conv == journal::Conv::SpacePlusTrimmed) out += ' ';
    // Numbers have no spaces to trim.
    if (kind == Kind::Int) {
      char digits[24];
      out.append(digits, std::to_chars(digits, digits + sizeof digits, integer).ptr);
      return;
    }
    if (kind == Kind::Amount) return Money::FromRaw(integer).AppendPlainText(out);
    std::string scratch;
    std::string_view t = View(scratch);
    if (conv != journal::Conv::Text) {
      const size_t b = t.find_first_not_of(' ');
      t = b == std::string_view::npos ? std::string_view() : t.substr(b, t.find_last_not_of(' ') + 1 - b);
    }
    out.append(t);
  }
  // Appended to a row's key with its kind and length, so two rows give equal keys
  // only when every field is equal.
  void AppendTo(std::string& key) const {
    auto raw = [&](char tag, const void* p, size_t n) {
      char head[5] = {tag};
      const uint32_t len = static_cast<uint32_t>(n);
      std::memcpy(head + 1, &len, sizeof len);
      key.append(head, sizeof head);
      key.append(static_cast<const char*>(p), n);
    };
    switch (kind) {
      case Kind::Null: key += 'N'; return;
      case Kind::Text: return raw('T', text.data(), text.size());
      case Kind::Int: return raw('I', &integer, sizeof integer);
      case Kind::Amount: return raw('M', &integer, sizeof integer);
      case Kind::Other: break;
    }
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
  // The rows go straight from the file into the grid, each field found by the
  // position looked up once.
  db::RowReader rd(cn, journal::JournalMonthQuery(), {mdMain::CurVornYear, month});
  auto at = [&](const char* column) {
    const int p = rd.ColumnIndex(column);
    if (p < 0) throw db::Error(journal::JournalMonthQuery(), std::string("no column ") + column);
    return p;
  };
  const int pSPAP = at("SPAP"), pSIT = at("SIT"), pStatus = at("Status"), pFTran = at("FTran"),
            pWRKCode = at("WRKCode"), pFID = at("FID"), pMainGrp = at("MainGrp"), pCATR = at("CATR"), pRem = at("Rem"),
            pCHQ_No = at("CHQ_No"), pKNNBY = at("KNNBY"), pTrnDate = at("TrnDate"), pD8601 = at("D8601"),
            pAmt = at("Amt"), pSTEPCODE = at("STEPCODE");
  // What goes into each grid column, in column order, so that a row's texts are
  // written side by side in one pass.
  enum class Src { None, Field, Date, Amount, Tag, Remark };
  struct ColumnSource {
    Src src = Src::None;
    int pos = -1;
    journal::Conv conv = journal::Conv::Text;
  };
  std::vector<ColumnSource> plan(static_cast<size_t>(journal::kJournalCols));
  for (const journal::FieldColumn& fc : journal::JournalFieldColumns())
    plan[static_cast<size_t>(fc.col)] = {Src::Field, at(fc.field), fc.conv};
  plan[journal::kColDate] = {Src::Date, pTrnDate, journal::Conv::Text};
  plan[journal::kColAmt] = {Src::Amount, pAmt, journal::Conv::Text};
  plan[journal::kColTag].src = Src::Tag;
  plan[journal::kColRemark].src = Src::Remark;
  const int columns = rd.ColumnCount();
  std::vector<char> currency(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) currency[static_cast<size_t>(c)] = rd.Currency(c);

  forms::FlexGrid& g = mfgVornTrans;
  journal::MonthFillMemo& memo = monthMemo_;
  g.Redraw = false;
  // Another month rewrites every row's texts: only the formats are taken away first.
  const bool fresh = memo.year != mdMain::CurVornYear || memo.month != month || g.Cols.get() != journal::kJournalCols;
  if (fresh) {
    g.ClearFormats();
    memo.Forget();
    memo.year = mdMain::CurVornYear;
    memo.month = month;
  }
  // This fill's keys go into the storage of the keys before the last; the last
  // fill's stay readable until the end.
  std::string& keys = memo.spareKeys;
  std::vector<uint32_t>& keyEnds = memo.spareEnds;
  keys.clear();
  keyEnds.clear();
  auto size = [&](int n) {
    g.Rows = n;
    memo.stamps.resize(static_cast<size_t>(n), 0);
    memo.hints.resize(static_cast<size_t>(n), 0);
    rowMarkers_.resize(static_cast<size_t>(n), journal::MarkerKind::None);
  };
  // The grid keeps the size of the month before and grows when this one has more
  // rows; it ends at the month's own size.
  size(g.Rows.get());

  std::string lastDate;
  bool hint = false;
  std::string date;
  std::vector<RowField> row(static_cast<size_t>(columns));
  forms::RowTexts texts;
  journal::RowState st;
  auto field = [&](int p) -> const RowField& { return row[static_cast<size_t>(p)]; };
  int n = 0;
  for (; rd.Next(); ++n) {
    const int i = n;
    if (i >= g.Rows.get()) size(std::max(2 * i, 256));
    const size_t ui = static_cast<size_t>(i);
    for (int c = 0; c < columns; ++c) row[static_cast<size_t>(c)].Read(rd, c, currency[static_cast<size_t>(c)]);
    field(pD8601).CellInto(journal::Conv::Trimmed, date);
    const bool showDate = !field(pTrnDate).Null() && date != lastDate;
    if (showDate) lastDate = date;

    const size_t keyBegin = keys.size();
    keys += showDate ? 'D' : '-';
    for (const RowField& f : row) f.AppendTo(keys);
    keyEnds.push_back(static_cast<uint32_t>(keys.size()));
    if (!fresh && memo.Key(ui) == std::string_view(keys).substr(keyBegin) && memo.stamps[ui] == g.RowStamp(i)) {
      hint = hint || memo.hints[ui];
      continue;
    }
    if (!fresh) g.ClearRow(i);

    field(pSPAP).AssignTo(st.SPAP);
    field(pSIT).AssignTo(st.SIT);
    field(pStatus).AssignTo(st.Status);
    field(pFTran).AssignTo(st.FTran);
    field(pWRKCode).AssignTo(st.WRKCode);
    field(pFID).AssignTo(st.FID);
    field(pMainGrp).AssignTo(st.MainGrp);
    field(pCATR).AssignTo(st.CATR);
    field(pRem).AssignTo(st.Rem);
    field(pCHQ_No).AssignTo(st.CHQ_No);
    field(pKNNBY).AssignTo(st.KNNBY);
    field(pSTEPCODE).AssignTo(st.STEPCODE);

    if (journal::IsTintedRow(st)) {
      g.Row = i;
      for (int c = journal::kColRef; c <= journal::kColAmt; ++c) {
        g.Col = c;
        g.CellBackColor = journal::kWaitingTint;
      }
    }

    const journal::TagAndMarker tm = journal::StateTagAndMarker(st);
    for (const ColumnSource& cs : plan) {
      switch (cs.src) {
        case Src::None: break;
        case Src::Field: field(cs.pos).AppendCell(cs.conv, texts.Text()); break;
        case Src::Date:
          if (showDate) field(cs.pos).AppendCell(journal::Conv::Text, texts.Text());
          break;
        case Src::Amount:
          if (!field(cs.pos).Null()) AppendAmountText(field(cs.pos).Value().Cur(), texts.Text());
          break;
        case Src::Tag: texts.Text() += tm.tag; break;
        case Src::Remark: texts.Text() += journal::RemarkText(st); break;
      }
      texts.EndCell();
    }
    g.SetRowTexts(i, texts);

    if (tm.marker != journal::MarkerKind::None) {
      g.Row = i;
      g.Col = journal::kColMarker;
      g.CellAlignment = forms::vbCenter;
      g.CellPicture = MarkerBox(tm.marker)->Picture.get();
    }
    rowMarkers_[ui] = tm.marker;
    hint = hint || tm.hint;

    memo.stamps[ui] = g.RowStamp(i);
    memo.hints[ui] = tm.hint;
  }
  if (n < g.Rows.get()) size(n);
  keys.swap(memo.keys);
  keyEnds.swap(memo.keyEnds);
  cn.Close();

  imgBtnAudit.Visible = n > 0;
  g.Width = n < journal::kManyRows ? journal::kGridWidthFew : journal::kGridWidthMany;
  imgHightWay.Visible = hint;  // and goes once no marker is left
  if (n > 0) g.TopRow = n - 1;
  g.Redraw = true;
}
