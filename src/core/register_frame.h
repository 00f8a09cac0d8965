#pragma once
// The small registers: read-only modal screens that list the rows of one query
// in a grid and print them on a framed landscape page.
//
// RegisterScreen is what every register shares: the grid, the print button,
// the close timer tmr0 and the print of the grid's rows under a header drawn
// from data (frame lines, title, fiscal-year line, column headings). A print
// that could not be made is told to the user and can be tried again.
//
// PagedRegister adds the pages: the start timer that reads the rows once into
// RegisterRows, 22-row pages chosen with cboPageNo (the screen opens on the
// last one) and the close routine RegisterUnload. A register supplies its
// placement, column widths, query and print layout:
//
//   class frmTB_KohBerk : public core::PagedRegister {
//     frmTB_KohBerk() : PagedRegister("frmTB_KohBerk", {1300, 18000, 9500, widths, layout}) {}
//     void ReadRegisterRows(const std::string& month) override;  // RegisterRows.push_back(...)
//   };
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace core {

inline constexpr int kRegisterPageRows = 22;

// Pages of pageRows rows that `rows` rows fill: 0 for none, a part page counts.
int RegisterPageCountOf(int rows, int pageRows = kRegisterPageRows);

struct PrintRule {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool box = false;  // a rectangle with those corners, else a line
};
struct PrintHeading {
  double x = 0, y = 0;
  std::string text;
};
struct PrintColumn {
  int col = 0;         // grid column
  double x = 0;        // left edge, or the right edge of a right-aligned column
  bool right = false;  // right-aligned: the trimmed text ends where the grid text would
  int fontSize = 0;    // a size of its own for this cell (0: the rows' size)
};
struct RegisterPrintLayout {
  std::string title;
  std::vector<PrintRule> frame;
  std::vector<PrintHeading> headings;
  std::vector<PrintColumn> columns;
  // Rows a sheet holds below the heading band; more rows go on further sheets,
  // each under the header again.
  int sheetRows = kRegisterPageRows;
  // What the screen's background shows above each grid column ("" for none).
  std::vector<std::string> gridHeadings;
};

// Where rows start on paper and the step between them, in centimetres.
inline constexpr double kRegisterFirstRowY = 4.8;
inline constexpr double kRegisterRowStep = 0.6;

class RegisterScreen : public forms::Form {
 public:
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  forms::Image imgBtnPrint{this, "imgBtnPrint"};
  forms::Timer tmr0{this, "tmr0"};

  // Clears the grid and gives it the register's columns.
  virtual void SetupRegisterGrid();
  // The print button: hides itself, starts tmr0 and prints the grid's rows.
  void PrintRegisterPage();
  // Frame lines, the two title lines and the headings of one sheet.
  virtual void PrintRegisterHeader();
  void tmr0_Timer();

  const RegisterPrintLayout& PrintLayout() const { return layout_; }
  const std::vector<int>& ColumnWidths() const { return widths_; }

 protected:
  RegisterScreen(const std::string& name, std::vector<int> widths, RegisterPrintLayout layout);
  // Places the screen: centred across, at `top` (or centred down when top < 0),
  // and lays the grid, the headings above it and the buttons out in it.
  void PlaceRegister(int top, int width, int height);
  // Grid top and the height of its 22 visible rows, in twips.
  static constexpr int kGridTop = 1560;
  static constexpr int kGridRowsHeight = kRegisterPageRows * 270 + 90;
  // Shows the fiscal year in the register's year label at (left, top), beside the
  // background's year caption, which then reads only "ปีงบประมาณ".
  void ShowYearIn(forms::Label& lblFYear, int left, int top);
  // Prints the grid's rows on as many sheets as they need.
  virtual void PrintRegisterRows();

 private:
  std::vector<int> widths_;
  RegisterPrintLayout layout_;
};

class PagedRegister : public RegisterScreen {
 public:
  forms::ComboBox cboPageNo{this, "cboPageNo"};
  forms::Timer tmrStart{this, "tmrStart"};

  // One text per column a row; row k of the register is RegisterRows[k - 1],
  // with one empty row after the last.
  std::vector<std::vector<std::string>> RegisterRows;
  int RegisterRowCount = 0;
  int RegisterPageCount = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void tmrStart_Timer();
  // Reads the rows, fills the page combo and shows the last page.
  void FillRegisterGrid(const std::string& month);
  void ShowRegisterPage(int page);
  void PageComboClick();
  // The page the grid shows (0 before a page is shown).
  int PageShown() const { return pageShown_; }

  struct Placement {
    int top = 1300, width = 18000, height = 9500;
  };

 protected:
  PagedRegister(const std::string& name, Placement place, std::vector<int> widths, RegisterPrintLayout layout);
  // The register's query: appends one row of column texts per result row.
  virtual void ReadRegisterRows(const std::string& month) = 0;
  // Before a page is shown: a register that left its rows empty at first fills
  // those of the page.
  virtual void ReadPageRows(int page) { (void)page; }
  // The text the grid shows for a cell of the table (a register may prefix it).
  virtual std::string PageCellText(int col, const std::string& cell) const;

 private:
  Placement place_;
  int pageShown_ = 0;
};

// The close of the small registers: tells the journal screen to restore its
// buttons when it opened the register (CallerTag "RubJai"); the tag stays.
void RegisterUnload();

}  // namespace core
