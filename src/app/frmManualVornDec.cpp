/*
 * Finds the money type of a chart item by its name. Typed text is searched, the matches fill a
 * list, and picking one looks up its type, shows it and stores it in mdMain::SelFinType. The
 * background follows the state: 1 asks for typing, 2 for a pick, 3 presents the result. Each list
 * entry carries its code behind the name, so the handlers that build and cut the entry must agree
 * on its layout.
 */
#include "app/frmManualVornDec.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "core/tool_window.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmManualVornDec)

namespace {

forms::Picture Background(int n, std::vector<std::string> lines) {
  forms::Picture p;
  p.id = "frmManualVornDec.bg" + std::to_string(n);
  p.style = "background";
  p.title = "เงินนี้เป็นเงินประเภทใด";
  p.lines = std::move(lines);
  return p;
}

}  // namespace

frmManualVornDec::frmManualVornDec() : forms::Form("frmManualVornDec") {
  Caption = "ประเภทของเงิน";
  MakeToolWindow(*this);
  imgListBG.Add(Background(1, {"พิมพ์ชื่อรายการเงินอย่างน้อย 2 ตัวอักษร"}));
  imgListBG.Add(Background(2, {"คลิกชื่อรายการที่ต้องการจากรายชื่อ"}));
  imgListBG.Add(Background(3, {"รายการนี้เป็นเงินประเภท"}));
  Picture = imgListBG.ListImages(1).Picture;
  txtSeek.Move(600, 1500, 5000, 375);
  txtSeek.Visible = false;
  txtSeek.onChange = [this] { txtSeek_Change(); };
  lstVornName.Move(600, 2000, 5000, 5400);
  lstVornName.Visible = false;
  lstVornName.onClick = [this] { lstVornName_Click(); };
  lblVornType.Move(600, 7800, 5000, 600);
  lblVornType.ForeColor = 0x000080;
  lblVornType.FontBold = true;
  lblVornType.BackStyle = 0;
  lblSelectOpt.ForEach([](forms::Label& l, int i) {
    l.BackStyle = 0;
    l.Move(600 + i * 2600, 8700, 2400, 375);
  });
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void frmManualVornDec::ShowBackground(int index) { Picture = imgListBG.ListImages(index).Picture; }

void frmManualVornDec::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - 6210) / 2, (screen.Height - 9585) / 2, 6210, 9585);
  tmrStart.Enabled = true;
}

// Reveals the search controls half a second after loading, switches to the Thai keyboard and then
// stops itself, so it cannot clear the list again later.
void frmManualVornDec::tmrStart_Timer() {
  txtSeek.Visible = true;
  lstVornName.Clear();
  lstVornName.Visible = true;
  forms::LoadKeyboardLayout("0000041e");
  txtSeek.SetFocus();
  tmrStart.Enabled = false;
}

void frmManualVornDec::txtSeek_Change() {
  const std::string text = Trim(txtSeek.Text);
  // The limit counts characters, not bytes, because one Thai letter can take several bytes.
  if (forms::CharCount(text) < 2) {
    lblVornType.Caption = "";
    ShowBackground(1);
    lstVornName.Clear();
    return;
  }
  lstVornName.Clear();
  // The code stays out of sight at the right of each entry.
  for (const auto& item : SearchFdbmixByName(text))
    lstVornName.AddItem(Trim(item.Name) + std::string(120, ' ') + Trim(item.Id_No));
  if (lstVornName.ListCount() > 0) {
    ShowBackground(2);
  } else {
    ShowBackground(1);
    lblVornType.Caption = "";
  }
}

void frmManualVornDec::lstVornName_Click() {
  const int index = lstVornName.ListIndex;
  if (index < 0) return;
  ShowBackground(3);
  const std::string entry = Trim(lstVornName.List(index));
  const size_t length = forms::CharCount(entry);
  // The last six characters are the code. A 10-character name, 120 spaces and a 6-character code
  // make 136, so the code starts at 130 and the name is the first 130, trimmed. This relies on
  // six-character codes.
  const std::string code = forms::CharMid(entry, length >= 6 ? length - 6 : 0);
  const std::string name = Trim(forms::CharLeft(entry, length >= 6 ? length - 6 : 0));
  const std::string finType = LookupFundField(code, "FinType");
  // Stored even when empty, so a failed lookup replaces the earlier choice.
  mdMain::SelFinType = finType;
  if (!finType.empty()) {
    txtSeek.Text = name;
    lblVornType.Caption = finType;
  } else {
    lblVornType.Caption = "";
  }
  // Leaves the list empty and picture 3 showing, even if setting txtSeek.Text has run the search
  // again.
  lstVornName.Clear();
  ShowBackground(3);
}
