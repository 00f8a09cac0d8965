// Lending an advance over the school year: the cash picker offers the cash in hand
// on the advance's day, and the record refuses cash that arrives only later.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "advance/frmYuum.h"
#include "advance/frmtYKuunSelect.h"
#include "core/frmErrorNoMoney02.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "core/mdMyFunction.h"
#include "journal/frmMain_RubJai.h"
#include "support/calendar_clicks.h"
#include "support/school_year_fixture.h"

namespace {

using journaltest::Baht;

class AdvanceSchoolYear : public testsupport::SchoolYearTest {
 protected:
  // What the picker offered for one fund: its figure in the fund list (nullopt when
  // not listed) and the cash left of each lot it then listed.
  struct Offer {
    std::optional<Money> fund;
    std::vector<Money> lots;
  };

  static Money Shown(const std::string& text) { return Money::Parse(TrimStoredText(text)).value_or(Money()); }

  // The advance screen opened from the journal of October; `onScreen` runs on it.
  // The cash picker, whenever the screen opens it, takes note of what it offers
  // of `fid` in offer_ and chooses the lot pickLot_ when it lists it.
  void OnAdvanceScreen(const std::string& fid, const std::function<void(class frmYuum&)>& onScreen) {
    JournalOnMonth("10");
    h.OnModal("frmtYKuunSelect", [](forms::Form&) {
      frmtYKuunSelect().lblSelectTrans[0].Click();
      frmtYKuunSelect().imgBtnConfirm.Click();
    });
    h.OnModal("frmShwBillJai", [](forms::Form& s) {
      mdMain::SelRef = "บย.2";
      s.Unload();
    });
    h.OnModal("frmCashForPay", [this, fid](forms::Form& s) {
      offer_ = Offer{};
      h.Advance(500);
      auto& funds = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgCashDetail"));
      int at = -1;
      for (int r = 0; r < funds.Rows.get(); ++r)
        if (TrimStoredText(funds.TextMatrix(r, 2)) == fid) at = r;
      if (at < 0) return s.Unload();
      offer_.fund = Shown(funds.TextMatrix(at, 1));
      funds.ClickCell(at, 0);
      if (!s.Loaded()) return;
      auto& rows = dynamic_cast<forms::FlexGrid&>(*s.ControlNamed("mfgShowRecordID"));
      int chosen = -1;
      for (int r = 0; r < rows.Rows.get(); ++r) {
        offer_.lots.push_back(Shown(rows.TextMatrix(r, 5)));
        if (TrimStoredText(rows.TextMatrix(r, 0)) == std::to_string(pickLot_)) chosen = r;
      }
      if (chosen >= 0) rows.ClickCell(chosen, 4);
      if (s.Loaded()) s.Unload();
    });
    h.OnModal("frmYuum", [&](forms::Form& s) {
      h.Advance(500);
      onScreen(frmYuum());
      if (s.Loaded()) frmYuum().imgBtnExit.Click();
    });
    auto& f = Journal();
    f.imgBtnAddNewRub.Click();
    f.lblMenu[6].Click();
    h.Advance(1000);
    h.ClearModal("frmYuum");
    h.ClearModal("frmCashForPay");
  }
  // The picker opened by the officer on the screen's day.
  Offer OpenPicker(class frmYuum& y) {
    y.imgCallVornTypeList.Click();
    h.Advance(500);
    return offer_;
  }

  Offer offer_;
  int64_t pickLot_ = 0;
};

// A cash receipt of 3 November is not there to lend on 26 October: the picker
// offers the school income's cash of that day only, and an advance of the later
// cash, its lot chosen on a later day and the day turned back, is refused.
TEST_F(AdvanceSchoolYear, CashThatArrivesLaterIsNotLentBeforeIt) {
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  Receive("020301", 20201103, "บร.2/1", "2000");
  ASSERT_FALSE(HasFatalFailure());
  const int64_t laterLot = LastId();

  struct Day {
    int64_t d8601;
    Money fund;
    std::vector<Money> lots;
  };
  for (const Day& d : {Day{20201026, Baht(1000), {Baht(1000)}}, Day{20201103, Baht(3000), {Baht(1000), Baht(2000)}}}) {
    SCOPED_TRACE(d.d8601);
    Offer o;
    OnAdvanceScreen("020301", [&](class frmYuum& y) {
      testsupport::PickDate(y.cal, d.d8601);
      h.Advance(300);
      o = OpenPicker(y);
    });
    ASSERT_TRUE(o.fund.has_value());
    EXPECT_EQ(*o.fund, d.fund);
    EXPECT_EQ(o.lots, d.lots);
  }

  // The later lot chosen on its own day, then the day turned back to 26 October.
  const int64_t before = LastId();
  bool refused = false;
  h.OnModal("frmErrorNoMoney02", [&](forms::Form& s) {
    refused = true;
    s.Unload();
  });
  pickLot_ = laterLot;
  OnAdvanceScreen("020301", [&](class frmYuum& y) {
    testsupport::PickDate(y.cal, 20201103);
    h.Advance(300);
    OpenPicker(y);
    ASSERT_EQ(y.LotIdNo, laterLot);
    y.txtDataEntry[0].Focus();  // the calendar again
    testsupport::PickDate(y.cal, 20201026);
    h.Advance(300);
    ASSERT_EQ(y.AdvanceD8601, 20201026);
    y.txtDataEntry[2].Type("นางสมศรี ขยันดี");
    y.txtDataEntry[4].Focus();
    y.txtDataEntry[4].Type("2000");
    y.imgBtnRecd.Click();
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(LastId(), before);
}

}  // namespace
