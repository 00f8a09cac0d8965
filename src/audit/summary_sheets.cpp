#include "audit/summary_sheets.h"

#include "audit/audit_data.h"
#include "audit/audit_frame.h"
#include "audit/audit_windows.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmAudit_Resault_P)
MT_SCREEN_INSTANCE(frmAudit_Resault)

namespace audit {

namespace {

const int kColumnLefts[4] = {4365, 7200, 10020, 12840};
const int kPrimaryTops[5] = {1960, 2410, 2840, 3330, 3780};
const int kSecondaryTops[6] = {1960, 2410, 2880, 3330, 3780, 4210};
const int kPrimaryMarks[5] = {1920, 2385, 2835, 3315, 3795};
const int kSecondaryMarks[6] = {1920, 2380, 2840, 3320, 3800, 4200};

void ValueLabel(forms::Label& l, int left, int top, int width) {
  l.Move(left, top, width, 375);
  l.FontName = "Tahoma";
  l.FontSize = 11.25;
  l.BackStyle = 0;
  l.Alignment = forms::vbRightJustify;
}

forms::Picture SheetPicture(Variant v) {
  forms::Picture p;
  p.id = v == Variant::Primary ? "frmAudit_Resault_P.background" : "frmAudit_Resault.background";
  p.style = "background";
  p.title = "สรุปผลการตรวจสอบการเงินและบัญชี (ความถูกต้องตรงกันของทะเบียนคุมเงินและรายงานเงินคงเหลือประจำวัน) ณ วันที่";
  const int* tops = v == Variant::Primary ? kPrimaryTops : kSecondaryTops;
  const std::vector<std::string> rows =
      v == Variant::Primary
          ? std::vector<std::string>{"เงินสดในมือ", "เช็ค", "เงินฝากธนาคาร (ทุกบัญชีรวมกัน)", "เงินฝากส่วนราชการผู้เบิก", "เงินยืม"}
          : std::vector<std::string>{"เงินสดในมือทั้งหมด",
                                     "เช็ค",
                                     "เงินยืม",
                                     "เงินฝากส่วนราชการผู้เบิก",
                                     "เงินฝากธนาคาร (ทุกบัญชีรวมกัน)",
                                     "   - เงินอุดหนุนทั่วไปฝากธนาคาร"};
  for (size_t i = 0; i < rows.size(); ++i) p.captions.push_back({240, tops[i], rows[i], 10});
  p.captions.push_back({4365, 1300, "ยอดในทะเบียนคุมเงิน", 8});
  p.captions.push_back({7200, 1300, "ยอดในรายงานเงินคงเหลือฯ", 8});
  p.captions.push_back({10020, 1300, "ยอดรวมรายละเอียดในรายงาน", 8});
  if (v == Variant::Secondary) p.captions.push_back({12840, 1300, "ผลต่างของจำนวนเงิน", 8});
  p.captions.push_back({v == Variant::Primary ? 13400 : 15300, 1300, "ถูกต้องตรงกัน", 8});
  const int pubTop = v == Variant::Primary ? 4360 : 4920;
  const int taxTop = v == Variant::Primary ? 4820 : 5350;
  const struct {
    int top;
    const char* name;
  } lines[2] = {{pubTop, "เงินรายได้แผ่นดิน ยังไม่นำส่ง"}, {taxTop, "ภาษีเงินได้หัก ณ ที่จ่าย ยังไม่นำส่ง"}};
  for (const auto& l : lines) {
    p.captions.push_back({240, l.top, l.name, 10});
    p.captions.push_back({4300, l.top, "จำนวน", 10});
    p.captions.push_back({5750, l.top, "รายการ", 10});
    p.captions.push_back({6500, l.top, "เป็นเงิน", 10});
    p.captions.push_back({9150, l.top, "บาท", 10});
  }
  return p;
}

}  // namespace

SummarySheet::SummarySheet(const char* name, Variant variant)
    : forms::Form(name), imgResault(this, "imgResault", variant == Variant::Primary ? 5 : 6), variant_(variant) {
  FixedWindow(*this, 4, variant == Variant::Primary ? 15420 : 17200, variant == Variant::Primary ? 6120 : 6680);
  Picture = SheetPicture(variant);
  keys_ = variant == Variant::Primary ? std::vector<std::string>{"CSH", "CHQ", "BNK", "FZN", "YMM"}
                                      : std::vector<std::string>{"CSH", "CHQ", "YMM", "FZN", "BNK"};
  const int columns = variant == Variant::Primary ? 3 : 4;
  const int* tops = variant == Variant::Primary ? kPrimaryTops : kSecondaryTops;
  for (size_t r = 0; r < keys_.size(); ++r)
    for (int c = 1; c <= columns; ++c) {
      const std::string n = "lblTotal_" + keys_[r] + "_0" + std::to_string(c);
      amounts_[n] = std::make_unique<forms::Label>(this, n.c_str());
      ValueLabel(*amounts_[n], kColumnLefts[c - 1], tops[r], c == 4 ? 1500 : 1815);
    }
  forms::Picture tick;
  tick.id = "audit.sheet.tick";
  tick.style = "marker";
  tick.title = "✓";
  tick.foreColor = 0x00A000;
  forms::Picture cross = tick;
  cross.id = "audit.sheet.cross";
  cross.title = "✗";
  cross.foreColor = kRed;
  picWrong.Picture = cross;
  picWrong.Visible = false;
  const int* marks = variant == Variant::Primary ? kPrimaryMarks : kSecondaryMarks;
  imgResault.ForEach([&](forms::Image& i, int k) {
    i.Move(variant == Variant::Primary ? 13680 : 15600, marks[k], 330, 345);
    i.Picture = tick;
    i.Visible = false;
  });
  lblDateReport.Move(variant == Variant::Primary ? 6800 : 7440, 650, 2520, 375);
  lblDateReport.FontName = "Tahoma";
  lblDateReport.FontSize = 11.25;
  lblDateReport.ForeColor = 0x0000C0;
  lblDateReport.BackStyle = 0;
  const int pubTop = variant == Variant::Primary ? 4360 : 4920;
  const int taxTop = variant == Variant::Primary ? 4820 : 5350;
  ValueLabel(lblPubAmt, 5040, pubTop, 615);
  ValueLabel(lblTAXAmt, 5040, taxTop, 615);
  lblPubAmt.Alignment = forms::vbCenter;
  lblTAXAmt.Alignment = forms::vbCenter;
  ValueLabel(lblPubYod, 7200, pubTop, 1815);
  ValueLabel(lblTAXYod, 7200, taxTop, 1815);
  ValueLabel(lblSSDY_BNK_Acc, kColumnLefts[1], kSecondaryTops[5], 1815);
  ValueLabel(lblSSDY_BNK_Detail, kColumnLefts[2], kSecondaryTops[5], 1815);
  ValueLabel(lblSSDY_BNK_Diff, kColumnLefts[3], kSecondaryTops[5], 1500);
  for (forms::Label* l : {&lblSSDY_BNK_Acc, &lblSSDY_BNK_Detail, &lblSSDY_BNK_Diff})
    l->Visible = variant == Variant::Secondary;
}

forms::Label& SummarySheet::Amount(const std::string& key, int column) {
  return *amounts_.at("lblTotal_" + key + "_0" + std::to_string(column));
}

void SummarySheet::Form_Load() {
  const bool primary = variant_ == Variant::Primary;
  const int width = primary ? 15420 : 17200, height = primary ? 6120 : 6680;
  Centre(*this, width, height);

  for (auto& [name, l] : amounts_) l->Caption = "-";
  for (forms::Label* l : {&lblPubAmt, &lblPubYod, &lblTAXAmt, &lblTAXYod, &lblSSDY_BNK_Acc}) l->Caption = "-";
  lblSSDY_BNK_Detail.Caption = "";
  lblSSDY_BNK_Diff.Caption = "";
  lblDateReport.Caption = mdMain::AudDateText;

  struct Row {
    const char* key;
    Money registers, report, detail;
  };
  // Column 03: the total of what the report lists for the row (its fund lines,
  // passbooks or loan line), beside the report's own figure.
  const DetailTotals& d = ReportDetailTotals();
  const std::vector<Row> rows =
      primary ? std::vector<Row>{{"CSH", mdMain::AudCshTabean, mdMain::AudCshReport, d.cash},
                                 {"CHQ", mdMain::AudChqTabean, mdMain::AudChqReport, d.cheques},
                                 {"BNK", mdMain::AudBnkTabeanP, mdMain::AudBnkReport, d.bank},
                                 {"FZN", mdMain::AudFznTabean, mdMain::AudFznReport, d.deposit},
                                 {"YMM", mdMain::AudYmmTabean, mdMain::AudYmmReport, d.advances}}
              : std::vector<Row>{{"CSH", mdMain::AudCshTabean, mdMain::AudCshReport, mdMain::AudCshDetail},
                                 {"CHQ", mdMain::AudChqTabean, mdMain::AudChqReport, d.cheques},
                                 {"YMM", mdMain::AudYmmTabean, mdMain::AudYmmReport, d.advances},
                                 {"FZN", mdMain::AudFznTabean, mdMain::AudFznReport, d.deposit},
                                 {"BNK", mdMain::AudBnkTabean, mdMain::AudBnkReport, d.bank}};
  for (const Row& r : rows) {
    if (!r.registers.IsZero()) Amount(r.key, 1).Caption = AmountText(r.registers);
    if (!r.report.IsZero()) Amount(r.key, 2).Caption = AmountText(r.report);
    if (!r.detail.IsZero()) Amount(r.key, 3).Caption = AmountText(r.detail);
  }
  if (!primary) {
    lblSSDY_BNK_Acc.Caption = AmountText(mdMain::AudSsdyBnk);
    lblSSDY_BNK_Detail.Caption = AmountText(mdMain::AudSsdyBnkDetail);
  }

  auto text = [&](const char* key, int c) { return Amount(key, c).Caption.get(); };
  auto mark = [&](int k, bool agree) {
    if (!agree) imgResault[k].Picture = picWrong.Picture.get();
    imgResault[k].Visible = true;
  };
  if (primary) {
    for (size_t k = 0; k < keys_.size(); ++k) {
      const bool agree = text(keys_[k].c_str(), 1) == text(keys_[k].c_str(), 2);
      mark(static_cast<int>(k), agree);
    }
  } else {
    if (text("CSH", 1) == text("CSH", 2) && text("CSH", 2) == text("CSH", 3)) {
      Amount("CSH", 4).Caption = "-";
      mark(0, true);
    }
    for (int k : {1, 2, 3}) {
      const std::string& key = keys_[static_cast<size_t>(k)];
      if (text(key.c_str(), 1) != text(key.c_str(), 2)) continue;
      Amount(key, 4).Caption = "-";
      mark(k, true);
    }
    if (text("BNK", 1) == text("BNK", 2)) {
      Amount("BNK", 4).Caption = "-";
      mark(4, true);
    } else {
      Amount("BNK", 4).Caption = DifferenceText(text("BNK", 1), text("BNK", 2));
      mark(4, false);
    }
    if (lblSSDY_BNK_Acc.Caption.get() == lblSSDY_BNK_Detail.Caption.get()) {
      lblSSDY_BNK_Diff.Caption = "-";
      mark(5, true);
    } else {
      lblSSDY_BNK_Diff.Caption = DifferenceText(lblSSDY_BNK_Acc.Caption, lblSSDY_BNK_Detail.Caption);
      mark(5, false);
    }
  }
  LoadUnremittedList("PUB");
  LoadUnremittedList("TAX");
}

void SummarySheet::LoadUnremittedList(const std::string& catr) {
  const Waiting w = WaitingRows(catr, mdMain::AudDateD8601);
  forms::Label& count = catr == "PUB" ? lblPubAmt : lblTAXAmt;
  forms::Label& amount = catr == "PUB" ? lblPubYod : lblTAXYod;
  if (w.count != 0) count.Caption = std::to_string(w.count);
  if (!w.total.IsZero()) amount.Caption = AmountText(w.total);
}

}  // namespace audit

frmAudit_Resault_P::frmAudit_Resault_P() : audit::SummarySheet("frmAudit_Resault_P", audit::Variant::Primary) {}
frmAudit_Resault::frmAudit_Resault() : audit::SummarySheet("frmAudit_Resault", audit::Variant::Secondary) {}
