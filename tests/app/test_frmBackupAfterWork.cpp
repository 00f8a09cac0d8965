// The backup at the end of the day: the dated folder on the chosen drive.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/frmBackupAfterWork.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

// Runs the end-of-day backup screen against a temporary school database and checks which folder
// the copy lands in, what the user is told and whether the program ends. Each screen test passes
// its steps to Run, which plays them while the form is shown modally and returns whether the
// program ended. The steps choose a drive, queue a Yes or No with h.Answer and only then click
// start, because the question is answered during that click. Success is judged by comparing the
// bytes of the copy with those of the database.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Backup : public shelltest::ShellTest {
 protected:
  // The database has to exist before the school's record is written into it.
  void SetUp() override {
    ShellTest::SetUp();
    CreateDatabase();
    WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  }
  // Usb() is where drive e: leads in these tests, and Home() is where c: leads. The folder name is
  // worked out from today's date on each call.
  std::filesystem::path TodaysFile() { return Usb() / frmBackupAfterWork::TodayFolderName() / "myVorn.mdb"; }
  // Shows the screen with `user` as its user; true when the program ended.
  bool Run(const std::function<void(class frmBackupAfterWork&)>& user) {
    // The handler must be registered before Show, since the modal call is what runs it. It holds
    // `user` by reference, which is still alive because Show returns before Run does.
    h.OnModal("frmBackupAfterWork", [&](forms::Form&) { user(frmBackupAfterWork()); });
    return EndsProgram([] { frmBackupAfterWork().Show(forms::vbModal); });
  }
};

// Day and month carry no leading zero, while the year is the last two digits of the Buddhist year,
// always two of them. 2021 + 543 = 2564 gives 64, 2057 gives 2600 and so 00, and 2066 gives 2609
// and so 09.
TEST(BackupFolder, NameCarriesDayMonthAndBuddhistYear) {
  struct Case {
    int d, m, y;
    const char* name;
  };
  const Case cases[] = {
      {5, 3, 2021, "Morvantide-Data 5-3-64"},
      {15, 11, 2021, "Morvantide-Data 15-11-64"},
      {31, 12, 2057, "Morvantide-Data 31-12-00"},
      {1, 1, 2066, "Morvantide-Data 1-1-09"},
  };
  for (const auto& c : cases) EXPECT_EQ(frmBackupAfterWork::BackupFolderName(c.d, c.m, c.y), c.name);
}

TEST_F(Backup, ABackupCopiesTheFileIntoTodaysFolderAndEndsTheProgram) {
  bool ended = Run([this](class frmBackupAfterWork& b) {
    EXPECT_TRUE(b.Drive1.Visible.get());
    EXPECT_FALSE(b.imgBtnStartBackUP.Visible.get());
    EXPECT_FALSE(b.Dir1.Visible.get());
    EXPECT_EQ(b.Left.get(), 0);
    EXPECT_EQ(b.Top.get(), 2220);
    EXPECT_TRUE(b.CloseCommandRemoved());
    // With nothing preselected the start button stays hidden until a drive is chosen.
    EXPECT_EQ(b.Drive1.ListIndex.get(), -1);  // C: too has to be chosen
    b.Drive1.Choose("e");
    EXPECT_TRUE(b.imgBtnStartBackUP.Visible.get());
    EXPECT_TRUE(b.Picture.get() == b.imgListBG.ListImages(2).Picture);
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  });
  EXPECT_TRUE(ended);
  ASSERT_TRUE(std::filesystem::exists(TodaysFile()));
  EXPECT_EQ(Bytes(TodaysFile()), Bytes(mdMain::DbPath));
  // One box asks for confirmation and the second reports the result.
  ASSERT_EQ(h.Boxes().size(), 2u);
  EXPECT_EQ(h.Boxes()[0].prompt, "ท่านต้องการสำรองข้อมูลลงแหล่งจัดเก็บที่ระบุนี้ ใช่หรือไม่ ?");
  EXPECT_EQ(h.Boxes()[0].title, "ระบบแจ้งการทำงาน");
  const std::string done = h.Boxes()[1].prompt;
  // rfind from position 0 matches only at the start, so this tests the opening words and leaves
  // the rest of the message free.
  EXPECT_EQ(done.rfind("การสำรองข้อมูลเสร็จเรียบร้อย.....", 0), 0u);
  // The user is told where the copy went: the folder, the drive and the real place.
  EXPECT_NE(done.find("\"" + frmBackupAfterWork::TodayFolderName() + "\" ของไดรฟ์ e:"), std::string::npos) << done;
  EXPECT_NE(done.find(TodaysFile().parent_path().string()), std::string::npos) << done;
  EXPECT_EQ(h.Boxes()[1].title, "ระบบการสำรองข้อมูล");
}

TEST_F(Backup, ASecondBackupOfTheDayReplacesTheFirst) {
  std::filesystem::create_directories(TodaysFile().parent_path());
  { std::ofstream(TodaysFile()) << "older copy"; }
  // The old text differs from the database, so equal bytes below mean it was replaced, not kept or
  // appended to.
  EXPECT_TRUE(Run([this](class frmBackupAfterWork& b) {
    b.Drive1.Choose("e");
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  }));
  EXPECT_EQ(Bytes(TodaysFile()), Bytes(mdMain::DbPath));
}

// A folder that already exists without a file in it must not stop the copy.
TEST_F(Backup, AnEmptyFolderOfTheDayReceivesTheCopy) {
  std::filesystem::create_directories(TodaysFile().parent_path());
  EXPECT_TRUE(Run([this](class frmBackupAfterWork& b) {
    b.Drive1.Choose("e");
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  }));
  EXPECT_EQ(Bytes(TodaysFile()), Bytes(mdMain::DbPath));
}

TEST_F(Backup, AfterNoTheScreenIsBackWhereItWasAndTheSameDriveStillBacksUp) {
  EXPECT_TRUE(Run([this](class frmBackupAfterWork& b) {
    b.Drive1.Choose("e");
    h.Answer(forms::vbNo);
    b.imgBtnStartBackUP.Click();
    EXPECT_TRUE(b.Drive1.Visible.get());
    EXPECT_TRUE(b.ingBtnNotYet.Visible.get());
    EXPECT_TRUE(b.imgBtnStartBackUP.Visible.get());
    EXPECT_TRUE(b.Picture.get() == b.imgListBG.ListImages(2).Picture);
    EXPECT_FALSE(std::filesystem::exists(TodaysFile()));
    // The one drive there is, chosen again, is taken as a choice.
    h.Answer(forms::vbNo);
    // This second No leaves e: selected, so the next Choose picks the drive that is already
    // current and must still count as a choice.
    b.imgBtnStartBackUP.Click();
    b.Drive1.Choose("e");
    EXPECT_TRUE(b.imgBtnStartBackUP.Visible.get());
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  }));
  EXPECT_TRUE(std::filesystem::exists(TodaysFile()));
  // Nothing may have been put on c: while the user was going back and forth on e:.
  EXPECT_FALSE(std::filesystem::exists(Home() / frmBackupAfterWork::TodayFolderName()));
}

TEST_F(Backup, ACopyThatFailsIsReportedAndTheScreenStaysUsable) {
  // A file where the day's folder should be: the folder cannot be made.
  { std::ofstream(Usb() / frmBackupAfterWork::TodayFolderName()) << "x"; }
  bool ended = Run([this](class frmBackupAfterWork& b) {
    b.Drive1.Choose("e");
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
    EXPECT_FALSE(forms::Runtime::Get().Ended());
    // The assertion stops these steps if a box is missing, which keeps the reads of Boxes()[1]
    // within range.
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[1].prompt.rfind("สำรองข้อมูลไม่สำเร็จ...", 0), 0u);
    EXPECT_EQ(h.Boxes()[1].title, "ระบบการสำรองข้อมูล");
    EXPECT_TRUE(b.Drive1.Visible.get());
    EXPECT_TRUE(b.imgBtnStartBackUP.Visible.get());
    EXPECT_TRUE(b.ingBtnNotYet.Visible.get());

    // Another drive works.
    b.Drive1.Choose("c");
    // The earlier Yes was used up by the failed attempt, so the retry needs its own.
    h.Answer(forms::vbYes);
    b.imgBtnStartBackUP.Click();
  });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(std::filesystem::exists(Home() / frmBackupAfterWork::TodayFolderName() / "myVorn.mdb"));
}

TEST_F(Backup, NotYetEndsTheProgramWithoutACopy) {
  // No answer is queued because leaving this way must not ask anything.
  EXPECT_TRUE(Run([](class frmBackupAfterWork& b) { b.ingBtnNotYet.Click(); }));
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_FALSE(std::filesystem::exists(TodaysFile()));
}

}  // namespace
