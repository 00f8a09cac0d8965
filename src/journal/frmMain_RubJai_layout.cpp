// The journal screen's layout: every control placed and faced, the pictures of
// its backgrounds, guides, month strip and year badges.
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"

namespace {

using forms::Picture;
using forms::PictureCaption;

// The badge years run from 2563 to 2574, both included, and bound the loops that fill the year
// lists as well as the range test in ShowYearPictures. That method turns a year into a picture
// number with literal offsets such as y - 2562, so a new first year has to be carried there too,
// and into the text of the first working-year badge.
constexpr int kFirstBadgeYear = 2563;
constexpr int kLastBadgeYear = 2574;

Picture Pic(const std::string& id, const std::string& style, const std::string& title,
            std::vector<std::string> lines = {}, std::vector<PictureCaption> captions = {}) {
  Picture p;
  p.id = id;
  p.style = style;
  p.title = title;
  p.lines = std::move(lines);
  p.captions = std::move(captions);
  return p;
}

// Guidance goes on one line beside the grid, between the cash figures and the fund
// summaries' headings, where no control covers it; the headings of the balances
// panel and of the journal grid's visible columns go with it (the grid has no
// fixed row, so its headings stand just above it, each over its column).
Picture Background(const std::string& id, const std::string& title, const std::vector<std::string>& lines) {
  std::vector<PictureCaption> caps;
  std::string guidance;
  // Lines are joined with two spaces, none before the first. With no lines the text stays empty
  // and no guidance caption is added.
  for (const std::string& line : lines) guidance += (guidance.empty() ? "" : "  ") + line;
  if (!guidance.empty()) caps.push_back({12700, 2800, guidance, 8});
  int left = 180;
  // left starts at the journal grid's own left edge, 180, and grows by the width of each listed
  // column, so the headings must come in column order. With a first column 700 wide, the second
  // heading stands at 180 + 700 + 60 = 940. A visible column missing from the list would pull the
  // later headings out of line.
  for (const auto& [col, heading] : journal::JournalColumnHeadings()) {
    caps.push_back({left + 60, 2660, heading, 8});
    left += journal::JournalColumnWidth(col);
  }
  // These places are measured from the form's corner, not from the controls they name, so a
  // control moved in the balances panel needs its caption moved here by hand.
  const PictureCaption panel[] = {
      {13275, 1290, "เงินสดในมือ", 8},
      {12760, 2270, "เช็ค", 8},
      {12800, 3150, "เงินอุดหนุน", 8},
      {16150, 3150, "รับ", 8},
      {17150, 3150, "จ่าย", 8},
      {18100, 3150, "ฝากธนาคาร", 8},
      {19450, 3150, "เงินสด", 8},
      {12800, 6090, "เงินรายได้สถานศึกษา", 8},
      {16900, 7580, "รวม", 8},
      {12840, 8235, "เงินฝากเขตพื้นที่", 8},
      {12840, 8660, "ลูกหนี้เงินยืม", 8},
      {12840, 9060, "เงินฝากธนาคารทุกบัญชี", 8},
      {17150, 8190, "ทะเบียนและรายงาน", 8},
  };
  caps.insert(caps.end(), std::begin(panel), std::end(panel));
  // The guidance travels among the captions, which carry a position, so the picture's own lines
  // are left empty.
  return Pic(id, "background", title, {}, caps);
}

// Month texts by fiscal position, October first.
std::string AbbrAt(int position) { return MonthAbbrOfCode(journal::MonthOfPosition(position)); }
std::string NameAt(int position) { return MonthNameOfCode(journal::MonthOfPosition(position)); }
// Distance from one month label to the next on the strip. The labels and the mark beneath them
// both use it, which keeps them in line. The last label starts at 11 * 840 = 9240 and ends at
// 9900, inside the strip's 10005.
constexpr int kStripStep = 840;

// The position in this table is the number lblMenu_Click receives, and kWorkGroupExamples follows
// the same order. Reordering one table means reordering the other and the click handling.
const char* const kWorkGroupFaces[7] = {
    "รับเงิน", "ฝาก/ถอนเงินธนาคาร", "จ่ายเงิน", "ภาษีหัก ณ ที่จ่าย", "เงินรายได้แผ่นดิน", "เงินประกันสัญญา", "ยืมเงินและส่งใช้เงินยืม",
};
const char* const kWorkGroupExamples[7] = {
    "รับเงินสด เช็ค หรือเงินโอนเข้าบัญชี แล้วออกใบเสร็จรับเงิน",
    "นำเงินสดหรือเช็คฝากธนาคาร ถอนเงินจากบัญชี หรือโอนเงินระหว่างบัญชี",
    "จ่ายเงินจากเงินสดในมือของแต่ละประเภทเงิน พร้อมเลขที่ใบสำคัญจ่าย",
    "รับภาษีที่หักไว้ และนำส่งภาษีหัก ณ ที่จ่าย",
    "รับเงินรายได้แผ่นดิน และนำส่งคลัง",
    "รับเงินประกันสัญญา นำฝากเขตพื้นที่ และคืนเงินประกัน",
    "ให้ยืมเงินตามสัญญายืม และรับคืนเงินยืมด้วยเงินสดหรือใบสำคัญ",
};
// Runs parallel to kTabeanShortFaces: entry i of both belongs to lblTabean[i], whose click passes
// i on.
const char* const kTabeanFaces[8] = {
    "ทะเบียนคุมใบสำคัญคู่จ่าย",
    "ทะเบียนคุมเงินนอกงบประมาณ",
    "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน",
    "ทะเบียนคุมเอกสารแทนตัวเงิน",
    "ทะเบียนคุมเงินประกันสัญญา",
    "สมุดคู่ฝาก",
    "รายงานเงินคงเหลือประจำวัน",
    "สมุดเงินสด",
};
// The faces that fit the column under the balances panel; the full names are their tips.
const char* const kTabeanShortFaces[8] = {
    "คุมใบสำคัญคู่จ่าย",   "คุมเงินนอกงบประมาณ", "คุมเงินรายได้แผ่นดิน",  "คุมเอกสารแทนตัวเงิน",
    "คุมเงินประกันสัญญา", "สมุดคู่ฝาก",          "เงินคงเหลือประจำวัน", "สมุดเงินสด",
};
// The position of a face here is the number given to lblMicorMenu_Click.
const char* const kHelpFaces[8] = {
    "วิธีรับเงิน",         "วิธีฝาก/ถอนเงินธนาคาร", "วิธีจ่ายเงิน",       "วิธีภาษีหัก ณ ที่จ่าย",
    "วิธีเงินรายได้แผ่นดิน", "วิธีเงินประกันสัญญา",     "วิธียืมเงินและส่งใช้", "กลุ่มเงินและประเภทเงิน",
};

void AsButton(forms::Label& l, int left, int top, int width, int height, const std::string& face) {
  l.Move(left, top, width, height);
  l.BackStyle = 0;
  l.ButtonFace = face;
}

// The picture's id is made from the control's name, so the name must be set before this is called.
void AsButton(forms::Image& img, int left, int top, int width, int height, const std::string& face) {
  img.Move(left, top, width, height);
  img.ButtonFace = face;
  img.Picture = Pic("frmMain_RubJai.button:" + img.Name(), "button", face);
}

// The strip's picture marks the month shown under its label; picture 13 marks none.
Picture MonthStripPicture(int marked) {
  // marked counts from 0 for October, while the id counts from 1 like the picture list. For marked
  // = 2 the caption goes to 2 * 840 + 250 = 1930 and the id ends in 3. A value outside 0 to 11
  // gives a strip with no caption, which is how picture 13 is made.
  std::vector<PictureCaption> caps;
  if (marked >= 0 && marked < 12) caps.push_back({marked * kStripStep + 250, 290, "▲ " + AbbrAt(marked), 8});
  std::string id = "frmMain_RubJai.strip:" + std::to_string(marked + 1);
  Picture p = Pic(id, "panel", "", {}, caps);
  p.foreColor = 0x8B4513;
  return p;
}

}  // namespace

// The month panel waiting for a month to be ticked.
forms::Picture frmMain_RubJai::MonthPanelPicture() {
  // Built in a function of its own so that the waiting look can be made afresh after the panel has
  // shown its chosen-month picture.
  return Pic("frmMain_RubJai.monthpanel", "panel", "เลือกเดือนที่จะทำงาน", {}, {{300, 3330, "คลิกชื่อเดือน แล้วกดยืนยัน", 10}});
}

// The picture lists are filled first, since later code asks for pictures by number and the number
// is simply the order of the Add calls, counted from 1. Inserting a picture in the middle of a
// list shifts the ones after it. Controls are then placed and put in their containers, the timers
// are set up, and the wiring methods run last.
frmMain_RubJai::frmMain_RubJai() : forms::Form("frmMain_RubJai") {
  Caption = "บันทึกรายการรับ-จ่ายเงิน";
  BorderStyle = forms::vbBSNone;
  ControlBox = false;
  MinButton = false;
  MaxButton = false;
  WindowState = forms::vbMaximized;
  ShowInTaskbar = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 20490;
  Height = 11520;
  Picture = Background("frmMain_RubJai.design", "บันทึกรายการรับ-จ่ายเงิน", {"เลือกเดือนที่จะบันทึกหรือดูรายการ แล้วกดยืนยัน"});

  // Backgrounds by state: working, idle, edit mode, delete mode. The working one
  // says nothing of its own: the open panel guides, and a cancelled receipt
  // returns to it with no panel open.
  imgListBG.Add(Background("frmMain_RubJai.bg:1", "บันทึกรายการรับ-จ่ายเงิน", {}));
  imgListBG.Add(
      Background("frmMain_RubJai.bg:2", "บันทึกรายการรับ-จ่ายเงิน", {"เพิ่มรายการ แก้ไข หรือลบรายการของเดือนนี้ หรือเลือกเดือนอื่น"}));
  imgListBG.Add(
      Background("frmMain_RubJai.bg:3", "แก้ไขรายการ", {"คลิกรายการในตารางที่ต้องการแก้ไข", "กดย้อนกลับเมื่อไม่ต้องการแก้ไข"}));
  imgListBG.Add(Background("frmMain_RubJai.bg:4", "ลบรายการ", {"คลิกรายการในตารางที่ต้องการลบ", "กดย้อนกลับเมื่อไม่ต้องการลบ"}));
  for (int y = kFirstBadgeYear; y <= kLastBadgeYear; ++y)
    imgListVornYear.Add(Pic("vornyear:" + std::to_string(y), "badge", "ปีงบประมาณ " + std::to_string(y)));
  // Picture 1 serves both the first two years.
  for (int k = 1; k <= kLastBadgeYear - kFirstBadgeYear; ++k) {
    // The first badge covers two years, so the numbers fall one behind from there on: k = 2 is
    // 2565 and k = 11 is 2574.
    std::string years = k == 1 ? "2563 - 2564" : std::to_string(kFirstBadgeYear + k);
    imgListWorkYr.Add(Pic("workyear:" + std::to_string(k), "badge", "ปีที่ทำงาน " + years));
  }
  // Thirteen pictures, 2562 to 2574. The list begins a year before the first badge year because a
  // fiscal year opens in October of the calendar year before it.
  for (int k = 1; k <= 13; ++k)
    imgListBEYr.Add(Pic("beyear:" + std::to_string(2561 + k), "badge", std::to_string(2561 + k)));
  // k = 12 lies past the last month and gives the unmarked strip as picture 13.
  for (int k = 0; k < 13; ++k) imgListMonth.Add(MonthStripPicture(k));
  imglistSelectMnth.Add(Pic("frmMain_RubJai.monthpanel:chosen", "panel", "เลือกเดือนแล้ว", {},
                            {{300, 3330, "กดยืนยันเพื่อเปิดรายการของเดือนที่เลือก", 10}}));
  // Picture 1 is the chooser at rest. lblSelectRefJai_Click changes to picture 2 before it opens
  // the voucher list.
  imgListSelectDocRef.Add(Pic("frmMain_RubJai.docref:1", "panel", "เลือกเลขที่ใบสำคัญ"));
  imgListSelectDocRef.Add(Pic("frmMain_RubJai.docref:2", "panel", "กำลังเลือกเลขที่ใบสำคัญ"));

  picVornYear.Move(180, 60, 1800, 560);
  imgWorkYear.Move(2100, 60, 2400, 560);
  // Above the grid's headings, beside the note of waiting rows.
  lblDate2Day.Move(180, 2020, 6000, 330);
  lblDate2Day.FontName = "Tahoma";
  lblDate2Day.FontSize = 9.75;
  lblDate2Day.BackStyle = 0;
  // Placed by its right edge: a wider banner grows to the left and its right end stays where it
  // is.
  imgHightWay.Move(kFollowUpBannerRight - kFollowUpBannerWidth, 1980, kFollowUpBannerWidth, 380);
  imgHightWay.Picture =
      Pic("frmMain_RubJai.highway", "guide", kFollowUpBanner, {"คลิกสัญลักษณ์ท้ายรายการเพื่อทำขั้นตอนต่อไป"});
  imgHightWay.Visible = false;

  // Month panel.
  picSelectMonth.Move(0, 0, 14730, 3825);
  picSelectMonth.BorderStyle = 0;
  picSelectMonth.Picture = MonthPanelPicture();
  picSelectMonth.Visible = false;
  for (int i = 0; i < 12; ++i) {
    // October to December stand in the upper row and the nine months of the next calendar year in
    // the lower one. Position 2 lands at 1700 + 2 * 1560 = 4820 and position 3 starts the lower
    // row at 300. Position 11 is at 12780 and ends at 14080, within the panel's 14730.
    int left = i < 3 ? 1700 + i * 1560 : 300 + (i - 3) * 1560;
    int top = i < 3 ? 900 : 2300;
    lblSelectMnth[i].SetContainer(picSelectMonth);
    AsButton(lblSelectMnth[i], left, top, 1300, 700, NameAt(i));
    lblSelectMnth[i].onClick = [this, i] { MonthPanelClick(i); };
    lblBoxSelectMnth[i].SetContainer(picSelectMonth);
    // The box sits 300 to the left of its month, so the lower row's first box starts exactly at
    // the panel's edge, 0. Moving that row further left would cut it off.
    lblBoxSelectMnth[i].Move(left - 300, top + 220, 270, 255);
    lblBoxSelectMnth[i].BorderStyle = 1;
    forms::AnswerAs(lblBoxSelectMnth[i], lblSelectMnth[i]);
  }
  imgSelectMnth.SetContainer(picSelectMonth);
  imgSelectMnth.Move(0, 0, 225, 210);
  imgSelectMnth.Picture = Pic("frmMain_RubJai.checkmark", "icon", "✓");
  imgSelectMnth.Visible = false;
  // Year picture 1 stands beside the upper row and picture 2 above the lower row. ShowYearPictures
  // gives them the calendar years those months belong to.
  picBEYear[1].SetContainer(picSelectMonth);
  picBEYear[1].Move(200, 1000, 1100, 400);
  picBEYear[2].SetContainer(picSelectMonth);
  picBEYear[2].Move(300, 1850, 1200, 400);
  picBEYear[0].Visible = false;
  imgBtnConfirm.SetContainer(picSelectMonth);
  AsButton(imgBtnConfirm, 11500, 3250, 1400, 480, "ยืนยัน");
  imgBtnConfirm.Visible = false;
  imgBtnConfirm.onClick = [this] { imgBtnConfirm_Click(); };
  imgBtnCancel.SetContainer(picSelectMonth);
  AsButton(imgBtnCancel, 13050, 3250, 1400, 480, "ยกเลิก");
  imgBtnCancel.onClick = [this] { imgBtnCancel_Click(); };

  // Month strip.
  // Taller than the strip of the design, so the labels' faces are not cut.
  picSelectMonth2.Move(5400, 720, 10005, 560);
  picSelectMonth2.BorderStyle = 0;
  picSelectMonth2.Picture = MonthStripPicture(12);
  for (int i = 0; i < 12; ++i) {
    lblOfMnth[i].SetContainer(picSelectMonth2);
    // The label is 290 high and the mark's caption starts at 290, just below it. A taller label
    // would cover the mark.
    AsButton(lblOfMnth[i], i * kStripStep, 0, 660, 290, AbbrAt(i));
    lblOfMnth[i].onClick = [this, i] { MonthStripClick(i); };
  }

  // Grids.
  for (forms::FlexGrid* g :
       {&mfgVornTrans, &mfgSubsidyVorn, &mfgSchoolICM, &mfgCashOnHand, &mfgShowRecordID, &mfgCashDetail}) {
    // With no fixed rows, grid row 0 is the first journal row, which lets LoadJournalMonth and
    // MarkerOfRow use one number for a grid row and its entry in rowMarkers_. The two columns are
    // a starting value; SetupJournalGrids sets the real counts and widths.
    g->FixedRows = 0;
    g->FixedCols = 0;
    g->Rows = 0;
    g->Cols = 2;
    g->FontName = "Tahoma";
    g->FontSize = 9.75;
  }
  // The left edge, 180, is the one Background starts its headings from, so the two must change
  // together. The width is a first value that LoadJournalMonth sets again from the number of rows.
  mfgVornTrans.Move(180, 2895, journal::kGridWidthFew, 6000);
  mfgSubsidyVorn.Visible = false;
  mfgSchoolICM.Visible = false;
  mfgCashOnHand.Visible = false;
  mfgShowRecordID.Visible = false;
  // WireChoosers makes this grid visible again when it puts it inside picCashDetail, whose own
  // visibility then decides.
  mfgCashDetail.Visible = false;
  for (journal::MarkerKind k : {journal::MarkerKind::SAVCHQ, journal::MarkerKind::WDW, journal::MarkerKind::NumSongTAX,
                                journal::MarkerKind::NumSongPUB, journal::MarkerKind::NumFakZn,
                                journal::MarkerKind::RubKuunZn, journal::MarkerKind::Kuun}) {
    // The result is dereferenced without a test, which holds because None, the kind MarkerBox
    // answers with null, is not in the loop's list. A new kind needs an entry in that list, in the
    // faces below and in MarkerBox.
    forms::PictureBox& box = *MarkerBox(k);
    box.Move(0, 0, 600, 270);  // inside its column's 670, clear of the grid's frame
    // The box is a holder for its picture: LoadJournalMonth copies the picture into the marker
    // cell of a row, so the box itself need not be seen.
    box.Visible = false;
    static const std::pair<journal::MarkerKind, const char*> faces[] = {
        {journal::MarkerKind::SAVCHQ, "ฝากเช็ค"},    {journal::MarkerKind::WDW, "ถอนเงิน"},
        {journal::MarkerKind::NumSongTAX, "ส่งภาษี"}, {journal::MarkerKind::NumSongPUB, "ส่งคลัง"},
        {journal::MarkerKind::NumFakZn, "ฝากเขต"},  {journal::MarkerKind::RubKuunZn, "รับคืน"},
        {journal::MarkerKind::Kuun, "ส่งใช้"},
    };
    // A kind without an entry in faces keeps an empty text and gets a marker with no words.
    std::string face;
    for (const auto& [kind, text] : faces)
      if (kind == k) face = text;
    forms::Picture p = Pic(journal::MarkerPictureId(k), "marker", face);
    p.width = 645;
    p.height = 270;
    box.Picture = p;
  }

  // Journal buttons.
  AsButton(imgSelectOherMonth, 180, 1380, 1600, 500, "เลือกเดือนอื่น");
  AsButton(imgBtnAddNewRub, 1900, 1380, 1600, 500, "เพิ่มรายการ");
  AsButton(imgBtnEditRub, 3620, 1380, 1600, 500, "แก้ไขรายการ");
  AsButton(imgBtnDelRub, 5340, 1380, 1600, 500, "ลบรายการ");
  AsButton(imgBtnRecdRub, 7060, 1380, 1600, 500, "บันทึกรับเงิน");
  // Takes the same place as the receipt's save button, so no more than one of the two may be
  // visible at a time. The back button further down shares its place with the choice of another
  // month in the same way.
  AsButton(imgBtnRecdJai, 7060, 1380, 1600, 500, "บันทึกจ่ายเงิน");
  AsButton(imgBtnAudit, 8780, 1380, 1600, 500, "ตรวจสอบตนเอง");
  AsButton(imgManual, 10500, 1380, 1600, 500, "คู่มือ");
  AsButton(imgBtnExit, 18600, 90, 1600, 500, "ออก");
  AsButton(imgBackFirstStep[0], 180, 1380, 1600, 500, "ย้อนกลับ");
  // imgBtnAudit and imgBtnExit are left out on purpose of the list being hidden: LoadJournalMonth
  // shows or hides the first according to whether the month has rows, and leaving the screen does
  // not wait for a month.
  for (forms::Image* b : {&imgSelectOherMonth, &imgBtnAddNewRub, &imgBtnEditRub, &imgBtnDelRub, &imgBtnRecdRub,
                          &imgBtnRecdJai, &imgManual, &imgBackFirstStep[0]})
    b->Visible = false;
  imgSelectOherMonth.onClick = [this] { imgSelectOherMonth_Click(); };
  imgBtnAddNewRub.onClick = [this] { imgBtnAddNewRub_Click(); };
  imgBtnEditRub.onClick = [this] { imgBtnEditRub_Click(); };
  imgBtnDelRub.onClick = [this] { imgBtnDelRub_Click(); };
  imgBtnAudit.onClick = [this] { imgBtnAudit_Click(); };
  AsButton(imgBtnCashCheck, 12840, 10620, 3000, 480, "ตรวจนับเงินสดวันที่เลือก");
  imgBtnCashCheck.ToolTipText = "เงินสด เงินฝากธนาคาร และเงินฝากส่วนราชการผู้เบิก ถึงวันของรายการที่คลิก";
  imgBtnCashCheck.Visible = false;
  imgBtnCashCheck.onClick = [this] { imgBtnCashCheck_Click(); };
  imgBtnExit.onClick = [this] { imgBtnExit_Click(); };
  imgManual.onClick = [this] { imgManual_Click(); };
  imgBackFirstStep[0].onClick = [this] { imgBackFirstStep_Click(0); };
  // A resting place for the focus, used when a panel opens or closes and no entry field should
  // hold it, as in lblCloseCashDetail_Click. It is moved off the screen instead of hidden so that
  // it can still take the focus.
  txtStandBy.Move(-2000, -2000, 100, 100);
  txtStandBy.TabIndex = 0;

  // Help menu.
  picMicroMenu.Move(0, 0, 4200, 8 * 450 + 900);
  picMicroMenu.Picture = Pic("frmMain_RubJai.helpmenu", "panel", "คู่มือการใช้งาน");
  picMicroMenu.Visible = false;
  for (int i = 0; i < 8; ++i) {
    lblMicorMenu[i].SetContainer(picMicroMenu);
    AsButton(lblMicorMenu[i], 150, 450 + i * 450, 3900, 400, kHelpFaces[i]);
    lblMicorMenu[i].onClick = [this, i] { lblMicorMenu_Click(i); };
  }
  imgMicroManualClose.SetContainer(picMicroMenu);
  AsButton(imgMicroManualClose, 3700, 60, 400, 350, "ปิด");
  imgMicroManualClose.onClick = [this] { imgMicroManualClose_Click(); };

  // Registers menu: labels over the background picture.
  for (int i = 0; i < 8; ++i) {
    // The labels lie on the form itself, so their places count from the form's corner. The last
    // one starts at 8460 + 7 * 380 = 11120 and ends at 11460, which leaves 60 of the form's 11520:
    // a ninth would not fit at this spacing.
    AsButton(lblTabean[i], 17150, 8460 + i * 380, 3200, 340, kTabeanShortFaces[i]);
    lblTabean[i].ToolTipText = kTabeanFaces[i];
    lblTabean[i].onClick = [this, i] { lblTabean_Click(i); };
  }

  // Work-group menu.
  picWorkGroup.Move(0, 0, 16290, 7590);
  picWorkGroup.Picture =
      Pic("frmMain_RubJai.workgroup", "panel", "เลือกกลุ่มงานที่จะบันทึก", {"เลื่อนเมาส์ผ่านหัวข้อเพื่อดูตัวอย่าง แล้วคลิกเลือก"});
  picWorkGroup.Visible = false;
  // The panel listens for the mouse as well as its labels, so that moving off a topic onto bare
  // panel can be noticed too.
  picWorkGroup.onMouseMove = [this](int, int, int, int) { picWorkGroup_MouseMove(); };
  for (int i = 0; i < 7; ++i) {
    // Clear of the panel's title band.
    int top = 950 + i * 860;
    // The last topic starts at 950 + 6 * 860 = 6110 and its line lies at 6730, clear of the back
    // button at 7000.
    lblMenu[i].SetContainer(picWorkGroup);
    AsButton(lblMenu[i], 600, top, 5000, 600, kWorkGroupFaces[i]);
    lblMenu[i].onClick = [this, i] { lblMenu_Click(i); };
    lblMenu[i].onMouseMove = [this, i](int, int, int, int) { lblMenu_MouseMove(i); };
    lineMenu[i].SetContainer(picWorkGroup);
    lineMenu[i].X1 = 600;
    lineMenu[i].X2 = 5600;
    lineMenu[i].Y1 = top + 620;
    lineMenu[i].Y2 = top + 620;
    lineMenu[i].Visible = false;
    imgHL_Topic[i].SetContainer(picWorkGroup);
    imgHL_Topic[i].Move(300, top, 300, 600);
    imgHL_Topic[i].Picture = Pic("frmMain_RubJai.highlight", "icon", "▶");
    imgHL_Topic[i].Visible = false;
    imgExample[i].SetContainer(picWorkGroup);
    // The examples lie on top of one another in one place, so no more than one should be visible
    // at a time.
    imgExample[i].Move(11040, 3720, 4800, 3600);
    imgExample[i].Picture =
        Pic("frmMain_RubJai.example:" + std::to_string(i), "guide", kWorkGroupFaces[i], {kWorkGroupExamples[i]});
    imgExample[i].Visible = false;
  }
  imgBack2ClickCMD.SetContainer(picWorkGroup);
  AsButton(imgBack2ClickCMD, 600, 7000, 1600, 450, "ย้อนกลับ");
  imgBack2ClickCMD.onClick = [this] { imgBack2ClickCMD_Click(); };

  // Entry panels and their parts; the entry screens' code fills them.
  for (forms::PictureBox* p : {&picDataEntryRub, &picDataEntryJai, &picListRaiKanJai, &picGuidRub, &picGuidJai,
                               &picSelectRefRub, &picSelectRefJai, &picCashDetail, &picEditHiderRub, &picEditHiderJai,
                               &picPLAN, &picSelectItem, &picHND_Other, &picMyCalendar[0], &picMyCalendar[1]})
    p->Visible = false;
  picDataEntryRub.Picture = Pic("frmMain_RubJai.panel:rub", "panel", "รับเงิน");
  picDataEntryJai.Picture = Pic("frmMain_RubJai.panel:jai", "panel", "จ่ายเงิน");
  // Receipt and payment panels share one place, and one would cover the other if both were shown.
  picDataEntryRub.Move(12000, 840, 8200, 9900);
  picDataEntryJai.Move(12000, 840, 8200, 9900);
  for (int i = 0; i < 10; ++i) {
    txtDataEntryRub[i].SetContainer(picDataEntryRub);
    // The index tells a field's role to the handlers: field 1 takes the reference number in both
    // panels, and field 2 of the payment takes its text. These are starting places at even steps,
    // field 9 at 600 + 9 * 480 = 4920.
    txtDataEntryRub[i].Move(2100, 600 + i * 480, 5000, 360);
    txtDataEntryJai[i].SetContainer(picDataEntryJai);
    txtDataEntryJai[i].Move(2100, 600 + i * 480, 5000, 360);
  }
  // What each payment guide picture asks of the user, by its number. Picture 2
  // goes with every step that opens a list or chooser beside the panel; the
  // numbers the panel never shows carry no text.
  static const char* const kGuidJai[14] = {"คลิกเลือกวันที่จ่ายเงินจากปฏิทิน",
                                           "เลือกจากรายการที่เปิดขึ้น",
                                           "คลิกเลือก หรือพิมพ์รายละเอียดการจ่ายเงิน",
                                           "",
                                           "ป้อนจำนวนเงิน แล้วเลือกลักษณะการจ่าย",
                                           "กดปุ่มบันทึกจ่ายเงิน เพื่อบันทึกรายการ",
                                           "",
                                           "กดปุ่มบันทึกจ่ายเงิน เพื่อบันทึกรายการ",
                                           "แก้ไขข้อมูลในช่องที่ต้องการ",
                                           "",
                                           "",
                                           "",
                                           "ป้อนจำนวนเงิน",
                                           "คลิก \"เปลี่ยนเงินที่จ่าย\" เพื่อเลือกเงินที่จ่าย"};
  for (int i = 1; i <= 14; ++i) {
    const std::string text = kGuidJai[i - 1];
    const std::string id = "frmMain_RubJai.guidjai:" + std::to_string(i);
    // Numbers without text still add a blank picture to hold their place. Were number 4 skipped,
    // the amount guide would move from 5 to 4 and SetGuidJai would show the wrong text for each
    // later number.
    imgListGuidJai.Add(text.empty() ? Pic(id, "", "") : Pic(id, "guide", "จ่ายเงิน", {text}));
  }
  // 1: the empty mark, 2 to 4: the mark of each reference kind, 5 and 6: the
  // chooser, 7: the chooser while the receipt voucher list is open.
  for (int i = 1; i <= 7; ++i) {
    // lblSelectRefRub_Click adds 2 to the choice's index to find its mark, so choices 0, 1 and 2
    // use pictures 2, 3 and 4. WireChoosers reads picture 6, so this list must be filled before it
    // runs.
    const std::string id = "frmMain_RubJai.rubref:" + std::to_string(i);
    if (i <= 4) imgListRubRefType.Add(Pic(id, "icon", i == 1 ? "" : "✓"));
    else imgListRubRefType.Add(Pic(id, "panel", i == 7 ? "กำลังเลือกเลขที่ใบเสร็จ" : "เลขที่เอกสารรับเงิน"));
  }
  picPlanProject.SetContainer(picPLAN);
  for (forms::ComboBox* c : {&cboPLAN, &cboPROJ, &cboACT}) c->SetContainer(picPLAN);
  for (int k = 0; k < 2; ++k) {
    myCboYear[k].SetContainer(picMyCalendar[k]);
    myCboMonth[k].SetContainer(picMyCalendar[k]);
  }
  // From here on, a part's container decides what its coordinates count from and what it
  // disappears with: hiding an entry panel takes its guide, choosers and cancel button along.
  lblBankName.SetContainer(picDataEntryRub);
  fraSetBill.SetContainer(picDataEntryRub);
  lblTransferFrom.SetContainer(picDataEntryJai);
  lblHukJaiJak.SetContainer(picDataEntryJai);
  lblMoneyFlowJai.SetContainer(picDataEntryJai);
  picListRaiKanJai.SetContainer(picDataEntryJai);
  picGuidRub.SetContainer(picDataEntryRub);
  picGuidJai.SetContainer(picDataEntryJai);
  picSelectRefRub.SetContainer(picDataEntryRub);
  picSelectRefJai.SetContainer(picDataEntryJai);
  // The mark shares its container with the lblSelectRefJai labels, so lblSelectRefJai_Click can
  // place it straight from a label's Top.
  imgCheckBillType.SetContainer(picSelectRefJai);
  picEditHiderRub.SetContainer(picDataEntryRub);
  picEditHiderJai.SetContainer(picDataEntryJai);
  picPLAN.SetContainer(picDataEntryJai);
  fraJaiJak.SetContainer(picDataEntryJai);
  imgBtnCancelRub.SetContainer(picDataEntryRub);
  AsButton(imgBtnCancelRub, 6400, 240, 1400, 380, "ยกเลิก");  // clear of the guidance box below
  imgBtnCancelRub.onClick = [this] { imgBtnCancelRub_Click(); };
  imgBtnCancelJai.SetContainer(picDataEntryJai);
  AsButton(imgBtnCancelJai, 6400, 240, 1400, 380, "ยกเลิก");  // clear of the guidance box below
  imgBtnCancelJai.onClick = [this] { imgBtnCancelJai_Click(); };
  for (forms::ComboBox* c : {&myCboYear[0], &myCboYear[1], &myCboMonth[0], &myCboMonth[1]}) c->Style = 0;
  for (forms::TextBox* t :
       {&txtSave2Bank, &txtBerkFromBank, &txtSendTAXReady, &txtSendZoneReady, &txtPlanCode, &txtProjCode, &txtActCode})
    t->Visible = false;

  // Notifications and the screen's own deferred steps.
  struct T {
    // A reference, so setting up an entry changes the form's own timer and not a copy.
    forms::Timer& t;
    int ms;
    void (frmMain_RubJai::*h)();
  };
  const T timers[] = {
      {tmrRefreshRaiKan, 800, &frmMain_RubJai::tmrRefreshRaiKan_Timer},
      {tmrBackFromTabean, 1000, &frmMain_RubJai::tmrBackFromTabean_Timer},
      {tmrPrepairDataRub, 800, &frmMain_RubJai::tmrPrepairDataRub_Timer},
      {tmrSubMenuSelect, 800, &frmMain_RubJai::tmrSubMenuSelect_Timer},
      {tmrYuumKuunSelect, 800, &frmMain_RubJai::tmrYuumKuunSelect_Timer},
      {tmrJaiChodCheuy, 300, &frmMain_RubJai::tmrJaiChodCheuy_Timer},
      {tmrBillRubNo, 300, &frmMain_RubJai::tmrBillRubNo_Timer},
      {tmrBillJaiNo, 500, &frmMain_RubJai::tmrBillJaiNo_Timer},
      {tmrNoRefJaiNo, 300, &frmMain_RubJai::tmrNoRefJaiNo_Timer},
      {tmrTrans2BNK, 600, &frmMain_RubJai::tmrTrans2BNK_Timer},
      {tmrRef4Bank, 800, &frmMain_RubJai::tmrRef4Bank_Timer},
      {tmrBankTransf, 800, &frmMain_RubJai::tmrBankTransf_Timer},
      {tmrBankTrans, 600, &frmMain_RubJai::tmrBankTrans_Timer},
      {tmrNoActionRub, 800, &frmMain_RubJai::tmrNoActionRub_Timer},
      {tmrNoActionJai, 800, &frmMain_RubJai::tmrNoActionJai_Timer},
      {tmrSelectVornItemRub, 1000, &frmMain_RubJai::tmrSelectVornItemRub_Timer},
      {tmrSelectVornItemJai, 1000, &frmMain_RubJai::tmrSelectVornItemJai_Timer},
      {tmrCHQNo, 200, &frmMain_RubJai::tmrCHQNo_Timer},
      {tmrShwBurronRecJai, 800, &frmMain_RubJai::tmrShwBurronRecJai_Timer},
      {tmrOther, 500, &frmMain_RubJai::tmrOther_Timer},
      {tmrStartRub, 400, &frmMain_RubJai::tmrStartRub_Timer},
      {tmrStartJai, 400, &frmMain_RubJai::tmrStartJai_Timer},
  };
  for (const T& t : timers) {
    t.t.Interval = t.ms;
    // Timers start switched off and wait for the step that needs them, as lblSelectOther_Click
    // does with tmrOther. The interval is then the pause before the deferred step runs.
    t.t.Enabled = false;
    // The handler is copied out so that the lambda holds it by value. Capturing t would leave a
    // reference into the timers array, which is gone when the constructor returns.
    auto h = t.h;
    t.t.onTimer = [this, h] { (this->*h)(); };
  }
  // Whatever these methods set replaces the places, visibility and handlers given above, so they
  // must come after them.
  WirePanelsAndChoosers();
  WireRowActions();
  WireReceiptEntry();
  WirePaymentEntry();
  // A date typed in place of a calendar click is taken as the click would take it.
  calRub.TakeTypedDates();
  calJai.TakeTypedDates();
}

// Gives the form's own box for a marker, which the caller must not delete. None has no box and
// gives null, so callers test for it first, as LoadJournalMonth does. The switch has no default,
// which lets a compiler warn when a new kind is not handled.
forms::PictureBox* frmMain_RubJai::MarkerBox(journal::MarkerKind k) {
  using M = journal::MarkerKind;
  switch (k) {
    case M::SAVCHQ: return &picSAVCHQ;
    case M::WDW: return &picWDW;
    case M::NumSongTAX: return &picNumSongTAX;
    case M::NumSongPUB: return &picNumSongPUB;
    case M::NumFakZn: return &picNumFakZn;
    case M::RubKuunZn: return &picRubKuunZn;
    case M::Kuun: return &picKuun;
    case M::None: break;
  }
  return nullptr;
}

journal::MarkerKind frmMain_RubJai::MarkerOfRow(int row) const {
  // LoadJournalMonth keeps rowMarkers_ at the size of the grid. A row outside it, such as -1, or 5
  // in a month of five rows, counts as having no marker, so a click handler may pass a row number
  // untested.
  if (row < 0 || row >= static_cast<int>(rowMarkers_.size())) return journal::MarkerKind::None;
  return rowMarkers_[static_cast<size_t>(row)];
}

// The screen is shown modally, so the caller's next lines run after it closes. What it needs to
// know, such as CallerTag and BillBookCode, has to be set before the call.
void frmMain_RubJai::OpenScreen(const std::string& name) { forms::FormByName(name).Show(forms::vbModal); }

// The strip's picture marks the month; the marked label's face says so too, as the
// label covers the picture.
void frmMain_RubJai::SetStripPicture(int position) {
  // Positions 0 to 11 mark a month. Position 12 picks the unmarked picture 13 and matches no
  // label, so the twelve labels return to their plain faces.
  picSelectMonth2.Picture = imgListMonth.ListImages(position + 1).Picture;
  for (int i = 0; i < 12; ++i) lblOfMnth[i].ButtonFace = i == position ? "● " + AbbrAt(i) : AbbrAt(i);
}

void frmMain_RubJai::SetBackground(int image) {
  // The number is kept beside the picture so that other code can ask which state the screen shows.
  // Changing Picture directly would leave the two out of step.
  background_ = image;
  Picture = imgListBG.ListImages(image).Picture;
}

void frmMain_RubJai::SetGuidRub(int image) { picGuidRub.Picture = imgListGuidRub.ListImages(image).Picture; }
// Numbers run from 1 to 14 and follow the kGuidJai table in the constructor: 2 asks for a choice
// from the opened list, 14 for the fund to pay from.
void frmMain_RubJai::SetGuidJai(int image) { picGuidJai.Picture = imgListGuidJai.ListImages(image).Picture; }

void frmMain_RubJai::ShowYearPictures() {
  const int y = core::FiscalYearNumber();
  // A year with no badge leaves the pictures as they were, since its number would fall outside the
  // lists.
  if (y < kFirstBadgeYear || y > kLastBadgeYear) return;
  picVornYear.Picture = imgListVornYear.ListImages(y - 2562).Picture;
  // For 2565 the working-year number is 2, because 2563 and 2564 share picture 1. The plain
  // subtraction would give 0 for 2563, hence the special case.
  imgWorkYear.Picture = imgListWorkYr.ListImages(y == 2563 ? 1 : y - 2563).Picture;
  // The upper row of months takes the calendar year before the fiscal one: for 2565, picture 3 is
  // 2564, and the next line's picture 4 is 2565 for January onwards.
  picBEYear[1].Picture = imgListBEYr.ListImages(y - 2562).Picture;
  picBEYear[2].Picture = imgListBEYr.ListImages(y - 2561).Picture;
}
