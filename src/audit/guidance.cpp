#include "audit/guidance.h"

#include "audit/audit_windows.h"

MT_SCREEN_INSTANCE(frmAuditGuidPratom)
MT_SCREEN_INSTANCE(frmAuditGuidMAT)

namespace audit {

namespace {

constexpr int kWidth = 18350, kHeight = 10580;

const std::vector<GuidanceBook::Page> kPratom = {
    {"วิธีใช้ 1  เงินสด",
     {"ให้ดูตามหมายเลขสีแดง ตรวจสอบยอดเงินสดแต่ละรายการในรายงานเงินคงเหลือประจำวัน",
      "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน",
      "ยอดที่ตรงกันจะมีเครื่องหมายถูกกำกับ"}},
    {"วิธีใช้ 2  เงินฝากธนาคาร",
     {"ให้ดูตามหมายเลขสีน้ำเงิน ตรวจสอบยอดเงินฝากธนาคารแต่ละรายการในรายงานเงินคงเหลือประจำวัน",
      "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน"}},
    {"วิธีใช้ 3  เงินฝากส่วนราชการผู้เบิก",
     {"ให้ดูตามหมายเลขสีเหลือง ตรวจสอบยอดเงินฝากส่วนราชการผู้เบิกแต่ละรายการ",
      "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน"}},
    {"วิธีใช้ 4  ผลการตรวจสอบ",
     {"ตรวจนับเครื่องหมายของยอดที่ตรงกัน ในแถวผลการตรวจสอบด้านล่างของหน้าจอ",
      "ว่าครบตามจำนวนรายการ"}},
};

const std::vector<GuidanceBook::Page> kMat = {
    {"วิธีใช้ 1  เงินสดในมือ",
     {"ตรวจสอบยอดเงินสดในมือกับยอดรวมรายละเอียดเงินสดในมือ",
      "แล้วตรวจแต่ละรายการของรายละเอียดกับทะเบียนคุมเงิน",
      "ยอดที่ตรงกันจะมีเครื่องหมายถูกกำกับ"}},
    {"วิธีใช้ 2  เช็คและเงินฝากส่วนราชการผู้เบิก",
     {"ตรวจสอบว่าเช็ค และสมุดคู่ฝากส่วนราชการผู้เบิก พบในทะเบียนคุมเงิน",
      "และจำนวนเงินหรือยอดรวมตรงกัน"}},
    {"วิธีใช้ 3  สมุดเงินฝากธนาคาร",
     {"ตรวจสอบยอดคงเหลือของสมุดเงินฝากธนาคารแต่ละเล่มกับทะเบียนคุมเงิน",
      "ตามหมายเลขสมุดและเครื่องหมายสีน้ำเงิน"}},
    {"วิธีใช้ 4  เงินอุดหนุนทั่วไปฝากธนาคาร",
     {"ตรวจสอบยอดรวมของสมุดเงินอุดหนุนทั่วไปกับยอดรวมรายละเอียด",
      "แล้วตรวจแต่ละรายการของเงินอุดหนุนทั่วไปกับทะเบียนคุมเงิน ตามเครื่องหมายสีเหลือง"}},
};

}  // namespace

GuidanceBook::GuidanceBook(const char* name, const std::vector<Page>& pages) : forms::Form(name) {
  FixedWindow(*this, 4, kWidth, kHeight);  // tool window
  for (size_t i = 0; i < pages.size(); ++i) {
    forms::Picture p;
    p.id = std::string(name) + ".page." + std::to_string(i + 1);
    p.style = "guide";
    p.title = pages[i].title;
    p.lines = pages[i].lines;
    p.captions = {{5300, 6960, "หน้า", 10}};
    imgListBG.Add(p);
  }
  Picture = imgListBG.ListImages(1).Picture;
  cboPage.Move(6120, 6920, 615, 360);
  cboPage.onClick = [this] { cboPage_Click(); };
}

void GuidanceBook::Form_Load() {
  Centre(*this, kWidth, kHeight);
  cboPage.Clear();
  for (const char* n : {"1", "2", "3", "4"}) cboPage.AddItem(n);
  cboPage.Text = "1";
}

void GuidanceBook::cboPage_Click() {
  std::string t = cboPage.Text;
  const size_t b = t.find_first_not_of(' ');
  t = b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
  if (t == "1" || t == "2" || t == "3" || t == "4") Picture = imgListBG.ListImages(std::stoi(t)).Picture;
}

}  // namespace audit

frmAuditGuidPratom::frmAuditGuidPratom() : audit::GuidanceBook("frmAuditGuidPratom", audit::kPratom) {}
frmAuditGuidMAT::frmAuditGuidMAT() : audit::GuidanceBook("frmAuditGuidMAT", audit::kMat) {}
