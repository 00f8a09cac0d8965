/*
 * Works out the figures of the two summary sheets and shows them on one shared form class.
 * StateSummary turns the mdMain balances and the report's detail totals into text cells and a mark
 * for each row; the constructor places labels and mark images, and Form_Load resets the labels,
 * then fills them from that statement. LoadUnremittedList then writes the two waiting lines from
 * its own WaitingRows call. Rows are tied together by position: within a variant, names, keys,
 * tops, mark images and statement rows follow one order, so a row moved in one list must move in
 * the others too.
 */
#include "audit/summary_sheets.h"

#include <stdexcept>

#include "audit/audit_data.h"
#include "audit/audit_frame.h"
#include "audit/audit_windows.h"
#include "core/mdMain.h"

MT_SCREEN_INSTANCE(frmAudit_Resault_P)
MT_SCREEN_INSTANCE(frmAudit_Resault)

namespace audit {

namespace {

// Indexed by column number less one, so column 01 stands at 4365. The arrays below are indexed by
// row in the variant's row order, and the sixth secondary entry belongs to the general-subsidy
// row.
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

// The captions are drawn into the background, while the figures are separate labels placed over it
// by the constructor. The two share positions, so a top or left changed here needs the same change
// there.
forms::Picture SheetPicture(Variant v) {
  forms::Picture p;
  p.id = v == Variant::Primary ? "frmAudit_Resault_P.background" : "frmAudit_Resault.background";
  p.style = "background";
  p.title = "สรุปผลการตรวจสอบการเงินและบัญชี (ความถูกต้องตรงกันของทะเบียนคุมเงินและรายงานเงินคงเหลือประจำวัน) ณ วันที่";
  const int* tops = v == Variant::Primary ? kPrimaryTops : kSecondaryTops;
  const std::vector<std::string>& rows = SummaryRowNames(v);
  for (size_t i = 0; i < rows.size(); ++i) p.captions.push_back({240, tops[i], rows[i], 10});
  const std::vector<std::string> heads = SummaryColumnNames(v);
  const int lefts[4] = {4365, 7200, 10020, 12840};
  // The last heading belongs to the mark column, so the loop stops one short: the primary sheet
  // has four headings and places three here, the secondary has five and places four.
  for (size_t c = 0; c + 1 < heads.size(); ++c) p.captions.push_back({lefts[c], 1300, heads[c], 8});
  p.captions.push_back({v == Variant::Primary ? 13400 : 15300, 1300, heads.back(), 8});
  const int pubTop = v == Variant::Primary ? 4360 : 4920;
  const int taxTop = v == Variant::Primary ? 4820 : 5350;
  const struct {
    int top;
    const char* name;
  } lines[2] = {{pubTop, kSummaryPubLine}, {taxTop, kSummaryTaxLine}};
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

// The order must follow the rows built in StateSummary, which takes names by index. The lists are
// static, so the returned reference stays valid between calls.
const std::vector<std::string>& SummaryRowNames(Variant variant) {
  static const std::vector<std::string> primary = {"เงินสดในมือ", "เช็ค", "เงินฝากธนาคาร (ทุกบัญชีรวมกัน)",
                                                   "เงินฝากส่วนราชการผู้เบิก", "เงินยืม"};
  static const std::vector<std::string> secondary = {"เงินสดในมือทั้งหมด",
                                                     "เช็ค",
                                                     "เงินยืม",
                                                     "เงินฝากส่วนราชการผู้เบิก",
                                                     "เงินฝากธนาคาร (ทุกบัญชีรวมกัน)",
                                                     "   - เงินอุดหนุนทั่วไปฝากธนาคาร"};
  return variant == Variant::Primary ? primary : secondary;
}

std::vector<std::string> SummaryColumnNames(Variant variant) {
  std::vector<std::string> heads = {"ยอดในทะเบียนคุมเงิน", "ยอดในรายงานเงินคงเหลือฯ", "ยอดรวมรายละเอียดในรายงาน"};
  if (variant == Variant::Secondary) heads.push_back("ผลต่างของจำนวนเงิน");
  heads.push_back("ถูกต้องตรงกัน");
  return heads;
}

SummaryStatement StateSummary(Variant variant) {
  const bool primary = variant == Variant::Primary;
  SummaryStatement out;
  struct Row {
    const char* key;
    Money registers, report, detail;
  };
  // Column 03: the total of what the report lists for the row (its fund lines,
  // passbooks or loan line), beside the report's own figure.
  const DetailTotals& d = ReportDetailTotals();
  // The variants differ in more than order: the bank row takes its register figure from
  // AudBnkTabeanP or AudBnkTabean, and the cash row takes its detail from the report totals or
  // from AudCshDetail.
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
  const std::vector<std::string>& names = SummaryRowNames(variant);
  for (size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    // A zero amount keeps its "-", and the marks below compare these texts, not the amounts. Two
    // zeros therefore agree and earn a tick, while registers of 500 against a report of zero
    // compare an amount text with "-" and differ. The fourth cell is empty on the primary sheet,
    // which has no such column.
    SummaryRow s{r.key, names[k], {"-", "-", "-", primary ? "" : "-"}};
    if (!r.registers.IsZero()) s.cells[0] = AmountText(r.registers);
    if (!r.report.IsZero()) s.cells[1] = AmountText(r.report);
    if (!r.detail.IsZero()) s.cells[2] = AmountText(r.detail);
    out.rows.push_back(std::move(s));
  }
  using Mark = SummaryRow::Mark;
  // Finds a row by key so the marking rules don't depend on its position; a key missing from the
  // table throws instead of marking the wrong row.
  auto row = [&](const char* key) -> SummaryRow& {
    for (SummaryRow& r : out.rows)
      if (r.key == key) return r;
    throw std::logic_error(std::string("no summary row ") + key);
  };
  if (primary) {
    // Only registers and report decide the primary mark; the detail total in the third cell is
    // shown but not compared. A row here ends with a tick or a cross, never without a mark.
    for (SummaryRow& r : out.rows) r.mark = r.cells[0] == r.cells[1] ? Mark::Tick : Mark::Cross;
  } else {
    SummaryRow& cash = row("CSH");
    // Cash needs all three figures to agree. When they don't, the mark stays None, as it does for
    // the three rows after it: on the secondary sheet only the bank and subsidy rows can get a
    // cross.
    if (cash.cells[0] == cash.cells[1] && cash.cells[1] == cash.cells[2]) cash.mark = Mark::Tick;
    for (const char* key : {"CHQ", "YMM", "FZN"})
      if (SummaryRow& r = row(key); r.cells[0] == r.cells[1]) r.mark = Mark::Tick;
    SummaryRow& bank = row("BNK");
    if (bank.cells[0] == bank.cells[1]) {
      bank.mark = Mark::Tick;
    } else {
      bank.cells[3] = DifferenceText(bank.cells[0], bank.cells[1]);
      bank.mark = Mark::Cross;
    }
    // This row has no register figure, so it compares the report's cell with its detail. Its
    // amounts go through AmountText even when zero, unlike the "-" of the rows above. names[5]
    // exists only in the secondary list.
    SummaryRow subsidy{"SSDY_BNK", names[5], {"", AmountText(mdMain::AudSsdyBnk), AmountText(mdMain::AudSsdyBnkDetail), ""}};
    if (subsidy.cells[1] == subsidy.cells[2]) {
      subsidy.cells[3] = "-";
      subsidy.mark = Mark::Tick;
    } else {
      subsidy.cells[3] = DifferenceText(subsidy.cells[1], subsidy.cells[2]);
      subsidy.mark = Mark::Cross;
    }
    // Appended last so that its index, 5, picks the sixth mark image. Growing the vector can
    // invalidate the cash and bank references taken above, so they must not be used after this.
    out.rows.push_back(std::move(subsidy));
  }
  for (const char* catr : {"PUB", "TAX"}) {
    const Waiting w = WaitingRows(catr, mdMain::AudDateD8601);
    std::string& count = std::string(catr) == "PUB" ? out.pubCount : out.taxCount;
    std::string& amount = std::string(catr) == "PUB" ? out.pubAmount : out.taxAmount;
    // Count and amount are tested separately, so each keeps its default "-" when it is zero,
    // whatever the other holds.
    if (w.count != 0) count = std::to_string(w.count);
    if (!w.total.IsZero()) amount = AmountText(w.total);
  }
  return out;
}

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
      // Row 0, column 1 gives "lblTotal_CSH_01", placed at 4365, 1960. Amount() rebuilds the same
      // name to find the label, so both must use one pattern.
      const std::string n = "lblTotal_" + keys_[r] + "_0" + std::to_string(c);
      amounts_[n] = std::make_unique<forms::Label>(this, n.c_str());
      ValueLabel(*amounts_[n], kColumnLefts[c - 1], tops[r], c == 4 ? 1500 : 1815);
    }
  forms::Picture tick;
  tick.id = "audit.sheet.tick";
  tick.style = "marker";
  tick.title = "✓";
  tick.foreColor = 0x00A000;
  // Copied after the tick's style is set, so the cross takes that over and changes only its id,
  // title and colour.
  forms::Picture cross = tick;
  cross.id = "audit.sheet.cross";
  cross.title = "✗";
  cross.foreColor = kRed;
  // This hidden box only stores the cross; Form_Load copies it to the rows that disagree.
  picWrong.Picture = cross;
  picWrong.Visible = false;
  const int* marks = variant == Variant::Primary ? kPrimaryMarks : kSecondaryMarks;
  imgResault.ForEach([&](forms::Image& i, int k) {
    i.Move(variant == Variant::Primary ? 13680 : 15600, marks[k], 330, 345);
    // Each image starts as a hidden tick, so a row that agrees only needs to be made visible.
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
  // ValueLabel right-justifies what it is given, so centring the counts has to come after it.
  lblPubAmt.Alignment = forms::vbCenter;
  lblTAXAmt.Alignment = forms::vbCenter;
  ValueLabel(lblPubYod, 7200, pubTop, 1815);
  ValueLabel(lblTAXYod, 7200, taxTop, 1815);
  ValueLabel(lblSSDY_BNK_Acc, kColumnLefts[1], kSecondaryTops[5], 1815);
  ValueLabel(lblSSDY_BNK_Detail, kColumnLefts[2], kSecondaryTops[5], 1815);
  ValueLabel(lblSSDY_BNK_Diff, kColumnLefts[3], kSecondaryTops[5], 1500);
  // The subsidy labels are created on both sheets but shown only on the secondary one, whose
  // statement has that row.
  for (forms::Label* l : {&lblSSDY_BNK_Acc, &lblSSDY_BNK_Detail, &lblSSDY_BNK_Diff})
    l->Visible = variant == Variant::Secondary;
}

forms::Label& SummarySheet::Amount(const std::string& key, int column) {
  // at() throws for a name that was never built, such as column 4 on the primary sheet or the key
  // "SSDY_BNK" on either.
  return *amounts_.at("lblTotal_" + key + "_0" + std::to_string(column));
}

void SummarySheet::Form_Load() {
  const bool primary = variant_ == Variant::Primary;
  const int width = primary ? 15420 : 17200, height = primary ? 6120 : 6680;
  Centre(*this, width, height);

  // The reset must come before the fill: LoadUnremittedList leaves a label alone when its figure
  // is zero, and the "-" set here is then what shows.
  for (auto& [name, l] : amounts_) l->Caption = "-";
  for (forms::Label* l : {&lblPubAmt, &lblPubYod, &lblTAXAmt, &lblTAXYod, &lblSSDY_BNK_Acc}) l->Caption = "-";
  lblSSDY_BNK_Detail.Caption = "";
  lblSSDY_BNK_Diff.Caption = "";
  lblDateReport.Caption = mdMain::AudDateText;

  const SummaryStatement st = StateSummary(variant_);
  for (size_t k = 0; k < st.rows.size(); ++k) {
    const SummaryRow& r = st.rows[k];
    // The subsidy row has its own three labels outside the amounts_ map, so it can't go through
    // Amount(). Its first cell has no label.
    if (r.key == "SSDY_BNK") {
      lblSSDY_BNK_Acc.Caption = r.cells[1];
      lblSSDY_BNK_Detail.Caption = r.cells[2];
      lblSSDY_BNK_Diff.Caption = r.cells[3];
    } else {
      for (int c = 1; c <= (primary ? 3 : 4); ++c) Amount(r.key, c).Caption = r.cells[c - 1];
    }
    if (r.mark == SummaryRow::Mark::None) continue;
    // k is the row's place in the statement and also the image index, so a row without a mark
    // still uses up its number.
    if (r.mark == SummaryRow::Mark::Cross) imgResault[static_cast<int>(k)].Picture = picWrong.Picture.get();
    imgResault[static_cast<int>(k)].Visible = true;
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
