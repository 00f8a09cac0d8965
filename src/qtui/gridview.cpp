#include "qtui/gridview.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "qtui/colors.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/formwindow.h"
#include "qtui/painter.h"
#include "qtui/view_support.h"

namespace qtui {
namespace {

// Grid cells: the program's numbers (amounts, counts) stand right, texts left,
// unless the cell or its column asks otherwise.
bool LooksNumeric(const std::string& s) {
  if (s.empty()) return false;
  bool digit = false;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != ',' && ch != '.' && ch != '-' && ch != ' ' && ch != '(' && ch != ')') return false;
  }
  return digit;
}

}  // namespace

GridView::GridView(FormWindow& win, forms::FlexGrid& g, QWidget* parent)
    : QAbstractScrollArea(parent), win_(win), g_(g) {
  setFrameShape(QFrame::StyledPanel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
  lastModelTop_ = g.TopRow.get();
}

int GridView::DesignColPx(int col) const {
  int w = g_.ColWidth(col);
  if (w < 0) w = forms::kDefaultColWidth;
  return static_cast<int>(std::lround(w * win_.Zoom()));
}

int GridView::ColPx(int col) const {
  const int w = DesignColPx(col);
  return colScale_ < 1.0 ? static_cast<int>(std::floor(w * colScale_)) : w;
}

int GridView::RowPx(int row) const {
  const int h = g_.RowHeight(row);
  if (h == 0) return 0;  // a hidden row
  // The program's row height, unless the text's line (Thai marks above and
  // below included) would not fit it.
  const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
  return std::max(text, static_cast<int>(std::lround(std::max(0, h) * win_.Zoom())));
}

int GridView::UsedDesignWidth() const {
  // Columns right of the last one that shows anything are empty room.
  const int rows = g_.Rows.get();
  int last = -1;
  for (int c = g_.Cols.get() - 1; c >= 0 && last < 0; --c) {
    if (DesignColPx(c) <= 0) continue;
    for (int r = 0; r < rows; ++r) {
      const forms::CellFormat& f = g_.Format(r, c);
      if (!std::as_const(g_).TextMatrix(r, c).empty() || !f.picture.empty() || f.backColor >= 0) {
        last = c;
        break;
      }
    }
  }
  int w = 0;
  for (int c = 0; c <= last; ++c) w += std::max(0, DesignColPx(c));
  return w;
}

int GridView::TopScrollRow() const {
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  return std::clamp(top_ < 0 ? fixed : top_, fixed, std::max(fixed, rows - 1));
}

std::vector<std::pair<int, int>> GridView::VisibleRowList() const {
  // Fixed rows stay at the top; the others scroll from TopRow.
  std::vector<std::pair<int, int>> out;
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  const int vh = viewport()->height();
  int y = 0;
  for (int r = 0; r < fixed && y < vh; ++r) {
    out.emplace_back(r, y);
    y += RowPx(r);
  }
  for (int r = TopScrollRow(); r < rows && y < vh; ++r) {
    out.emplace_back(r, y);
    y += RowPx(r);
  }
  return out;
}

void GridView::UpdateBars() {
  Hold h(syncing_);
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  // The last top row that still fills a view of this height from the bottom,
  // and how many rows that leaves in sight.
  auto maxTopFor = [&](int height, int& fit) {
    int room = height;
    for (int r = 0; r < fixed; ++r) room -= RowPx(r);
    fit = 0;
    int y = 0;
    for (int r = rows - 1; r >= fixed; --r) {
      y += RowPx(r);
      if (y > room) break;
      ++fit;
    }
    return std::max(fixed, rows - fit);
  };
  // Columns laid out to fill the grid's width lose a few pixels to the frame
  // and the scroll bar here: they give those up rather than be cut or make
  // a horizontal bar that hides a row. A bar comes only when the columns
  // that show something really do not fit.
  const int used = UsedDesignWidth();
  auto scaleFor = [&](int width) {
    const int slack = std::max(4, width * 3 / 100);
    return used > width && used - width <= slack ? static_cast<double>(width) / used : 1.0;
  };
  auto needsBar = [&](int width) { return scaleFor(width) >= 1.0 && used > width; };
  // Each bar takes room from the other direction: settle both from the room
  // without bars, so that one bar never calls up the other for nothing.
  const QRect full = contentsRect();
  const int sbw = verticalScrollBar()->sizeHint().width();
  const int sbh = horizontalScrollBar()->sizeHint().height();
  int fit = 0;
  bool vbar = maxTopFor(full.height(), fit) > fixed;
  bool hbar = needsBar(full.width() - (vbar ? sbw : 0));
  if (hbar && !vbar) {
    vbar = maxTopFor(full.height() - sbh, fit) > fixed;
    if (vbar) hbar = needsBar(full.width() - sbw);
  }
  const int vw = full.width() - (vbar ? sbw : 0);
  const int vh = full.height() - (hbar ? sbh : 0);

  const int maxTop = maxTopFor(vh, fit);
  // As the grid control does, never scroll past the point where the last row
  // sits at the bottom: a program that sets TopRow to its last row shows
  // every row that fits, not that row alone.
  if (top_ > maxTop) top_ = maxTop;
  verticalScrollBar()->setRange(fixed, maxTop);
  verticalScrollBar()->setPageStep(std::max(1, fit));
  verticalScrollBar()->setValue(std::clamp(TopScrollRow(), fixed, maxTop));
  const double scale = scaleFor(vw);
  if (scale != colScale_) {
    colScale_ = scale;
    viewport()->update();
  }
  horizontalScrollBar()->setRange(0, hbar ? std::max(0, used - vw) : 0);
  horizontalScrollBar()->setPageStep(std::max(1, vw));
}

void GridView::SyncFromModel() {
  // The view keeps its own scroll position and follows TopRow when the
  // program sets it; a grid whose fixed rows were removed starts at row 0.
  if (g_.TopRow.get() != lastModelTop_) {
    lastModelTop_ = g_.TopRow.get();
    top_ = lastModelTop_;
  }
  std::string name = g_.FontName.get();
  if (name.empty()) name = win_.form().FontName.get();
  double size = g_.FontSize.get();
  if (size <= 0) size = win_.form().FontSize.get();
  setFont(MakeFont(name.empty() ? "MS Sans Serif" : name, size > 0 ? size : 8.25, g_.FontBold.get(), false, false,
                   win_.Zoom() * 15.0, logicalDpiY()));
  QColor b = ToQColor(g_.BackColor.get());
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Window, b.isValid() ? b : QColor(Qt::white));
  viewport()->setPalette(pal);
  UpdateBars();
  viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateBars();
}

void GridView::scrollContentsBy(int, int) {
  if (!syncing_) {
    const int v = std::clamp(verticalScrollBar()->value(), 0, std::max(0, g_.Rows.get() - 1));
    top_ = v;
    if (v != g_.TopRow.get()) {
      lastModelTop_ = v;
      win_.driver().Guard([&] { g_.TopRow = v; });
    }
  }
  viewport()->update();
}

bool GridView::CellAt(QPoint p, int& row, int& col) const {
  row = -1;
  for (const auto& [r, y] : VisibleRowList())
    if (p.y() >= y && p.y() < y + RowPx(r)) {
      row = r;
      break;
    }
  int x = -horizontalScrollBar()->value();
  col = -1;
  for (int c = 0; c < g_.Cols.get(); ++c) {
    const int w = ColPx(c);
    if (w <= 0) continue;
    if (p.x() >= x && p.x() < x + w) {
      col = c;
      break;
    }
    x += w;
  }
  return row >= 0 && col >= 0;
}

void GridView::paintEvent(QPaintEvent*) {
  if (win_.Detached()) return;
  QPainter p(viewport());
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const int rows = g_.Rows.get(), cols = g_.Cols.get();
  (void)rows;
  const int vw = viewport()->width();
  const QColor gridLine(0xd3, 0xdb, 0xe3);
  QColor base = ToQColor(g_.BackColor.get());
  if (!base.isValid()) base = Qt::white;
  QColor fore = ToQColor(g_.ForeColor.get());
  if (!fore.isValid()) fore = Qt::black;
  const QColor fixedBack = ToQColor(forms::vbButtonFace);
  const int merge = g_.MergeCells.get();

  // A cell that repeats the text above it in a merge column joins that cell.
  std::function<bool(int, int)> sameAbove = [&](int r, int c) -> bool {
    if (merge == 0 || r <= 0 || !g_.MergeCol(c)) return false;
    const std::string t = g_.TextMatrix(r, c);
    if (t.empty() || t != g_.TextMatrix(r - 1, c)) return false;
    if (merge == 3)
      for (int l = c - 1; l >= 0; --l)
        if (g_.MergeCol(l)) return sameAbove(r, l);
    return true;
  };

  const std::vector<std::pair<int, int>> vis = VisibleRowList();

  int x = -horizontalScrollBar()->value();
  for (int c = 0; c < cols; ++c) {
    const int w = ColPx(c);
    if (w <= 0) continue;
    if (x + w <= 0 || x >= vw) {
      x += w;
      continue;
    }
    for (size_t i = 0; i < vis.size(); ++i) {
      const int r = vis[i].first;
      if (i > 0 && vis[i - 1].first == r - 1 && sameAbove(r, c)) continue;
      size_t e = i;
      while (e + 1 < vis.size() && vis[e + 1].first == vis[e].first + 1 && sameAbove(vis[e + 1].first, c)) ++e;
      const int bottom = vis[e].second + RowPx(vis[e].first);
      const QRect cell(x, vis[i].second, w, bottom - vis[i].second);
      const forms::CellFormat& fmt = g_.Format(r, c);
      QColor back = fmt.backColor >= 0                                   ? ToQColor(fmt.backColor)
                    : (r < g_.FixedRows.get() || c < g_.FixedCols.get()) ? fixedBack
                                                                         : base;
      p.fillRect(cell, back);
      p.setPen(gridLine);
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
      if (!fmt.picture.empty()) {
        const forms::Picture& pic = fmt.picture;
        QSizeF ps = pic.width > 0 && pic.height > 0 ? QSizeF(pic.width * win_.Zoom(), pic.height * win_.Zoom())
                                                    : QSizeF(cell.size()) - QSizeF(4, 4);
        ps = ps.boundedTo(QSizeF(cell.size()) - QSizeF(2, 2));
        const QRectF pr(cell.center().x() - ps.width() / 2 + 0.5, cell.center().y() - ps.height() / 2 + 0.5, ps.width(),
                        ps.height());
        PaintPicture(p, pr, pic, win_.Zoom());
      }
      const std::string text = g_.TextMatrix(r, c);
      if (!text.empty()) {
        QFont f = font();
        if (fmt.fontBold) f.setBold(true);
        if (fmt.fontSize > 0)
          f.setPointSizeF(f.pointSizeF() * fmt.fontSize /
                          std::max(1.0, g_.FontSize.get() > 0 ? g_.FontSize.get() : 8.25));
        // A text a little too long for its column (a date's year cut to one
        // digit) closes in on the cell's edges and gets a size smaller.
        const QString qt = Q(text);
        int pad = 3;
        if (QFontMetricsF(f).horizontalAdvance(qt) > cell.width() - 2 * pad) {
          // A long name that would not fit even so keeps its size, cut as before.
          QFont small = f;
          const double full = f.pointSizeF();
          while (small.pointSizeF() > full * 0.8 && QFontMetricsF(small).horizontalAdvance(qt) > cell.width() - 2)
            small.setPointSizeF(small.pointSizeF() * 0.95);
          if (QFontMetricsF(small).horizontalAdvance(qt) <= cell.width() - 2) {
            f = small;
            pad = 1;
          }
        }
        p.setFont(f);
        p.setPen(fmt.foreColor >= 0 ? ToQColor(fmt.foreColor) : fore);
        int a = fmt.alignment >= 0 ? fmt.alignment : g_.ColAlignment(c);
        Qt::Alignment al;
        if (a == forms::vbRightJustify || (a >= 6 && a <= 8)) al = Qt::AlignRight;
        else if (a == forms::vbCenter || (a >= 3 && a <= 5)) al = Qt::AlignHCenter;
        else if (a == forms::vbLeftJustify) al = Qt::AlignLeft;
        else al = LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(cell.adjusted(pad, 0, -pad, 0), al | Qt::AlignVCenter | Qt::TextSingleLine, qt);
      }
    }
    x += w;
  }
}

void GridView::mousePressEvent(QMouseEvent* e) {
  int r, c;
  if (e->button() != Qt::LeftButton || !CellAt(e->position().toPoint(), r, c)) return;
  win_.driver().Guard([&] { g_.ClickCell(r, c); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  int r, c;
  if (e->button() != Qt::LeftButton || !CellAt(e->position().toPoint(), r, c)) return;
  win_.driver().Guard([&] { g_.DblClickCell(r, c); });
}

}  // namespace qtui
