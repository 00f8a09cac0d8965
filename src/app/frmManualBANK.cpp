#include "app/frmManualBANK.h"

#include "app/frmManual.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmManualBANK)

namespace {

const char* const kCodes[5] = {"CSHSAVE", "CHQSAVE", "CSHWDW", "INTRUB", "WDWTRN"};
const char* const kFaces[5] = {"นำเงินสดฝากธนาคาร", "นำเช็คฝากธนาคาร", "ถอนเงินจากธนาคาร",
                               "ดอกเบี้ยเงินฝากธนาคาร", "ถอนและโอนเงิน"};

const std::vector<ManualPage> kCashDeposit = {
    {"นำเงินสดฝากธนาคาร", {"เงินสดที่รับไว้ในมือ ควรนำฝากธนาคารโดยเร็ว"}},
    {"เปิดเมนูธนาคาร", {"ในหน้าจอบันทึกรายการ คลิก \"เพิ่มรายการ\" เลือก \"ธนาคาร\" แล้วเลือก \"นำเงินสดฝาก\""}},
    {"เลือกรายการเงินสด", {"คลิกรายการรับเงินสดที่จะนำฝาก"}},
    {"เลือกบัญชีเงินฝาก", {"คลิกบัญชีธนาคารที่นำเงินเข้า"}},
    {"วันที่นำฝาก", {"คลิกวันที่นำฝากในปฏิทิน"}},
    {"บันทึกการนำฝาก", {"คลิก \"บันทึก\" เงินสดในมือจะลดลง และยอดในบัญชีจะเพิ่มขึ้น"}},
};
const std::vector<ManualPage> kChequeDeposit = {
    {"นำเช็คฝากธนาคาร", {"เช็คที่รับไว้ต้องนำฝากเข้าบัญชีของโรงเรียน"}},
    {"เลือกเช็คและบัญชี", {"คลิกรายการเช็คที่จะนำฝาก แล้วเลือกบัญชีธนาคาร"}},
    {"บันทึกการนำฝาก", {"เลือกวันที่นำฝาก แล้วคลิก \"บันทึก\""}},
};
const std::vector<ManualPage> kWithdrawal = {
    {"ถอนเงินจากธนาคาร", {"ก่อนจ่ายเงินสด ต้องถอนเงินของประเภทเงินนั้นมาไว้ในมือ"}},
    {"เปิดเมนูธนาคาร", {"ในหน้าจอบันทึกรายการ คลิก \"เพิ่มรายการ\" เลือก \"ธนาคาร\" แล้วเลือก \"ถอนเงิน\""}},
    {"เลือกบัญชีและประเภทเงิน", {"คลิกบัญชีที่ถอน แล้วคลิกประเภทเงินที่จะถอน"}},
    {"จำนวนเงินที่ถอน", {"ป้อนจำนวนเงิน ไม่เกินยอดคงเหลือของประเภทเงินนั้นในบัญชี"}},
    {"วันที่และเลขที่เช็ค", {"เลือกวันที่ถอน และป้อนเลขที่เช็คหรือใบถอน"}},
    {"บันทึกการถอน", {"คลิก \"บันทึก\" เงินที่ถอนจะเป็นเงินสดในมือ พร้อมจ่าย"}},
};
const std::vector<ManualPage> kInterest = {
    {"ดอกเบี้ยเงินฝากธนาคาร", {"บันทึกดอกเบี้ยเมื่อธนาคารนำเข้าบัญชี (ดูจากสมุดบัญชี)"}},
    {"เลือกบัญชี", {"คลิกบัญชีที่ได้รับดอกเบี้ย"}},
    {"วันที่และจำนวนดอกเบี้ย", {"เลือกวันที่ และป้อนจำนวนดอกเบี้ยตามสมุดบัญชี"}},
    {"ประเภทของดอกเบี้ย", {"ดอกเบี้ยเงินอุดหนุนเป็นเงินรายได้แผ่นดิน ต้องนำส่งคลัง"}},
    {"บันทึกดอกเบี้ย", {"คลิก \"บันทึก\" ยอดในบัญชีจะเพิ่มขึ้นตามดอกเบี้ย"}},
};
const std::vector<ManualPage> kTransfer = {
    {"ถอนและโอนเงิน", {"ย้ายเงินของรายการรับจากบัญชีหนึ่งไปอีกบัญชีหนึ่ง หรือไปอีกประเภทเงิน"}},
    {"เปิดเมนูธนาคาร", {"ในหน้าจอบันทึกรายการ คลิก \"เพิ่มรายการ\" เลือก \"ธนาคาร\" แล้วเลือก \"ถอนและโอน\""}},
    {"เลือกบัญชีต้นทาง", {"คลิกบัญชีที่จะถอนเงินออก"}},
    {"เลือกรายการรับ", {"คลิกรายการรับเงินที่จะย้าย"}},
    {"จำนวนเงิน", {"ป้อนจำนวนเงินที่โอน ไม่เกินยอดคงเหลือของรายการนั้น"}},
    {"บัญชีปลายทาง", {"คลิกบัญชีหรือประเภทเงินที่รับโอน"}},
    {"วันที่โอน", {"คลิกวันที่โอนในปฏิทิน"}},
    {"ตรวจสอบ", {"ตรวจสอบบัญชีต้นทาง ปลายทาง และจำนวนเงินให้ถูกต้อง"}},
    {"บันทึกการโอน", {"คลิก \"บันทึก\""}},
    {"ผลของการโอน", {"ยอดคงเหลือของทั้งสองบัญชีเปลี่ยนทันที ดูได้ที่บัญชีเงินฝากธนาคาร"}},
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
  AddManualPages(imgListCSHSAV, "frmManualBANK.CSHSAVE", kCashDeposit);
  AddManualPages(imgListCHQ, "frmManualBANK.CHQSAVE", kChequeDeposit);
  AddManualPages(imgListCSHWDW, "frmManualBANK.CSHWDW", kWithdrawal);
  AddManualPages(imgListINTRUB, "frmManualBANK.INTRUB", kInterest);
  AddManualPages(imgListTRN, "frmManualBANK.WDWTRN", kTransfer);
  lblBankMenu.ForEach([this](forms::Label& l, int i) {
    l.BackStyle = 0;
    l.ButtonFace = kFaces[i];
    l.Move(5600, 2400 + i * 1200, 5000, 800);
    l.onClick = [this, i] { lblBankMenu_Click(i); };
  });
  picMenuBank.BorderStyle = 0;
  picMenuBank.Visible = false;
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
  VScroll1.onChange = [this] { VScroll1_Change(); };
  paging.PlaceIn(picMenuBank);
  lblCloseMenu.BackStyle = 0;
  lblCloseMenu.ButtonFace = "ปิด";
  lblCloseMenu.Move(13300, 9700, 2200, 500);
  lblCloseMenu.onClick = [this] { Unload(); };
}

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
  topic_.clear();
  VScroll1.Value = 0;
}

void frmManualBANK::lblBankMenu_Click(int index) {
  topic_ = kCodes[index];
  forms::ImageList* list = TopicList();
  VScroll1.Max = 0;
  VScroll1.Value = 0;
  VScroll1.Max = list->Count() - 1;
  picMenuBank.Picture = list->ListImages(1).Picture;
  picMenuBank.Visible = true;
  paging.Follow();
}

void frmManualBANK::picSeeOther_Click() { picMenuBank.Visible = false; }

void frmManualBANK::VScroll1_Change() {
  forms::ImageList* list = TopicList();
  if (!list) return;  // no sub-topic chosen yet
  picMenuBank.Picture = list->ListImages(VScroll1.Value + 1).Picture;
  paging.Follow();
}
