#pragma once
// What the daily report screens and their chooser share: the closing by caller
// tag and the school line with the director's title.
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
// Portrait in centimetres with 3-dot lines; without a printer the user is told and
// the answer is false.
bool StartPortraitJob();

}  // namespace reports
