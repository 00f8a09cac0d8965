// The journal screen's row actions: the click on the journal grid that hands a row
// to its follow-up screen or editor, or deletes it with what hangs on it.
#include "core/hand_over.h"
#include "core/journal_rules.h"
#include "journal/balances.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "journal/rowactions_cascade.h"
#include "journal/rowactions_queries.h"
#include "platform/forms/runtime.h"

namespace {

const char* const kDeleteTitle = "การลบข้อมูล";

// Cell texts pass through TrimStoredText here, so a cell that trims to nothing counts as empty in
// the checks below.
std::string Trimmed(const forms::FlexGrid& g, int row, int col) { return TrimStoredText(g.TextMatrix(row, col)); }

// Rows as a message lists them: date, voucher, item, amount, one a line; a long
// list shows its first rows and how many more there are.
std::string ListedRows(const std::vector<journal::ListedRow>& rows) {
  // A list of 12 rows prints in full; with 15 rows the loop stops after 12 and the closing line
  // reports 3 more.
  constexpr size_t kShown = 12;
  std::string out;
  for (size_t i = 0; i < rows.size() && i < kShown; ++i) {
    const journal::ListedRow& r = rows[i];
    // Each row starts with its own line break, so a caller can append the result straight to a
    // sentence, and an empty list adds nothing.
    out += forms::vbCrLf + "- " + r.TrnDate + "  " + r.Ref + "  " + r.Item + "  " +
           journal::MoneyText(r.Amt, "#,##0.00") + " บาท";
  }
  if (rows.size() > kShown) out += forms::vbCrLf + "และอีก " + std::to_string(rows.size() - kShown) + " รายการ";
  return out;
}

}  // namespace

void frmMain_RubJai::WireRowActions() {
  mfgVornTrans.onClick = [this] { mfgVornTrans_Click(); };
}

// Forgets the last clicked row before a new entry starts. It clears just two of the shared mdMain
// values; imgBtnAddNewRub_Click clears the other choices itself.
void frmMain_RubJai::ResetClickedRow() {
  ClickedRow = journal::ClickedRow{};
  mdMain::SelectedCBQID = 0;
  mdMain::SelWRKCode.clear();
}

void frmMain_RubJai::ClearGridHighlight() { journal::ClearRowColours(mfgVornTrans); }

// Turns the grid's text cells into ClickedRow and passes the same values on to mdMain.
// OpenFollowUp, OpenEditor and DeleteClickedRow work from these copies, so this has to run before
// them.
void frmMain_RubJai::ReadClickedRow(int row) {
  const forms::FlexGrid& g = mfgVornTrans;
  // Reset first because an empty amount cell skips the assignment at the end, and the previous
  // row's amount would otherwise stay.
  ClickedRow.Amount = Money();
  ClickedRow.Id_No = journal::CellNumber(g.TextMatrix(row, journal::kColIdNo));
  ClickedRow.CBQID = journal::CellNumber(g.TextMatrix(row, journal::kColCBQID));
  ClickedRow.LinkID = journal::CellNumber(g.TextMatrix(row, journal::kColLinkID));
  ClickedRow.WG = journal::CellNumber(g.TextMatrix(row, journal::kColWG));
  ClickedRow.WRKCode = Trimmed(g, row, journal::kColWRKCode);
  ClickedRow.YM = Trimmed(g, row, journal::kColYM);
  ClickedRow.Mnth = Trimmed(g, row, journal::kColMnth);
  mdMain::HandOver(mdMain::ChosenRow{
      .IdNo = ClickedRow.Id_No, .LinkID = ClickedRow.LinkID, .WG = ClickedRow.WG, .CBQID = ClickedRow.CBQID});
  mdMain::ChosenItem item =
      mdMain::ItemOfCodes(Trimmed(g, row, journal::kColMainGrp), Trimmed(g, row, journal::kColSubGrp),
                          Trimmed(g, row, journal::kColItemCode));
  item.CATR = Trimmed(g, row, journal::kColCATR);
  item.SBCATR = Trimmed(g, row, journal::kColSBCATR);
  item.RKN = Trimmed(g, row, journal::kColRKN);
  item.WRKCode = ClickedRow.WRKCode;
  mdMain::HandOver(item);
  const std::string date = Trimmed(g, row, journal::kColD8601);
  // A row without a date gets 0 here, while SelectedD8601 and EntryD8601 keep the day they already
  // had; the cash check button below follows that kept day.
  ClickedRow.D8601 = date.empty() ? 0 : journal::CellNumber(date);
  if (!date.empty()) {
    mdMain::SelectedD8601 = journal::CellNumber(date);
    EntryD8601 = mdMain::SelectedD8601;
  }
  imgBtnCashCheck.Visible = mdMain::SelectedD8601 > 0;
  JournalMonth = ClickedRow.Mnth;
  const std::string bank = Trimmed(g, row, journal::kColBBNm);
  if (!bank.empty()) {
    ClickedRow.BB_Nm = bank;
    ClickedRow.BB_Id = Trimmed(g, row, journal::kColBBId);
    mdMain::HandOver(mdMain::ChosenAccount{.Bank = ClickedRow.BB_Nm, .BB_Id = ClickedRow.BB_Id});
  } else {
    ClickedRow.BB_Nm.clear();
    ClickedRow.BB_Id.clear();
  }
  const std::string amount = Trimmed(g, row, journal::kColAmt);
  if (!amount.empty()) ClickedRow.Amount = journal::CellAmount(amount);
}

// Routes a click by mode first and column second. In Del mode a click on any column, the marker
// included, leads to deletion. Otherwise the marker column opens the follow-up screen, even in
// Edit mode, and the other columns open the editor if the mode is Edit. In the remaining cases the
// click just loads the row into the shared values.
void frmMain_RubJai::mfgVornTrans_Click() {
  // An entry in progress keeps the values it set itself: the grid waits.
  if (picDataEntryRub.Visible.get() || picDataEntryJai.Visible.get()) return;
  lblEditJai[0].Caption = "";
  lblEditJai[1].Caption = "";
  picEditHiderRub.Visible = false;
  picEditHiderJai.Visible = false;
  forms::FlexGrid& g = mfgVornTrans;
  if (g.Rows.get() <= 0) return;

  const int row = g.Row;
  const int col = g.Col;
  if (JournalMode == "Edit" || JournalMode == "Del") {
    imgChkMarkOperationRub.Visible = false;
    if (JournalMode == "Del") journal::HighlightGridRow(g);
    // OpenEditor sets this flag for interest rows alone, so a value left by an earlier row has to
    // go before another row is opened.
    mdMain::AmtLockFlag.clear();
  }
  ReadClickedRow(row);

  if (JournalMode == "Del") {
    DeleteClickedRow();
  } else if (col == journal::kColMarker) {
    OpenFollowUp(MarkerOfRow(row));
  } else if (JournalMode == "Edit") {
    OpenEditor(row);
  }
}

// FollowUpFor chooses the screen from the row's marker and the name looked up for SelFID. Without
// a match the method returns before the buttons and background change, though HandOverAmount is
// already set by then.
void frmMain_RubJai::OpenFollowUp(journal::MarkerKind marker) {
  mdMain::HandOverAmount = ClickedRow.Amount;
  const auto open = journal::FollowUpFor(marker, LookupFdbName(mdMain::SelFID));
  if (!open) return;
  SetBackground(1);
  picSelectRefJai.Picture = imgListSelectDocRef.ListImages(1).Picture;
  HideJournalButtons();
  mdMain::SelItemText = open->itemText;
  // Set before OpenScreen because a screen may read the tag while it loads, as frmShwBillJai does.
  mdMain::CallerTag = "RubJai";
  if (open->subMenuCode) mdMain::SubMenuCode = *open->subMenuCode;
  OpenScreen(open->screen);
}

// Passes the row to its editor through mdMain: first the cells by position in EditRowData, then
// the extras for that kind of editor. OpenScreen comes last so that all of it is in place.
void frmMain_RubJai::OpenEditor(int row) {
  const forms::FlexGrid& g = mfgVornTrans;
  imgBackFirstStep[0].Visible = false;
  // Refilling the whole array with empty strings drops what an earlier edit left in slots that are
  // not set below.
  mdMain::EditRowData.assign(mdMain::kEditRowDataSize, db::Value(std::string()));
  mdMain::EditRowData[0] = mdMain::SelectedIdNo;
  mdMain::EditRowData[1] = mdMain::SelectedD8601;
  mdMain::EditRowData[2] = Trimmed(g, row, journal::kColTrnDate);
  mdMain::EditRowData[3] = Trimmed(g, row, journal::kColRef);
  mdMain::EditRowData[4] = Trimmed(g, row, journal::kColItem);
  mdMain::EditRowData[5] = LookupFdbName(mdMain::SelFID);
  mdMain::EditRowData[6] = Trimmed(g, row, journal::kColAmt);
  mdMain::EditRowData[7] = Trimmed(g, row, journal::kColSPAP);
  mdMain::EditRowData[8] = Trimmed(g, row, journal::kColSUBTRN);
  mdMain::EditRowData[9] = Trimmed(g, row, journal::kColChqNo);
  mdMain::EditRowData[10] = ClickedRow.BB_Nm;
  mdMain::EditRowData[11] = ClickedRow.BB_Id;

  const auto editor = journal::EditorFor(ClickedRow.WRKCode, ClickedRow.YM);
  if (!editor) {
    // No editor for this kind of row: the way back stays offered.
    imgBackFirstStep[0].Visible = true;
    return;
  }
  SetBackground(1);
  if (editor->subMenuCode) mdMain::SubMenuCode = *editor->subMenuCode;
  switch (editor->extra) {
    case journal::EditExtra::OpeningBalance:
      mdMain::YokMaEditMode = "Edit";
      mdMain::CallerTag = "RubJai";
      break;
    case journal::EditExtra::Interest:
      // This answer stands unless transfers carry the row's money on; the check after it then
      // overrides the flag with Y, so the two must keep this order.
      mdMain::AmtLockFlag = journal::WithdrawalRowCheck(ClickedRow.WG, ClickedRow.CBQID);
      // Interest a transfer lowered keeps its amount, as withdrawn interest does.
      if (journal::TransfersCarryOn(ClickedRow.Id_No)) mdMain::AmtLockFlag = "Y";
      mdMain::SelItemText = Trimmed(g, row, journal::kColItem);
      mdMain::HandOverAmount = ClickedRow.Amount;
      break;
    case journal::EditExtra::Withdrawal:
      // Withdrawals have a lock flag of their own, which the grid click does not clear; it is
      // assigned afresh each time this case runs.
      mdMain::WdwAmtLockFlag = journal::PaymentRowCheck(ClickedRow.Id_No);
      mdMain::SelItemText = Trimmed(g, row, journal::kColItem);
      mdMain::HandOverAmount = ClickedRow.Amount;
      break;
    case journal::EditExtra::None: break;
  }
  OpenScreen(editor->screen);
}

// Deletes after three gates: the stored row must allow it, the plan must not leave a balance below
// zero, and the user must answer yes. Each gate that stops the deletion clears the highlight and
// returns the screen to idle.
void frmMain_RubJai::DeleteClickedRow() {
  SetBackground(1);
  journal::StoredRow stored;
  const bool exists = journal::ReadStoredRow(ClickedRow.Id_No, stored);
  // A row that is no longer stored is not refused here; it goes on through the plan and the
  // question, and a count of 0 deleted rows is reported at the end.
  if (exists && !journal::CanDeleteRow(stored)) {
    forms::MsgBox("รายการนี้ลบจากหน้านี้ไม่ได้" + forms::vbCrLf + "ให้ลบรายการที่ทำต่อจากรายการนี้ หรือแก้ไขรายการแทน",
                  forms::vbOKOnly + forms::vbExclamation, kDeleteTitle);
    ClearGridHighlight();
    ResetJournalIdle();
    forms::LoadKeyboardLayout("00000409");
    return;
  }
  // Planned before the question is asked, so that the question can name the rows that go along
  // with this one.
  const journal::DeletionPlan plan = journal::PlanRowDeletion(ClickedRow.Id_No);
  if (plan.leavesBelowZero) {
    // Money carried on by a later row goes with that row first, as a transfer's does.
    std::string why = "รายการนี้ลบไม่ได้ เพราะจะทำให้ยอดเงินติดลบ";
    if (!plan.standingOn.empty())
      why += forms::vbCrLf + "เงินของรายการนี้ถูกใช้ต่อไปแล้วในรายการต่อไปนี้" + ListedRows(plan.standingOn) + forms::vbCrLf +
             "ให้ลบรายการดังกล่าวก่อน แล้วจึงลบรายการนี้";
    forms::MsgBox(why, forms::vbOKOnly + forms::vbExclamation, kDeleteTitle);
    ClearGridHighlight();
    ResetJournalIdle();
    forms::LoadKeyboardLayout("00000409");
    return;
  }
  std::string ask = "ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...";
  // The total counts the whole plan while the list is cut short: 15 rows are announced as 15, with
  // 12 listed and 3 mentioned as more.
  if (!plan.withIt.empty())
    ask += forms::vbCrLf + forms::vbCrLf + "รายการต่อไปนี้จะถูกลบไปด้วย ทั้งหมด " + std::to_string(plan.withIt.size()) +
           " รายการ" + ListedRows(plan.withIt);
  if (forms::MsgBox(ask, forms::vbYesNo, kDeleteTitle) != forms::vbYes) {
    ClearGridHighlight();
    ResetJournalIdle();
    forms::LoadKeyboardLayout("00000409");
    return;
  }
  journal::RowAsShown shown;
  shown.LinkID = ClickedRow.LinkID;
  shown.WG = ClickedRow.WG;
  shown.D8601 = ClickedRow.D8601;
  shown.WRKCode = ClickedRow.WRKCode;
  // A zero amount is not passed on, because ClickedRow.Amount looks the same for an empty cell;
  // Amt then keeps its default.
  if (!ClickedRow.Amount.IsZero()) shown.Amt = ClickedRow.Amount;
  const journal::CascadeResult done = journal::DeleteRowCascade(ClickedRow.Id_No, shown);
  if (done.changed) forms::MsgBox(kRowChangedMessage, forms::vbOKOnly + forms::vbExclamation, kDeleteTitle);
  else if (done.deleted == 0)
    forms::MsgBox("ไม่มีรายการใดถูกลบ" + forms::vbCrLf + "รายการนี้อาจถูกลบไปแล้ว", forms::vbOKOnly + forms::vbInformation,
                  kDeleteTitle);
  // The month and the sums are loaded again even when nothing was deleted, so the screen catches
  // up with the stored rows after a refusal too.
  LoadJournalMonth(ClickedRow.Mnth.empty() ? JournalMonth : ClickedRow.Mnth);
  RefreshBalancesPanel();
  // Every deletion may change a fund's cash; after the panel, which puts the day
  // back from the clicked row's to today's.
  LoadFundCashInHand();
  LoadSubsidySummary();
  LoadIncomeSummary();
  // Runs after the month is loaded, since it decides from the grid's row count whether Edit and
  // Delete are offered.
  ResetJournalIdle();
  forms::LoadKeyboardLayout("00000409");
}
