/*
 * Draws text and amounts on the one default printer, and closes or lays out the daily report
 * screens. StartPortraitJob comes first in a print, because it sets the centimetre scale in which
 * the other helpers take their positions. SetReportFont must precede the text it is meant for:
 * PrintFlowing and PrintDottedLine measure with the font in force when they are called and shift,
 * shrink or shorten text until it fits. ReportUnload works on the shared caller tag and hands
 * control back to the journal through one of its timers.
 */
#include "reports/report_frame.h"

#include <cstdio>

#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "core/screen_pictures.h"
#include "core/print_text.h"
#include "core/report_calendar.h"
#include "core/textcodec.h"
#include "platform/print/printer.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace reports {

namespace {

// The word is eight characters long. They are counted as characters, not bytes, since a Thai
// letter takes several bytes in UTF-8.
bool HasSchoolWord(const std::string& name) { return forms::CharLeft(name, 8) == "โรงเรียน"; }

}  // namespace

void ReportUnload() {
  // A reference, so clear() empties the shared tag itself and the next screen does not find the
  // old caller in it.
  std::string& tag = mdMain::CallerTag;
  if (tag == "RubJai") {
    tag.clear();
    forms::FormByName("frmMain_RubJai").TimerNamed("tmrBackFromTabean").Enabled = true;
  } else if (tag == "frmMenuMain") {
    tag.clear();
  }
}

std::string SchoolLine(const std::string& schoolName) {
  return HasSchoolWord(schoolName) ? schoolName : "โรงเรียน" + schoolName;
}

std::string DirectorTitleLine(const std::string& schoolName) {
  // The brackets make the name follow either title. "วัด" and "โรงเรียนวัด" both end as
  // "ผู้อำนวยการโรงเรียนวัด", so the word for school is not doubled.
  return (HasSchoolWord(schoolName) ? "ผู้อำนวยการ" : "ผู้อำนวยการโรงเรียน") + schoolName;
}

void SetReportFont(bool bold, int size) {
  print::Printer& P = print::DefaultPrinter();
  P.FontName = "MS Sans Serif";
  P.FontName = "CordiaUPC";
  P.FontSize = size;
  P.FontBold = bold;
}

void PrintTextAt(double x, double y, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  P.CurrentX = x;
  P.CurrentY = y;
  P.Print(text);
}

void PrintAmountAt(double edge, double y, const std::string& stored) {
  if (Trim(stored).empty()) return;
  core::PrintRightAligned(edge, y, Trim(stored), stored);
}

std::string ReportDocName(const std::string& title, int64_t d8601) {
  if (d8601 <= 0) return title;
  // 20261013 splits into 2026 + 543 = 2569, month 10 and day 13. A day of 0 has already left with
  // the bare title, else it would be named as year 543.
  const int64_t y = d8601 / 10000 + 543, m = d8601 / 100 % 100, d = d8601 % 100;
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
  return title + " " + day;
}

void PrintFlowing(double x, double y, double right, const std::string& sentence, double nextX, double nextY,
                  const std::string& following, double nextRight) {
  print::Printer& P = print::DefaultPrinter();
  std::string first = sentence, second = following;
  bool moved = false;
  // Each turn takes the last word off the sentence, until it fits or a single word is left.
  while (x + P.TextWidth(first) > right) {
    // Trimmed first, since a blank at the end would make the last word an empty one.
    const std::string body = Trim(first);
    const size_t cut = body.find_last_of(' ');
    if (cut == std::string::npos) break;
    // The sentence runs on into the following line; the words moved keep their blanks.
    second = body.substr(cut + 1) + (moved ? " " : "") + second;
    // Only words moved after the first bring a joining blank: "a b c" before "d" gives "cd", then
    // "b cd". A following text that needs a blank in front must bring its own.
    moved = true;
    first = body.substr(0, cut);
    while (!first.empty() && first.back() == ' ') first.pop_back();
  }
  // Both lines shrink from this size in half-point steps, not below 8, and it is put back after
  // each so that later text is unaffected.
  const double size = P.FontSize;
  while (P.FontSize > 8 && x + P.TextWidth(first) > right) P.FontSize = P.FontSize - 0.5;
  PrintTextAt(x, y, first);
  P.FontSize = size;
  while (P.FontSize > 8 && nextX + P.TextWidth(second) > nextRight) P.FontSize = P.FontSize - 0.5;
  if (!second.empty()) PrintTextAt(nextX, nextY, second);
  P.FontSize = size;
}

void PrintDottedLine(double x, double y, double right, const std::string& text) {
  print::Printer& P = print::DefaultPrinter();
  std::string t = text;
  for (;;) {
    if (x + P.TextWidth(t) <= right) break;
    // One dot goes per turn, from the first run of at least ten. A run of 12 can thus shrink to 9
    // and no further, and a text without such a run is printed at its full width.
    const size_t dots = t.find("..........");
    if (dots == std::string::npos) break;
    t.erase(dots, 1);
  }
  PrintTextAt(x, y, t);
}

bool StartPortraitJob(const std::string& docName) {
  print::Printer& P = print::DefaultPrinter();
  if (print::PrinterCount() == 0) {
    forms::MsgBox(std::string(core::kPrintFailedMessage), forms::vbOKOnly + forms::vbExclamation,
                  core::kPrintFailedTitle);
    return false;
  }
  P.DocName = docName;
  // Changed only when the printer stands in landscape; any other setting is left as it is.
  if (P.Orientation == print::vbPRORLandscape) P.Orientation = print::vbPRORPortrait;
  P.ScaleMode = print::vbCentimeters;
  P.DrawWidth = 3;
  return true;
}

void LayOutDailyMonthStrip(const std::string& screen, const DailyMonthStrip& s) {
  s.panel.Picture =
      ScreenPicture(screen + ".months", "panel", "เลือกเดือนและวันที่ของรายงาน", {"คลิกชื่อเดือน แล้วคลิกวันที่ในปฏิทิน"});
  s.panel.Move(0, 2040, 12330, 3795);
  const int lowerLeft[9] = {4440, 5280, 6120, 6960, 7820, 8640, 9480, 10320, 11160};
  for (int i = 0; i < 12; ++i) {
    forms::Label& l = s.months[i];
    forms::Label& box = s.boxes[i];
    box.SetContainer(s.panel);
    l.SetContainer(s.panel);
    // Three months stand in the upper row and nine in the lower: index 2 lies at 4440 + 2 * 840 =
    // 6120, and index 3 starts the lower row at 4440.
    const int left = i < 3 ? 4440 + i * 840 : lowerLeft[i - 3];
    // Wide enough for the name beside the tick square: a 705 wide label left
    // "ต..." and "เม..." where the officer reads the month.
    l.Move(left, i < 3 ? 840 : 1480, 830, 420);
    l.BackStyle = 0;
    l.ButtonFace = MonthAbbrOfCode(core::kFiscalMonthCodes[i]);
    box.Move(left, i < 3 ? 960 : 1605, 270, 255);
    // The tick marks the chosen month; an empty box would hide the label's first letters.
    box.BorderStyle = 0;
    box.BackStyle = 0;
  }
  s.tick.SetContainer(s.panel);
  s.tick.Picture = ScreenPicture(screen + ".check", "marker", "✓");
  s.tick.Move(0, 0, 225, 210);
  s.tick.Visible = false;
  s.calendar.SetContainer(s.panel);
  s.calendar.Move(1800, 520, 2475, 2145);
  s.calendar.Visible = false;
  s.cancel.SetContainer(s.panel);
  MakePictureButton(s.cancel, screen + ".cancel", "ยกเลิก", 10200, 3100, 1800, 450);
}

}  // namespace reports
