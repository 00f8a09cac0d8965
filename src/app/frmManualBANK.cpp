/*
 * Shows help for five bank tasks: a menu of labels on the form, and a page box laid over it once a
 * task is chosen. The constructor puts one picture into each of five image lists. A click stores
 * the task's code in topic_, TopicList() turns that code back into its list, and the list's first
 * picture goes into the box. Codes, faces, topics and lists are parallel arrays, so one index must
 * mean the same task in all of them.
 */
#include "app/frmManualBANK.h"

#include "app/frmManual.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmManualBANK)

namespace {

// The codes must differ from one another, because TopicList() returns the first match. They also
// end the picture ids, as in "frmManualBANK.CSHSAVE".
const char* const kCodes[5] = {"CSHSAVE", "CHQSAVE", "CSHWDW", "INTRUB", "WDWTRN"};
// The bank menu's own faces, so the help names each task as the menu does.
const char* const kFaces[5] = {"นำเงินสดฝากเข้าบัญชี", "นำเช็คฝากเข้าบัญชี", "ถอนเงินสดจากบัญชี", "ดอกเบี้ยเงินฝากธนาคาร",
                               "ถอนและโอนเงินผ่านบัญชี"};

const char* const kOpen = "ในหน้าจอบันทึกรายการ คลิก \"เพิ่มรายการ\" แล้วคลิก \"ฝาก/ถอนเงินธนาคาร\"";
// Builds the instruction from the menu face itself, so the quoted button name follows a change in
// kFaces. The step lists below call this during start-up; kFaces and kOpen are
// constant-initialized and therefore ready by then.
std::string Choose(int i) { return std::string("คลิก \"") + kFaces[i] + "\" แล้วคลิก \"ตกลง\""; }

// The first step of this topic is an introduction, yet ManualTopicPicture numbers it like the
// others, so opening the task is printed as number 2.
const std::vector<ManualStep> kCashDeposit = {
    {"นำเงินสดฝากธนาคาร", {"เงินสดที่รับไว้ในมือ ควรนำฝากธนาคารโดยเร็ว"}},
    {"เปิดงานนำฝาก", {kOpen, Choose(0)}},
    {"เลือกรายการเงินสดและบัญชี", {"คลิกรายการรับเงินสดที่จะนำฝาก แล้วคลิกบัญชีธนาคารที่นำเงินเข้า"}},
    {"บันทึกการนำฝาก", {"คลิกวันที่นำฝากในปฏิทิน แล้วคลิก \"บันทึก\"", "เงินสดในมือจะลดลง และยอดในบัญชีจะเพิ่มขึ้น"}},
};
// The second step names two ways in. The alternative is a plain line of that step and gets no
// number of its own.
const std::vector<ManualStep> kChequeDeposit = {
    {"นำเช็คฝากธนาคาร", {"เช็คที่รับไว้ต้องนำฝากเข้าบัญชีของโรงเรียน"}},
    {"เปิดงานนำฝาก", {kOpen, Choose(1), "หรือคลิกเครื่องหมายรอดำเนินการที่แถวเช็คในตาราง"}},
    {"เลือกเช็คและบัญชี", {"คลิกรายการเช็คที่จะนำฝาก แล้วเลือกบัญชีธนาคาร"}},
    {"บันทึกการนำฝาก", {"เลือกวันที่นำฝาก แล้วคลิก \"บันทึก\""}},
};
const std::vector<ManualStep> kWithdrawal = {
    {"ถอนเงินจากธนาคาร", {"ก่อนจ่ายเงินสด ต้องถอนเงินของประเภทเงินนั้นมาไว้ในมือ"}},
    {"เปิดงานถอนเงิน", {kOpen, Choose(2)}},
    {"เลือกบัญชีและประเภทเงิน", {"คลิกบัญชีที่ถอน แล้วคลิกประเภทเงินที่จะถอน"}},
    {"จำนวนเงิน วันที่ และเลขที่เช็ค", {"ป้อนจำนวนเงิน ไม่เกินยอดคงเหลือของประเภทเงินนั้นในบัญชี", "เลือกวันที่ถอน และป้อนเลขที่เช็คหรือใบถอน"}},
    {"บันทึกการถอน", {"คลิก \"บันทึก\" เงินที่ถอนจะเป็นเงินสดในมือ พร้อมจ่าย"}},
};
const std::vector<ManualStep> kInterest = {
    {"ดอกเบี้ยเงินฝากธนาคาร", {"บันทึกดอกเบี้ยเมื่อธนาคารนำเข้าบัญชี (ดูจากสมุดบัญชี)", "ดอกเบี้ยเงินอุดหนุนเป็นเงินรายได้แผ่นดิน ต้องนำส่งคลัง"}},
    {"เปิดงานดอกเบี้ย", {kOpen, Choose(3)}},
    {"เลือกบัญชี", {"เลือกประเภทของบัญชี แล้วคลิกบัญชีที่ได้รับดอกเบี้ย"}},
    {"บันทึกดอกเบี้ย", {"เลือกวันที่ ป้อนจำนวนดอกเบี้ยตามสมุดบัญชี แล้วคลิก \"บันทึก\"", "ยอดในบัญชีจะเพิ่มขึ้นตามดอกเบี้ย"}},
};
const std::vector<ManualStep> kTransfer = {
    {"ถอนและโอนเงิน", {"ย้ายเงินของรายการรับจากบัญชีหนึ่งไปอีกบัญชีหนึ่ง หรือไปอีกประเภทเงิน"}},
    {"เปิดงานโอนเงิน", {kOpen, Choose(4)}},
    {"ต้นทาง", {"คลิกบัญชีที่จะถอนเงินออก แล้วคลิกรายการรับเงินที่จะย้าย"}},
    {"จำนวนเงินและปลายทาง", {"ป้อนจำนวนเงินที่โอน ไม่เกินยอดคงเหลือของรายการนั้น", "คลิกบัญชีหรือประเภทเงินที่รับโอน และวันที่โอนในปฏิทิน"}},
    {"บันทึกการโอน", {"ตรวจสอบบัญชีต้นทาง ปลายทาง และจำนวนเงิน แล้วคลิก \"บันทึก\"", "ยอดคงเหลือของทั้งสองบัญชีเปลี่ยนทันที"}},
};

}  // namespace

frmManualBANK::frmManualBANK() : forms::Form("frmManualBANK") {
  Caption = "คู่มือการใช้งาน";
  BorderStyle = forms::vbFixedToolWindow;
  MinButton = false;
  MaxButton = false;
  {
    forms::Picture menu;
    menu.id = "frmManualBANK.menu";
    menu.style = "background";
    menu.title = "งานธนาคาร";
    menu.lines = {"คลิกเรื่องที่ต้องการดูวิธีทำ"};
    Picture = menu;
  }
  // Same order as kCodes, kFaces and the lists below; swapping two entries in one array alone
  // would put a page under the wrong button.
  const std::vector<ManualStep>* topics[5] = {&kCashDeposit, &kChequeDeposit, &kWithdrawal, &kInterest, &kTransfer};
  forms::ImageList* lists[5] = {&imgListCSHSAV, &imgListCHQ, &imgListCSHWDW, &imgListINTRUB, &imgListTRN};
  for (int i = 0; i < 5; ++i)
    lists[i]->Add(ManualTopicPicture(std::string("frmManualBANK.") + kCodes[i], kFaces[i], *topics[i]));
  lblBankMenu.ForEach([this](forms::Label& l, int i) {
    l.BackStyle = 0;
    l.ButtonFace = kFaces[i];
    // The labels are 1200 apart, so the last one runs from 7200 to 8000, clear of the close button
    // at 9700.
    l.Move(5600, 2400 + i * 1200, 5000, 800);
    l.onClick = [this, i] { lblBankMenu_Click(i); };
  });
  picMenuBank.BorderStyle = 0;
  picMenuBank.Visible = false;
  // Placed in the page box, the way back to the menu shows only while a page does.
  picSeeOther.SetContainer(picMenuBank);
  picSeeOther.Move(13920, 120, 1635, 345);
  {
    forms::Picture p;
    p.id = "frmManualBANK.seeOther";
    p.style = "button";
    p.title = "ดูเรื่องอื่น";
    picSeeOther.Picture = p;
  }
  picSeeOther.ButtonFace = "ดูเรื่องอื่น";
  picSeeOther.onClick = [this] { picSeeOther_Click(); };
  VScroll1.Move(15760, 0, 375, 10520);
  VScroll1.Visible = false;  // one page a task: nothing to scroll
  closing.PlaceIn(picMenuBank);
  lblCloseMenu.BackStyle = 0;
  lblCloseMenu.ButtonFace = "ปิด";
  // The same rectangle as the close button inside the page box, so the way out stays in one spot
  // whether the menu or a page is showing.
  lblCloseMenu.Move(13300, 9700, 2200, 500);
  lblCloseMenu.onClick = [this] { Unload(); };
}

// Compares by content and returns null when topic_ holds none of the codes, as after Form_Load and
// before the first choice. Keep the array in the order of kCodes.
forms::ImageList* frmManualBANK::TopicList() {
  forms::ImageList* lists[5] = {&imgListCSHSAV, &imgListCHQ, &imgListCSHWDW, &imgListINTRUB, &imgListTRN};
  for (int i = 0; i < 5; ++i)
    if (topic_ == kCodes[i]) return lists[i];
  return nullptr;
}

void frmManualBANK::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - 16220) / 2, (screen.Height - 10900) / 2, 16220, 10900);
  VScroll1.Move(15760, 0);
  picMenuBank.Move(0, 0, 16220, 10900);
  // An empty code means that no task has been chosen yet.
  topic_.clear();
  VScroll1.Value = 0;
}

// Takes an index from 0 to 4. The code has to be stored before TopicList() is called, since that
// method reads topic_; a code taken from kCodes is sure to find its list.
void frmManualBANK::lblBankMenu_Click(int index) {
  topic_ = kCodes[index];
  VScroll1.Max = 0;
  VScroll1.Value = 0;
  picMenuBank.Picture = TopicList()->ListImages(1).Picture;
  picMenuBank.Visible = true;
}

// Uncovers the menu again. topic_ is left alone, so TopicCode() goes on reporting the last page
// viewed.
void frmManualBANK::picSeeOther_Click() { picMenuBank.Visible = false; }
