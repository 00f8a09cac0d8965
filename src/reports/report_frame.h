#pragma once
// What the daily report screens and their chooser share: the closing by caller
// tag and the school line with the director's title.
#include <string>

namespace reports {

// The closing of the chooser and of a report screen: "RubJai" and "frmMenuMain"
// are emptied (the journal is told for "RubJai"); any other tag stays.
void ReportUnload();

// "โรงเรียน" + the school's name unless the name begins with it.
std::string SchoolLine(const std::string& schoolName);
// The director's title followed by the school's name.
std::string DirectorTitleLine(const std::string& schoolName);

}  // namespace reports
