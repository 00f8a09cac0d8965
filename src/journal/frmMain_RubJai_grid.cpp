// The journal grid: its layout and the fill of one month's rows.
#include <algorithm>

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"
#include "journal/month_rows.h"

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
  journal::MonthRows rows(mdMain::CurVornYear, month);
  // What goes into each grid column, in column order, so that a row's texts are
  // written side by side in one pass.
  enum class Src { None, Field, Date, Amount, Tag, Remark };
  struct ColumnSource {
    Src src = Src::None;
    size_t field = 0;  // in JournalFieldColumns
    journal::Conv conv = journal::Conv::Text;
  };
  std::vector<ColumnSource> plan(static_cast<size_t>(journal::kJournalCols));
  const std::vector<journal::FieldColumn>& fieldColumns = journal::JournalFieldColumns();
  for (size_t i = 0; i < fieldColumns.size(); ++i)
    plan[static_cast<size_t>(fieldColumns[i].col)] = {Src::Field, i, fieldColumns[i].conv};
  plan[journal::kColDate].src = Src::Date;
  plan[journal::kColAmt].src = Src::Amount;
  plan[journal::kColTag].src = Src::Tag;
  plan[journal::kColRemark].src = Src::Remark;

  forms::FlexGrid& g = mfgVornTrans;
  journal::MonthFillMemo& memo = monthMemo_;
  g.Redraw = false;
  // Another month rewrites every row's texts: only the formats are taken away first.
  const bool fresh = memo.year != mdMain::CurVornYear || memo.month != month || g.Cols.get() != journal::kJournalCols;
  // The rows of the last fill: this month's size when it is the same month, the
  // best guess of it when another.
  const int lastRows = static_cast<int>(memo.keyEnds.size());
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
  // rows; it ends at the month's own size. A grid emptied since (the screen
  // reopened) takes the last fill's size at once rather than growing step by step.
  const int blankFrom = g.Rows.get();
  size(std::max(blankFrom, lastRows));

  std::string lastDate;
  bool hint = false;
  std::string date;
  forms::RowTexts texts;
  // Room for the longest row so far, so that a row's texts are not grown cell by cell.
  size_t widest = 0;
  journal::RowStateView st;
  int n = 0;
  for (const journal::MonthRow* row; (row = rows.Next()) != nullptr; ++n) {
    const int i = n;
    if (i >= g.Rows.get()) size(std::max(2 * i, 256));
    const size_t ui = static_cast<size_t>(i);
    row->D8601().CellInto(journal::Conv::Trimmed, date);
    const bool showDate = !row->TrnDate().Null() && date != lastDate;
    if (showDate) lastDate = date;

    const size_t keyBegin = keys.size();
    keys += showDate ? 'D' : '-';
    row->AppendKey(keys);
    keyEnds.push_back(static_cast<uint32_t>(keys.size()));
    if (!fresh && memo.stamps[ui] == g.RowStamp(i) && memo.Key(ui) == std::string_view(keys).substr(keyBegin)) {
      hint = hint || memo.hints[ui];
      continue;
    }
    // Rows the grid gained for this fill come in blank.
    if (!fresh && i < blankFrom) g.ClearRow(i);

    row->StateInto(st);

    if (journal::IsTintedRow(st)) {
      g.Row = i;
      for (int c = journal::kColRef; c <= journal::kColAmt; ++c) {
        g.Col = c;
        g.CellBackColor = journal::kWaitingTint;
      }
    }

    const journal::TagAndMarker tm = journal::StateTagAndMarker(st);
    texts.Reserve(plan.size(), widest);
    for (const ColumnSource& cs : plan) {
      switch (cs.src) {
        case Src::None: break;
        case Src::Field: row->OfColumn(cs.field).AppendCell(cs.conv, texts.Text()); break;
        case Src::Date:
          if (showDate) row->TrnDate().AppendCell(journal::Conv::Text, texts.Text());
          break;
        case Src::Amount:
          if (!row->Amt().Null()) AppendAmountText(row->Amt().Value().Cur(), texts.Text());
          break;
        case Src::Tag: texts.Text() += tm.tag; break;
        case Src::Remark: texts.Text() += journal::RemarkText(st); break;
      }
      texts.EndCell();
    }
    widest = std::max(widest, texts.Text().size());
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

  imgBtnAudit.Visible = n > 0;
  g.Width = n < journal::kManyRows ? journal::kGridWidthFew : journal::kGridWidthMany;
  ShowFollowUpBanner(month, hint);  // and it goes once no marker is left
  if (n > 0) g.TopRow = n - 1;
  g.Redraw = true;
}
