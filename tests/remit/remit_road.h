#pragma once
// A road through the journal screen whose rows are found again by their Id_No.
#include <string>

#include "journal/journal_road.h"

namespace remittest {

class RoadTest : public journaltest::JournalRoadTest {
 protected:
  // The journal grid's line showing row `idNo`; -1 when it is not shown.
  int GridRowOf(class frmMain_RubJai& f, int64_t idNo) {
    for (int r = 0; r < f.mfgVornTrans.Rows.get(); ++r)
      if (TrimStoredText(f.mfgVornTrans.TextMatrix(r, 6)) == std::to_string(idNo)) return r;
    return -1;
  }
  std::string T(int64_t id, const char* c) { return TrimStoredText(ReadRow(id).at(c).Text()); }
};

}  // namespace remittest
