/*
 * Lists the vouchers of one book and lets the user take the proposed new number, which goes back
 * to the opener in mdMain::SelRef. The opener sets CallerTag and BillBookCode beforehand: the tag
 * decides the position at load and who is notified at unload, and the book code is read on the
 * first timer tick, which fills the grid. Taking the proposal closes the form, and closing it
 * enables a timer on the opener.
 */
#include "journal/frmShwBillJai.h"

#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/rowactions_vouchers.h"

MT_SCREEN_INSTANCE(frmShwBillJai)

namespace {

const char* const kGuide = "คลิกเลขที่ใบสำคัญใหม่ (ตัวอักษรสีแดง) เพื่อใช้เลขที่นี้";

// Where each opener shows the list; others keep the design position.
struct Placement {
  const char* tag;
  int left, top;
};
const Placement kPlacements[] = {
    {"RubJaiJai", 160, 2320},  {"frmYuum", 660, 3390},    {"Kuun", 360, 2200},
    {"frmUG_Kuun", 360, 2200}, {"PraKun_Kuun", 400, 320},
};

// The opener's notification of each caller tag.
struct HandBack {
  const char* tag;
  const char* form;
  const char* timer;
};
// The tag is not always the form's name: Kuun leads to frmYuum_Kunn. RubJaiJai is absent because
// Form_Unload chooses between two timers for it.
const HandBack kHandBacks[] = {
    {"frmYuum", "frmYuum", "tmrYuumNo"},
    {"Kuun", "frmYuum_Kunn", "tmrKuunNo"},
    {"frmUG_Kuun", "frmUG_Kuun", "tmrKuunNo"},
    {"PraKun_Kuun", "frmPraKun", "tmrBillRubNo"},
};

}  // namespace

frmShwBillJai::frmShwBillJai() : forms::Form("frmShwBillJai") {
  Caption = "เลขที่ใบสำคัญ";
  BorderStyle = forms::vbFixedToolWindow;
  ShowInTaskbar = false;
  FontName = "Tahoma";
  FontSize = 9.75;
  Width = 12280;
  Height = 5950;
  imgListBG.Add(journal::VoucherListPicture("frmShwBillJai.bg:1", "background", "ทะเบียนเลขที่ใบสำคัญจ่าย (บจ.)", {kGuide}));
  imgListBG.Add(
      journal::VoucherListPicture("frmShwBillJai.bg:2", "background", "ทะเบียนเลขที่ใบสำคัญรับคืน (บค.)", {kGuide}));
  imgListBG.Add(journal::VoucherListPicture("frmShwBillJai.bg:3", "background", "ทะเบียนเลขที่สัญญายืมเงิน (บย.)", {kGuide}));
  Picture = imgListBG.ListImages(1).Picture;
  journal::LayOutVoucherList("frmShwBillJai", lblFYear, mfgVornTrans, picNewNo);
  tmrStart.Interval = 500;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
  mfgVornTrans.onClick = [this] { BillGridClick(); };
}

void frmShwBillJai::Form_Load() {
  for (const Placement& p : kPlacements)
    if (mdMain::CallerTag == p.tag) Move(p.left, p.top, 12280, 5950);
  SetupBillGrid();
  lblFYear.Caption = mdMain::CurVornYear;
  // Emptied at load so that an empty value at unload means no number was taken.
  mdMain::SelRef.clear();
  tmrStart.Enabled = true;
}

void frmShwBillJai::SetupBillGrid() {
  // Columns 2, 5 and 6, counted from 0, get no width and stay out of sight.
  static const int widths[7] = {1325, 1770, 0, 7050, 1315, 0, 0};
  journal::SetUpVoucherGrid(mfgVornTrans, widths);
}

void frmShwBillJai::tmrStart_Timer() {
  // Switched off at once, so the list is filled a single time per load.
  tmrStart.Enabled = false;
  const std::string& book = mdMain::BillBookCode;
  if (book == "BJ") Picture = imgListBG.ListImages(1).Picture;
  else if (book == "BK") Picture = imgListBG.ListImages(2).Picture;
  else if (book == "BY") Picture = imgListBG.ListImages(3).Picture;
  FillBillJaiList(book);
}

void frmShwBillJai::FillBillJaiList(const std::string& book) {
  // List and proposal come from the same read, so they cannot disagree.
  const auto vouchers = journal::ReadBookVouchers(book);
  journal::FillVoucherGrid(mfgVornTrans, vouchers, journal::ProposePaymentVoucher(vouchers, book),
                           picNewNo.Picture.get(), false);
}

void frmShwBillJai::BillGridClick() {
  // A click that takes no proposal leaves the list open.
  if (journal::TakeVoucherProposal(mfgVornTrans)) Unload();
}

void frmShwBillJai::Form_Unload(int& /*Cancel*/) {
  const std::string& tag = mdMain::CallerTag;
  if (tag == "RubJaiJai") {
    forms::FormByName("frmMain_RubJai").TimerNamed(mdMain::SelRef.empty() ? "tmrNoRefJaiNo" : "tmrBillJaiNo").Enabled =
        true;
    return;
  }
  // These openers get the same timer with or without a choice; SelRef tells the two apart. An
  // unlisted tag notifies no one.
  for (const HandBack& h : kHandBacks)
    if (tag == h.tag) forms::FormByName(h.form).TimerNamed(h.timer).Enabled = true;
}
