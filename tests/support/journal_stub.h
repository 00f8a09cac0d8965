#pragma once
// Stands in for the journal screen: counts the reloads (tmrRefreshRaiKan) and
// the returns from a register or report (tmrBackFromTabean) other screens ask of it.
#include "platform/forms/form.h"

namespace testsupport {

class JournalStub : public forms::Form {
 public:
  explicit JournalStub(int refreshInterval = 800) : Form("frmMain_RubJai") {
    tmrRefreshRaiKan.Interval = refreshInterval;
    tmrRefreshRaiKan.onTimer = [this] {
      ++reloads;
      tmrRefreshRaiKan.Enabled = false;
    };
    tmrBackFromTabean.Interval = 1000;
    tmrBackFromTabean.onTimer = [this] {
      ++returns;
      tmrBackFromTabean.Enabled = false;
    };
  }
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
  forms::Timer tmrBackFromTabean{this, "tmrBackFromTabean"};
  int reloads = 0;
  int returns = 0;
};

}  // namespace testsupport
