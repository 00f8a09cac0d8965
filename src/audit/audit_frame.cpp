/*
 * Builds the audit window, keeps one day's result in sheet_ and draws or prints it from there.
 * Form_Load opens the month chooser; a click on a day reaches OnDay, which reads the fund sums and
 * names once and then calls RunAudit. FillRegisterPanels turns those sums into balances_ and
 * panels, PlaceMarker adds marks, and ShowSheet and ShowMarkerRows copy sheet_ to the controls.
 * Scrolling changes only which part of sheet_ is shown. Printing walks through sheet_ too, so it
 * also covers funds and marks that are off the screen. The summary gets its date through mdMain.
 */
#include "audit/audit_frame.h"

#include <algorithm>

#include "platform/print/printer.h"

#include "audit/audit_windows.h"
#include "audit/summary_sheets.h"
#include "core/lookups.h"
#include "core/mdCloseX.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/print_text.h"
#include "reports/report_frame.h"

namespace audit {

namespace {

constexpr int kWidth = 20300, kHeight = 11500;

// Where panel k lies: its name label and its amount line (cash, bank, deposit).
struct PanelPlace {
  int nameLeft, nameTop, amountTop, cashLeft, bankLeft, depositLeft;
};
// The places run round the window: 0 to 8 down the left border, 9 to 12 along the bottom from left
// to right, 13 to 21 up the right border, and the rest down the extension panel. The limits 8, 12
// and 21 must agree with kPanelsOnScreen, from which the last branch counts.
PanelPlace PlaceOf(int k, Variant v) {
  static const int leftTops[9] = {660, 1870, 3060, 4270, 5480, 6670, 7880, 9060, 10155};
  static const int leftAmounts[9] = {1440, 2620, 3820, 5040, 6240, 7440, 8640, 9840, 10920};
  static const int bottomNames[4] = {3640, 6960, 10240, 13560};
  static const int bottomCash[4] = {3600, 6840, 10200, 13440};
  static const int bottomBank[4] = {4620, 7960, 11240, 14520};
  static const int bottomDeposit[4] = {5780, 9120, 12360, 15700};
  static const int rightTops[9] = {10160, 9060, 7845, 6660, 5460, 4260, 3060, 1860, 660};
  static const int rightAmounts[9] = {10920, 9840, 8640, 7440, 6240, 5030, 3820, 2630, 1430};
  if (k <= 8) return {200, leftTops[k], leftAmounts[k], 100, 1200, 2460};
  if (k <= 12) {
    const int j = k - 9;
    return {bottomNames[j], 10155, 10920, bottomCash[j], bottomBank[j], bottomDeposit[j]};
  }
  if (k <= 21) return {16800, rightTops[k - 13], rightAmounts[k - 13], 16770, 17850, 19120};
  // The extension panel, below its heading and page choice.
  const int j = k - kPanelsOnScreen;
  // Extension rows are 1200 apart: row 2 has its name at 3060 and its amounts at 3830. By the same
  // rule row 8 would have its amounts at 11030; only the primary variant keeps that, the other
  // sets them 110 higher.
  const int amountTop = j == 8 ? (v == Variant::Primary ? 11030 : 10920) : 1430 + 1200 * j;
  return {120, 660 + 1200 * j, amountTop, 40, 1140, 2400};
}

forms::Picture IconPicture(const char* id, const char* title) {
  forms::Picture p;
  p.id = std::string("audit.icon.") + id;
  p.style = "icon";
  p.title = title;
  return p;
}
const forms::Picture& ChequeIcon() {
  // Built on the first call and returned by reference, so the panels share one picture; the other
  // two icons work the same way.
  static const forms::Picture p = IconPicture("cheque", "เช็ค");
  return p;
}
const forms::Picture& DepositIcon() {
  static const forms::Picture p = IconPicture("deposit", "ฝาก");
  return p;
}
const forms::Picture& AdvanceIcon() {
  static const forms::Picture p = IconPicture("advance", "ยืม");
  return p;
}

void ShowMark(forms::Image& image, const std::optional<forms::Picture>& mark) {
  // Without a mark the old picture stays in the control and is only hidden, so Visible tells
  // whether there is a mark.
  if (mark) image.Picture = *mark;
  image.Visible = mark.has_value();
}

forms::Picture ButtonPicture(const std::string& id, const std::string& text) {
  forms::Picture p;
  p.id = "audit.button." + id;
  p.style = "button";
  p.title = text;
  return p;
}

void Transparent(forms::Label& l) { l.BackStyle = 0; }

}  // namespace

forms::Picture AuditScreen::Background(const std::string& screen, std::vector<forms::PictureCaption> report) {
  forms::Picture back;
  back.id = screen + ".background";
  back.style = "background";
  back.title = "การตรวจสอบการเงินและบัญชี";
  // The registers' heading stands over the report's, clear of the first
  // register's fund name on the left border.
  back.captions = {{3950, 990, "รายงานเงินคงเหลือประจำวัน ณ วันที่", 8}, {3950, 700, "ทะเบียนคุม ณ วันที่", 10}};
  back.captions.insert(back.captions.end(), report.begin(), report.end());
  // The row names stand at the heights of the marker rows set in the constructor (7950, 8520,
  // 9105); move both together.
  back.captions.insert(back.captions.end(),
                       {{5600, 7950, "เงินสด", 9}, {5600, 8520, "เงินฝากธนาคาร", 9}, {5600, 9105, "เงินฝากส่วนราชการ", 9}});
  return back;
}

// The kind chooses the colour, and a kind not listed gets the last one. The number goes into the
// title, which is also what the printed sheet shows in brackets.
forms::Picture AuditScreen::MarkerPicture(const std::string& kind, int number) {
  forms::Picture p;
  p.id = "audit.marker." + kind + "." + std::to_string(number);
  p.style = "marker";
  p.title = std::to_string(number);
  p.backColor = kind == "CSH"    ? 0x3030E0
                : kind == "BNK"  ? 0xE08030
                : kind == "FZN"  ? 0x30D0F0
                : kind == "GRY"  ? 0xA0A0A0
                : kind == "SSDY" ? 0x30D0F0
                                 : 0x30A030;
  p.width = 255;
  p.height = 255;
  return p;
}

forms::Picture AuditScreen::TickPicture() {
  forms::Picture p;
  p.id = "audit.tick";
  p.style = "marker";
  p.title = "✓";
  p.foreColor = kRed;
  return p;
}

// Places the controls and connects their events; no data is read here. The variant only shifts
// some positions.
AuditScreen::AuditScreen(const char* name, Variant variant) : forms::Form(name), variant_(variant) {
  FixedWindow(*this, 4, kWidth, kHeight);  // tool window
  FontName = "Tahoma";
  FontSize = 9.75;

  // The month chooser: picture 2 prompts for a day.
  forms::Picture chooser;
  chooser.id = "audit.chooser.months";
  chooser.style = "panel";
  chooser.title = "เลือกเดือน";
  // The order of adding fixes the numbers, counted from 1: this picture is 1 and the prompt is 2,
  // the one asked for by ListImages(2).
  imgListBG.Add(chooser);
  forms::Picture prompt = chooser;
  prompt.id = "audit.chooser.prompt";
  prompt.title = "คลิกเลือกเดือน แล้วคลิกวันที่ที่ต้องการตรวจสอบ";
  imgListBG.Add(prompt);
  picSelectMonth.Move(4060, 1200, 12330, 3795);
  picSelectMonth.BorderStyle = 1;
  cal.Grid().Box().Move(1800, 520);
  for (int i = 0; i < 12; ++i) {
    // The first three months stand in an upper row at 5000, 6600 and 8200. The other nine stand
    // below, from 600 for month 3 to 11000 for month 11.
    const int left = i < 3 ? 5000 + i * 1600 : 600 + (i - 3) * 1300;
    const int top = i < 3 ? 700 : 2750;
    cal.MonthLabel(i).Move(left, top, i < 3 ? 1100 : 900, 330);
    cal.CheckBox(i).Move(left - 330, top + 40, 270, 255);
  }
  // The calendar calls this with the clicked day, which starts the whole audit.
  cal.Compute = [this](int64_t day) { OnDay(day); };
  imgBtnCancel.SetContainer(picSelectMonth);
  imgBtnCancel.Move(5250, 3110, 1635, 345);
  imgBtnCancel.ButtonFace = "ยกเลิก";
  imgBtnCancel.MousePointer = 99;

  // The ring of register panels; 22..30 in the extension panel.
  picTabean23_31.Move(variant == Variant::Primary ? 16920 : 16700, 0, 3570, 11520);
  picTabean23_31.Visible = false;
  forms::Picture ext;
  ext.id = "audit.extension";
  ext.style = "panel";
  ext.title = "ทะเบียนคุมเงิน (ต่อ)";
  picTabean23_31.Picture = ext;
  lblCloseTabeanExtend.SetContainer(picTabean23_31);
  lblCloseTabeanExtend.Move(3120, 120, 375, 375);
  lblCloseTabeanExtend.BackStyle = 0;
  lblCloseTabeanExtend.ButtonFace = "×";
  // A school with more funds than one page of it holds turns the pages.
  hsbTabeanPage.SetContainer(picTabean23_31);
  hsbTabeanPage.Move(2160, 130, 900, 255);  // beside the close mark, clear of the heading
  hsbTabeanPage.Horizontal = true;
  hsbTabeanPage.Min = 0;
  // With Min and Max both 0 there is nothing to turn; ShowSheet sets the real range once the
  // number of funds is known.
  hsbTabeanPage.Max = 0;
  hsbTabeanPage.SmallChange = 1;
  hsbTabeanPage.LargeChange = 1;
  hsbTabeanPage.Visible = false;
  hsbTabeanPage.onChange = [this] { ShowExtensionPage(hsbTabeanPage.Value); };
  for (int k = 0; k < kPanels; ++k) {
    const PanelPlace p = PlaceOf(k, variant);
    // Places off the ring belong to the extension panel, so they appear and vanish with it, and
    // their positions from PlaceOf count from its corner.
    if (k >= kPanelsOnScreen) {
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &lblVornNmTopic[k], &lblCHQAmt[k], &lblCSHAmt[k], &lblBNKAmt[k], &lblFZNAmt[k], &imgCHQ[k],
               &imgYuumFrm[k], &imgYodCSHTBL[k], &imgDepositBNK[k], &imgYodBNKinTBL[k], &imgFak[k]})
        c->SetContainer(picTabean23_31);
    }
    lblVornNmTopic[k].Move(p.nameLeft, p.nameTop, 3330, 255);
    Transparent(lblVornNmTopic[k]);
    lblVornNmTopic[k].FontSize = 8.25;
    for (auto* arr : {&lblCSHAmt, &lblBNKAmt, &lblFZNAmt}) {
      forms::Label& l = (*arr)[k];
      const int left = arr == &lblCSHAmt ? p.cashLeft : arr == &lblBNKAmt ? p.bankLeft : p.depositLeft;
      l.Move(left, p.amountTop, 1050, 255);
      l.Alignment = forms::vbRightJustify;
      l.FontName = "Tahoma";
      l.FontSize = 8.25;
      Transparent(l);
    }
    imgCHQ[k].Move(p.nameLeft, p.nameTop + 270, 255, 255);
    lblCHQAmt[k].Move(p.nameLeft + 300, p.nameTop + 270, 1000, 255);
    lblCHQAmt[k].Alignment = forms::vbRightJustify;
    lblCHQAmt[k].ForeColor = 0xC000C0;
    lblCHQAmt[k].FontSize = 8.25;
    Transparent(lblCHQAmt[k]);
    imgYuumFrm[k].Move(p.nameLeft + 3330 - 255, p.nameTop, 255, 255);
    // Marks sit 320 above the amount line with their right edge on the amount's right edge: for a
    // cash column at 100 that is 100 + 1050 - 255 = 895.
    imgYodCSHTBL[k].Move(p.cashLeft + 1050 - 255, p.amountTop - 320, 255, 255);
    imgDepositBNK[k].Move(p.bankLeft + 1050 - 255, p.amountTop - 320, 255, 255);
    imgYodBNKinTBL[k].Move(p.bankLeft + 1050 - 255, p.amountTop - 320, 255, 255);
    imgFak[k].Move(p.depositLeft + 1050 - 285, p.amountTop - 320, 285, 270);
    imgCHQ[k].Picture = ChequeIcon();
    imgFak[k].Picture = DepositIcon();
    imgYuumFrm[k].Picture = AdvanceIcon();
    for (auto* arr : {&imgCHQ, &imgYuumFrm, &imgYodCSHTBL, &imgDepositBNK, &imgYodBNKinTBL, &imgFak})
      (*arr)[k].Visible = false;
  }

  // The result table: three marker rows and the totals.
  const int rowLeft = variant == Variant::Primary ? 7155 : 7200;
  // The last mark stops short of the totals column: at its left edge it lay over the figures.
  const int rowRight = (variant == Variant::Primary ? 15360 : 15405) - 360;
  // Both variants share out the same span of 7845 (15000 - 7155 and 15045 - 7200), so their marks
  // stand equally close. The division needs at least two marker places.
  const int step = (rowRight - rowLeft) / (kMarkerPlaces - 1);
  const int rowTops[3] = {7950, 8520, 9105};
  for (int i = 0; i < kMarkerPlaces; ++i) {
    imgMatchItem_CSH[i].Move(rowLeft + step * i, rowTops[0], 255, 255);
    imgMatchItem_BNK[i].Move(rowLeft + step * i, rowTops[1], 255, 255);
    imgMatchItem_FZN[i].Move(rowLeft + step * i, rowTops[2], 255, 255);
    imgMatchItem_CSH[i].Visible = false;
    imgMatchItem_BNK[i].Visible = false;
    imgMatchItem_FZN[i].Visible = false;
  }
  // Under the deposit row, clear of the state-revenue line.
  hsbMatchItems.Move(rowLeft, rowTops[2] + 270, rowRight + 255 - rowLeft, 165);
  hsbMatchItems.Horizontal = true;
  hsbMatchItems.Min = 0;
  hsbMatchItems.Max = 0;
  hsbMatchItems.SmallChange = 1;
  // A click beside the thumb moves on by a full row of marks.
  hsbMatchItems.LargeChange = kMarkerPlaces;
  hsbMatchItems.Visible = false;
  // One position serves all three rows, so the marks of cash, bank and deposit scroll together.
  hsbMatchItems.onChange = [this] {
    firstMarker_ = hsbMatchItems.Value;
    ShowMarkerRows();
  };
  const int tabeanTops[4] = {7810, 8400, 8970, 9600};
  const int reportTops[4] = {8120, 8670, 9240, 9840};
  for (int i = 0; i < 4; ++i) {
    const int left = i == 3 ? 15765 : 15360;
    lblYodRuam_NaiTabean[i].Move(left, tabeanTops[i], 1300, 255);
    lblYodRuam_NaiTRept[i].Move(left, reportTops[i], 1300, 255);
    lblYodRuam_NaiTRept[i].ForeColor = 0xFF0000;
    for (auto* arr : {&lblYodRuam_NaiTabean, &lblYodRuam_NaiTRept}) {
      (*arr)[i].Alignment = forms::vbRightJustify;
      Transparent((*arr)[i]);
    }
  }
  const int raiLeft = variant == Variant::Primary ? 7140 : 7180;
  lblRaiDai[0].Move(raiLeft, 9540, 9420, 240);
  lblRaiDai[0].Visible = false;
  lblRaiDai[1].Move(raiLeft, 9680, 9375, 255);
  for (int i = 0; i < 2; ++i) Transparent(lblRaiDai[i]);

  lblDateReport[0].Move(7120, 960, 2520, 375);
  // After the registers' heading, over the report's date.
  lblDateReport[1].Move(7120, 640, 2520, 330);
  for (int i = 0; i < 2; ++i) {
    lblDateReport[i].FontName = "Tahoma";
    lblDateReport[i].FontSize = 11.25;
    lblDateReport[i].ForeColor = 0x0000C0;
    lblDateReport[i].Caption = ".................";
    Transparent(lblDateReport[i]);
  }

  // Buttons. The panels button stands beside the select-day button, so both can
  // be clicked when both show.
  imgBtnSelectDay.Move(16800, 120, 1635, 345);
  imgBtnSelectDay.Picture = ButtonPicture("selectday", "รายงานวันอื่นๆ");
  imgBtnTabeanOther.Move(15105, 120, 1635, 345);
  imgBtnTabeanOther.Picture = ButtonPicture("tabeanother", "ทะเบียนคุมเงิน (ต่อ)");
  imgBtnExit.Move(18480, 120, 1635, 345);
  imgBtnExit.Picture = ButtonPicture("exit", "กลับหน้าเดิม");
  imgBtnHow2Use.Move(variant == Variant::Primary ? 3560 : 3570, 7460, 975, 345);
  imgBtnHow2Use.Picture = ButtonPicture("how2use", "วิธีใช้");
  imgBtnSummary.Move(4560, 7460, 885, 345);
  imgBtnSummary.Picture = ButtonPicture("summary", "สรุปผล");
  imgBtnPrint.Move(5505, 7460, 885, 345);
  imgBtnPrint.Picture = ButtonPicture("print", "พิมพ์");
  // These stay hidden until there is a result: ShowAfterRun shows four of them, and
  // ListFundsUpToDate decides on the panels button. Only the exit button can be used from the
  // start.
  for (forms::Image* b : {&imgBtnSelectDay, &imgBtnTabeanOther, &imgBtnHow2Use, &imgBtnSummary, &imgBtnPrint})
    b->Visible = false;
  for (forms::Image* b :
       {&imgBtnSelectDay, &imgBtnTabeanOther, &imgBtnExit, &imgBtnHow2Use, &imgBtnSummary, &imgBtnPrint})
    b->MousePointer = 99;

  // The frame is hidden and also lies wholly left of the window, its right edge at -320. The code
  // labels inside it hold values and are not meant to be seen.
  Frame1.Move(-4320, 0, 4000, 3000);
  Frame1.Visible = false;
  for (auto* arr : {&lblFIDCode_CSH, &lblFIDCode_CHQ, &lblFIDCode_YMM, &lblFIDCode_FZN}) arr->SetContainer(Frame1);

  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };
  imgBtnHow2Use.onClick = [this] { imgBtnHow2Use_Click(); };
  imgBtnSummary.onClick = [this] { imgBtnSummary_Click(); };
  imgBtnPrint.onClick = [this] { imgBtnPrint_Click(); };
  imgBtnTabeanOther.onClick = [this] { imgBtnTabeanOther_Click(); };
  lblCloseTabeanExtend.onClick = [this] { lblCloseTabeanExtend_Click(); };
  imgBtnSelectDay.onClick = [this] { imgBtnSelectDay_Click(); };
}

void AuditScreen::Form_Load() {
  // Within the screen: on a narrow screen the window starts at its left edge.
  const int screenWidth = forms::Screen().Width;
  // The window is centred until the screen is narrower than it: a width of 28800 gives a left edge
  // of 4250, while 15360 would give a negative one and is held at 0.
  Move(std::max(0, (screenWidth - kWidth) / 2), 0, kWidth, kHeight);
  Top = -40;
  DisableCloseBox(*this);
  // Zero stands for no day chosen yet; OnDay puts in the real day.
  ChosenD8601 = 0;

  // Prepare the day choice: the month picked elsewhere, else today's.
  const std::string month = mdMain::PickedMonth.empty() ? core::CurrentMonthCode() : mdMain::PickedMonth;
  // Stays -1 when the month code is not one of the twelve fiscal months; the calendar is then set
  // up from the code itself instead of through a label click.
  int index = -1;
  for (int i = 0; i < 12; ++i)
    if (month == core::kFiscalMonthCodes[i]) index = i;
  if (index >= 0) {
    cal.MonthLabelClick(index);
    cal.ShiftYear().Visible = true;
  } else {
    cal.SetUp(month);
    cal.Grid().Box().Visible = true;
  }
  // The screen keeps its own copy of the calendar's month and year, taken here and again whenever
  // a day is clicked.
  ShownMonth = cal.MonthCode;
  ShownMonthName = cal.MonthName;
  ShownYear = cal.CalendarYear;
  picSelectMonth.Picture = imgListBG.ListImages(2).Picture;
  picSelectMonth.Visible = true;
  cal.Grid().Box().Visible = true;
}

// The order matters: the day, the sums and the names must be in place before RunAudit, because
// ListFundsUpToDate works on daySums_, FundName on fundNames_ and the state revenue check on
// ChosenD8601. Reading them once here spares a query for each panel.
void AuditScreen::OnDay(int64_t day) {
  ChosenD8601 = day;
  ShownMonth = cal.MonthCode;
  ShownMonthName = cal.MonthName;
  ShownYear = cal.CalendarYear;
  // The secondary screen keeps the tick on the month last shown.
  if (variant_ == Variant::Secondary) cal.CheckMark().Visible = true;
  daySums_ = reports::ReadAllFundSums(day);
  fundNames_ = FundNames();
  RunAudit();
}

// The button for further panels is left out because it depends on the number of funds, not on the
// run being over.
void AuditScreen::ShowAfterRun() {
  imgBtnSelectDay.Visible = true;
  imgBtnHow2Use.Visible = true;
  imgBtnSummary.Visible = true;
  imgBtnPrint.Visible = true;
}

forms::Picture AuditScreen::DepositIconPicture() { return DepositIcon(); }

std::string AuditScreen::FundName(const std::string& fid) const {
  const auto found = fundNames_.find(fid);
  // A code missing from the chart gives an empty name; its panel is still filled with amounts.
  return found == fundNames_.end() ? std::string() : found->second;
}

// One set of totals for the whole program, made on first use. The caller gets a reference and may
// change it; choosing another day sets it back to empty.
DetailTotals& ReportDetailTotals() {
  static DetailTotals d;
  return d;
}

void AuditScreen::ShowExtensionPage(int page) {
  // Only the lower limit is held here; ShowSheet brings a page beyond the last one back to the
  // first.
  extensionPage_ = std::max(0, page);
  for (int k = kPanelsOnScreen; k < kPanels; ++k) ShowPanel(k);
}

// Turns a place on the screen into an index in sheet_.panels. Ring places map to themselves and
// extension places skip the pages before. With 22 places on the ring and 9 to a page, place 23 on
// page 1 is panel 22 + 9 + 1 = 32.
size_t AuditScreen::PanelAt(int place) const {
  if (place < kPanelsOnScreen) return static_cast<size_t>(place);
  return static_cast<size_t>(kPanelsOnScreen + kPanelsPerPage * extensionPage_ + (place - kPanelsOnScreen));
}

// Takes a place on the screen, not a panel index. Where the list has no panel for it, the null
// pointer blanks texts, colours and marks, which clears the unused places of a last page and
// whatever an earlier day left there.
void AuditScreen::ShowPanel(int k) {
  const size_t i = PanelAt(k);
  const Panel* p = i < sheet_.panels.size() ? &sheet_.panels[i] : nullptr;
  lblVornNmTopic[k].Caption = p ? p->name : std::string();
  lblVornNmTopic[k].Tag = p ? p->fid : std::string();
  struct Item {
    forms::Label& label;
    PanelAmount kind;
    Money value;
    long shade;
  };
  // A shade of -1 means that the audit has coloured nothing. Cheques carry no shade of their own.
  const Item items[4] = {{lblCSHAmt[k], PanelAmount::Cash, p ? p->cash : Money(), p ? p->shade[0] : -1},
                         {lblBNKAmt[k], PanelAmount::Bank, p ? p->bank : Money(), p ? p->shade[1] : -1},
                         {lblFZNAmt[k], PanelAmount::Deposit, p ? p->deposit : Money(), p ? p->shade[2] : -1},
                         {lblCHQAmt[k], PanelAmount::Cheques, p ? p->cheques : Money(), -1}};
  bool chequeIcon = false, depositIcon = false;
  for (const Item& it : items) {
    const AmountLook look = p ? PanelLook(variant_, it.kind, it.value) : AmountLook{};
    it.label.Caption = look.shown ? AmountText(it.value) : "";
    it.label.ForeColor = look.foreColor;
    it.label.FontBold = look.bold;
    // A shade set by the audit wins over the background PanelLook chose. If both are negative the
    // label turns transparent again, which removes the colour of an earlier result.
    const long back = it.shade >= 0 ? it.shade : look.backColor;
    it.label.BackStyle = back >= 0 ? 1 : 0;
    if (back >= 0) it.label.BackColor = back;
    if (it.kind == PanelAmount::Cheques) {
      it.label.AutoSize = true;
      it.label.BorderStyle = 0;
      chequeIcon = look.icon;
    }
    if (it.kind == PanelAmount::Deposit) depositIcon = look.icon;
  }
  const bool secondary = variant_ == Variant::Secondary;
  imgCHQ[k].Visible = secondary && chequeIcon;
  ShowMark(imgYodCSHTBL[k], p ? p->cashMark : std::nullopt);
  ShowMark(imgYodBNKinTBL[k], p ? p->bankMark : std::nullopt);
  ShowMark(imgDepositBNK[k], p ? p->subsidyMark : std::nullopt);
  if (p && p->depositMark) {
    ShowMark(imgFak[k], p->depositMark);
  } else {
    // The same image control shows either the deposit mark or the plain icon, so the icon has to
    // be put back after a mark has replaced it.
    imgFak[k].Picture = DepositIcon();
    imgFak[k].Visible = secondary && depositIcon;
  }
  imgYuumFrm[k].Visible = p && p->advance;
}

void AuditScreen::ShowSheet() {
  const int funds = static_cast<int>(sheet_.panels.size());
  // Rounds up to whole pages, and one page is the least. With 22 places on the ring and 9 to a
  // page, 40 funds give (18 + 8) / 9 = 2 pages; 10 funds give 0, raised to 1.
  const int pages = std::max(1, (funds - kPanelsOnScreen + kPanelsPerPage - 1) / kPanelsPerPage);
  // A day with fewer funds can leave the old page beyond the end, which would show an empty panel.
  if (extensionPage_ >= pages) extensionPage_ = 0;
  hsbTabeanPage.Max = pages - 1;
  hsbTabeanPage.Visible = pages > 1;
  hsbTabeanPage.Value = extensionPage_;
  for (int k = 0; k < kPanels; ++k) ShowPanel(k);
  ShowMarkerRows();
}

// Draws the window of marks that starts at firstMarker_. The longest row sets the scroll range:
// with 20 places and 25 marks in one row the bar runs from 0 to 5.
void AuditScreen::ShowMarkerRows() {
  size_t longest = 0;
  for (const auto& row : sheet_.markerRows) longest = std::max(longest, row.size());
  const int more = std::max(0, static_cast<int>(longest) - kMarkerPlaces);
  // A shorter result would otherwise leave the rows scrolled past their last mark.
  if (firstMarker_ > more) firstMarker_ = more;
  hsbMatchItems.Max = more;
  hsbMatchItems.Visible = more > 0;
  hsbMatchItems.Value = firstMarker_;
  forms::ControlArray<forms::Image>* rows[3] = {&imgMatchItem_CSH, &imgMatchItem_BNK, &imgMatchItem_FZN};
  for (size_t r = 0; r < 3; ++r)
    for (int i = 0; i < kMarkerPlaces; ++i) {
      const size_t n = static_cast<size_t>(firstMarker_ + i);
      forms::Image& place = (*rows[r])[i];
      // The picture is touched only where a mark exists; places past the end of a row are just
      // hidden.
      if (n < sheet_.markerRows[r].size()) place.Picture = sheet_.markerRows[r][n];
      place.Visible = n < sheet_.markerRows[r].size();
    }
}

// Only adds to the sheet. The mark appears on the screen with the next ShowMarkerRows or
// ShowSheet.
void AuditScreen::PlaceMarker(MarkerRow row, const forms::Picture& pic) {
  sheet_.markerRows[static_cast<size_t>(row)].push_back(pic);
}

void AuditScreen::imgBtnExit_Click() { Unload(); }

// Unlike the exit button this also hands control back to the caller named in CallerTag. The tag is
// cleared as it is used, so that a later opening does not return to the wrong place. For "RubJai"
// the other form carries on through its timer.
void AuditScreen::imgBtnCancel_Click() {
  picSelectMonth.Visible = false;
  Unload();
  if (mdMain::CallerTag == "RubJai") {
    mdMain::CallerTag.clear();
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled = true;
  } else if (mdMain::CallerTag == "frmMenuMain") {
    mdMain::CallerTag.clear();
  }
}

void AuditScreen::imgBtnHow2Use_Click() { forms::FormByName(GuidanceScreen()).Show(forms::vbModal); }

void AuditScreen::imgBtnSummary_Click() {
  // The summary screen gets no arguments: the day and its text go through mdMain, and
  // CompleteSummaryBlock runs before the form opens.
  mdMain::AudDateD8601 = ChosenD8601;
  mdMain::AudDateText = lblDateReport[0].Caption;
  CompleteSummaryBlock();
  forms::FormByName(SummaryScreen()).Show(forms::vbModal);
}

void AuditScreen::imgBtnTabeanOther_Click() {
  // ZOrder(0) brings the panel to the front, over the ring panels on the right border that it
  // covers.
  picTabean23_31.ZOrder(0);
  picTabean23_31.Visible = true;
}

void AuditScreen::lblCloseTabeanExtend_Click() {
  picTabean23_31.Visible = false;
  imgBtnTabeanOther.Visible = true;
}

// Goes back to choosing a day. The results on the screen and the totals in mdMain are both
// emptied, because the shared totals outlive the screen's sheet and would otherwise carry one
// day's figures into the next.
void AuditScreen::imgBtnSelectDay_Click() {
  ClearResults();
  lblRaiDai[0].Caption = "";
  lblRaiDai[1].Caption = "";
  picSelectMonth.Picture = imgListBG.ListImages(2).Picture;
  picSelectMonth.Visible = true;
  cal.Grid().Box().Visible = true;
  mdMain::AudDateText.clear();
  mdMain::AudDateD8601 = 0;
  // A new audit total added to mdMain belongs in this list too, or it keeps its value when another
  // day is chosen.
  for (Money* m : {&mdMain::AudCshTabean, &mdMain::AudCshReport, &mdMain::AudCshDetail, &mdMain::AudChqTabean,
                   &mdMain::AudChqReport, &mdMain::AudYmmTabean, &mdMain::AudYmmReport, &mdMain::AudFznTabean,
                   &mdMain::AudFznReport, &mdMain::AudBnkTabean, &mdMain::AudBnkTabeanP, &mdMain::AudBnkReport,
                   &mdMain::AudSsdyBnk, &mdMain::AudSsdyBnkDetail})
    *m = Money();
  ReportDetailTotals() = DetailTotals{};
  lblRaiDai[1].Visible = false;
}

// An empty sheet drawn through ShowSheet blanks every place, so the controls need no clearing code
// of their own. Page and marker position go back to the start with it.
void AuditScreen::ClearPanels() {
  sheet_ = Sheet{};
  extensionPage_ = 0;
  firstMarker_ = 0;
  ShowSheet();
  for (auto* arr : {&lblFIDCode_CSH, &lblFIDCode_CHQ, &lblFIDCode_YMM})
    for (int i = 0; i < 10; ++i) (*arr)[i].Caption = "";
}

void AuditScreen::ListFundsUpToDate() {
  balances_ = BalancesOf(daySums_);
  // The count is a 16-bit number, so it is held at 32767 before the conversion could overflow. The
  // id list gets one empty entry after the last fund.
  AuditFundCount = static_cast<int16_t>(std::min<size_t>(balances_.size(), 32767));
  AuditFundIds.assign(static_cast<size_t>(AuditFundCount) + 1, "");
  for (size_t i = 0; i < static_cast<size_t>(AuditFundCount); ++i) AuditFundIds[i] = balances_[i].fid;
  imgBtnTabeanOther.Visible = AuditFundCount >= kPanelsOnScreen;
}

// Answers "Y" or empty text, not a bool; callers compare with "Y". It searches balances_, so
// ListFundsUpToDate must have run first.
std::string AuditScreen::FundHasRowsUpToDate(const std::string& fid) const {
  for (const FundBalance& b : balances_)
    if (b.fid == fid) return "Y";
  return "";
}

// A negative place or a fund without a balance changes nothing. The list grows as needed, so
// places may be filled in any order, and those skipped stay empty panels.
void AuditScreen::FillRegisterPanel(const std::string& fid, int k) {
  if (k < 0) return;
  const FundBalance* found = nullptr;
  for (const FundBalance& b : balances_)
    if (b.fid == fid) found = &b;
  if (!found) return;
  if (sheet_.panels.size() <= static_cast<size_t>(k)) sheet_.panels.resize(static_cast<size_t>(k) + 1);
  // Taken after the resize, which may move the panels in memory and leave an earlier reference
  // dangling.
  Panel& p = sheet_.panels[static_cast<size_t>(k)];
  // Starting from a fresh panel drops marks and shades too, so the marking has to come after the
  // filling.
  p = Panel{};
  p.fid = fid;
  p.name = FundName(fid);
  p.cash = found->cash;
  p.bank = found->bank;
  p.deposit = found->deposit;
  p.cheques = found->cheques;
}

// Rebuilds the panels from the day's sums and draws them. Marker rows are left as they are;
// ClearPanels is what empties them.
void AuditScreen::FillRegisterPanels() {
  AuditFundCount = 0;
  ListFundsUpToDate();
  sheet_.panels.clear();
  extensionPage_ = 0;
  // Counted apart from i, so that a fund passed over leaves no gap between the panels.
  int panel = 0;
  for (int i = 0; i < AuditFundCount; ++i) {
    if (FundHasRowsUpToDate(AuditFundIds[static_cast<size_t>(i)]) != "Y") continue;
    FillRegisterPanel(AuditFundIds[static_cast<size_t>(i)], panel);
    ++panel;
  }
  ShowSheet();
}

Money AuditScreen::PanelAmounts::Sum(const std::vector<Money>& a) const {
  Money s;
  for (const Money& m : a) s += m;
  return s;
}

// Gives lists that run parallel to sheet_.panels: entry i belongs to panel i, and printing relies
// on that. The flags tell an amount shown as zero from one not shown at all, since both read as
// zero money.
AuditScreen::PanelAmounts AuditScreen::ReadPanels() const {
  PanelAmounts out;
  // What a panel shows, read as its caption would be.
  auto shown = [&](PanelAmount kind, Money v) {
    // Going through the caption text makes the total agree with what the reader can add up on the
    // screen; an amount the variant does not show counts as zero.
    return PanelLook(variant_, kind, v).shown ? ReadAmount(AmountText(v)) : Money();
  };
  for (const Panel& p : sheet_.panels) {
    out.cash.push_back(shown(PanelAmount::Cash, p.cash));
    out.bank.push_back(shown(PanelAmount::Bank, p.bank));
    out.deposit.push_back(shown(PanelAmount::Deposit, p.deposit));
    out.cheques.push_back(shown(PanelAmount::Cheques, p.cheques));
    out.cashShown.push_back(PanelLook(variant_, PanelAmount::Cash, p.cash).shown && !AmountText(p.cash).empty());
    out.bankShown.push_back(PanelLook(variant_, PanelAmount::Bank, p.bank).shown && !AmountText(p.bank).empty());
    out.depositShown.push_back(PanelLook(variant_, PanelAmount::Deposit, p.deposit).shown &&
                               !AmountText(p.deposit).empty());
  }
  return out;
}

// The slot the next PlaceMarker call for this kind will fill, counted from 0: with two bank marks
// placed, "BNK" gives 2. An unknown kind gives 0, the same as an empty row.
int AuditScreen::NextMatchMarkerSlot(const std::string& kind) const {
  const int row = kind == "CSH" ? kCashRow : kind == "BNK" ? kBankRow : kind == "FZN" ? kDepositRow : -1;
  if (row < 0) return 0;
  return static_cast<int>(sheet_.markerRows[static_cast<size_t>(row)].size());
}

void AuditScreen::CheckUnremittedStateRevenue() {
  const Money held = StateRevenueHeld(ChosenD8601);
  // Nothing held, or a negative sum, leaves the line as it was; it is imgBtnSelectDay_Click that
  // hides and empties it between days.
  if (held <= Money()) return;
  const std::string prefix = variant_ == Variant::Primary
                                 ? "เงินรายได้แผ่นดิน ที่ยังไม่ได้นำส่งเป็นเงินรายได้แผ่นดิน    เป็นเงินจำนวน  "
                                 : "มีการรับเงินรายได้แผ่นดิน ที่ยังไม่ได้นำส่งเป็นเงินรายได้แผ่นดิน    เป็นเงินจำนวน  ";
  lblRaiDai[1].Visible = true;
  lblRaiDai[1].FontBold = true;
  lblRaiDai[1].ForeColor = kRed;
  lblRaiDai[1].Caption = prefix + FormatMoneyText(FormatNumberPattern(held, "#,###,###.#0")) + "   บาท";
}

}  // namespace audit

namespace audit {

namespace {

// A mark on paper: its number (or tick) in brackets.
std::string MarkText(const std::optional<forms::Picture>& mark) {
  return mark ? "(" + mark->title + ")" : std::string();
}

// Lines set down a page and on to the next, each page under the sheet's heading.
class SheetPages {
 public:
  // No page is started here. The first line or heading finds page_ at 0 and sets up page 1, so a
  // print job must be open by then.
  SheetPages(std::string title, std::string date) : title_(std::move(title)), date_(std::move(date)) {}
  // A line of cells between the edges: the first `texts` columns from the left, the
  // amounts' columns right-aligned.
  // A text too long for its column goes on two lines, and the line is as tall,
  // so that nothing below runs into it.
  void Line(const std::vector<std::string>& cells, const std::vector<double>& edges, bool bold = false,
            size_t texts = 1) {
    struct Cell {
      double left, right;
      std::string text;
      print::Align align;
    };
    std::vector<Cell> set;
    // n edges make n - 1 columns; cells beyond them are not printed. Empty cells are skipped but
    // keep their column.
    for (size_t c = 0; c < cells.size() && c + 1 < edges.size(); ++c) {
      if (cells[c].empty()) continue;
      if (c == 0) {
        // Leading blanks indent the item, as they do on the screen.
        const size_t blanks = std::min(cells[c].find_first_not_of(' '), cells[c].size());
        // Each leading blank moves the text 0.2 to the right, so two blanks give 0.4. For a cell
        // of blanks only, the count was limited to its length, which keeps substr within range.
        set.push_back({edges[c] + 0.2 * static_cast<double>(blanks), edges[c + 1] - 0.1, cells[c].substr(blanks),
                       print::Align::Left});
      } else {
        set.push_back({edges[c] + 0.1, edges[c + 1] - 0.1, cells[c], c < texts ? print::Align::Left : print::Align::Right});
      }
    }
    // The font must be set before measuring, as bold text may need more lines than regular text.
    reports::SetReportFont(bold);
    size_t lines = 1;
    for (const Cell& c : set)
      if (c.align == print::Align::Left)
        lines = std::max(lines, print::DefaultPrinter().LinesInColumn(c.left, c.right, c.text));
    // The left-aligned cell with the most lines sets the height for the whole row: two lines make
    // 1.1. Amounts are not measured and stay on one line.
    const double height = kLine * static_cast<double>(lines);
    Room(height);
    // Room may have started a page and changed the font for its heading, so the row's own font is
    // set again.
    reports::SetReportFont(bold);
    for (const Cell& c : set) core::PrintTextCell(c.left, c.right, y_, c.text, c.align, lines > 1 ? height : 0);
    y_ += height;
  }
  // A section's heading, kept on the page with the line under it.
  void Heading(const std::string& text) {
    // The heading uses one and a half lines, which leaves room for one more ordinary line on the
    // same page.
    Room(3 * kLine);
    y_ += kLine / 2;
    reports::SetReportFont(true);
    core::PrintTextCell(kLeft, kRight, y_, text);
    y_ += kLine;
  }
  // A long text set on as many lines as it takes.
  void Flowing(const std::vector<std::string>& words, double left) {
    reports::SetReportFont(false);
    print::Printer& P = print::DefaultPrinter();
    std::string line;
    auto flush = [&] {
      Room(kLine);
      core::PrintTextCell(left, kRight, y_, line);
      y_ += kLine;
      line.clear();
    };
    // Words are joined with blanks until the next one would pass the right edge; the line is then
    // printed and the word starts a new one. A word is not split, so one wider than the column
    // stands alone on its line.
    for (const std::string& w : words) {
      const std::string next = line.empty() ? w : line + " " + w;
      if (!line.empty() && P.TextWidth(next) > kRight - left) flush();
      line = line.empty() ? w : line + " " + w;
    }
    if (!line.empty()) flush();
  }
  int Pages() const { return page_; }

 private:
  // The edge lists in imgBtnPrint_Click start at 1.5 and end at 19.8 to match these borders. Below
  // the page heading the text runs from 2.8 to 27.6, which takes 45 lines of 0.55.
  static constexpr double kLeft = 1.5, kRight = 19.8, kTop = 1.2, kBottom = 27.6, kLine = 0.55;
  void Room(double height) {
    // While page_ is 0 this test fails whatever the height, so the first call goes on to print the
    // first page's heading.
    if (page_ > 0 && y_ + height <= kBottom) return;
    print::Printer& P = print::DefaultPrinter();
    // The job opens on an empty page, so a new one is asked for only from the second page on.
    if (page_ > 0) P.NewPage();
    ++page_;
    reports::SetReportFont(true, 16);
    core::PrintCenteredText(kTop, kLeft, kRight, title_, "CordiaUPC", 16, true);
    // Also leaves the regular font set on return, which Flowing relies on when a page ends in the
    // middle of its text.
    reports::SetReportFont(false);
    core::PrintTextCell(kLeft, kRight - 3, kTop + 0.8, "ณ วันที่ " + date_);
    core::PrintTextCell(kRight - 3, kRight, kTop + 0.8, "หน้า " + std::to_string(page_), print::Align::Right);
    y_ = kTop + 1.6;
  }
  std::string title_, date_;
  int page_ = 0;
  double y_ = 0;
};

}  // namespace

void AuditScreen::imgBtnPrint_Click() {
  const std::string date = lblDateReport[0].Caption;
  // When the job is not started nothing is printed. After this point there is no early return, so
  // a started job reaches EndPrintJob.
  if (!reports::StartPortraitJob(reports::ReportDocName("การตรวจสอบการเงินและบัญชี", ChosenD8601))) return;
  SheetPages pages("การตรวจสอบการเงินและบัญชี", date);

  // The report side, as the screen has it.
  pages.Heading("รายงานเงินคงเหลือประจำวัน ณ วันที่ " + date);
  const std::vector<std::string> columns = PrintColumns();
  std::vector<double> edges = {1.5};
  // The item column takes 1.5 to 9.8 and the others share the rest. Four columns give a width of
  // 10.0 / 3, about 3.33, and edges at 1.5, 9.8, 13.13, 16.47 and 19.8. The max keeps the divisor
  // from being zero.
  const double first = 9.8, width = (19.8 - first) / static_cast<double>(std::max<size_t>(1, columns.size() - 1));
  for (size_t c = 1; c <= columns.size(); ++c) edges.push_back(first + width * static_cast<double>(c - 1));
  // Sets the right border exactly, free of rounding. With a single column it also stretches that
  // column over the full width.
  edges.back() = 19.8;
  pages.Line(columns, edges, true);
  for (const PrintLine& l : PrintReportLines()) {
    std::vector<std::string> cells = {l.item};
    cells.insert(cells.end(), l.cells.begin(), l.cells.end());
    pages.Line(cells, edges, l.heading);
  }

  // Every register panel, the ones off the screen too.
  pages.Heading("ทะเบียนคุม ณ วันที่ " + date);
  const std::vector<double> panelEdges = {1.5, 2.4, 7.8, 10.6, 13.6, 16.6, 19.8};
  pages.Line({"ที่", "ทะเบียนคุม", "เช็ค", "เงินสด", "เงินฝากธนาคาร", "เงินฝากส่วนราชการ"}, panelEdges, true, 2);
  // Read once for both the panel list and the totals below, so the two agree.
  const PanelAmounts shown = ReadPanels();
  for (size_t i = 0; i < sheet_.panels.size(); ++i) {
    const Panel& p = sheet_.panels[i];
    auto amount = [](bool show, Money v) { return show ? AmountText(v) : std::string(); };
    const std::string bankMarks = MarkText(p.bankMark) + MarkText(p.subsidyMark);
    // Seven edges for six cells; the first two, number and name, are set from the left. A zero
    // cheque amount is left blank, and a fund with an advance is told by the word after its name,
    // as paper has no icon.
    pages.Line(
        {std::to_string(i + 1) + ".", p.name + (p.advance ? " (ยืม)" : ""),
         amount(!shown.cheques[i].IsZero(), p.cheques), MarkText(p.cashMark) + " " + amount(shown.cashShown[i], p.cash),
         bankMarks + " " + amount(shown.bankShown[i], p.bank),
         MarkText(p.depositMark) + " " + amount(shown.depositShown[i], p.deposit)},
        panelEdges, false, 2);
  }

  // The result: the marks of each row and the totals of both sides.
  pages.Heading("ผลการตรวจสอบ");
  const char* const rows[3] = {"เงินสด", "เงินฝากธนาคาร", "เงินฝากส่วนราชการ"};
  const std::vector<double> totalEdges = {1.5, 9.8, 14.8, 19.8};
  pages.Line({"", "ทะเบียนคุม", "รายงานเงินคงเหลือประจำวัน"}, totalEdges, true);
  const std::vector<Money>* registers[3] = {&shown.cash, &shown.bank, &shown.deposit};
  for (int r = 0; r < 3; ++r) {
    // The register total adds the amounts as shown in the list above. The same r picks the row
    // name, the register list, the report total and the marker row, so all four must keep the
    // order cash, bank, deposit.
    pages.Line({rows[r], AmountText(shown.Sum(*registers[r])), ReportTotal(r)}, totalEdges);
    std::vector<std::string> marks;
    for (const forms::Picture& m : sheet_.markerRows[static_cast<size_t>(r)]) marks.push_back("(" + m.title + ")");
    if (!marks.empty()) pages.Flowing(marks, 2.4);
  }
  if (lblRaiDai[1].Visible && !lblRaiDai[1].Caption->empty()) pages.Flowing({lblRaiDai[1].Caption}, 1.5);

  // The summary sheet as the summary button shows it: each row of both sides with
  // its mark, the money lent among them, and what still waits to be remitted.
  mdMain::AudDateD8601 = ChosenD8601;
  mdMain::AudDateText = date;
  // Same order as the summary button: the date goes into mdMain, the block is completed, and only
  // then is the statement read.
  CompleteSummaryBlock();
  const SummaryStatement st = StateSummary(variant());
  pages.Heading("สรุปผลการตรวจสอบ (ความถูกต้องตรงกันของทะเบียนคุมเงินและรายงานเงินคงเหลือประจำวัน)");
  const bool primary = variant() == Variant::Primary;
  // The primary variant has five columns (name, three amounts, mark), the other six with four
  // amounts. The loop that fills the cells below must use the same counts.
  const std::vector<double> sheetEdges = primary ? std::vector<double>{1.5, 7.6, 10.8, 14.0, 17.2, 19.8}
                                                 : std::vector<double>{1.5, 7.6, 10.2, 12.8, 15.4, 18.0, 19.8};
  // The sheet's column headings, each on two lines as its columns are narrow.
  std::vector<std::string> upper = {""}, lower = {""};
  const std::pair<const char*, const char*> kHeadLines[] = {{"ยอดในทะเบียน", "คุมเงิน"},
                                                            {"ยอดในรายงาน", "เงินคงเหลือฯ"},
                                                            {"ยอดรวมรายละเอียด", "ในรายงาน"},
                                                            {"ผลต่างของ", "จำนวนเงิน"},
                                                            {"ถูกต้อง", "ตรงกัน"}};
  for (const std::string& head : SummaryColumnNames(variant())) {
    std::pair<std::string, std::string> two{head, ""};
    // A heading is split only when the two halves joined give exactly its text. Any other heading
    // stays whole on the upper line with nothing under it.
    for (const auto& [a, b] : kHeadLines)
      if (std::string(a) + b == head) two = {a, b};
    upper.push_back(two.first);
    lower.push_back(two.second);
  }
  pages.Line(upper, sheetEdges, true);
  pages.Line(lower, sheetEdges, true);
  for (const SummaryRow& r : st.rows) {
    std::vector<std::string> cells = {r.name};
    for (int c = 0; c < (primary ? 3 : 4); ++c) cells.push_back(r.cells[c]);
    // A row with neither tick nor cross gets an empty cell, which Line then leaves out.
    cells.push_back(r.mark == SummaryRow::Mark::Tick ? "✓" : r.mark == SummaryRow::Mark::Cross ? "✗" : "");
    pages.Line(cells, sheetEdges);
  }
  // Eight edges for seven cells. Only the first two are set from the left; count, amount and the
  // unit words are right-aligned so that the two lines stand under each other.
  const std::vector<double> waitEdges = {1.5, 7.6, 9.0, 10.0, 11.6, 13.2, 16.4, 17.4};
  pages.Line({kSummaryPubLine, "จำนวน", st.pubCount, "รายการ", "เป็นเงิน", st.pubAmount, "บาท"}, waitEdges, false, 2);
  pages.Line({kSummaryTaxLine, "จำนวน", st.taxCount, "รายการ", "เป็นเงิน", st.taxAmount, "บาท"}, waitEdges, false, 2);
  core::EndPrintJob();
}

}  // namespace audit
