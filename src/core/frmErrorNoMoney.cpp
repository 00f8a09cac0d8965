#include "core/frmErrorNoMoney.h"

#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmErrorNoMoney)

namespace {

forms::Picture Notice(bool withArrow) {
  forms::Picture p;
  p.id = withArrow ? "frmErrorNoMoney.arrow" : "frmErrorNoMoney.plain";
  p.style = "alert";
  p.title = "ไม่ถูกต้อง... ไม่มียอดเงินสดในมือที่จะจ่าย";
  p.lines = {"ต้องมีรายการถอนเงินสดมาก่อน..."};
  p.captions = {{7860, 60, "X", 0}};
  if (withArrow) p.captions.push_back({7700, 700, "◀", 20});
  p.backColor = 0xE0FFFF;
  p.foreColor = 0x0000C0;
  return p;
}

}  // namespace

frmErrorNoMoney::frmErrorNoMoney()
    : BlinkingAlert("frmErrorNoMoney", Notice(false), Notice(true), {4260, 680, 8300, 1680}, 6360, 1140, 7800) {
  BorderStyle = forms::vbBSNone;
}

void frmErrorNoMoney::AfterClose() {
  // The journal screen is reached by name: it reloads its month once this
  // alert is gone.
  forms::FormByName("frmMain_RubJai").TimerNamed("tmrRefreshRaiKan").Enabled = true;
}
