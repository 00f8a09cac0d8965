#pragma once
// Stands in for the journal screen: counts the reloads other screens ask of it
// through its tmrRefreshRaiKan.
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
  }
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
  int reloads = 0;
};

}  // namespace testsupport
