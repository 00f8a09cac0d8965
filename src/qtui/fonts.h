#pragma once
// The screens and printouts ask for Windows font names; these map them to the
// Thai fonts installed with the program, in one table.
#include <QFont>
#include <QString>
#include <string>

namespace qtui {

struct FontMapping {
  const char* requested;  // the name a screen or a printout asks for
  const char* family;     // installed family drawn in its place
  double scale;           // size factor so the face looks as large as the original
};

// The mapping used for `requested` (compared without case; surrounding blanks
// ignored). Unknown names fall back to the default Thai face at scale 1.
const FontMapping& LookupFont(const std::string& requested);

// A font for `requested` at `points` (the size the caller asked for, before the
// mapping's scale). `dpi` is the logical resolution of the device the font will
// be used on, so that a point stays 20 twips whatever the device says;
// `zoom` is the form's scale factor (1 at 100 %).
QFont MakeFont(const std::string& requested, double points, bool bold = false, bool italic = false,
               bool underline = false, double zoom = 1.0, double dpi = 96.0);

// The family every control uses when nothing else is asked for.
QString DefaultFamily();

}  // namespace qtui
