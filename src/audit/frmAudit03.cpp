/*
 * Builds the day's report table, matches its cash, bank and deposit amounts with the register
 * panels and shows the outcome as numbers, ticks and shades. RunAudit drives the work: it clears
 * the old state, loads two fund groups into lines_, reads the panels and calls MatchKind once per
 * kind. lines_ holds pointers into report_.working, so it must be emptied before report_ is
 * replaced. Line marks live in lines_ and panel marks in sheet_; ShowLines redraws the eighteen
 * rows in view from lines_, so scrolling loses no mark. The column totals feed both
 * CompleteSummaryBlock and the printout.
 */
#include "audit/frmAudit03.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "reports/daily_2544.h"

MT_SCREEN_INSTANCE(frmAudit03)

using audit::AmountText;
using audit::kReportRows;

namespace {

// The steps between rows are uneven, from 270 to 315, so a row's place has to come from this table
// and not from a multiple of one height. A larger kReportRows needs more entries here, since
// missing ones become 0 and would put rows at the top of the form.
const int kRowTops[kReportRows] = {1920, 2235, 2505, 2790, 3075, 3375, 3645, 3945, 4230,
                                   4515, 4800, 5085, 5355, 5655, 5925, 6225, 6510, 6795};
constexpr long kHeadingColour = 0x0040C0;
// Indexed by kind: 0 cash, 1 bank, 2 deposit. The marker, tick and shade arrays and the first
// three amount columns of a report line use the same order.
const char* const kKinds[3] = {"CSH", "BNK", "FZN"};

}  // namespace

frmAudit03::frmAudit03() : audit::AuditScreen("frmAudit03", audit::Variant::Primary) {
  Picture = Background("frmAudit03", {{4000, 1560, "ประเภท", 9},
                                      {10400, 1560, "เงินสด", 9},
                                      {11650, 1560, "เงินฝากธนาคาร", 8},
                                      {13150, 1560, "ฝากส่วนราชการ", 8},
                                      {14800, 1560, "รวม", 9}});

  // Pictures go in by rising number so that ListImages(n) is the picture of marker n. ShowLines
  // and MatchKind keep that rule when they extend a list past 22.
  for (int n = 1; n <= 22; ++n) {
    imgCSHOdr.Add(MarkerPicture("CSH", n));
    imgBNKOdr.Add(MarkerPicture("BNK", n));
    imgFZNOdr.Add(MarkerPicture("FZN", n));
  }
  mfgVornTrans02.Visible = false;
  const int lefts[5] = {4000, 10200, 11640, 13100, 14640};
  for (int i = 0; i < kReportRows; ++i) {
    forms::Label* cells[5] = {&lblItemName[i], &lblCSH_inRep[i], &lblBNK_inRep[i], &lblFZN_inRep[i], &lblRuam_inRep[i]};
    // A figure stands between its number marker and its tick, clear of both.
    const int figureLefts[5] = {4000, 10470, 11910, 13350, 14640};
    const int figureWidths[5] = {6050, 960, 960, 980, 1300};
    for (int c = 0; c < 5; ++c) {
      cells[c]->Move(figureLefts[c], kRowTops[i], figureWidths[c], 255);
      cells[c]->BackStyle = 0;
      if (c > 0) cells[c]->Alignment = forms::vbRightJustify;
    }
    lblFID[i].Visible = false;
    const int markerLefts[3] = {10200, 11640, 13080};
    const int tickLefts[3] = {11460, 12900, 14360};
    forms::Image* markers[3] = {&imgOdrAtRept_CSH[i], &imgOdrAtRept_BNK[i], &imgOdrAtRept_FZN[i]};
    forms::Image* ticks[3] = {&imgCSH_inRept_Right[i], &imgBNK_inRept_Right[i], &imgFZN_inRept_Right[i]};
    for (int k = 0; k < 3; ++k) {
      markers[k]->Move(markerLefts[k], kRowTops[i], 255, 255);
      ticks[k]->Move(tickLefts[k], kRowTops[i], 180, 255);
      ticks[k]->Picture = TickPicture();
      markers[k]->Visible = false;
      ticks[k]->Visible = false;
    }
  }
  // The bar runs from the top of the first row to the bottom of the last: 6795 + 255 - 1920 =
  // 5130.
  vsbReport.Move(15960, kRowTops[0], 255, kRowTops[kReportRows - 1] + 255 - kRowTops[0]);
  vsbReport.Min = 0;
  vsbReport.Max = 0;
  vsbReport.SmallChange = 1;
  vsbReport.LargeChange = kReportRows;
  vsbReport.Visible = false;
  vsbReport.onChange = [this] {
    firstLine_ = vsbReport.Value;
    ShowLines();
  };
  forms::Label* totals[4] = {&RuamCSH, &RuamBNK, &RuamFZN, &RuamALL};
  for (int c = 0; c < 4; ++c) {
    totals[c]->Move(lefts[c + 1], 7070, 1300, 255);
    totals[c]->Alignment = forms::vbRightJustify;
    totals[c]->ForeColor = c < 3 ? 0xFF0000 : 0xC0C0C0;
    totals[c]->BackStyle = 0;
  }
}

// Leaves the hidden grid with no rows and seven columns. LoadAuditFundBalances appends to whatever
// is there, so without this reset a second run would add to the earlier rows. Column 6 has no
// width and carries the "H" flag of heading lines.
void frmAudit03::SetupAuditReportGrid() {
  mfgVornTrans02.Clear();
  mfgVornTrans02.FixedRows = 0;
  mfgVornTrans02.FixedCols = 0;
  mfgVornTrans02.Rows = 0;
  mfgVornTrans02.Cols = 7;
  const int widths[7] = {5750, 1325, 1325, 1325, 1325, 1280, 0};
  for (int c = 0; c < 7; ++c) mfgVornTrans02.ColWidth(c) = widths[c];
}

// Appends one group's lines to lines_ and to the hidden grid. The second call of a run finds the
// report of the same day and reuses it; building it again would leave the pointers stored for the
// first group dangling.
bool frmAudit03::LoadAuditFundBalances(const std::string& mainGrp, int64_t auditDate) {
  if (report_.working.empty() || auditDate != reportDay_) {
    report_ = reports::BuildDailyReport2544(daySums_, [this](const std::string& fid) { return FundName(fid); });
    reportDay_ = auditDate;
  }
  // The group's heading and fund lines, as the daily report has them; any number of them.
  const std::string heading = mainGrp == "03" ? "เงินรายได้แผ่นดิน" : "เงินนอกงบประมาณ";
  bool inGroup = false;
  for (const reports::ReportLine& l : report_.working) {
    // A heading opens or closes the group, so the lines up to the next heading belong to it. The
    // heading is found by its exact text: if the report builder words it differently, the group
    // comes out empty without an error.
    if (l.heading) inGroup = l.cells[0] == heading;
    if (!inGroup) continue;
    const int row = mfgVornTrans02.Rows;
    mfgVornTrans02.Rows = row + 1;
    for (int c = 0; c < 6; ++c) mfgVornTrans02.TextMatrix(row, c) = l.cells[static_cast<size_t>(c)];
    if (l.heading) mfgVornTrans02.TextMatrix(row, 6) = "H";
    lines_.push_back({&l, {}, {}});
  }
  return true;
}

void frmAudit03::ShowAuditReportTable() {
  // The totals from the lines' amounts; the table shows eighteen lines at a time.
  TotalCash = TotalBank = TotalDeposit = TotalAll = Money();
  for (const Line& l : lines_) {
    const reports::ReportLine& r = *l.line;
    if (r.shown[0]) TotalCash += r.amounts[0];
    if (r.shown[1]) TotalBank += r.amounts[1];
    if (r.shown[2]) TotalDeposit += r.amounts[2];
    if (r.shown[3]) TotalAll += r.amounts[3];
  }
  RuamCSH.Caption = AmountText(TotalCash);
  RuamBNK.Caption = AmountText(TotalBank);
  RuamFZN.Caption = AmountText(TotalDeposit);
  RuamALL.Caption = AmountText(TotalAll);
  const int more = std::max(0, static_cast<int>(lines_.size()) - kReportRows);
  vsbReport.Max = more;
  vsbReport.Visible = more > 0;
  firstLine_ = 0;
  vsbReport.Value = 0;
  ShowLines();
}

// Draws table row i from line firstLine_ + i. Rows past the end of lines_ get empty texts and
// hidden pictures, so a short report leaves nothing behind from the view before.
void frmAudit03::ShowLines() {
  for (int i = 0; i < kReportRows; ++i) {
    forms::Label* cells[4] = {&lblCSH_inRep[i], &lblBNK_inRep[i], &lblFZN_inRep[i], &lblRuam_inRep[i]};
    forms::Image* markers[3] = {&imgOdrAtRept_CSH[i], &imgOdrAtRept_BNK[i], &imgOdrAtRept_FZN[i]};
    forms::Image* ticks[3] = {&imgCSH_inRept_Right[i], &imgBNK_inRept_Right[i], &imgFZN_inRept_Right[i]};
    forms::ImageList* pictures[3] = {&imgCSHOdr, &imgBNKOdr, &imgFZNOdr};
    const size_t n = static_cast<size_t>(firstLine_ + i);
    const Line* l = n < lines_.size() ? &lines_[n] : nullptr;
    const reports::ReportLine* r = l ? l->line : nullptr;
    const std::string item = r ? r->cells[0] : std::string();
    lblItemName[i].Caption = item.find_first_not_of(' ') != std::string::npos ? item : std::string();
    lblItemName[i].FontBold = r && r->heading;
    lblItemName[i].ForeColor = r && r->heading ? kHeadingColour : 0;
    for (size_t c = 0; c < 4; ++c) cells[c]->Caption = r && r->shown[c] ? AmountText(r->amounts[c]) : std::string();
    for (size_t k = 0; k < 3; ++k) {
      // Marker 0 means no number, and ListImages counts from 1, so a picture is fetched for
      // positive numbers only.
      const int m = l ? l->marker[k] : 0;
      while (m > pictures[k]->Count()) pictures[k]->Add(MarkerPicture(kKinds[k], pictures[k]->Count() + 1));
      if (m > 0) markers[k]->Picture = pictures[k]->ListImages(m).Picture;
      markers[k]->Visible = m > 0;
      ticks[k]->Visible = l && l->tick[k];
    }
  }
}

// Matches one kind over the whole report. The index of an amount in panels must be the index of
// its panel in sheet_.panels, because the matches are written back through it. RunAudit calls
// ShowSheet after the last kind to bring the panel marks to the screen.
void frmAudit03::MatchKind(int kind, const std::vector<Money>& panels) {
  forms::ImageList& pictures = kind == 0 ? imgCSHOdr : kind == 1 ? imgBNKOdr : imgFZNOdr;
  const long shade = kind == 0 ? audit::kCashShade : kind == 1 ? audit::kBankShade : audit::kDepositShade;
  const size_t k = static_cast<size_t>(kind);

  // Every line's amount of the kind, as the report shows it, whatever part of the table is in view.
  std::vector<std::optional<Money>> report(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) {
    const reports::ReportLine& r = *lines_[i].line;
    if (r.shown[k]) report[i] = r.amounts[k];
  }
  const audit::PrimaryMatching m = audit::MatchPrimary(report, panels);
  // A line with an amount gets a number even when no panel equals it; only a match adds the tick.
  // Amounts 500, none and 200 get the numbers 1, 0 and 2, and if just 200 is found on a panel,
  // only the third line is ticked.
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i].marker[k] = m.rowMarker[i];
  for (const audit::Match& x : m.matches) {
    while (x.marker > pictures.Count()) pictures.Add(MarkerPicture(kKinds[kind], pictures.Count() + 1));
    const forms::Picture pic = pictures.ListImages(x.marker).Picture;
    audit::Panel& panel = sheet_.panels[static_cast<size_t>(x.panel)];
    (kind == 0 ? panel.cashMark : kind == 1 ? panel.bankMark : panel.depositMark) = pic;
    panel.shade[k] = shade;
    lines_[static_cast<size_t>(x.reportRow)].tick[k] = true;
    // One marker is placed per match, so a line equal to two panels puts its number in the row
    // twice. The cast needs MarkerRow to number its rows in the order of the kinds.
    PlaceMarker(static_cast<audit::MarkerRow>(kind), pic);
  }
  ShowLines();
}

void frmAudit03::RunAudit() {
  forms::DoEvents();
  SetupAuditReportGrid();
  ClearPanels();
  ClearReport();
  SetupAuditReportGrid();
  // ClearReport has already emptied lines_, so no pointer into the old report is left. An empty
  // report also forces a rebuild when the same day is audited again; the comparison of days alone
  // would keep the earlier figures.
  report_ = reports::DailyReport2544{};
  lines_.clear();
  // State revenue comes first. This order sets the order of the table rows, and the marker numbers
  // run on from the first group into the second.
  LoadAuditFundBalances("03", ChosenD8601);
  LoadAuditFundBalances("02", ChosenD8601);
  FillRegisterPanels();
  ShowAuditReportTable();

  const PanelAmounts p = ReadPanels();
  mdMain::AudCshTabean = p.Sum(p.cash);
  mdMain::AudBnkTabeanP = p.Sum(p.bank);
  mdMain::AudFznTabean = p.Sum(p.deposit);
  mdMain::AudChqTabean = p.Sum(p.cheques);
  // These stay zero until CompleteSummaryBlock copies the column totals that are not zero.
  mdMain::AudCshReport = mdMain::AudBnkReport = mdMain::AudFznReport = Money();
  // The report's cheques and the advances, on both sides, as the secondary
  // screen hands them over: the sheet compares only what was checked.
  Money cheques, advances;
  for (const reports::ReportLine& l : report_.working) cheques += l.cheques;
  for (const reports::FundSums& f : daySums_) advances += f.advances;
  mdMain::AudChqReport = cheques;
  mdMain::AudYmmReport = advances;
  // The report's details: its fund lines' amounts and its loan line.
  audit::DetailTotals& details = audit::ReportDetailTotals();
  // The totals are shared through a reference, and the loop below only adds, so a second run would
  // count twice without this reset.
  details = audit::DetailTotals{};
  for (const reports::ReportLine& l : report_.working) {
    if (l.shown[0]) details.cash += l.amounts[0];
    if (l.shown[1]) details.bank += l.amounts[1];
    if (l.shown[2]) details.deposit += l.amounts[2];
  }
  details.cheques = cheques;
  details.cash -= cheques;  // as the cash row of the sheet: the cheques have a row of their own
  details.advances = report_.advances;
  mdMain::AudYmmTabean = audit::OpenLoanContracts(ChosenD8601).value_or(Money());

  // The report's cash cell holds cash and cheques: matched with the panel's own.
  std::vector<Money> cashAndCheques(p.cash.size());
  // A panel with 300 in cash and 200 in cheques is therefore compared as 500. Both vectors need
  // one entry per panel.
  for (size_t k = 0; k < p.cash.size(); ++k) cashAndCheques[k] = p.cash[k] + p.cheques[k];
  MatchKind(0, cashAndCheques);
  MatchKind(1, p.bank);
  MatchKind(2, p.deposit);
  ShowSheet();

  CheckUnremittedStateRevenue();
  ShowAfterRun();
}

// Needs the column totals of ShowAuditReportTable and the cheque sum that RunAudit stored. A cash
// column of 500 with 200 in cheques gives 300; a column whose total is zero leaves its summary
// value as it was.
void frmAudit03::CompleteSummaryBlock() {
  // The report's cash without its cheques, which have a row of their own.
  if (!TotalCash.IsZero()) mdMain::AudCshReport = TotalCash - mdMain::AudChqReport;
  if (!TotalBank.IsZero()) mdMain::AudBnkReport = TotalBank;
  if (!TotalDeposit.IsZero()) mdMain::AudFznReport = TotalDeposit;
}

void frmAudit03::ClearReport() {
  for (int i = 0; i < kReportRows; ++i) {
    for (forms::Label* l : {&lblItemName[i], &lblCSH_inRep[i], &lblBNK_inRep[i], &lblFZN_inRep[i], &lblRuam_inRep[i]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
    for (forms::Image* m : {&imgOdrAtRept_CSH[i], &imgOdrAtRept_BNK[i], &imgOdrAtRept_FZN[i], &imgCSH_inRept_Right[i],
                            &imgBNK_inRept_Right[i], &imgFZN_inRept_Right[i]})
      m->Visible = false;
  }
  // Emptying the rows lets the next run place its markers from the start again. In the panels,
  // nullopt stands for no mark and -1 for no shade.
  sheet_.markerRows = {};
  for (audit::Panel& p : sheet_.panels) {
    p.cashMark = p.bankMark = p.depositMark = std::nullopt;
    p.shade = {-1, -1, -1};
  }
  ShowSheet();
  for (int i = 0; i < 4; ++i) {
    for (forms::Label* l : {&lblYodRuam_NaiTabean[i], &lblYodRuam_NaiTRept[i]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
  }
  TotalCash = TotalBank = TotalDeposit = TotalAll = Money();
  for (forms::Label* l : {&RuamCSH, &RuamBNK, &RuamFZN, &RuamALL}) l->Caption = "";
  lines_.clear();
  firstLine_ = 0;
  vsbReport.Visible = false;
}

void frmAudit03::ClearResults() {
  ClearReport();
  ClearPanels();
  // As on the secondary screen: no summary of a day not shown.
  imgBtnSelectDay.Visible = false;
  imgBtnHow2Use.Visible = false;
  imgBtnSummary.Visible = false;
  imgBtnPrint.Visible = false;
}

std::vector<std::string> frmAudit03::PrintColumns() const {
  return {"ประเภท", "เงินสด", "เงินฝากธนาคาร", "ฝากส่วนราชการ", "รวม"};
}

// Prints from lines_ and not from the labels, so lines scrolled out of view are included. A cell
// with marker 3, amount 1,250 and a tick reads "(3) 1,250 ✓"; the fourth column, the sum, has
// neither number nor tick. The totals are taken from their captions, so ShowAuditReportTable must
// have run.
std::vector<audit::AuditScreen::PrintLine> frmAudit03::PrintReportLines() const {
  std::vector<PrintLine> out;
  for (const Line& l : lines_) {
    const reports::ReportLine& r = *l.line;
    PrintLine p{r.cells[0], {}, r.heading};
    for (size_t c = 0; c < 4; ++c) {
      std::string cell;
      if (c < 3 && l.marker[c] > 0) cell = "(" + std::to_string(l.marker[c]) + ") ";
      if (r.shown[c]) cell += AmountText(r.amounts[c]);
      if (c < 3 && l.tick[c]) cell += " ✓";
      p.cells.push_back(cell);
    }
    out.push_back(p);
  }
  PrintLine totals{"รวม", {RuamCSH.Caption, RuamBNK.Caption, RuamFZN.Caption, RuamALL.Caption}, true};
  out.push_back(totals);
  return out;
}
