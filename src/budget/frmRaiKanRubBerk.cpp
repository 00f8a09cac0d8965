/*
 * Builds the budget screen in code and runs its month choice, its idle state and the steps shared
 * by adding, editing and deleting. The constructor lays out and wires the controls once; Form_Load
 * resets the state and shows the month picker, whose confirmation runs LoadBudgetMonth to fill
 * both grids. After that the month strip refills the request grid, while the allocation grid
 * covers the whole year. EntryMode, BudgetRowId and BudgetMonth carry an entry from its start to
 * SaveEntry or ConfirmDelete, and the chosen month is copied to mdMain for other screens.
 */
#include "budget/frmRaiKanRubBerk.h"

#include "budget/budget_data.h"
#include "budget/budget_rows.h"
#include "core/amount_typing.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/report_calendar.h"
#include "core/screen_pictures.h"
#include "core/textcodec.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmRaiKanRubBerk)

namespace {

using forms::Picture;
using forms::PictureCaption;

constexpr int kFormWidth = 20440;
constexpr int kFormHeight = 9600;
constexpr forms::Color kHighlight = 0xC0FFC0;
// Colours are in blue-green-red order, which is why 0x00FFFF is yellow.
constexpr forms::Color kYellow = 0x00FFFF;
constexpr const char* kDeleteQuestion = "ท่านต้องการที่จะลบรายการ นี้  ใช่หรือไม่? ...";
constexpr const char* kDeleteTitle = "การลบข้อมูล";

// Position of a month code in the fiscal year, October first; -1 for none.
int PositionOfMonth(const std::string& code) {
  for (int i = 0; i < 12; ++i)
    if (code == core::kFiscalMonthCodes[i]) return i;
  return -1;
}

// Column tables of the screen's grids: widths in twips, 0 hides a column.
const std::vector<int> kAllocationWidths = {0, 1100, 1100, 3360, 1100, 1100, 1100, 1100, 0, 0, 0, 0, 0, 0};
// Columns 7 to 10 have no width but still hold the row number, month, full date and type from
// RequestListRows, so code can read them from a row without showing them.
const std::vector<int> kRequestWidths = {0, 1100, 2300, 2960, 1100, 1100, 2750, 0, 0, 0, 0};
const std::vector<int> kItemNameWidths = {0, 5475};
const std::vector<int> kOutBudgetWidths = {0, 0, 0, 0, 5950};
// Eight texts for fourteen columns; the remaining pointers are null, and GridHeadings tests for
// that.
const char* const kAllocationHeadings[14] = {"", "ว/ด/ป", "ที่เอกสาร", "รายการ", "จัดสรร", "รับงวด", "ส่งเบิก", "คงเหลือ"};
const char* const kRequestHeadings[11] = {"",         "ว/ด/ป",    "เจ้าหนี้/ผู้ขอเบิก", "ประเภทรายจ่าย",
                                          "จำนวนเงิน", "วันที่ส่งเบิก", "หมายเหตุ"};

// Place of the grids and the strip.
constexpr int kGridTop = 2520;
constexpr int kGridHeight = 5520;
constexpr int kRubLeft = 120;
constexpr int kJaiLeft = 10260;
constexpr int kStripLeft = 5640;
constexpr int kStripTop = 1260;
// Twelve steps of 900 from 5640 end at 16440, just short of the year badge at 16800. A step above
// 930 would run into it.
constexpr int kStripStep = 900;

Picture Pic(const std::string& id, const std::string& style, const std::string& title,
            std::vector<std::string> lines = {}, std::vector<PictureCaption> captions = {}) {
  Picture p = ScreenPicture(id, style, title, std::move(lines));
  p.captions = std::move(captions);
  return p;
}

// Adds up the widths to find where a column starts, then sets its heading 60 to the right.
// Allocation column 2 starts at 120 + 0 + 1100 = 1220, so its heading stands at 1280. Hidden
// columns add nothing and get no heading. The heads array must be at least as long as widths.
std::vector<PictureCaption> GridHeadings(int left, const std::vector<int>& widths, const char* const* heads) {
  std::vector<PictureCaption> caps;
  int x = left;
  for (size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] > 0 && heads[c] && *heads[c]) caps.push_back({x + 60, kGridTop - 300, heads[c], 8});
    x += widths[c];
  }
  return caps;
}

// Every background shows the title, the strip's month names, the grid headings and
// the two register icons at the foot on the left; bubbles say what to do next.
Picture BudgetBackground(int n, std::vector<std::string> bubble, bool banners) {
  std::vector<PictureCaption> caps = GridHeadings(kRubLeft, kAllocationWidths, kAllocationHeadings);
  auto jai = GridHeadings(kJaiLeft, kRequestWidths, kRequestHeadings);
  caps.insert(caps.end(), jai.begin(), jai.end());
  caps.push_back({kStripLeft - 900, kStripTop + 30, "เดือน", 9});
  // The constructor asks for the banners on background 1 alone, the idle one.
  if (banners) {
    caps.push_back({kRubLeft + 60, kGridTop - 700, "แจ้งการจัดสรรงบประมาณ / รับเงินงวด", 11});
    caps.push_back({kJaiLeft + 60, kGridTop - 700, "ขอเบิกเงินจาก สพท. / แจ้งการจ่ายเงินให้เจ้าหนี้หรือผู้มีสิทธิ", 11});
  }
  // Bubble lines are 330 apart: the first at 8900, the second at 9230. A third would start at
  // 9560, at the very foot of a form 9600 high.
  for (size_t k = 0; k < bubble.size(); ++k) caps.push_back({6600, 8900 + static_cast<int>(k) * 330, bubble[k], 10});
  Picture p =
      Pic("frmRaiKanRubBerk.bg:" + std::to_string(n), "background", "ทะเบียนคุมการรับและขอเบิกเงินงบประมาณ", {}, caps);
  return p;
}

Picture Guide(const std::string& side, int n, std::vector<std::string> lines) {
  return Pic("frmRaiKanRubBerk.guid" + side + ":" + std::to_string(n), "guide", "", std::move(lines));
}

void AsButton(forms::Image& img, const std::string& face, int left, int top, int width = 1320, int height = 480) {
  MakePictureButton(img, "frmRaiKanRubBerk.button:" + img.Name(), face, left, top, width, height);
}

void AsLabelButton(forms::Label& l, const std::string& face, int left, int top, int width, int height) {
  l.Move(left, top, width, height);
  // Style 0 makes the label transparent, so the painted background shows through.
  l.BackStyle = 0;
  l.ButtonFace = face;
}

// Where an entry panel's fields stand, field by field.
struct FieldPlaces {
  // Each list needs an entry for every field of its panel, five for allocations and six for
  // requests, because LayOutEntryPanel indexes them without a check.
  std::vector<int> lefts, tops, widths;
};

// An entry panel, hidden and bordered over the lists, with its fields; the
// amount field (3) is right-aligned and formatted while typed.
void LayOutEntryPanel(forms::PictureBox& panel, int height, Picture picture,
                      forms::ControlArray<forms::TextBox>& fields, const FieldPlaces& at, std::string& pointTyped,
                      const std::function<void(int)>& gotFocus, const std::function<void(int, int&)>& keyPress) {
  panel.Visible = false;
  panel.Move(6200, 960, 8000, height);
  panel.BorderStyle = 1;
  panel.Picture = std::move(picture);
  // The fields move into the panel first, as their places are counted from the panel's corner and
  // not from the form's.
  fields.SetContainer(panel);
  for (int i = 0; i < fields.Count(); ++i) {
    const auto k = static_cast<size_t>(i);
    fields[i].Move(at.lefts[k], at.tops[k], at.widths[k], 360);
  }
  fields[3].Alignment = forms::vbRightJustify;
  fields.ForEach([&](forms::TextBox& t, int i) {
    // The handlers take their own copies of the callbacks and the index. The callbacks arrive as
    // references to temporaries that are gone once layout ends, so capturing them by reference
    // would leave them dangling.
    t.onGotFocus = [gotFocus, i] { gotFocus(i); };
    t.onKeyPress = [keyPress, i](int& k) { keyPress(i, k); };
    // Here pointTyped is captured by reference and must outlive the panel. Both panels pass the
    // member AmountPointTyped, so they share one typing state.
    if (i == 3) t.onChange = [&t, &pointTyped] { FormatAmountWhileTyping(t, pointTyped); };
  });
}

// The grid must already have its columns, since texts beyond g.Cols are dropped. Empty texts are
// skipped because Clear has blanked the cells. No rows gives Rows = 0, which ApplyIdleButtons
// reads as nothing to edit or delete.
void FillGrid(forms::FlexGrid& g, const std::vector<budget::GridRow>& rows) {
  g.Clear();
  g.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size() && static_cast<int>(c) < g.Cols; ++c)
      if (!rows[r][c].empty()) g.TextMatrix(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
}

void ShapeGrid(forms::FlexGrid& g, const std::vector<int>& widths) {
  g.Clear();
  // With no fixed rows, row 0 is the first data row; the headings are part of the background
  // picture.
  g.FixedRows = 0;
  g.FixedCols = 0;
  g.Cols = static_cast<int>(widths.size());
  for (size_t c = 0; c < widths.size(); ++c) g.ColWidth(static_cast<int>(c)) = widths[c];
}

}  // namespace

// Accepts plain digits up to 99999999 and answers 0 for anything else: "0123" gives 123, while
// "12a", "-5" and "100000000" give 0. Callers therefore cannot tell a zero from an unusable text.
int64_t frmRaiKanRubBerk::NumberOf(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return 0;
  int64_t v = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
    // Tested after each digit, so a long run of digits stops here before it could overflow.
    if (v > 99999999) return 0;
  }
  return v;
}

// Sets up what stays the same for the life of the form. Texts that depend on the fiscal year, and
// several positions, are set in Form_Load.
frmRaiKanRubBerk::frmRaiKanRubBerk() : forms::Form("frmRaiKanRubBerk") {
  Caption = "ทะเบียนคุมการรับและขอเบิกเงินงบประมาณ";
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  WindowState = forms::vbMaximized;
  ShowInTaskbar = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = kFormWidth;
  Height = kFormHeight;

  // SetBackground picks these by position, counted from 1: 1 idle, 2 opening, 3 and 4 choosing a
  // row to edit, 5 and 6 choosing one to delete, with the allocation side first in each pair. An
  // image inserted in between would shift the later numbers.
  imgListBG.Add(BudgetBackground(1, {"คลิกปุ่มคำสั่ง เพิ่ม แก้ไข หรือลบ ของฝั่งที่ต้องการ"}, true));
  imgListBG.Add(BudgetBackground(2, {}, false));
  imgListBG.Add(BudgetBackground(3, {"คลิกรายการแจ้งจัดสรรที่ต้องการแก้ไข"}, false));
  imgListBG.Add(BudgetBackground(4, {"คลิกรายการขอเบิกที่ต้องการแก้ไข"}, false));
  imgListBG.Add(BudgetBackground(5, {"คลิกรายการแจ้งจัดสรรที่ต้องการลบ"}, false));
  imgListBG.Add(BudgetBackground(6, {"คลิกรายการขอเบิกที่ต้องการลบ"}, false));
  Picture = imgListBG.ListImages(2).Picture;

  // Positions here are one less than the image number: SetGuidRub(5) shows the fifth entry, on
  // choosing the kind and typing the amount, and SetGuidRub(7) the last, on editing. The first
  // entry is blank.
  const std::vector<std::vector<std::string>> guidRub = {
      {},
      {"คลิกเลือกวันที่จากปฏิทิน", "ตามวันที่ของหนังสือแจ้ง"},
      {"พิมพ์เลขที่หนังสือแจ้งจัดสรร", "แล้วกด Enter"},
      {"พิมพ์รายการ แล้วกด Enter"},
      {"คลิกเลือกลักษณะของรายการ", "แล้วพิมพ์จำนวนเงิน"},
      {"กดปุ่มบันทึก เมื่อข้อมูลครบแล้ว"},
      {"แก้ไขข้อมูลที่ต้องการ", "แล้วกดปุ่มบันทึก"},
  };
  for (size_t k = 0; k < guidRub.size(); ++k) imgListGuidRub.Add(Guide("Rub", static_cast<int>(k + 1), guidRub[k]));
  // Numbered the same way: image 3 asks for the type of claimant and image 8 for the remark.
  const std::vector<std::vector<std::string>> guidJai = {
      {},
      {"คลิกเลือกวันที่ขอเบิกจากปฏิทิน"},
      {"คลิกเลือกประเภทผู้ขอเบิก"},
      {"คลิกชื่อในรายการ", "หรือพิมพ์ชื่อผู้ขอเบิก"},
      {"คลิกเลือกรายการที่ขอเบิก"},
      {"พิมพ์จำนวนเงินที่ขอเบิก"},
      {"คลิกช่องวันที่ส่งเบิก", "แล้วเลือกวันจากปฏิทิน"},
      {"พิมพ์หมายเหตุ (ถ้ามี)", "แล้วกดปุ่มบันทึก"},
  };
  for (size_t k = 0; k < guidJai.size(); ++k) imgListGuidJai.Add(Guide("Jai", static_cast<int>(k + 1), guidJai[k]));
  imglistSelectMnth.Add(
      Pic("frmRaiKanRubBerk.monthpanel:chosen", "panel", "เลือกเดือนที่จะทำงาน", {"กดปุ่มยืนยันเพื่อเริ่มทำงานในเดือนที่เลือก"}));

  picVornYear.Move(16800, 240, 3360, 480);
  imgWorkYear.Move(kStripLeft, kStripTop - 420, 12 * kStripStep, 330);

  // --- Grids
  mfgVornTransRub.Move(kRubLeft, kGridTop, 9960 + 90, kGridHeight);
  // This grid takes the width left over up to a margin of 120: 20440 - 10260 - 120 = 10060.
  mfgVornTransJai.Move(kJaiLeft, kGridTop, 20440 - kJaiLeft - 120, kGridHeight);
  ShapeGrid(mfgVornTransRub, kAllocationWidths);
  ShapeGrid(mfgVornTransJai, kRequestWidths);
  mfgVornTransRub.Rows = 0;
  mfgVornTransJai.Rows = 0;
  mfgFDataName.Visible = false;
  mfgOutBudgetNm.Visible = false;
  mfgVornTransRub.onClick = [this] { mfgVornTransRub_Click(); };
  mfgVornTransJai.onClick = [this] { mfgVornTransJai_Click(); };

  // --- Month strip
  for (int i = 0; i < 12; ++i) {
    // For month 2 the box stands at 5640 + 1800 = 7440 and its label at 7665, 615 wide. That
    // leaves 60 free before the next box at 8340.
    lblCheckBox[i].Move(kStripLeft + i * kStripStep, kStripTop + 75, 195, 195);
    lblCheckBox[i].BorderStyle = 1;
    lblCheckBox[i].BackStyle = 1;
    lblCheckBox[i].BackColor = 0xFFFFFF;
    AsLabelButton(lblOfMnth[i], MonthAbbrOfCode(core::kFiscalMonthCodes[i]), kStripLeft + i * kStripStep + 225,
                  kStripTop, kStripStep - 285, 345);
    lblOfMnth[i].onClick = [this, i] { lblOfMnth_Click(i); };
  }
  // The other three ticks, for allocation kind, claimant type and picker month, reuse this
  // picture, so it has to be made before them.
  imgCheckMark.Picture = Pic("frmRaiKanRubBerk.tick", "marker", "✓");
  imgCheckMark.Move(0, 0, 195, 195);
  imgCheckMark.Visible = false;

  // --- Side buttons and menu
  AsButton(imgBtnAddNewRub, "เพิ่มรายการ", 2400, 8220);
  AsButton(imgBtnEditRub, "แก้ไข", 3840, 8220);
  AsButton(imgBtnDelRub, "ลบ", 5280, 8220);
  AsButton(imgBtnAddNewJai, "เพิ่มรายการ", 12600, 8220);
  AsButton(imgBtnEditJai, "แก้ไข", 14040, 8220);
  AsButton(imgBtnDelJai, "ลบ", 15480, 8220);
  // They stay hidden until ApplyIdleButtons runs, after a month has been loaded.
  for (forms::Image* b :
       {&imgBtnAddNewRub, &imgBtnEditRub, &imgBtnDelRub, &imgBtnAddNewJai, &imgBtnEditJai, &imgBtnDelJai})
    b->Visible = false;
  imgClose01.Picture = Pic("frmRaiKanRubBerk.close", "button", "✕");
  imgClose01.ButtonFace = "✕ ออก";
  imgClose01.Move(5520, 1200 + 900, 900, 400);
  imgClose02.Picture = imgClose01.Picture;
  imgClose02.ButtonFace = "✕ ออก";
  imgClose02.Move(15720, 1200 + 900, 900, 400);
  imgClose01.Visible = false;
  imgClose02.Visible = false;
  AsLabelButton(lblTabean[0], "ทะเบียนคุมงบประมาณ", 120, 8820, 2160, 420);
  AsLabelButton(lblTabean[1], "ทะเบียนคุมหลักฐานขอเบิก", 120, 8220, 2160, 420);
  lblTabean.ForEach([this](forms::Label& l, int i) { l.onClick = [this, i] { lblTabean_Click(i); }; });
  AsButton(imgBtnExit, "ออก", 18960, 8820, 1320, 480);
  // Kept focusable but out of sight: moving the focus here takes it off the entry fields and,
  // through txtStandBy_GotFocus, closes calendars 0 to 2.
  txtStandBy.Move(-2000, -2000, 100, 100);

  imgBtnAddNewRub.onClick = [this] { imgBtnAddNewRub_Click(); };
  imgBtnEditRub.onClick = [this] { imgBtnEditRub_Click(); };
  imgBtnDelRub.onClick = [this] { imgBtnDelRub_Click(); };
  imgBtnAddNewJai.onClick = [this] { imgBtnAddNewJai_Click(); };
  imgBtnEditJai.onClick = [this] { BudgetEditDelClick("Edit"); };
  imgBtnDelJai.onClick = [this] { BudgetEditDelClick("Del"); };
  imgClose01.onClick = [this] { imgClose01_Click(); };
  imgClose02.onClick = [this] { imgClose02_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  txtStandBy.onGotFocus = [this] { txtStandBy_GotFocus(); };

  // --- Allocation panel
  // The date field and its calendar stand at the top: the panel's title goes beside them.
  LayOutEntryPanel(
      picDataEntryRub, 6400,
      Pic("frmRaiKanRubBerk.panelRub", "panel", "", {},
          {{2900, 130, "บันทึกการรับแจ้งจัดสรรงบประมาณ", 11},
           {180, 160, "ว/ด/ป", 9},
           {180, 2810, "ที่หนังสือ", 9},
           {180, 3230, "รายการ", 9},
           {180, 3700, "ลักษณะ", 9},
           {180, 4810, "จำนวนเงิน", 9},
           {180, 5230, "หมายเหตุ", 9}}),
      txtDataEntryRub, {{900, 1500, 1500, 1500, 1500}, {100, 2750, 3170, 4750, 5170}, {1800, 2400, 5600, 1800, 5600}},
      AmountPointTyped, [this](int i) { txtDataEntryRub_GotFocus(i); },
      [this](int i, int& k) { txtDataEntryRub_KeyPress(i, k); });
  picGuidRub.SetContainer(picDataEntryRub);
  picGuidRub.Move(4200, 640, 3600, 1900);
  picGuidRub.Picture = imgListGuidRub.ListImages(1).Picture;
  picSelectRevType.SetContainer(picDataEntryRub);
  picSelectRevType.Move(1500, 3600, 5600, 1060);
  picSelectRevType.Picture = Pic("frmRaiKanRubBerk.revtype", "panel", "");
  // The order carries meaning: index 0, 1 or 2 is saved as RevType "1", "2" or "3", which also
  // picks the amount column in the list. Reordering these texts would give stored rows another
  // meaning.
  const char* const kinds[3] = {"ได้รับจัดสรรเต็มจำนวน", "ได้รับจัดสรรเป็นงวด", "ส่งเบิกเงินที่ สพท."};
  for (int i = 0; i < 3; ++i) {
    lblCheckBoxTrans[i].SetContainer(picSelectRevType);
    lblCheckBoxTrans[i].Move(80, 60 + i * 330, 195, 195);
    lblCheckBoxTrans[i].BorderStyle = 1;
    lblClickTrnType[i].SetContainer(picSelectRevType);
    AsLabelButton(lblClickTrnType[i], kinds[i], 360, 20 + i * 330, 3000, 300);
    lblClickTrnType[i].onClick = [this, i] { lblClickTrnType_Click(i); };
  }
  imgCheckTrnType.SetContainer(picSelectRevType);
  imgCheckTrnType.Picture = imgCheckMark.Picture;
  imgCheckTrnType.Move(0, 0, 195, 195);
  imgCheckTrnType.Visible = false;
  imgBtnRecdRub.SetContainer(picDataEntryRub);
  AsButton(imgBtnRecdRub, "บันทึก", 6300, 5700);
  imgBtnRecdRub.Visible = false;
  imgBtnCancelRub.SetContainer(picDataEntryRub);
  AsButton(imgBtnCancelRub, "ยกเลิก", 6500, 120, 1320, 420);
  imgBtnRecdRub.onClick = [this] { imgBtnRecdRub_Click(); };
  imgBtnCancelRub.onClick = [this] { imgBtnCancelRub_Click(); };

  // --- Request panel
  LayOutEntryPanel(
      picDataEntryJai, 8400,
      Pic("frmRaiKanRubBerk.panelJai", "panel", "", {},
          {{880, 90, "บันทึกการขอเบิกเงินงบประมาณ", 11},
           {180, 540, "ว/ด/ป", 9},
           {180, 3510, "เจ้าหนี้/ผู้ขอเบิก", 9},
           {180, 3930, "รายการที่ขอเบิก", 9},
           {180, 4350, "จำนวนเงิน", 9},
           {4250, 4350, "ส่งเบิก", 9},
           {180, 4770, "หมายเหตุ", 9}}),
      txtDataEntryJai,
      {{880, 2100, 2100, 2100, 5100, 2100}, {480, 3450, 3870, 4290, 4290, 4710}, {1800, 3750, 5400, 1800, 1800, 5400}},
      AmountPointTyped, [this](int i) { txtDataEntryJai_GotFocus(i); },
      [this](int i, int& k) { txtDataEntryJai_KeyPress(i, k); });
  picGuidJai.SetContainer(picDataEntryJai);
  picGuidJai.Move(3360, 640, 4400, 2700);
  picGuidJai.Picture = imgListGuidJai.ListImages(1).Picture;
  picGuidJai.Visible = false;
  for (int i = 0; i < 2; ++i) {
    lblTrans[i].SetContainer(picGuidJai);
    lblTrans[i].Move(240 + i * 2100, 2160, 195, 195);
    lblTrans[i].BorderStyle = 1;
    lblSelectTrans[i].SetContainer(picGuidJai);
    AsLabelButton(lblSelectTrans[i], i == 0 ? "บุคคลภายใน" : "บุคคลภายนอก", 180 + i * 2100, 2100, 1900, 330);
    lblSelectTrans[i].onClick = [this, i] { lblSelectTrans_Click(i); };
  }
  imgChk.SetContainer(picGuidJai);
  imgChk.Picture = imgCheckMark.Picture;
  imgChk.Move(0, 0, 195, 195);
  imgChk.Visible = false;
  imgListRaiKanBerk.SetContainer(picDataEntryJai);
  MakePictureButton(imgListRaiKanBerk, "frmRaiKanRubBerk.list", "▼ รายชื่อ", 5880, 3450, 1000, 360);
  picCloseRaiKanBerk.SetContainer(picDataEntryJai);
  // Stands on the same rectangle as the button that opens the list and starts hidden, so the two
  // must not be visible together.
  MakePictureButton(picCloseRaiKanBerk, "frmRaiKanRubBerk.listclose", "▲ ปิด", 5880, 3450, 1000, 360);
  picCloseRaiKanBerk.Visible = false;
  picRecNm.SetContainer(picDataEntryJai);
  MakePictureButton(picRecNm, "frmRaiKanRubBerk.savename", "เก็บชื่อ", 6900, 3450, 1000, 360);
  picRecNm.Visible = false;
  lstPoohBerk.SetContainer(picDataEntryJai);
  lstPoohBerk.Move(2100, 3830, 3750, 2400);
  lstPoohBerk.FontName = "Tahoma";
  lstPoohBerk.FontSize = 11.25;
  lstPoohBerk.Visible = false;
  picRaiKanKohBerk.SetContainer(picDataEntryJai);
  picRaiKanKohBerk.Move(180, 4200, 4200, 4150);
  picRaiKanKohBerk.BorderStyle = 1;
  picRaiKanKohBerk.Picture = Pic("frmRaiKanRubBerk.kinds", "panel", "รายการที่ขอเบิก");
  // Fourteen rows of 250 from 620 put the last at 620 + 13 * 250 = 3870, ending at 4110 inside a
  // panel 4150 high. One more row would not fit.
  constexpr int kKindsTop = 620;
  picRaiKanKohBerk.Visible = false;
  for (int i = 0; i < 14; ++i) {
    lblRaiKanBerk[i].SetContainer(picRaiKanKohBerk);
    // The empty last kind gets a caption on its label just so it can be seen and clicked; the list
    // entry itself stays empty.
    const std::string& kind = budget::kExpenseKinds[static_cast<size_t>(i)];
    // Under the list's title band: from the top, the first kind covered the title.
    AsLabelButton(lblRaiKanBerk[i], kind.empty() ? "อื่น ๆ (พิมพ์เอง)" : kind, 120, kKindsTop + i * 250, 3900, 240);
    lblRaiKanBerk[i].FontBold = i >= 9 && i <= 12;
    lblRaiKanBerk[i].onClick = [this, i] { lblRaiKanBerk_Click(i); };
  }
  lblCloseListRaiKanBerk.SetContainer(picRaiKanKohBerk);
  AsLabelButton(lblCloseListRaiKanBerk, "✕", 3840, 20, 300, 260);
  imgBtnRecdJai.SetContainer(picDataEntryJai);
  AsButton(imgBtnRecdJai, "บันทึก", 6300, 5300);
  imgBtnRecdJai.Visible = false;
  imgBtnCancelJai.SetContainer(picDataEntryJai);
  AsButton(imgBtnCancelJai, "ยกเลิก", 6500, 120, 1320, 420);

  imgBtnRecdJai.onClick = [this] { imgBtnRecdJai_Click(); };
  imgBtnCancelJai.onClick = [this] { imgBtnCancelJai_Click(); };
  picRecNm.onClick = [this] { picRecNm_Click(); };
  lstPoohBerk.onClick = [this] { lstPoohBerk_Click(); };
  imgListRaiKanBerk.onClick = [this] { imgListRaiKanBerk_Click(); };
  picCloseRaiKanBerk.onClick = [this] { picCloseRaiKanBerk_Click(); };
  lblCloseListRaiKanBerk.onClick = [this] { lblCloseListRaiKanBerk_Click(); };

  // --- Calendars
  for (int n = 0; n < 4; ++n) {
    // Calendars 0 and 1 belong to the allocation panel, 2 and 3 to the request panel. The same
    // numbers are used by Calendar and by both calendar handlers.
    picMyCalendar[n].SetContainer(n < 2 ? picDataEntryRub : picDataEntryJai);
    picMyCalendar[n].Visible = false;
    picMyCalendar[n].BorderStyle = 1;
    core::CalendarPicker& cal = Calendar(n);
    cal.MonthRule = core::MonthYearRule::YearOfFiscalMonth;
    cal.MonthChosen = [this, n] { BudgetMonthComboClick(n); };
    cal.Taken = [this, n](const core::PickedDate& d) { BudgetCalendarDayTaken(n, d); };
  }
  // CalendarTarget names the date field being filled: R0 and J0 are the first fields of the two
  // panels, J4 the send date. It holds one value at a time, so at most one calendar is armed; cal1
  // answers false throughout.
  cal0.Armed = [this] { return CalendarTarget == "R0"; };
  cal1.Armed = [] { return false; };
  cal2.Armed = [this] { return CalendarTarget == "J0"; };
  cal3.Armed = [this] { return CalendarTarget == "J4"; };
  cal0.DateField = &txtDataEntryRub[0];
  cal0.ScreenDate = &AllocationD8601;
  cal2.DateField = &txtDataEntryJai[0];
  cal2.ScreenDate = &RequestD8601;
  // The send date gets no ScreenDate because it is kept as text alone, as in BudgetEntry; the two
  // main dates also need their D8601 number.
  cal3.DateField = &txtDataEntryJai[4];

  // --- Month picker
  picSelectMonth.Visible = false;
  picSelectMonth.BorderStyle = 1;
  picSelectMonth.Picture = Pic("frmRaiKanRubBerk.monthpanel", "panel", "เลือกเดือนที่จะทำงาน", {"คลิกเลือกเดือน แล้วกดปุ่มยืนยัน"});
  for (int i = 0; i < 12; ++i) {
    // The first three fiscal months, October to December, stand beside the earlier year and the
    // other nine beside the later one. Index 4 goes to row 1, column 1, at left 2100 + 1360 =
    // 3460. The last label ends at 14300, within the panel's 14730.
    const int row = i < 3 ? 0 : 1;
    const int col = i < 3 ? i : i - 3;
    const int left = 2100 + col * 1360;
    const int top = row == 0 ? 1140 : 2160;
    lblBoxSelectMnth[i].SetContainer(picSelectMonth);
    lblBoxSelectMnth[i].Move(left, top + 60, 195, 195);
    lblBoxSelectMnth[i].BorderStyle = 1;
    lblSelectMnth[i].SetContainer(picSelectMonth);
    AsLabelButton(lblSelectMnth[i], MonthNameOfCode(core::kFiscalMonthCodes[i]), left + 240, top, 1080, 330);
    lblSelectMnth[i].onClick = [this, i] { lblSelectMnth_Click(i); };
  }
  // Starts at 1 because the two year badges are elements 1 and 2; element 0 is hidden.
  for (int k = 1; k <= 2; ++k) {
    picBEYear[k].SetContainer(picSelectMonth);
    picBEYear[k].Move(240, k == 1 ? 1140 : 2160, 1560, 360);
  }
  picBEYear[0].Visible = false;
  imgSelectMnth.SetContainer(picSelectMonth);
  imgSelectMnth.Picture = imgCheckMark.Picture;
  imgSelectMnth.Move(0, 0, 195, 195);
  imgSelectMnth.Visible = false;
  imgBtnConfirm.SetContainer(picSelectMonth);
  AsButton(imgBtnConfirm, "ยืนยัน", 11400, 3060);
  // Shown by lblSelectMnth_Click, so loading cannot be confirmed before a month is chosen.
  imgBtnConfirm.Visible = false;
  imgBtnCancel.SetContainer(picSelectMonth);
  AsButton(imgBtnCancel, "ยกเลิก", 12900, 3060);
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };

  // --- Timers
  tmrStartRub.Interval = 400;
  tmrStartJai.Interval = 400;
  tmrClosePoohBerkNm.Interval = 1500;
  tmrStartRub.onTimer = [this] { tmrStartRub_Timer(); };
  tmrStartJai.onTimer = [this] { tmrStartJai_Timer(); };
  tmrClosePoohBerkNm.onTimer = [this] { tmrClosePoohBerkNm_Timer(); };
}

// Turns the calendar numbers used by the loops and handlers into the four members. Any number
// other than 0, 1 or 2 gives cal3.
core::CalendarPicker& frmRaiKanRubBerk::Calendar(int n) {
  switch (n) {
    case 0: return cal0;
    case 1: return cal1;
    case 2: return cal2;
    default: return cal3;
  }
}

// ---------------------------------------------------------------------------
// Opening, the month picker and the month strip

void frmRaiKanRubBerk::Form_Load() {
  // Clears what an earlier opening may have left. The clicked rows go to -1 because 0 is a real
  // row in grids without fixed rows.
  EntryMode.clear();
  BudgetMonth.clear();
  EntryRevType.clear();
  CalendarTarget.clear();
  BudgetRowId = 0;
  AllocationD8601 = 0;
  RequestD8601 = 0;
  ClickedAllocationRow = -1;
  ClickedRequestRow = -1;
  AmountPointTyped.clear();

  Move((forms::Screen().Width - kFormWidth) / 2, 1760, kFormWidth, kFormHeight);
  for (int i = 0; i < 12; ++i) lblOfMnth[i].BackStyle = 0;
  // These positions replace the constructor's on each opening: this button moves from 120 to 240,
  // and the close buttons below from 2100 to 1200. A layout change made in the constructor alone
  // would have no effect on them.
  imgBtnCancelRub.Top = 240;
  picDataEntryRub.Move(6200, 960);
  picDataEntryJai.Move(6200, 960);
  picGuidRub.Move(4200, 640);
  picGuidJai.Move(3360, 640);
  lstPoohBerk.Move(2100, 3830);
  picRaiKanKohBerk.Move(180, 4200);
  imgClose01.Move(5520, 1200);
  imgClose02.Move(15720, 1200);

  // The fiscal year's texts stand where the year pictures go.
  const std::string y = mdMain::CurVornYear;
  const int fiscal = core::FiscalYearNumber();
  // A fiscal year starts in October of the year before, so 2568 puts October to December in 2567.
  // Without a usable year number the text stays empty.
  const std::string before = fiscal > 0 ? std::to_string(fiscal - 1) : std::string();
  picVornYear.Picture = Pic("frmRaiKanRubBerk.vornyear:" + y, "badge", "ปีงบประมาณ " + y);
  imgWorkYear.Picture =
      Pic("frmRaiKanRubBerk.workyear:" + y, "badge", "ต.ค. - ธ.ค. " + before + "   |   ม.ค. - ก.ย. " + y);
  picBEYear[1].Picture = Pic("frmRaiKanRubBerk.beyear:" + before, "badge", "พ.ศ. " + before);
  picBEYear[2].Picture = Pic("frmRaiKanRubBerk.beyear:" + y, "badge", "พ.ศ. " + y);

  picMyCalendar[0].Move(900, 470);
  picMyCalendar[1].Move(120, 6520);
  picMyCalendar[2].Move(880, 880);
  // Under the remark box, not over it: the send date's calendar is up while
  // the remark may still be typed.
  picMyCalendar[3].Move(3400, 5080);
  for (int n = 0; n < 4; ++n) picMyCalendar[n].Visible = false;

  // The registers stay closed until ApplyIdleButtons finds something to list.
  lblTabean[0].Enabled = false;
  lblTabean[1].Enabled = false;
  SetBackground(2);
  const int w = 14730, h = 3825;
  // Centred on the screen, not on the form. Left and Top are subtracted because the panel's place
  // counts from the form's corner, so the form must have been moved first, as it is above.
  picSelectMonth.Move((forms::Screen().Width - w) / 2 - Left, (forms::Screen().Height - h) / 2 - Top, w, h);
  picSelectMonth.Visible = true;
}

void frmRaiKanRubBerk::SetBackground(int image) {
  background_ = image;
  Picture = imgListBG.ListImages(image).Picture;
}

void frmRaiKanRubBerk::SetGuidRub(int image) { picGuidRub.Picture = imgListGuidRub.ListImages(image).Picture; }
void frmRaiKanRubBerk::SetGuidJai(int image) { picGuidJai.Picture = imgListGuidJai.ListImages(image).Picture; }

// The tick and its box must have the same container, because the box's coordinates are reused with
// an offset of 20.
void frmRaiKanRubBerk::PlaceTick(forms::Image& tick, forms::Label& box) {
  tick.Move(box.Left + 20, box.Top + 20);
  tick.Visible = true;
}

// The choice goes into both BudgetMonth and mdMain::PickedMonth; LoadBudgetMonth starts from the
// latter.
void frmRaiKanRubBerk::lblSelectMnth_Click(int index) {
  PlaceTick(imgSelectMnth, lblBoxSelectMnth[index]);
  BudgetMonth = core::kFiscalMonthCodes[index];
  mdMain::PickedMonth = BudgetMonth;
  imgBtnConfirm.Visible = true;
  picSelectMonth.Picture = imglistSelectMnth.ListImages(1).Picture;
}

void frmRaiKanRubBerk::imgBtnConfirm_Click() {
  picSelectMonth.Visible = false;
  // Lets the hidden picker disappear from the screen before the lists are read.
  forms::DoEvents();
  LoadBudgetMonth();
}

// Without a month there is nothing to work on, so cancelling closes the whole screen.
void frmRaiKanRubBerk::imgBtnCancel_Click() {
  picSelectMonth.Visible = false;
  Unload();
}

void frmRaiKanRubBerk::MarkStripMonth(const std::string& month) {
  const int p = PositionOfMonth(month);
  // A code that is not in the fiscal list ticks the first box, October, instead of indexing with
  // -1.
  PlaceTick(imgCheckMark, lblCheckBox[p < 0 ? 0 : p]);
}

void frmRaiKanRubBerk::LayOutCalendars(const std::string& month) {
  for (int n = 0; n < 4; ++n) Calendar(n).SetUp(month);
}

// The order matters: shaping clears the grids, so it comes before filling, and ApplyIdleButtons
// counts rows, so it comes after both lists are in.
void frmRaiKanRubBerk::LoadBudgetMonth() {
  MarkStripMonth(mdMain::PickedMonth);
  BudgetMonth = mdMain::PickedMonth;
  SetupBudgetGrids();
  cal0.FillYearList(core::CurrentBEYear());
  cal1.FillYearList(core::CurrentBEYear());
  LayOutCalendars(BudgetMonth);
  mdMain::WorkingMonth = BudgetMonth;
  FillAllocationList();
  FillRequestList(BudgetMonth);
  ApplyIdleButtons();
  SetBackground(1);
}

void frmRaiKanRubBerk::SetupBudgetGrids() {
  ShapeGrid(mfgVornTransRub, kAllocationWidths);
  ShapeGrid(mfgVornTransJai, kRequestWidths);
  ShapeGrid(mfgFDataName, kItemNameWidths);
  ShapeGrid(mfgOutBudgetNm, kOutBudgetWidths);
}

// Takes no month: allocations are listed for the whole fiscal year, so a change of month does not
// call for this.
void frmRaiKanRubBerk::FillAllocationList() {
  FillGrid(mfgVornTransRub, budget::AllocationListRows(mdMain::CurVornYear));
}

void frmRaiKanRubBerk::FillRequestList(const std::string& month) {
  FillGrid(mfgVornTransJai, budget::RequestListRows(mdMain::CurVornYear, month));
}

// Changes month without going back to the picker. The calendars and the request list follow the
// new month; the grids keep their shape.
void frmRaiKanRubBerk::lblOfMnth_Click(int index) {
  PlaceTick(imgCheckMark, lblCheckBox[index]);
  BudgetMonth = core::kFiscalMonthCodes[index];
  mdMain::PickedMonth = BudgetMonth;
  LayOutCalendars(BudgetMonth);
  FillRequestList(BudgetMonth);
  // The request register is opened with this value, so it has to follow the strip.
  mdMain::WorkingMonth = BudgetMonth;
  SetBackground(1);
  // Runs after the refill: in a month without requests the edit and delete buttons on that side
  // disappear.
  ApplyIdleButtons();
}

// Locked while a row is being picked, as a click on a month would refill the request grid under
// the user.
void frmRaiKanRubBerk::SetStripEnabled(bool enabled) {
  for (int i = 0; i < 12; ++i) lblOfMnth[i].Enabled = enabled;
}

void frmRaiKanRubBerk::HideSideButtons() {
  for (forms::Image* b : {&imgBtnAddNewRub, &imgBtnEditRub, &imgBtnDelRub, &imgBtnRecdRub, &imgBtnAddNewJai,
                          &imgBtnEditJai, &imgBtnDelJai, &imgBtnRecdJai})
    b->Visible = false;
}

void frmRaiKanRubBerk::ApplyIdleButtons() {
  // Visibility is worked out from the row counts and not remembered, so call this after a grid has
  // been refilled.
  const bool rub = mfgVornTransRub.Rows > 0;
  const bool jai = mfgVornTransJai.Rows > 0;
  imgBtnAddNewRub.Visible = true;
  imgBtnEditRub.Visible = rub;
  imgBtnDelRub.Visible = rub;
  imgBtnRecdRub.Visible = false;
  imgBtnAddNewJai.Visible = true;
  imgBtnEditJai.Visible = jai;
  imgBtnDelJai.Visible = jai;
  imgBtnRecdJai.Visible = jai;
  // The registers open as soon as there is something to list: a row added
  // after the month was confirmed, or a row of another month of the year.
  if (rub || jai || budget::YearHasBudgetRows(mdMain::CurVornYear)) {
    // Nothing here disables the registers again; that happens in Form_Load. The database is asked
    // just when both grids are empty, as the tests before it settle the matter otherwise.
    lblTabean[0].Enabled = true;
    lblTabean[1].Enabled = true;
  }
}

// Paints columns 1 to lastCol of every row, giving one row the highlight. A highlightRow of -1
// matches no row and so removes it.
void frmRaiKanRubBerk::PaintRows(forms::FlexGrid& g, int lastCol, int highlightRow) {
  // Cell colours are set through the grid's current cell, so the loop moves Row and Col. They are
  // noted here and put back at the end, where still in range, or the user's selection would be
  // lost.
  const int row = g.Row, col = g.Col;
  for (int r = 0; r < g.Rows; ++r) {
    g.Row = r;
    for (int c = 1; c <= lastCol && c < g.Cols; ++c) {
      g.Col = c;
      g.CellBackColor = r == highlightRow ? kHighlight : forms::vbWindowBackground;
    }
  }
  if (row < g.Rows) g.Row = row;
  if (col < g.Cols) g.Col = col;
}

void frmRaiKanRubBerk::lblClickTrnType_Click(int index) {
  PlaceTick(imgCheckTrnType, lblCheckBoxTrans[index]);
  // Index 0 becomes "1", the form in which RefusalOf and the list expect the kind.
  EntryRevType = std::to_string(index + 1);
  // The guide moves on to the kind and amount step just when date, document number and item are
  // filled in; otherwise it keeps pointing at what is open.
  if (!Trim(txtDataEntryRub[0].Text).empty() && !Trim(txtDataEntryRub[1].Text).empty() &&
      !Trim(txtDataEntryRub[2].Text).empty())
    SetGuidRub(5);
  txtDataEntryRub[3].SetFocus();
  // When editing, the other fields already have their stored values, so the record may be saved
  // right after the kind is changed.
  if (EntryMode == "Edit") imgBtnRecdRub.Visible = true;
}

// Gives up picking an allocation row and undoes BeginRowPick: the strip is unlocked, the side
// buttons return and the idle background is shown.
void frmRaiKanRubBerk::imgClose01_Click() {
  imgClose01.Visible = false;
  imgClose02.Visible = false;
  SetStripEnabled(true);
  ApplyIdleButtons();
  SetBackground(1);
}

void frmRaiKanRubBerk::imgClose02_Click() {
  imgClose01.Visible = false;
  imgClose02.Visible = false;
  SetStripEnabled(true);
  ApplyIdleButtons();
}

void frmRaiKanRubBerk::lblTabean_Click(int index) {
  mdMain::CallerTag = "frmRaiKanRubBerk";
  if (index == 0) {
    forms::FormByName("frmTB_KoomBudget").Show(forms::vbModal);
  } else {
    // Set before Show, because a modal Show does not return until the register is closed.
    mdMain::WorkingMonth = BudgetMonth;
    forms::FormByName("frmTB_KohBerk").Show(forms::vbModal);
  }
}

void frmRaiKanRubBerk::imgBtnExit_Click() { Unload(); }

// True means refused, and the caller must stop before saving. An empty text passes without a
// message.
bool frmRaiKanRubBerk::RefuseRecord(const std::string& refusal) {
  if (refusal.empty()) return false;
  forms::MsgBox(refusal, forms::vbOKOnly + forms::vbExclamation, budget::kRefusalTitle);
  return true;
}

// Tells the selection screens who is calling and for which side, and empties the earlier choices
// so that an old selection is not carried into the new entry.
void frmRaiKanRubBerk::BeginAdding(const std::string& side) {
  mdMain::CallerTag = "RubJai";
  mdMain::SubMenuCode = side;
  mdMain::PresetMainGrp.clear();
  mdMain::PresetSubGrp.clear();
  mdMain::SelFinGrp.clear();
  mdMain::SelFinType.clear();
}

// Puts the screen into the state where the next grid click chooses a row. The mode, such as "Edit"
// or "Del", is what later steps look at, and allocation decides which side's close button appears.
void frmRaiKanRubBerk::BeginRowPick(const std::string& mode, bool allocation, int background) {
  EntryMode = mode;
  HideSideButtons();
  imgClose01.Visible = allocation;
  imgClose02.Visible = !allocation;
  SetStripEnabled(false);
  SetBackground(background);
  // Taking the focus here also closes calendars 0 to 2.
  txtStandBy.SetFocus();
}

// A new number is fetched at the moment of saving, not when the entry is opened. The save
// functions add a row when year and number are not found and change it otherwise, so the number
// decides which happens. In any other mode nothing is written.
void frmRaiKanRubBerk::SaveEntry(const std::function<void(const std::string&, int64_t)>& save) {
  if (EntryMode == "AddNew") {
    BudgetRowId = NextBudgetId();
    save(mdMain::CurVornYear, BudgetRowId);
  } else if (EntryMode == "Edit") {
    save(mdMain::CurVornYear, BudgetRowId);
  }
}

void frmRaiKanRubBerk::ConfirmDelete(forms::FlexGrid& g, int r, int idCol, const std::function<void()>& deleteRow) {
  // Set before the question so that deleteRow finds the number in BudgetRowId. The idCol argument
  // is 8 for allocations and 7 for requests, following the two list layouts.
  if (!Trim(Cell(g, r, idCol)).empty()) BudgetRowId = NumberOf(Cell(g, r, idCol));
  if (forms::MsgBox(kDeleteQuestion, forms::vbYesNo, kDeleteTitle) == forms::vbYes) deleteRow();
  else PaintRows(g, 7, -1);
  // Comes after the deletion, so a grid left empty by it loses its edit and delete buttons.
  ApplyIdleButtons();
  SetBackground(1);
  SetStripEnabled(true);
  // Switches the keyboard to US English, the layout this Windows identifier stands for, once
  // typing in Thai is over.
  forms::LoadKeyboardLayout("00000409");
}

// The common end of an entry. Clearing EntryMode makes a later SaveEntry write nothing until a new
// mode is set. The side buttons and the background are left to the caller.
void frmRaiKanRubBerk::LeaveEntry(forms::PictureBox& panel) {
  panel.Visible = false;
  EntryMode.clear();
  imgClose01.Visible = false;
  imgClose02.Visible = false;
  SetStripEnabled(true);
  forms::LoadKeyboardLayout("00000409");
}

// ---------------------------------------------------------------------------
// Calendars

void frmRaiKanRubBerk::BudgetCalendarDayTaken(int n, const core::PickedDate& d) {
  core::CalendarPicker& cal = Calendar(n);
  // Every cell is painted, not just the one taken, so the yellow of an earlier choice goes away.
  for (int j = 0; j < core::kDayCells; ++j)
    cal.Day(j).BackColor = cal.Day(j).Tag == d.DayText ? kYellow : core::kCalendarBackColor;
  if (n == 0) {
    // A new allocation needs nothing more here; in an edit the focus leaves the date field and the
    // guide changes to the editing advice.
    if (EntryMode == "Edit") {
      txtStandBy.SetFocus();
      SetGuidRub(7);
      picGuidRub.Visible = true;
    }
  } else if (n == 2) {
    // The request's date decides its month: picking a November day while October is shown makes
    // November the current month for this entry.
    BudgetMonth = d.MonthCode;
    mdMain::PickedMonth = d.MonthCode;
    txtDataEntryJai[1].SetFocus();
    SetGuidJai(3);
  } else if (n == 3) {
    SetGuidJai(8);
    // The send date is the last field before the optional remark, so saving is offered from here
    // on.
    imgBtnRecdJai.Visible = true;
    txtDataEntryJai[5].SetFocus();
  }
}

void frmRaiKanRubBerk::BudgetMonthComboClick(int n) {
  const std::string m = MonthCodeOfName(Trim(Calendar(n).MonthCombo().Text));
  const int p = PositionOfMonth(m);
  // A combo text that is not a month name leaves the strip, the calendars and the list as they
  // are.
  if (p < 0) return;
  PlaceTick(imgCheckMark, lblCheckBox[p]);
  if (n == 2) {
    // The send date's calendar opens on the month chosen for the request.
    cal3.SetUp(m);
    FillRequestList(BudgetMonth);
  }
}

// Runs whenever focus is parked off screen. Calendar 3 is left alone, as it may stay up while the
// remark is typed.
void frmRaiKanRubBerk::txtStandBy_GotFocus() {
  cal0.Hide();
  cal1.Hide();
  cal2.Hide();
}
