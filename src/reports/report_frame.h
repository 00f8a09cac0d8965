#pragma once
// What the daily report screens and their chooser share: the closing by caller
// tag and the school line with the director's title.
#include <cstdint>
#include <string>

#include "platform/forms/form.h"

namespace reports {

// The closing of the chooser and of a report screen: "RubJai" and "frmMenuMain"
// are emptied (the journal is told for "RubJai"); any other tag stays.
void ReportUnload();

// "โรงเรียน" + the school's name unless the name begins with it.
std::string SchoolLine(const std::string& schoolName);
// The director's title followed by the school's name.
std::string DirectorTitleLine(const std::string& schoolName);

// The month strip of the daily reports, with the calendar on its left and its
// cancel button; `screen` names the pictures.
struct DailyMonthStrip {
  forms::PictureBox& panel;
  forms::ControlArray<forms::Label>& months;
  forms::ControlArray<forms::Label>& boxes;
  forms::Image& tick;
  forms::PictureBox& calendar;
  forms::Image& cancel;
};
void LayOutDailyMonthStrip(const std::string& screen, const DailyMonthStrip& s);

// --- Printing ---------------------------------------------------------------------
// "CordiaUPC" (named after "MS Sans Serif", as the prints select it) at a size.
void SetReportFont(bool bold, int size = 14);
void PrintTextAt(double x, double y, const std::string& text);
// A cell's amount against its column's right edge: measured as stored, printed trimmed;
// a blank cell prints nothing.
void PrintAmountAt(double edge, double y, const std::string& stored);
// Portrait in centimetres with 3-dot lines, named `docName`; without a printer the
// user is told and the answer is false.
bool StartPortraitJob(const std::string& docName);
// A printed report's name: its title and its day in the Buddhist era
// ("รายงานเงินคงเหลือประจำวัน 2569-10-13"), so that a file of it says what it holds.
std::string ReportDocName(const std::string& title, int64_t d8601);
// A sentence that starts at (x, y) and must end by `right`: its last words move to
// the start of the line that follows it at (nextX, nextY) until it fits (the
// following line may be empty); a first word too long alone is set smaller.
void PrintFlowing(double x, double y, double right, const std::string& sentence, double nextX, double nextY,
                  const std::string& following, double nextRight = 19.8);
// A signature line printed from x: its run of dots shortened, when the face is
// wider than the form's, so that the line ends by `right`.
void PrintDottedLine(double x, double y, double right, const std::string& text);

}  // namespace reports
