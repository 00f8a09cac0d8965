// A school's year on a file that cannot be written: the books open, the journal,
// a daily report and a register show their figures, and a receipt is refused in
// Thai before anything is tried, every byte of the file kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/frmMAIN.h"
#include "app/startup.h"
#include "core/database.h"
#include "core/disk_faults.h"
#include "core/mdMyFunction.h"
#include "core/upgrade.h"
#include "journal/frmMain_RubJai.h"
#include "journal/panel_driver.h"
#include "platform/files/files.h"
#include "registers/frmTB_CashBook.h"
#include "reports/frmRP_Daily.h"
#include "support/calendar_clicks.h"
#include "support/other_user.h"
#include "support/school_year_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Enters a year of books, gives a copy of the data file to a user who may only read it, and drives
// start-up, the journal, two reports and a receipt as that user. The run hands back one text
// holding labelled message boxes and figures, and the expectations search that text. BytesOf reads
// in binary, so the copy can be compared byte for byte before and after. The upgrade has to come
// before the copy, because the copy can no longer be written.
std::string BytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReadOnlyBooks : public testsupport::SchoolYearTest {};

TEST_F(ReadOnlyBooks, TheYearIsShownAndAReceiptIsRefusedWithEveryByteKept) {
  EnterSchoolYear();
  // A fatal failure inside a helper returns only from that helper, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  // Without a school name, start-up would show the first-run screen in place of the menu.
  Exec("INSERT INTO UsrDat (SchoolName, VornYear, LevService) VALUES (?, '2564', 'P')",
       {ScrambleText("บ้านหนองบัว")});
  BringFileUpToDate();  // as the last start that could write left it
  forms::Runtime::Get().Reset();
  db::Connection::ReleaseIdle();

  // The file where the program looks for it, given to another user to read only.
  const fs::path c = testsupport::MakeTempFolder("morvantide-readonly-");
  fs::create_directories(c / "Morvantide");
  const fs::path file = c / "Morvantide" / "myVorn.mdb";
  fs::copy_file(mdMain::DbPath, file);
  // Others need the search bit on both folders to reach the file. Without the write bit they
  // cannot create anything beside it either.
  for (const fs::path& p : {c, c / "Morvantide"}) ::chmod(p.c_str(), 0755);
  ::chmod(file.c_str(), 0444);
  const std::string before = BytesOf(file);
  const int64_t rowsBefore = LastId();

  const std::string said = testsupport::AsAnotherUser([&] {
    std::string out;
    auto act = [](const std::function<void()>& event) { forms::Runtime::Get().RunEvent(event); };
    // Boxes are emptied after each step, so a box carries the label of the step that raised it. A
    // silent step leaves no label, which the later searches for "journal: [" rely on.
    auto told = [&](const char* step) {
      for (const auto& box : h.Boxes()) out += std::string(step) + ": [" + box.prompt + "]\n";
      h.ClearBoxes();
    };
    files::SetDrive('C', c.string());
    mdMain::ResetSharedState();
    h.ClearBoxes();
    TellDataProblems();
    act([] { StartUp(); });
    out += std::string("menu ") + (frmMAIN().Visible.get() ? "shown" : "missing") + "\n";
    told("start");

    auto& f = frmMain_RubJai();
    act([&] {
      f.Show();
      // Months are counted from October, the start of the fiscal year: 0 is October, 3 January and
      // 5 March.
      f.lblSelectMnth[3].Click();  // January
      f.imgBtnConfirm.Click();
    });
    out += "journal rows " + std::to_string(f.mfgVornTrans.Rows.get()) + "\n";
    told("journal");

    h.OnModal("frmRP_Daily", [&](forms::Form& s) {
      auto& r = frmRP_Daily();
      r.lblOfMnth[5].Click();  // March
      // A day's cell shifts with the weekday the month begins on, so it is found by its caption.
      for (int j = 0; j < 35; ++j)
        if (r.cal.Grid().Day(j).Caption.get() == "31") r.cal.Grid().Day(j).Click();
      out += "daily total " + frmRP_Daily().mfgVornTransTotal.TextMatrix(0, 4) + "\n";
      // A modal Show returns only when the form closes, so the handler must not leave it open.
      if (s.Loaded()) s.Unload();
    });
    act([] { frmRP_Daily().Show(forms::vbModal); });
    told("daily report");

    h.OnModal("frmTB_CashBook", [&](forms::Form& s) {
      h.Advance(500);
      out += "cash book lines " + std::to_string(frmTB_CashBook().RegisterRowCount) + "\n";
      if (s.Loaded()) s.Unload();
    });
    mdMain::CallerTag = "frmMenuMain";
    act([] { frmTB_CashBook().Show(forms::vbModal); });
    told("cash book");

    act([&] { journaltest::PickPerHeadSubsidy(h, f); });
    // 15 January 2021 lies in the month picked above and in fiscal year 2564, which runs from
    // October 2020.
    act([&] { journaltest::PickCalendarDay(f, 0, 20210115); });
    act([&] {
      f.txtDataEntryRub[1].Type("บร.1/50");
      f.txtDataEntryRub[1].PressKey(forms::vbKeyReturn);
      f.txtDataEntryRub[4].Type("1500");
      f.lblMoneyFlowRub[0].Click();
    });
    act([&] { f.imgBtnRecdRub.Click(); });
    h.Advance(2000);
    told("receipt");
    out += std::string(h.EndCalled() ? "ended" : "still running") + "\n";
    return out;
  });
  ::chmod(file.c_str(), 0600);
  std::error_code ec;

  EXPECT_NE(said.find("menu shown\nstart: [ไฟล์ข้อมูล " + file.string() + " เป็นแบบอ่านอย่างเดียว"), std::string::npos)
      << said;
  EXPECT_EQ(said.find("journal: ["), std::string::npos) << said;
  // This search alone would also pass if the line were missing, so the next one requires the line
  // to be there.
  EXPECT_EQ(said.find("journal rows 0\n"), std::string::npos) << said;
  EXPECT_NE(said.find("journal rows "), std::string::npos) << said;
  EXPECT_NE(said.find("daily total 75,025.50\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("daily report: ["), std::string::npos) << said;
  EXPECT_NE(said.find("cash book lines "), std::string::npos) << said;
  EXPECT_EQ(said.find("cash book lines 0\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("cash book: ["), std::string::npos) << said;
  // substr counts bytes, and a Thai letter takes three in UTF-8. A cut inside a letter does no
  // harm, as find compares bytes too.
  EXPECT_NE(said.find("receipt: [" + WritesRefusedMessage().substr(0, 60)), std::string::npos) << said;
  EXPECT_NE(said.find("still running"), std::string::npos) << said;
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
  EXPECT_TRUE(BytesOf(file) == before) << "the file changed";
  // rowsBefore was taken from the original file; the second reading has to come from the copy that
  // the receipt was tried on.
  mdMain::DbPath = (c / "Morvantide" / "myVorn.mdb").string();
  EXPECT_EQ(LastId(), rowsBefore);
  fs::remove_all(c, ec);
}

}  // namespace
