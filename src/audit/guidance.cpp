/*
 * Builds help screens that show an audit screen in miniature, with sample figures and numbered
 * markers joining the cells to compare. The tables hold, for each of the two books, the label
 * names to copy, the pages of text and marks, and the sample. The constructor copies the listed
 * labels from the audit form, writes the sample into the copies and then lays the markers beside
 * them; the order matters, since both later steps look cells up among the copies. Picking a page
 * afterwards only swaps the background picture and the visible set of markers.
 */
#include "audit/guidance.h"

#include <algorithm>
#include <cmath>

#include "audit/audit_windows.h"
#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmAuditGuidPratom)
MT_SCREEN_INSTANCE(frmAuditGuidMAT)

namespace audit {

namespace {

constexpr int kWidth = 18350, kHeight = 10580;
// Red sits in the lowest byte and blue in the highest: 0x0080FF is red 255, green 128, blue 0,
// which gives orange.
constexpr long kRedMark = 0x0000FF, kBlueMark = 0xFF0000, kYellowMark = 0x00C0FF, kGreenMark = 0x00A000,
               kOrangeMark = 0x0080FF;

using Spot = GuidanceBook::Spot;
using Marks = std::vector<std::pair<Spot, int>>;

// Each report cell of a kind against the register panel amount it is found in.
Marks Pairs(const char* report, const char* panel, std::initializer_list<std::pair<int, int>> rowsAndPanels) {
  Marks m;
  // Numbering restarts at 1 on each call, and both cells of a pair carry the same number. {{1, 0},
  // {3, 2}} puts 1 on report row 1 and panel 0, then 2 on report row 3 and panel 2.
  int n = 0;
  for (const auto& [row, pan] : rowsAndPanels) {
    ++n;
    m.push_back({{report, row}, n});
    m.push_back({{panel, pan}, n});
  }
  return m;
}

// Names without indexes, so one entry admits a whole control array. A mark or sample figure whose
// label is not listed here finds no copy and is skipped silently.
const std::vector<std::string> kPratomCopied = {"lblItemName",
                                                "lblCSH_inRep",
                                                "lblBNK_inRep",
                                                "lblFZN_inRep",
                                                "lblRuam_inRep",
                                                "RuamCSH",
                                                "RuamBNK",
                                                "RuamFZN",
                                                "lblVornNmTopic",
                                                "lblCSHAmt",
                                                "lblBNKAmt",
                                                "lblFZNAmt",
                                                "lblYodRuam_NaiTabean",
                                                "lblYodRuam_NaiTRept"};

// The page box offers 1 to 4 and uses the number to fetch a picture, so a book needs four pages.
// The marks must join equal amounts of the sample: on page 2, bank rows 1 and 3 meet panels 0 and
// 2, with 48,000 and 20,000. Row 2 is left out because its sample has no bank amount.
const std::vector<GuidanceBook::Page> kPratom = {
    {"วิธีใช้ 1  เงินสด",
     {"ให้ดูตามหมายเลขสีแดง ตรวจสอบยอดเงินสดแต่ละรายการในรายงานเงินคงเหลือประจำวัน", "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน",
      "ยอดที่ตรงกันจะมีเครื่องหมายถูกกำกับ"},
     kRedMark,
     Pairs("lblCSH_inRep", "lblCSHAmt", {{1, 0}, {2, 1}, {3, 2}})},
    {"วิธีใช้ 2  เงินฝากธนาคาร",
     {"ให้ดูตามหมายเลขสีน้ำเงิน ตรวจสอบยอดเงินฝากธนาคารแต่ละรายการในรายงานเงินคงเหลือประจำวัน",
      "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน"},
     kBlueMark,
     Pairs("lblBNK_inRep", "lblBNKAmt", {{1, 0}, {3, 2}})},
    {"วิธีใช้ 3  เงินฝากส่วนราชการผู้เบิก",
     {"ให้ดูตามหมายเลขสีเหลือง ตรวจสอบยอดเงินฝากส่วนราชการผู้เบิกแต่ละรายการ", "ว่าพบในทะเบียนคุมเงิน และจำนวนเงินตรงกัน"},
     kYellowMark,
     Pairs("lblFZN_inRep", "lblFZNAmt", {{2, 1}})},
    {"วิธีใช้ 4  ผลการตรวจสอบ",
     {"ตรวจนับเครื่องหมายของยอดที่ตรงกัน ในแถวผลการตรวจสอบด้านล่างของหน้าจอ", "ว่าครบตามจำนวนรายการ"},
     kGreenMark,
     Pairs("lblYodRuam_NaiTabean", "lblYodRuam_NaiTRept", {{0, 0}, {1, 1}, {2, 2}})},
};

// The figures have to agree with each other. Row 1 is 5,000 + 48,000 = 53,000, and the closing
// counts 3, 2 and 1 are the numbers of cash, bank and deposit amounts above. Changing an amount
// means changing its panel twin and its row total too.
const std::vector<std::pair<Spot, std::string>> kPratomSample = {
    {{"lblItemName", 0}, "เงินนอกงบประมาณ"},
    {{"lblItemName", 1}, "  เงินอุดหนุนรายหัว"},
    {{"lblCSH_inRep", 1}, "5,000"},
    {{"lblBNK_inRep", 1}, "48,000"},
    {{"lblRuam_inRep", 1}, "53,000"},
    {{"lblItemName", 2}, "  เงินประกันสัญญา"},
    {{"lblCSH_inRep", 2}, "1,200"},
    {{"lblFZN_inRep", 2}, "9,000"},
    {{"lblRuam_inRep", 2}, "10,200"},
    {{"lblItemName", 3}, "  เงินอาหารกลางวัน"},
    {{"lblCSH_inRep", 3}, "800"},
    {{"lblBNK_inRep", 3}, "20,000"},
    {{"lblRuam_inRep", 3}, "20,800"},
    {{"lblVornNmTopic", 0}, "เงินอุดหนุนรายหัว"},
    {{"lblCSHAmt", 0}, "5,000"},
    {{"lblBNKAmt", 0}, "48,000"},
    {{"lblVornNmTopic", 1}, "เงินประกันสัญญา"},
    {{"lblCSHAmt", 1}, "1,200"},
    {{"lblFZNAmt", 1}, "9,000"},
    {{"lblVornNmTopic", 2}, "เงินอาหารกลางวัน"},
    {{"lblCSHAmt", 2}, "800"},
    {{"lblBNKAmt", 2}, "20,000"},
    {{"lblYodRuam_NaiTabean", 0}, "3"},
    {{"lblYodRuam_NaiTRept", 0}, "3"},
    {{"lblYodRuam_NaiTabean", 1}, "2"},
    {{"lblYodRuam_NaiTRept", 1}, "2"},
    {{"lblYodRuam_NaiTabean", 2}, "1"},
    {{"lblYodRuam_NaiTRept", 2}, "1"},
};

const std::vector<std::string> kMatCopied = {"lblData",
                                             "lblCHQ",
                                             "lblDebtBAL",
                                             "lblFZNBAL",
                                             "lblBankBAL",
                                             "lblJumNun",
                                             "lblBankAccNm",
                                             "lblEachYod_BankAccReport",
                                             "lblTotalRuamNumuric",
                                             "lblHNDNmTitle",
                                             "lblName_CSHDetail_inRept",
                                             "lblAmt_CSHDetail_inRept",
                                             "lblSSDYNmTitle",
                                             "lblSSDYNm",
                                             "lblSSDYAmt",
                                             "lblVornNmTopic",
                                             "lblCSHAmt",
                                             "lblBNKAmt",
                                             "lblFZNAmt",
                                             "lblCHQAmt",
                                             "lblYodRuam_NaiTabean",
                                             "lblYodRuam_NaiTRept"};

Marks MatCash() {
  // Number 1 joins the cash in hand to the detail's total row, 6,000 on both sides. The loop then
  // gives detail rows 0 and 1 the numbers 2 and 3, each shared with the cash amount of the panel
  // of the same index.
  Marks m = {{{"lblData", 0}, 1}, {{"lblAmt_CSHDetail_inRept", 2}, 1}};
  for (int i = 0; i < 2; ++i) {
    m.push_back({{"lblAmt_CSHDetail_inRept", i}, i + 2});
    m.push_back({{"lblCSHAmt", i}, i + 2});
  }
  return m;
}

// Index -1 stands for a label outside a control array, such as lblCHQ. Lookup compares the index
// exactly, so it cannot be replaced by 0.
const std::vector<GuidanceBook::Page> kMat = {
    {"วิธีใช้ 1  เงินสดในมือ",
     {"ตรวจสอบยอดเงินสดในมือกับยอดรวมรายละเอียดเงินสดในมือ", "แล้วตรวจแต่ละรายการของรายละเอียดกับทะเบียนคุมเงิน",
      "ยอดที่ตรงกันจะมีเครื่องหมายถูกกำกับ"},
     kRedMark,
     MatCash()},
    {"วิธีใช้ 2  เช็คและเงินฝากส่วนราชการผู้เบิก",
     {"ตรวจสอบว่าเช็ค และสมุดคู่ฝากส่วนราชการผู้เบิก พบในทะเบียนคุมเงิน", "และจำนวนเงินหรือยอดรวมตรงกัน"},
     kOrangeMark,
     {{{"lblCHQ", -1}, 1}, {{"lblCHQAmt", 1}, 1}, {{"lblFZNBAL", -1}, 2}, {{"lblFZNAmt", 2}, 2}}},
    {"วิธีใช้ 3  สมุดเงินฝากธนาคาร",
     {"ตรวจสอบยอดคงเหลือของสมุดเงินฝากธนาคารแต่ละเล่มกับทะเบียนคุมเงิน", "ตามหมายเลขสมุดและเครื่องหมายสีน้ำเงิน"},
     kBlueMark,
     Pairs("lblEachYod_BankAccReport", "lblBNKAmt", {{1, 1}, {2, 2}})},
    {"วิธีใช้ 4  เงินอุดหนุนทั่วไปฝากธนาคาร",
     {"ตรวจสอบยอดรวมของสมุดเงินอุดหนุนทั่วไปกับยอดรวมรายละเอียด",
      "แล้วตรวจแต่ละรายการของเงินอุดหนุนทั่วไปกับทะเบียนคุมเงิน ตามเครื่องหมายสีเหลือง"},
     kYellowMark,
     {{{"lblEachYod_BankAccReport", 0}, 1},
      {{"lblSSDYAmt", 2}, 1},
      {{"lblSSDYAmt", 0}, 2},
      {{"lblBNKAmt", 0}, 2},
      {{"lblSSDYAmt", 1}, 3},
      {{"lblBNKAmt", 3}, 3}}},
};

// The sums behind the marks: cash 5,000 + 1,000 = 6,000; accounts 68,000 + 20,000 + 10,000 =
// 98,000; subsidy detail 48,000 + 20,000 = 68,000, the balance of account row 0. Page 4 relies on
// the last one.
const std::vector<std::pair<Spot, std::string>> kMatSample = {
    {{"lblData", 0}, "6,000"},
    {{"lblCHQ", -1}, "1,500"},
    {{"lblFZNBAL", -1}, "9,000"},
    {{"lblBankBAL", -1}, "98,000"},
    {{"lblHNDNmTitle", -1}, "รายละเอียดเงินสดในมือ"},
    {{"lblName_CSHDetail_inRept", 0}, "เงินอุดหนุนรายหัว"},
    {{"lblAmt_CSHDetail_inRept", 0}, "5,000"},
    {{"lblName_CSHDetail_inRept", 1}, "เงินอาหารกลางวัน"},
    {{"lblAmt_CSHDetail_inRept", 1}, "1,000"},
    {{"lblName_CSHDetail_inRept", 2}, "รวม"},
    {{"lblAmt_CSHDetail_inRept", 2}, "6,000"},
    {{"lblBankAccNm", 0}, "1.เงินอุดหนุนทั่วไป"},
    {{"lblEachYod_BankAccReport", 0}, "68,000"},
    {{"lblBankAccNm", 1}, "2.เงินอาหารกลางวัน"},
    {{"lblEachYod_BankAccReport", 1}, "20,000"},
    {{"lblBankAccNm", 2}, "3.เงินรายได้สถานศึกษา"},
    {{"lblEachYod_BankAccReport", 2}, "10,000"},
    {{"lblSSDYNmTitle", -1}, "รายละเอียด เงินอุดหนุนทั่วไปที่ฝากธนาคาร"},
    {{"lblSSDYNm", 0}, "1. เงินอุดหนุนรายหัว"},
    {{"lblSSDYAmt", 0}, "48,000"},
    {{"lblSSDYNm", 1}, "2. เงินเรียนฟรี 15 ปี"},
    {{"lblSSDYAmt", 1}, "20,000"},
    {{"lblSSDYNm", 2}, "รวม"},
    {{"lblSSDYAmt", 2}, "68,000"},
    {{"lblVornNmTopic", 0}, "เงินอุดหนุนรายหัว"},
    {{"lblCSHAmt", 0}, "5,000"},
    {{"lblBNKAmt", 0}, "48,000"},
    {{"lblVornNmTopic", 1}, "เงินอาหารกลางวัน"},
    {{"lblCSHAmt", 1}, "1,000"},
    {{"lblCHQAmt", 1}, "1,500"},
    {{"lblBNKAmt", 1}, "20,000"},
    {{"lblVornNmTopic", 2}, "เงินประกันสัญญา"},
    {{"lblFZNAmt", 2}, "9,000"},
    {{"lblBNKAmt", 2}, "10,000"},
    {{"lblVornNmTopic", 3}, "เงินเรียนฟรี 15 ปี"},
    {{"lblBNKAmt", 3}, "20,000"},
};

int Scaled(int twips) { return static_cast<int>(std::lround(twips * GuidanceBook::kScale)); }

// The screen's own picture, drawn at the reduced scale.
forms::Picture Reduced(const forms::Picture& screen) {
  // Works on a copy, so the audit screen keeps its own picture at full size.
  forms::Picture p = screen;
  p.id = screen.id + ".reduced";
  for (forms::PictureCaption& c : p.captions) {
    c.left = Scaled(c.left);
    c.top = Scaled(c.top);
    // A size of zero or less counts as 11 before scaling, and no caption goes below 4.
    c.fontSize = std::max(4, static_cast<int>(std::lround((c.fontSize > 0 ? c.fontSize : 11) * GuidanceBook::kScale)));
  }
  return p;
}

}  // namespace

GuidanceBook::GuidanceBook(const char* name, const std::string& screen, const std::vector<std::string>& mirrored,
                           const std::vector<Page>& pages, const std::vector<std::pair<Spot, std::string>>& sample)
    : forms::Form(name) {
  FixedWindow(*this, 4, kWidth, kHeight);  // tool window
  // Picture i + 1 belongs to pages[i], as the list is read from 1. The pages must be added in
  // order for the chosen number to fetch the right one.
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

  // The reduced drawing, made from the audit screen itself: its picture, and a
  // copy of each of its report cells and register panels at its place.
  forms::Form& audit = forms::FormByName(screen);
  picScreen.Move(kScreenLeft, kScreenTop, Scaled(audit.Width), std::min(Scaled(audit.Height), 6120));
  picScreen.Picture = Reduced(audit.Picture);
  picScreen.BorderStyle = 1;
  for (forms::Control* c : audit.Controls()) {
    // A label inside another container is left out, since its Left and Top are not measured from
    // the form.
    if (c->kind() != forms::Kind::Label || c->GetContainer()) continue;
    if (std::find(mirrored.begin(), mirrored.end(), c->Name()) == mirrored.end()) continue;
    // Labels reaching below the form's edge, or below the drawing once scaled, are dropped; the
    // drawing's height is capped at 6120.
    if (c->Top + c->Height > audit.Height || Scaled(c->Top + c->Height) > picScreen.Height) continue;
    // The running count as index keeps the copies distinct, even when several share a name.
    auto copy = std::make_unique<forms::Label>(this, ("guide_" + c->Name()).c_str(), static_cast<int>(copies_.size()));
    copy->SetContainer(picScreen);
    copy->Move(Scaled(c->Left), Scaled(c->Top), std::max(60, Scaled(c->Width)), std::max(120, Scaled(c->Height)));
    copy->BackStyle = 0;
    copy->FontSize = 5.25;
    copy->Alignment = static_cast<const forms::Label*>(c)->Alignment.get();
    // Position, alignment and visibility are taken as they stand now, and later changes on the
    // audit screen do not reach the copy. The caption is not taken over, so the text comes from
    // the sample alone.
    copy->Visible = c->Visible.get();
    // Filed under the original's name and index, which the tables use. The pointer is taken before
    // the move below empties the unique_ptr; copies_ owns the label.
    copyOf_.push_back({{c->Name(), c->Index()}, copy.get()});
    copies_.push_back(std::move(copy));
  }
  for (const auto& [spot, text] : sample)
    if (forms::Label* l = Copy(spot)) {
      // Also brings up cells that the audit screen had hidden when copied.
      l->Caption = text;
      l->Visible = true;
    }

  // Each page's numbered markers, beside the cells they point at.
  int n = 0;
  // n runs on across the pages, so no two markers share an index.
  for (const Page& page : pages) {
    std::vector<std::unique_ptr<forms::Label>> marks;
    for (const auto& [spot, number] : page.marks) {
      const forms::Label* cell = Copy(spot);
      if (!cell) continue;
      auto m = std::make_unique<forms::Label>(this, "guide_mark", n++);
      m->SetContainer(picScreen);
      // Sits just left of the cell, but not past the drawing's edge: a cell at 150 would give -50,
      // so its marker goes to 0 and overlaps it.
      m->Move(std::max(0, cell->Left - 200), cell->Top, 200, 170);
      m->Caption = std::to_string(number);
      m->Alignment = forms::vbCenter;
      m->FontSize = 5.25;
      m->FontBold = true;
      m->BackStyle = 1;
      m->BackColor = static_cast<forms::Color>(page.colour);
      m->ForeColor = static_cast<forms::Color>(page.colour == kYellowMark ? 0x000000 : 0xFFFFFF);
      m->Visible = false;
      marks.push_back(std::move(m));
    }
    // Added even when no marker was made, so that markers_[p] stays the set of page p + 1.
    markers_.push_back(std::move(marks));
  }
  ShowPage(1);
}

// Returns null for a spot that was not copied, so callers must test the result.
forms::Label* GuidanceBook::Copy(const Spot& s) const {
  for (const auto& [spot, l] : copyOf_)
    if (spot.name == s.name && spot.index == s.index) return l;
  return nullptr;
}

// Pages count from 1. The background is not touched here; callers set Picture themselves.
void GuidanceBook::ShowPage(int page) {
  for (size_t p = 0; p < markers_.size(); ++p)
    for (const auto& m : markers_[p]) m->Visible = static_cast<int>(p) + 1 == page;
}

void GuidanceBook::Form_Load() {
  Centre(*this, kWidth, kHeight);
  // Emptied first, so that loading again does not double the entries. Each load goes back to page
  // 1.
  cboPage.Clear();
  for (const char* n : {"1", "2", "3", "4"}) cboPage.AddItem(n);
  cboPage.Text = "1";
  Picture = imgListBG.ListImages(1).Picture;
  ShowPage(1);
}

void GuidanceBook::cboPage_Click() {
  std::string t = cboPage.Text;
  const size_t b = t.find_first_not_of(' ');
  // Trims spaces: " 3 " gives b = 1 and length 1, so "3". Blank text is handled apart, as substr
  // would throw on npos.
  t = b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
  // Other text leaves the current page as it is, and keeps stoi and the picture list from getting
  // a value they cannot take.
  if (t == "1" || t == "2" || t == "3" || t == "4") {
    Picture = imgListBG.ListImages(std::stoi(t)).Picture;
    ShowPage(std::stoi(t));
  }
}

}  // namespace audit

// The books differ only in the audit form they mirror and their tables; the marks and sample must
// use label names of that form.
frmAuditGuidPratom::frmAuditGuidPratom()
    : audit::GuidanceBook("frmAuditGuidPratom", "frmAudit03", audit::kPratomCopied, audit::kPratom,
                          audit::kPratomSample) {}
frmAuditGuidMAT::frmAuditGuidMAT()
    : audit::GuidanceBook("frmAuditGuidMAT", "frmAudit04", audit::kMatCopied, audit::kMat, audit::kMatSample) {}
