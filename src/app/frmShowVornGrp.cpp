/*
 * Shows a fixed help picture that sorts the school's money into groups; the constructor builds it
 * and loading only places the window.
 */
#include "app/frmShowVornGrp.h"

#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmShowVornGrp)

frmShowVornGrp::frmShowVornGrp() : forms::Form("frmShowVornGrp") {
  Caption = "กลุ่มของเงิน";
  BorderStyle = forms::vbFixedToolWindow;
  forms::Picture p;
  p.id = "frmShowVornGrp.groups";
  p.style = "guide";
  p.title = "กลุ่มของเงินที่โรงเรียนรับและจ่าย";
  // Leading blanks put a line under the group heading above it.
  p.lines = {
      "เงินนอกงบประมาณ",
      "   เงินอุดหนุนทั่วไป: เงินอุดหนุนรายหัว ปัจจัยพื้นฐานนักเรียนยากจน ค่าอาหารนักเรียน",
      "   อาหารกลางวัน เรียนฟรี 15 ปี (หนังสือ อุปกรณ์ เครื่องแบบ กิจกรรมพัฒนาผู้เรียน) และอื่น ๆ",
      "   เงินอุดหนุนจากองค์การปกครองส่วนท้องถิ่น",
      "   เงินรายได้สถานศึกษา",
      "   เงินภาษีหัก ณ ที่จ่าย",
      "   เงินประกันสัญญา และเงินประกันซอง",
      "เงินรายได้แผ่นดิน: ดอกเบี้ยเงินอุดหนุน และรายได้อื่นที่ต้องนำส่งคลัง",
  };
  Picture = p;
}

void frmShowVornGrp::Form_Load() {
  const auto& screen = forms::Screen();
  // Halving the spare space centres the form: a screen 20000 wide gives a left edge of 3000.
  Move((screen.Width - 14000) / 2, (screen.Height - 11190) / 2, 14000, 11190);
}
