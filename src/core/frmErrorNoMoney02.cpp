/*
 * Builds two pictures that differ in id and heading colour, and hands them to BlinkingAlert, teal
 * first.
 */
#include "core/frmErrorNoMoney02.h"

MT_SCREEN_INSTANCE(frmErrorNoMoney02)

namespace {

forms::Picture Notice(bool red) {
  forms::Picture p;
  p.id = red ? "frmErrorNoMoney02.red" : "frmErrorNoMoney02.teal";
  p.style = "alert";
  p.title = "เงินสดในมือ ไม่ตรงกับประเภทเงินที่จะจ่าย";
  p.lines = {"เงินสดที่มีอยู่ในมือ เป็นเงินประเภทอื่น", "เพื่อให้บัญชีถูกต้อง ต้องบันทึกรายการถอนเงินสดของประเภทเงินที่จะจ่ายมาก่อน"};
  p.captions = {{9580, 60, "X", 0}};
  // The bytes run blue, green, red: 0x0000C0 has red alone, 0x808000 has blue and green in equal
  // parts.
  p.backColor = red ? 0x0000C0 : 0x808000;  // heading band: red or teal
  p.foreColor = 0xFFFFFF;
  return p;
}

}  // namespace

frmErrorNoMoney02::frmErrorNoMoney02()
    : BlinkingAlert("frmErrorNoMoney02", Notice(false), Notice(true), {220, 8220, 10020, 1750}, 8160, 1080, 9480) {
  BorderStyle = forms::vbFixedDialog;
}
