/*
 * Keeps the whole state of a two-sided entry screen in one form object: the controls, the entry
 * mode, the month and the record being worked on. An add button opens an empty panel, while an
 * edit or delete button waits for a click on a grid row, which loads or removes that row. The
 * record button then checks the entry, saves it, refills the list and returns the screen to idle.
 * Both sides use the same EntryMode, BudgetMonth and BudgetRowId, so only one entry can be under
 * way at a time. Steps that differ between the sides are passed to shared helpers as callbacks.
 */
#pragma once
// The budget register screen: on the left the budget allocation notices the
// school receives, on the right the disbursement requests it sends to the area
// office (table VORN01). It asks for a month first, lists the month's requests
// and the year's notices, and opens the two budget registers. It writes no
// journal row. The two sides' entries are in frmRaiKanRubBerk_allocation.cpp
// and frmRaiKanRubBerk_request.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/calendar_picker.h"
#include "platform/forms/form.h"

class frmRaiKanRubBerk : public forms::Form {
 public:
  frmRaiKanRubBerk();

  // --- Form variables -------------------------------------------------------
  std::string EntryMode;       // "", "AddNew", "Edit", "Del": one mode for both sides
  std::string BudgetMonth;     // "01".."12": the month on show and the Mnth a record stores
  // Has to stay set until the save has run, because SaveAllocation copies it into the record.
  // Recording and cancelling both clear it and hide the tick that shows it.
  std::string EntryRevType;    // kind of the allocation being entered: "1", "2", "3" or ""
  // The focus handlers set this in the date boxes and leave it alone in the others, so it can
  // still name a date box after the focus has moved on.
  std::string CalendarTarget;  // "R0", "J0", "J4" or "": the field a day click fills
  int64_t BudgetRowId = 0;     // Id_No a record writes or a deletion removes
  // Goes into the record's D8601 beside the date text. Starting a new entry sets it to 0, so that
  // the value of an earlier record is not carried over; an edit reloads it from column 0 of the
  // row. RequestD8601 works the same way.
  int64_t AllocationD8601 = 0;
  int64_t RequestD8601 = 0;
  // Row last picked for an edit or a deletion; -1 stands for no row.
  int ClickedAllocationRow = -1;
  int ClickedRequestRow = -1;
  std::string AmountPointTyped;  // the amount boxes' typed-point flag, shared

  // --- Pictures -------------------------------------------------------------
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListGuidRub{this, "imgListGuidRub"};
  forms::ImageList imgListGuidJai{this, "imgListGuidJai"};
  forms::ImageList imglistSelectMnth{this, "imglistSelectMnth"};
  forms::PictureBox picVornYear{this, "picVornYear"};
  forms::Image imgWorkYear{this, "imgWorkYear"};

  // --- Grids -----------------------------------------------------------------
  forms::FlexGrid mfgVornTransRub{this, "mfgVornTransRub"};
  // The columns are not those of the allocation grid: the row number is in column 7 here and 8
  // there, the month in 8 and 9, the date text in 9 and 10. The click handlers read cells by
  // number, so moving a column means changing them too.
  forms::FlexGrid mfgVornTransJai{this, "mfgVornTransJai"};
  forms::FlexGrid mfgFDataName{this, "mfgFDataName"};
  forms::FlexGrid mfgOutBudgetNm{this, "mfgOutBudgetNm"};

  // --- Month strip ------------------------------------------------------------
  forms::ControlArray<forms::Label> lblCheckBox{this, "lblCheckBox", 12};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};
  forms::Image imgCheckMark{this, "imgCheckMark"};

  // --- Buttons of both sides ----------------------------------------------------
  forms::Image imgBtnAddNewRub{this, "imgBtnAddNewRub"};
  forms::Image imgBtnEditRub{this, "imgBtnEditRub"};
  forms::Image imgBtnDelRub{this, "imgBtnDelRub"};
  forms::Image imgBtnAddNewJai{this, "imgBtnAddNewJai"};
  forms::Image imgBtnEditJai{this, "imgBtnEditJai"};
  forms::Image imgBtnDelJai{this, "imgBtnDelJai"};
  forms::Image imgClose01{this, "imgClose01"};
  forms::Image imgClose02{this, "imgClose02"};
  forms::ControlArray<forms::Label> lblTabean{this, "lblTabean", 2};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  forms::TextBox txtStandBy{this, "txtStandBy"};

  // --- Allocation panel ---------------------------------------------------------
  forms::PictureBox picDataEntryRub{this, "picDataEntryRub"};
  // Boxes 0 to 4 hold date, reference, item, amount and remark. The edit click, the focus handler
  // and SaveAllocation all depend on this order.
  forms::ControlArray<forms::TextBox> txtDataEntryRub{this, "txtDataEntryRub", 5};
  forms::PictureBox picGuidRub{this, "picGuidRub"};
  forms::PictureBox picSelectRevType{this, "picSelectRevType"};
  forms::ControlArray<forms::Label> lblCheckBoxTrans{this, "lblCheckBoxTrans", 3};
  forms::ControlArray<forms::Label> lblClickTrnType{this, "lblClickTrnType", 3};
  forms::Image imgCheckTrnType{this, "imgCheckTrnType"};
  forms::Image imgBtnRecdRub{this, "imgBtnRecdRub"};
  forms::Image imgBtnCancelRub{this, "imgBtnCancelRub"};

  // --- Request panel ------------------------------------------------------------
  forms::PictureBox picDataEntryJai{this, "picDataEntryJai"};
  // Boxes 0 to 5 hold date, claimant, item, amount, send date and remark. The amount is box 3 on
  // both sides, but the remark is box 5 here and box 4 there.
  forms::ControlArray<forms::TextBox> txtDataEntryJai{this, "txtDataEntryJai", 6};
  forms::PictureBox picGuidJai{this, "picGuidJai"};
  forms::ControlArray<forms::Label> lblTrans{this, "lblTrans", 2};
  forms::ControlArray<forms::Label> lblSelectTrans{this, "lblSelectTrans", 2};
  forms::Image imgChk{this, "imgChk"};
  forms::Image imgListRaiKanBerk{this, "imgListRaiKanBerk"};
  forms::Image picCloseRaiKanBerk{this, "picCloseRaiKanBerk"};
  forms::Image picRecNm{this, "picRecNm"};
  forms::PictureBox picRaiKanKohBerk{this, "picRaiKanKohBerk"};
  // The index of the clicked label is used directly on budget::kExpenseKinds, so that table needs
  // an entry for each index from 0 to 13, in the order of the labels.
  forms::ControlArray<forms::Label> lblRaiKanBerk{this, "lblRaiKanBerk", 14};
  forms::Label lblCloseListRaiKanBerk{this, "lblCloseListRaiKanBerk"};
  forms::ListBox lstPoohBerk{this, "lstPoohBerk"};
  forms::Image imgBtnRecdJai{this, "imgBtnRecdJai"};
  forms::Image imgBtnCancelJai{this, "imgBtnCancelJai"};

  // --- Calendars: 0 allocation date, 1 unused, 2 request date, 3 send date ---------
  forms::ControlArray<forms::PictureBox> picMyCalendar{this, "picMyCalendar", 4};
  forms::ControlArray<forms::ComboBox> myCboMonth{this, "myCboMonth", 4};
  forms::ControlArray<forms::ComboBox> myCboYear{this, "myCboYear", 4};
  forms::ControlArray<forms::Label> lblDay{this, "lblDay", 140};

  // --- Month picker (over everything, shown first) ----------------------------------
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblBoxSelectMnth{this, "lblBoxSelectMnth", 12};
  forms::ControlArray<forms::Label> lblSelectMnth{this, "lblSelectMnth", 12};
  forms::ControlArray<forms::PictureBox> picBEYear{this, "picBEYear", 3};
  forms::Image imgSelectMnth{this, "imgSelectMnth"};
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};

  // --- Timers ---------------------------------------------------------------------
  forms::Timer tmrStartRub{this, "tmrStartRub"};
  // The three timers work as one-shots: the handler does its single job on the first tick and
  // switches its timer off.
  forms::Timer tmrStartJai{this, "tmrStartJai"};
  forms::Timer tmrClosePoohBerkNm{this, "tmrClosePoohBerkNm"};

  // The pickers must stay below the control arrays. Members are built in the order they are
  // declared, and these initialisers already index the arrays and take addresses in them. All four
  // get the same lblDay array and differ in the number passed last.
  core::CalendarPicker cal0{this, {&picMyCalendar[0], &myCboMonth[0], &myCboYear[0], &lblDay}, 0};
  core::CalendarPicker cal1{this, {&picMyCalendar[1], &myCboMonth[1], &myCboYear[1], &lblDay}, 1};
  core::CalendarPicker cal2{this, {&picMyCalendar[2], &myCboMonth[2], &myCboYear[2], &lblDay}, 2};
  core::CalendarPicker cal3{this, {&picMyCalendar[3], &myCboMonth[3], &myCboYear[3], &lblDay}, 3};
  core::CalendarPicker& Calendar(int n);

  // --- Handlers -----------------------------------------------------------------------
  void Form_Load() override;
  void lblSelectMnth_Click(int index);
  void imgBtnConfirm_Click();
  void imgBtnCancel_Click();
  void LoadBudgetMonth();
  void SetupBudgetGrids();
  void FillAllocationList();
  void FillRequestList(const std::string& month);
  void lblOfMnth_Click(int index);
  void lblClickTrnType_Click(int index);
  void imgClose01_Click();
  void imgClose02_Click();
  void lblTabean_Click(int index);
  void imgBtnExit_Click();
  void ApplyIdleButtons();
  void SetBackground(int image);
  int Background() const { return background_; }

  // Allocation side.
  void imgBtnAddNewRub_Click();
  void imgBtnEditRub_Click();
  void imgBtnDelRub_Click();
  void mfgVornTransRub_Click();
  void txtDataEntryRub_GotFocus(int index);
  // KeyAscii is a reference so that the handler can swallow a key by setting it to 0.
  void txtDataEntryRub_KeyPress(int index, int& KeyAscii);
  void tmrStartRub_Timer();
  void imgBtnRecdRub_Click();
  void imgBtnCancelRub_Click();
  // Runs as the callback of SaveEntry, which supplies the year and the row number. Everything else
  // comes from the boxes and the form variables, so those must still be filled at that point.
  void SaveAllocation(const std::string& fiscalYear, int64_t idNo);
  void DeleteAllocationRow(const std::string& fiscalYear, int64_t idNo);

  // Request side.
  void imgBtnAddNewJai_Click();
  // Serves both request buttons, with "Edit" or "Del" as the mode; the allocation side has a
  // handler for each.
  void BudgetEditDelClick(const std::string& mode);
  void imgBtnCancelJai_Click();
  void mfgVornTransJai_Click();
  void txtDataEntryJai_GotFocus(int index);
  void txtDataEntryJai_KeyPress(int index, int& KeyAscii);
  void tmrStartJai_Timer();
  void imgBtnRecdJai_Click();
  void SaveDisbursementRequest(const std::string& fiscalYear, int64_t idNo);
  void DeleteRequestRow(const std::string& fiscalYear, int64_t idNo);
  void picRecNm_Click();
  void tmrClosePoohBerkNm_Timer();
  void lblSelectTrans_Click(int index);
  void FillClaimantList();
  void lstPoohBerk_Click();
  void imgListRaiKanBerk_Click();
  void picCloseRaiKanBerk_Click();
  void lblRaiKanBerk_Click(int index);
  void lblCloseListRaiKanBerk_Click();

  // Calendars.
  void BudgetCalendarDayTaken(int n, const core::PickedDate& d);
  void BudgetMonthComboClick(int n);
  void txtStandBy_GotFocus();

 private:
  // A list's cell, and the row number (Id_No) it shows: 0 for any other text.
  static std::string Cell(const forms::FlexGrid& g, int row, int col) { return g.TextMatrix(row, col); }
  static int64_t NumberOf(const std::string& text);
  void SetStripEnabled(bool enabled);
  void HideSideButtons();
  void PlaceTick(forms::Image& tick, forms::Label& box);
  void MarkStripMonth(const std::string& month);
  void LayOutCalendars(const std::string& month);
  // lastCol is 7 for allocations and 6 for requests; the columns after it carry values the row
  // clicks read, such as the row number and the month. A highlightRow of -1 marks no row.
  void PaintRows(forms::FlexGrid& g, int lastCol, int highlightRow);
  void ClearAllocationFields();
  void ClearRequestFields();
  void SetGuidRub(int image);
  void SetGuidJai(int image);
  // True means the entry must not be recorded: both record handlers return at once and leave the
  // boxes and the mode as they are.
  bool RefuseRecord(const std::string& refusal);
  // The steps both sides share.
  void BeginAdding(const std::string& side);
  // The background number tells the four cases apart: 3 and 5 for editing and deleting an
  // allocation, 4 and 6 for a request.
  void BeginRowPick(const std::string& mode, bool allocation, int background);
  void SaveEntry(const std::function<void(const std::string&, int64_t)>& save);
  // idCol is the column with the row number, 8 for allocations and 7 for requests. The callback
  // deletes the record and also refills the list, since each side has its own fill method.
  void ConfirmDelete(forms::FlexGrid& g, int row, int idCol, const std::function<void()>& deleteRow);
  // Holds what both cancel handlers have in common; each then hides its own calendars and empties
  // its own boxes.
  void LeaveEntry(forms::PictureBox& panel);
  int background_ = 0;
};
MT_SCREEN(frmRaiKanRubBerk)
