#include "audit/frmAudit03.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "reports/daily_2544.h"

MT_SCREEN_INSTANCE(frmAudit03)

using audit::AmountText;
using audit::kPanels;
using audit::kReportRows;
using audit::ReadAmount;

namespace {

const int kRowTops[kReportRows] = {1920, 2235, 2505, 2790, 3075, 3375, 3645, 3945, 4230,
                                   4515, 4800, 5085, 5355, 5655, 5925, 6225, 6510, 6795};
constexpr long kHeadingColour = 0x0040C0;
const char* const kKinds[3] = {"CSH", "BNK", "FZN"};

}  // namespace

frmAudit03::frmAudit03() : audit::AuditScreen("frmAudit03", audit::Variant::Primary) {
  Picture = Background("frmAudit03", {{4000, 1560, "ประเภท", 9},
                                      {10400, 1560, "เงินสด", 9},
                                      {11650, 1560, "เงินฝากธนาคาร", 8},
                                      {13150, 1560, "ฝากส่วนราชการ", 8},
                                      {14800, 1560, "รวม", 9}});

  for (int n = 1; n <= 22; ++n) {
    imgCSHOdr.Add(MarkerPicture("CSH", n));
    imgBNKOdr.Add(MarkerPicture("BNK", n));
    imgFZNOdr.Add(MarkerPicture("FZN", n));
  }
  mfgVornTrans02.Visible = false;
  const int lefts[5] = {4000, 10200, 11640, 13100, 14640};
  for (int i = 0; i < kReportRows; ++i) {
    forms::Label* cells[5] = {&lblItemName[i], &lblCSH_inRep[i], &lblBNK_inRep[i], &lblFZN_inRep[i],
                              &lblRuam_inRep[i]};
    for (int c = 0; c < 5; ++c) {
      cells[c]->Move(lefts[c], kRowTops[i], c == 0 ? 6050 : 1300, 255);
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
  forms::Label* totals[4] = {&RuamCSH, &RuamBNK, &RuamFZN, &RuamALL};
  for (int c = 0; c < 4; ++c) {
    totals[c]->Move(lefts[c + 1], 7070, 1300, 255);
    totals[c]->Alignment = forms::vbRightJustify;
    totals[c]->ForeColor = c < 3 ? 0xFF0000 : 0xC0C0C0;
    totals[c]->BackStyle = 0;
  }
}

void frmAudit03::SetupAuditReportGrid() {
  mfgVornTrans02.Clear();
  mfgVornTrans02.FixedRows = 0;
  mfgVornTrans02.FixedCols = 0;
  mfgVornTrans02.Rows = 0;
  mfgVornTrans02.Cols = 7;
  const int widths[7] = {5750, 1325, 1325, 1325, 1325, 1280, 0};
  for (int c = 0; c < 7; ++c) mfgVornTrans02.ColWidth(c) = widths[c];
}

bool frmAudit03::LoadAuditFundBalances(const std::string& mainGrp, int64_t auditDate) {
  const std::vector<std::string> funds = audit::GroupFundsUpToDate(mainGrp, auditDate);
  if (funds.empty()) return true;
  int row = mfgVornTrans02.Rows;
  if (row + 1 + static_cast<int>(funds.size()) > kReportRows) return false;
  mfgVornTrans02.Rows = row + 1 + static_cast<int>(funds.size());
  mfgVornTrans02.TextMatrix(row, 0) = mainGrp == "03" ? "เงินรายได้แผ่นดิน" : "เงินนอกงบประมาณ";
  mfgVornTrans02.TextMatrix(row, 6) = "H";
  for (const std::string& fid : funds) {
    ++row;
    mfgVornTrans02.TextMatrix(row, 0) = audit::ReportItemText(fid, LookupFundField(fid, "Name"));
    const Money c = reports::SumFundColumn(fid, "HND", auditDate);
    const Money q = reports::SumFundColumn(fid, "CHQ", auditDate);
    const Money b = reports::SumFundColumn(fid, "BNK", auditDate);
    const Money f = reports::SumFundColumn(fid, "FZN", auditDate);
    if (c + q > Money()) mfgVornTrans02.TextMatrix(row, 1) = AmountText(c + q);
    if (!b.IsZero()) mfgVornTrans02.TextMatrix(row, 2) = AmountText(b);
    if (f > Money()) mfgVornTrans02.TextMatrix(row, 3) = AmountText(f);
    if (!(c + q + b + f).IsZero()) mfgVornTrans02.TextMatrix(row, 4) = AmountText(c + q + b + f);
    if (q > Money()) mfgVornTrans02.TextMatrix(row, 5) = " เช็ค " + AmountText(q);
  }
  return true;
}

void frmAudit03::ShowAuditReportTable() {
  const int rows = std::min<int>(mfgVornTrans02.Rows, kReportRows);
  for (int i = 0; i < rows; ++i) {
    const std::string item = mfgVornTrans02.TextMatrix(i, 0);
    if (item.find_first_not_of(' ') != std::string::npos) {
      lblItemName[i].Caption = item;
      const bool heading = mfgVornTrans02.TextMatrix(i, 6) == "H";
      lblItemName[i].FontBold = heading;
      lblItemName[i].ForeColor = heading ? kHeadingColour : 0;
    }
    forms::Label* cells[4] = {&lblCSH_inRep[i], &lblBNK_inRep[i], &lblFZN_inRep[i], &lblRuam_inRep[i]};
    for (int c = 0; c < 4; ++c) {
      std::string t = mfgVornTrans02.TextMatrix(i, c + 1);
      const size_t b = t.find_first_not_of(' ');
      if (b == std::string::npos) continue;
      cells[c]->Caption = t.substr(b, t.find_last_not_of(' ') - b + 1);
    }
  }
  TotalCash = TotalBank = TotalDeposit = TotalAll = Money();
  for (int i = 0; i < kReportRows; ++i) {
    TotalCash += ReadAmount(lblCSH_inRep[i].Caption);
    TotalBank += ReadAmount(lblBNK_inRep[i].Caption);
    TotalDeposit += ReadAmount(lblFZN_inRep[i].Caption);
    TotalAll += ReadAmount(lblRuam_inRep[i].Caption);
  }
  RuamCSH.Caption = AmountText(TotalCash);
  RuamBNK.Caption = AmountText(TotalBank);
  RuamFZN.Caption = AmountText(TotalDeposit);
  RuamALL.Caption = AmountText(TotalAll);
}

void frmAudit03::MatchKind(int kind, const std::array<Money, kPanels>& panels) {
  forms::ControlArray<forms::Label>& cells = kind == 0 ? lblCSH_inRep : kind == 1 ? lblBNK_inRep : lblFZN_inRep;
  forms::ControlArray<forms::Image>& rowMarkers =
      kind == 0 ? imgOdrAtRept_CSH : kind == 1 ? imgOdrAtRept_BNK : imgOdrAtRept_FZN;
  forms::ControlArray<forms::Image>& ticks =
      kind == 0 ? imgCSH_inRept_Right : kind == 1 ? imgBNK_inRept_Right : imgFZN_inRept_Right;
  forms::ControlArray<forms::Label>& amounts = kind == 0 ? lblCSHAmt : kind == 1 ? lblBNKAmt : lblFZNAmt;
  forms::ControlArray<forms::Image>& panelMarkers = kind == 0 ? imgYodCSHTBL : kind == 1 ? imgYodBNKinTBL : imgFak;
  forms::ControlArray<forms::Image>& strip = kind == 0 ? imgMatchItem_CSH : kind == 1 ? imgMatchItem_BNK : imgMatchItem_FZN;
  forms::ImageList& pictures = kind == 0 ? imgCSHOdr : kind == 1 ? imgBNKOdr : imgFZNOdr;
  const long shade = kind == 0 ? audit::kCashShade : kind == 1 ? audit::kBankShade : audit::kDepositShade;

  std::vector<std::optional<Money>> report(kReportRows);
  for (int i = 0; i < kReportRows; ++i) {
    const std::string t = cells[i].Caption;
    if (t.find_first_not_of(' ') != std::string::npos) report[static_cast<size_t>(i)] = ReadAmount(t);
  }
  const audit::PrimaryMatching m = audit::MatchPrimary(report, panels);
  for (int i = 0; i < kReportRows; ++i) {
    const int n = m.rowMarker[static_cast<size_t>(i)];
    if (n == 0 || n > pictures.Count()) continue;
    rowMarkers[i].Picture = pictures.ListImages(n).Picture;
    rowMarkers[i].Visible = true;
  }
  for (const audit::Match& x : m.matches) {
    const forms::Picture pic = pictures.ListImages(x.marker).Picture;
    panelMarkers[x.panel].Picture = pic;
    panelMarkers[x.panel].Visible = true;
    amounts[x.panel].BackStyle = 1;
    amounts[x.panel].BackColor = shade;
    ticks[x.reportRow].Visible = true;
    if (x.place >= 0) {
      strip[x.place].Picture = pic;
      strip[x.place].Visible = true;
    }
  }
}

void frmAudit03::RunAudit() {
  forms::DoEvents();
  SetupAuditReportGrid();
  ClearPanels();
  ClearReport();
  SetupAuditReportGrid();
  if (!LoadAuditFundBalances("03", ChosenD8601) || !LoadAuditFundBalances("02", ChosenD8601)) {
    forms::MsgBox("วันที่เลือกมีรายการในรายงานเงินคงเหลือประจำวันเกิน " + std::to_string(kReportRows - 2) +
                      " กองทุน" + forms::vbCrLf + "หน้าจอตรวจสอบแสดงได้ไม่ครบ",
                  forms::vbOKOnly + forms::vbExclamation, "การตรวจสอบการเงินการบัญชี");
    RefuseDay();
    return;
  }
  if (!FillRegisterPanels()) {
    RefuseDay();
    return;
  }
  ShowAuditReportTable();

  const PanelAmounts p = ReadPanels();
  mdMain::AudCshTabean = p.Sum(p.cash);
  mdMain::AudBnkTabeanP = p.Sum(p.bank);
  mdMain::AudFznTabean = p.Sum(p.deposit);
  mdMain::AudChqTabean = p.Sum(p.cheques);
  mdMain::AudCshReport = mdMain::AudBnkReport = mdMain::AudFznReport = Money();
  // The report's cheques and the advances, on both sides, as the secondary
  // screen hands them over: the sheet compares only what was checked.
  Money cheques, advances;
  for (int r = 0; r < mfgVornTrans02.Rows; ++r) {
    const std::string remark = mfgVornTrans02.TextMatrix(r, 5);
    if (!remark.empty()) cheques += ReadAmount(remark.substr(std::string(" เช็ค ").size()));
  }
  for (const audit::FundSum& f : audit::AdvancesByFund(ChosenD8601)) advances += f.sum;
  mdMain::AudChqReport = cheques;
  mdMain::AudYmmReport = advances;
  mdMain::AudYmmTabean = audit::OpenLoanContracts(ChosenD8601).value_or(Money());

  // The report's cash cell holds cash and cheques: matched with the panel's own.
  std::array<Money, kPanels> cashAndCheques{};
  for (size_t k = 0; k < static_cast<size_t>(kPanels); ++k) cashAndCheques[k] = p.cash[k] + p.cheques[k];
  MatchKind(0, cashAndCheques);
  MatchKind(1, p.bank);
  MatchKind(2, p.deposit);

  ListFundsUpToDate();
  CheckUnremittedStateRevenue();
  ShowAfterRun();
}

void frmAudit03::CompleteSummaryBlock() {
  // The report's cash without its cheques, which have a row of their own.
  if (!RuamCSH.Caption->empty()) mdMain::AudCshReport = ReadAmount(RuamCSH.Caption) - mdMain::AudChqReport;
  if (!RuamBNK.Caption->empty()) mdMain::AudBnkReport = ReadAmount(RuamBNK.Caption);
  if (!RuamFZN.Caption->empty()) mdMain::AudFznReport = ReadAmount(RuamFZN.Caption);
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
  for (int i = 0; i < audit::kMarkerPlaces; ++i) {
    imgMatchItem_CSH[i].Visible = false;
    imgMatchItem_BNK[i].Visible = false;
    imgMatchItem_FZN[i].Visible = false;
  }
  for (int k = 0; k < kPanels; ++k) {
    imgYodCSHTBL[k].Visible = false;
    imgYodBNKinTBL[k].Visible = false;
    imgFak[k].Visible = false;
  }
  for (int i = 0; i < 4; ++i) {
    for (forms::Label* l : {&lblYodRuam_NaiTabean[i], &lblYodRuam_NaiTRept[i]}) {
      l->Caption = "";
      l->BackStyle = 0;
    }
  }
  TotalCash = TotalBank = TotalDeposit = TotalAll = Money();
  for (forms::Label* l : {&RuamCSH, &RuamBNK, &RuamFZN, &RuamALL}) l->Caption = "";
}

void frmAudit03::ClearResults() {
  ClearReport();
  ClearPanels();
  for (int k = 0; k < kPanels; ++k) {
    for (auto* arr : {&lblCSHAmt, &lblBNKAmt, &lblFZNAmt, &lblCHQAmt}) (*arr)[k].BackStyle = 0;
  }
  // As on the secondary screen: no summary of a day not shown.
  imgBtnSelectDay.Visible = false;
  imgBtnHow2Use.Visible = false;
  imgBtnSummary.Visible = false;
}
