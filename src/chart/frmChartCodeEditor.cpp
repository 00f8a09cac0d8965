/*
 * Runs the chart-code editors as one form class driven by a table of configurations. CodeEditMode
 * holds the state: a button sets it, a grid click acts on it for rename and delete, and the save
 * picks add or rename from it. Database work goes through the chart functions, and the grid's
 * hidden column 7 supplies the code of the clicked item. After a finished save or a click in
 * delete mode the form unloads and then switches on a timer of the screen that opened it, so that
 * screen can pick up the change.
 */
#include "chart/frmChartCodeEditor.h"

#include "chart/chart_data.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/tool_window.h"
#include "chart/pictures.h"
#include "platform/forms/runtime.h"

namespace {

using chart::CodeKind;
using chart::ItemList;
using chart::ListedItem;

// Forms keep a reference to their entry, so the table must live as long as they do. The last two
// entries differ only in name, which NotifyOpener uses to tell their openers apart.
const CodeEditorConfig kEditors[] = {
    {"frmCreateNewINCM_Code", CodeKind::New, ItemList::SchoolIncome, "รหัสเงินรายได้สถานศึกษา", 1780},
    {"frmCreateNew_ProjSupp", CodeKind::ProjSupp, ItemList::LocalProjects,
     "รหัสโครงการที่ได้รับการสนับสนุนจากองค์กรปกครองส่วนท้องถิ่น", 1770},
    {"frmCreateNew_BoriJak", CodeKind::Donation, ItemList::Donations, "รหัสเงินบริจาค ทุนการศึกษา และกองทุน", 1770},
    {"frmCreateNewINCM_YokMa", CodeKind::OtherIncome, ItemList::OtherIncome, "รหัสเงินรายได้สถานศึกษา", 1780},
    {"frmCreateNewINCM_RubJai", CodeKind::OtherIncome, ItemList::OtherIncome, "รหัสเงินรายได้สถานศึกษา", 1780},
};

// The constructor of the static object registers a factory for each editor during program
// start-up. The lambda's c refers to the table entry itself, not to a loop copy, so it stays valid
// after the loop.
struct Registrar {
  Registrar() {
    for (const CodeEditorConfig& c : kEditors)
      forms::RegisterForm(c.formName, [&c] { return std::unique_ptr<forms::Form>(new ChartCodeEditor(c)); });
  }
} registrar;

void SwitchOn(const char* form, const char* timer) { forms::FormByName(form).TimerNamed(timer).Enabled = true; }

// The grid's columns 0..11, in order.
std::optional<std::string> ListedItem::*const kGridFields[12] = {
    &ListedItem::MainGrp, &ListedItem::SubGrp, &ListedItem::ItemCode, &ListedItem::FinType,
    &ListedItem::Name,    &ListedItem::FinGrp, &ListedItem::FinType,  &ListedItem::Id_No,
    &ListedItem::FName,   &ListedItem::CATR,   &ListedItem::SBCATR,   &ListedItem::RKN};

}  // namespace

// The std::string on the left makes this a comparison of text and not of pointers.
const CodeEditorConfig* CodeEditorConfigOf(const std::string& formName) {
  for (const CodeEditorConfig& c : kEditors)
    if (formName == c.formName) return &c;
  return nullptr;
}

ChartCodeEditor& ChartCodeEditorNamed(const std::string& formName) {
  return forms::DefaultInstance<ChartCodeEditor>(formName);
}

// Builds the controls and wires the events once per instance; what must be fresh on each visit is
// reset in Form_Load.
ChartCodeEditor::ChartCodeEditor(const CodeEditorConfig& config) : forms::Form(config.formName), config_(config) {
  MakeToolWindow(*this, 9.75);
  ControlBox = true;
  Width = 6240;
  Height = 11190;
  // The order fixes the background numbers used with ShowBackground: 1 browsing, 2 typing a name,
  // 3 picking a row to rename, 4 picking a row to delete.
  const char* balloons[4] = {"คลิกปุ่ม \"เพิ่ม\" เพื่อเพิ่มรหัสใหม่", "พิมพ์ชื่อรายการ แล้วคลิก \"บันทึก\"", "คลิกชื่อรายการที่ต้องการแก้ไข",
                             "คลิกชื่อรายการที่ต้องการลบ"};
  // The list counts from 1, so balloon 0 goes with picture "chart.codes.1" and becomes
  // ListImages(1).
  for (int i = 0; i < 4; ++i)
    imgListBG.Add(chart::Pic(std::string("chart.codes.") + std::to_string(i + 1), config.title, {balloons[i]}));
  Picture = imgListBG.ListImages(1).Picture;
  const int top = config.buttonTop;
  imgBtnAddNew.Move(110, top, 1140, 345);
  imgBtnAddNew.ButtonFace = "เพิ่ม";
  imgEditNewCode.Move(1290, top, 1140, 345);
  imgEditNewCode.ButtonFace = "แก้ไข";
  imgDelNewCode.Move(2465, top, 1140, 345);
  imgDelNewCode.ButtonFace = "ลบ";
  // The way back out of rename or delete before a row is clicked, beside the
  // buttons that it stands in for.
  imgCancelSetNewCode.Move(3640, top, 1140, 345);
  imgCancelSetNewCode.ButtonFace = "ยกเลิก";
  imgCancelSetNewCode.Visible = false;
  picDataEntry.Move(120, 1750, 6000, 395);
  picDataEntry.BackColor = forms::vbWhite;
  picDataEntry.BorderStyle = 0;
  picDataEntry.Visible = false;
  // The text box, save and cancel sit inside the panel: their positions are relative to it, and
  // showing or hiding the panel takes them along.
  txtDataEntry.SetContainer(picDataEntry);
  txtDataEntry.Move(0, 0, 3460, 360);
  txtDataEntry.BackColor = 0x80000018;  // info-tip background
  imgRecNewINCM.SetContainer(picDataEntry);
  imgRecNewINCM.Move(3540, 10, 1140, 345);
  imgRecNewINCM.ButtonFace = "บันทึก";
  imgRecNewINCM.Visible = false;
  imgCancelAddNewCode.SetContainer(picDataEntry);
  imgCancelAddNewCode.Move(4700, 10, 1140, 345);
  imgCancelAddNewCode.ButtonFace = "ยกเลิก";
  mfgFDataName.Move(135, 2280, 5865, 8460);
  tmrStart.Interval = 300;

  imgBtnAddNew.onClick = [this] { ChartAddNewButton(); };
  imgEditNewCode.onClick = [this] { ChartEditDelButton(true); };
  imgDelNewCode.onClick = [this] { ChartEditDelButton(false); };
  imgCancelAddNewCode.onClick = [this] { CancelAddNewCode(); };
  imgCancelSetNewCode.onClick = [this] { CancelAddNewCode(); };
  mfgFDataName.onClick = [this] { ChartGridClick(); };
  // Save is hidden at first and appears with a key press in the text box. The key itself is not
  // looked at or changed.
  txtDataEntry.onKeyPress = [this](int&) { imgRecNewINCM.Visible = true; };
  imgRecNewINCM.onClick = [this] { SaveNewChartItem(); };
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

// bg_ is kept beside the picture so that BackgroundIndex can tell which one is showing.
void ChartCodeEditor::ShowBackground(int n) {
  bg_ = n;
  Picture = imgListBG.ListImages(n).Picture;
}

void ChartCodeEditor::SetButtons(bool visible) {
  imgBtnAddNew.Visible = visible;
  imgEditNewCode.Visible = visible;
  imgDelNewCode.Visible = visible;
}

void ChartCodeEditor::Form_Load() {
  // Every visit starts browsing, whatever the last one ended in.
  CodeEditMode.clear();
  CodeEditIdNo.clear();
  bg_ = 1;
  // Centres the form: a screen 15360 wide gives a left edge of (15360 - 6240) / 2 = 4560.
  const auto& screen = forms::Screen();
  Move((screen.Width - 6240) / 2, (screen.Height - 11190) / 2, 6240, 11190);
  picDataEntry.Move(120, 1750);
  SetupCodeGrid();
  FillChartGrid();
}

// Only the name column has a width, and it fills the whole grid. The other columns stay for the
// click to read.
void ChartCodeEditor::SetupCodeGrid() {
  mfgFDataName.Clear();
  mfgFDataName.FixedRows = 0;
  mfgFDataName.FixedCols = 0;
  mfgFDataName.Cols = 13;
  mfgFDataName.TopRow = 0;
  for (int c = 0; c < 13; ++c) mfgFDataName.ColWidth(c) = c == 4 ? 5865 : 0;
}

// Cells of Null fields are left as Clear made them. Column order comes from kGridFields, where
// FinType appears twice, as columns 3 and 6.
void ChartCodeEditor::FillChartGrid() {
  const std::vector<ListedItem> rows = chart::ReadItemList(config_.list);
  mfgFDataName.Clear();
  mfgFDataName.Rows = static_cast<int>(rows.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 12; ++c)
      if (const auto& field = rows[static_cast<size_t>(r)].*kGridFields[c])
        mfgFDataName.TextMatrix(r, c) = TrimStoredText(*field);
  mfgFDataName.TopRow = 0;
}

// Nothing is written yet; the code is chosen when the name is saved. The timer then moves the
// focus into the text box.
void ChartCodeEditor::ChartAddNewButton() {
  CodeEditMode = "AddNew";
  ShowBackground(2);
  picDataEntry.Visible = true;
  forms::LoadKeyboardLayout("0000041e");
  tmrStart.Enabled = true;
}

// This only arms the mode: the item is chosen by the next grid click. The three buttons give way
// to the separate cancel, which leads back to browsing.
void ChartCodeEditor::ChartEditDelButton(bool rename) {
  CodeEditMode = rename ? "Edit" : "Del";
  ShowBackground(rename ? 3 : 4);
  forms::LoadKeyboardLayout(rename ? "0000041e" : "00000409");
  SetButtons(false);
  imgCancelSetNewCode.Visible = true;
}

// Serves both cancel buttons, so it undoes the panel and the armed mode alike, whichever was
// showing. The remembered code is cleared too, so that a later step cannot act on the old row.
void ChartCodeEditor::CancelAddNewCode() {
  CodeEditMode.clear();
  CodeEditIdNo.clear();
  ShowBackground(1);
  txtDataEntry.Text = "";
  picDataEntry.Visible = false;
  imgCancelSetNewCode.Visible = false;
  SetButtons(true);
  forms::LoadKeyboardLayout("00000409");
}

// While browsing or adding, a click changes nothing.
void ChartCodeEditor::ChartGridClick() {
  // With an empty list there is no row to read.
  if (mfgFDataName.Rows <= 0) return;
  const int row = mfgFDataName.Row;
  if (CodeEditMode == "Edit") {
    // The mode stays "Edit", which later makes the save a rename of this code.
    CodeEditIdNo = TrimStoredText(mfgFDataName.TextMatrix(row, 7).get());
    txtDataEntry.Text = TrimStoredText(mfgFDataName.TextMatrix(row, 4).get());
    ShowBackground(2);
    imgCancelSetNewCode.Visible = false;  // the entry panel has a cancel of its own
    picDataEntry.Visible = true;
    forms::LoadKeyboardLayout("0000041e");
  } else if (CodeEditMode == "Del") {
    CodeEditIdNo = TrimStoredText(mfgFDataName.TextMatrix(row, 7).get());
    if (forms::MsgBox(kDeleteQuestion, forms::vbYesNo, kDeleteTitle) == forms::vbYes) {
      // The kind's sub-group goes along, so the delete can only hit a row of that sub-group.
      // Refusals come back as a result and are shown before the form closes.
      chart::ChartWrite result = chart::DeleteChartItem(chart::SpecOf(config_.kind).subGrp, CodeEditIdNo);
      CodeEditIdNo.clear();
      if (result != chart::ChartWrite::Done)
        forms::MsgBox(chart::RefusalText(result), forms::vbOKOnly | forms::vbExclamation, kDeleteTitle);
    }
    forms::LoadKeyboardLayout("00000409");
    Unload();
    NotifyOpener();
  }
}

// With no mode set it returns without writing, so a stray click on save does nothing.
void ChartCodeEditor::SaveNewChartItem() {
  const std::string name = TrimStoredText(txtDataEntry.Text.get());
  chart::ChartWrite result = chart::ChartWrite::NotFound;
  if (CodeEditMode == "AddNew") {
    std::string idNo;
    // No short name is passed, so sName takes the full name, and no FDBMIX copy is written. The
    // new code comes back through idNo.
    result = chart::AddChartItem(config_.kind, name, false, "", false, &idNo);
    if (result == chart::ChartWrite::Done) CodeEditIdNo = idNo;
  } else if (CodeEditMode == "Edit") {
    result = chart::RenameChartItem(config_.kind, CodeEditIdNo, name);
  } else {
    return;
  }
  if (result == chart::ChartWrite::SubGroupFull) {
    // Nothing was written: the officer may cancel.
    forms::MsgBox(chart::RefusalText(result), forms::vbOKOnly | forms::vbExclamation, "");
    // Returning here keeps the panel, the typed name and the mode, unlike the other refusals,
    // which are shown and then close the form.
    return;
  }
  // The choice is handed over before NotifyOpener switches on the opener's timer, so the values
  // are ready when that timer runs. A failed rename hands over nothing.
  if (result == chart::ChartWrite::Done) chart::SetChosenAfterSave(config_.kind, false, name);
  else forms::MsgBox(chart::RefusalText(result), forms::vbOKOnly | forms::vbExclamation, "");
  txtDataEntry.Text = "";
  CodeEditMode.clear();
  picDataEntry.Visible = false;
  ShowBackground(1);
  forms::LoadKeyboardLayout("00000409");
  Unload();
  // NotifyOpener still reads config_ after Unload, so unloading must not destroy this object.
  NotifyOpener();
}

// Switches itself off, so the focus moves once for each press of the add button.
void ChartCodeEditor::tmrStart_Timer() {
  txtDataEntry.SetFocus();
  tmrStart.Enabled = false;
}

// Three editors have a fixed opener and timer.
void ChartCodeEditor::NotifyOpener() {
  const std::string name = config_.formName;
  if (name == "frmCreateNewINCM_Code") {
    SwitchOn("frmSearchVorn", "tmrRefresh");
  } else if (name == "frmCreateNewINCM_YokMa") {
    SwitchOn("frmListRaiKanRubYokMa", "tmrINCM_Other");
  } else if (name == "frmCreateNewINCM_RubJai") {
    SwitchOn("frmListRaiKanRub", "tmrINCM_Other");
  } else {
    // The project and donation editors can be opened from two screens, so CallerTag names the one
    // to wake and the kind picks its timer. With another tag no timer is switched on.
    const char* timer = config_.kind == CodeKind::ProjSupp ? "tmrProjSupp" : "tmrBoriJank";
    const std::string& tag = mdMain::CallerTag;
    if (tag == "frmListRaiKanRub" || tag == "frmListRaiKanRubYokMa") SwitchOn(tag.c_str(), timer);
  }
}
