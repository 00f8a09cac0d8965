#pragma once
// The flex grid of a form's window.
#include <QAbstractScrollArea>
#include <utility>
#include <vector>

#include "platform/forms/grid.h"

namespace qtui {

class FormWindow;

// The flex grid: column widths (0 hides a column), row heights, cell colours
// and pictures, merged equal cells in the columns marked for merging.
class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  GridView(FormWindow& win, forms::FlexGrid& g, QWidget* parent);
  void SyncFromModel();
  // The cell under a point of the viewport; false outside the cells.
  bool CellAt(QPoint p, int& row, int& col) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int DesignColPx(int col) const;
  // As shown: the design width, narrowed a little when the columns fit
  // the grid's design width but not the room its frame leaves.
  int ColPx(int col) const;
  int RowPx(int row) const;
  // Width of the columns up to the last one that shows something.
  int UsedDesignWidth() const;
  // First scrolling row in view.
  int TopScrollRow() const;
  // (row, y) of the rows in view: fixed rows first, then from TopRow.
  std::vector<std::pair<int, int>> VisibleRowList() const;
  void UpdateBars();

  FormWindow& win_;
  forms::FlexGrid& g_;
  int syncing_ = 0;
  int top_ = -1, lastModelTop_ = -1;
  double colScale_ = 1.0;
};

}  // namespace qtui
