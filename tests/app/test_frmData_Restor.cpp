// The restore: only a database of this program replaces the data, the replaced
// file is kept, and the program ends so that the next start reads the restored file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/frmData_Restor.h"
#include "app/frmMAIN.h"
#include "core/mdMyFunction.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that not a byte is translated and two readings can be compared exactly.
// A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kFolder = "Morvantide-Data 5-3-64";

// The live database says 2563 and the backup on drive E: says 2564, so reading VornYear back tells
// which of the two files is in place after a test.
class Restore : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CreateDatabase();
    WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
    // The backup: the same school a year on.
    fs::create_directories(Usb() / kFolder);
    // The copy is taken while the year still reads 2564. The update below then reaches only the
    // live file; with the two steps swapped, both files would say 2563 and a restore could not be
    // told from none.
    fs::copy_file(mdMain::DbPath, Usb() / kFolder / "myVorn.mdb");
    Exec("UPDATE UsrDat SET VornYear = '2563'");
    // Set by hand to match the changed row, so that a test can see whether a restore touches the
    // values held in memory.
    mdMain::CurVornYear = "2563";
    { std::ofstream(Usb() / kFolder / "notes.txt") << "not offered"; }
  }
  // The handler has to be in place before Show, because the modal form runs it while it is up. The
  // result says whether the program ended; a callback that expects it to go on leaves by one of
  // the form's exits. The word class is needed because a function of the same name hides the type.
  bool Run(const std::function<void(class frmData_Restor&)>& user) {
    h.OnModal("frmData_Restor", [&](forms::Form&) { user(frmData_Restor()); });
    return EndsProgram([] { frmData_Restor().Show(forms::vbModal); });
  }
  // Drive E:, the backup folder, then the file named.
  void PickFile(class frmData_Restor& r, const std::string& file) {
    // The drive comes first: the folder list stays hidden until one is chosen.
    r.Drive1.Choose("e");
    int folder = -1;
    // Matched by its ending, so it does not matter whether the list gives the bare folder name or
    // the full path.
    for (int i = 0; i < r.Dir1.ListCount(); ++i)
      if (r.Dir1.List(i).ends_with(kFolder)) folder = i;
    ASSERT_GE(folder, 0);
    r.Dir1.OpenItem(folder);
    // Once a folder is open, -1 stands for the folder itself, -2 for its parent, and its
    // subfolders count from 0.
    r.Dir1.ClickItem(-1);
    int index = -1;
    for (int i = 0; i < r.File1.ListCount(); ++i)
      if (r.File1.List(i) == file) index = i;
    ASSERT_GE(index, 0) << file;
    r.File1.ClickItem(index);
  }
  // Where the replaced database is put. Tests of a refused restore expect nothing here, which
  // shows that the refusal came before the old file was set aside.
  fs::path Kept() { return frmData_Restor::ReplacedCopyPath(mdMain::DbPath); }
};

TEST_F(Restore, ARestoreBringsTheBackupBackKeepsTheOldFileAndEndsTheProgram) {
  auto& m = frmMAIN();
  // Covered by hand, so that finding it uncovered at the end is the work of the restore.
  m.picDisableExit.Visible = true;
  bool ended = Run([this](class frmData_Restor& r) {
    EXPECT_FALSE(r.Dir1.Visible.get());
    EXPECT_FALSE(r.File1.Visible.get());
    r.Drive1.Choose("e");
    EXPECT_TRUE(r.Dir1.Visible.get());
    // The background follows the progress: picture 1 before a drive is chosen, 2 with the folders
    // showing, 4 once a file is picked.
    EXPECT_TRUE(r.Picture.get() == r.imgListBG.ListImages(2).Picture);
    PickFile(r, "myVorn.mdb");
    EXPECT_EQ(r.File1.ListCount(), 1);  // only "*.mdb" is offered
    EXPECT_TRUE(r.imgBtnStartRestore.Visible.get());
    EXPECT_TRUE(r.Picture.get() == r.imgListBG.ListImages(4).Picture);
    // The answer must be waiting before the click, since the question comes up inside it.
    h.Answer(forms::vbYes);
    r.imgBtnStartRestore.Click();
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[0].prompt, "ต้องการนำข้อมูลที่สำรองไว้กลับเข้ามาใช้แทนข้อมูลเดิมที่เสียหาย  ใช่หรือไม่ ?");
    EXPECT_EQ(h.Boxes()[1].prompt, "การนำข้อมูลกลับมา เสร็จเรียบร้อย.....");
    EXPECT_EQ(h.Boxes()[1].title, "ระบบการ Restore ข้อมูล");
    // The form is still up after the success message. The program ends only when the clock moves
    // on, and 1500 ms is enough for that.
    EXPECT_TRUE(r.Loaded());
    h.Advance(1500);
  });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(frmData_Restor().Loaded());
  EXPECT_FALSE(m.picDisableExit.Visible.get());
  EXPECT_EQ(UsrDat("VornYear").Text(), "2564");
  EXPECT_EQ(mdMain::CurVornYear, "2563");  // the running program is not reloaded
  ASSERT_TRUE(fs::exists(Kept()));
  EXPECT_TRUE(frmData_Restor::IsProgramDatabase(Kept().string()));
}

TEST_F(Restore, AFileThatIsNotOneOfOurDatabasesReplacesNothing) {
  { std::ofstream(Usb() / kFolder / "photo.mdb") << "JFIF not a database"; }
  // Two kinds of unsuitable file: photo.mdb is plain text under a database's name, while empty.mdb
  // is a real database file in which nothing has been created.
  db::Connection::CreateFile((Usb() / kFolder / "empty.mdb").string());
  for (const char* file : {"photo.mdb", "empty.mdb"}) {
    h.ClearBoxes();
    bool ended = Run([&](class frmData_Restor& r) {
      PickFile(r, file);
      h.Answer(forms::vbYes);
      r.imgBtnStartRestore.Click();
      ASSERT_EQ(h.Boxes().size(), 2u);
      // rfind with position 0 asks whether the text starts this way. What follows the opening
      // words depends on the reason.
      EXPECT_EQ(h.Boxes()[1].prompt.rfind("นำข้อมูลกลับมาไม่สำเร็จ...", 0), 0u);
      // With the timer off no ending is pending, and the form is back at choosing a drive, with
      // its exit in reach.
      EXPECT_FALSE(r.tmr0.Enabled.get());
      EXPECT_TRUE(r.Drive1.Visible.get());
      EXPECT_TRUE(r.imgBtnExit.Visible.get());
      EXPECT_FALSE(r.imgBtnStartRestore.Visible.get());
      EXPECT_FALSE(r.File1.Visible.get());
      r.lblExit.Click();
    });
    EXPECT_FALSE(ended) << file;
    EXPECT_EQ(UsrDat("VornYear").Text(), "2563");
    EXPECT_FALSE(fs::exists(Kept()));
  }
}

// A file that opens but is damaged inside, or lacks what the program needs,
// would leave the next start unable to work: it is refused before anything changes.
TEST_F(Restore, ADamagedFileOrOneMissingATableOrColumnIsRefusedWithItsReason) {
  const fs::path good = Usb() / kFolder / "myVorn.mdb";
  // Copies the good backup under a new name and runs the given statements in the copy, so each
  // variant differs from a valid file only by them. A name can be used once, as copy_file fails on
  // an existing target.
  auto variant = [&](const char* name, const std::vector<std::string>& sql) {
    const fs::path p = Usb() / kFolder / name;
    fs::copy_file(good, p);
    db::Connection cn;
    cn.ConnectionString = p.string();
    cn.Open();
    for (const auto& s : sql) cn.Execute(s);
    cn.Close();
    // Comes after Close and before the path is handed back, so that no idle connection is left on
    // the file when its bytes are overwritten.
    db::Connection::ReleaseIdle();
    return p;
  };
  // Enough journal rows for the file to have pages in its middle to break.
  std::vector<std::string> rows = {"CREATE TABLE Filler (t TEXT)"};
  // Each blob of 200 bytes becomes 400 hex digits, so 400 rows add about 160,000 characters, far
  // more than the 8192 bytes blanked below.
  for (int i = 0; i < 400; ++i)
    rows.push_back("INSERT INTO VORN02 (FYear, Id_No, Item) VALUES ('2564', " + std::to_string(i + 1) +
                   ", hex(randomblob(200)))");
  const fs::path zeros = variant("zeros.mdb", rows);
  {
    // Opening for both reading and writing keeps the contents; writing alone would cut the file to
    // nothing. Only 8192 bytes from the middle on are zeroed, so the start of the file, which
    // identifies it as a database, stays as it was.
    std::fstream f(zeros, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(fs::file_size(zeros) / 2));
    const std::string blank(8192, '\0');
    f.write(blank.data(), static_cast<std::streamsize>(blank.size()));
  }
  // An index naming the column goes with it.
  variant("nocolumn.mdb", {"DROP INDEX VORN02_Year_CashBook", "ALTER TABLE VORN02 DROP COLUMN Amt"});
  variant("notable.mdb", {"DROP TABLE BookBank"});
  // Taken before the first attempt and compared after each one. Equal bytes prove more than an
  // unchanged year would.
  const auto before = Bytes(mdMain::DbPath);
  struct Case {
    const char* file;
    const char* reason;
  } cases[] = {
      {"zeros.mdb", "ไฟล์ที่เลือกเสียหาย"},
      {"nocolumn.mdb", "ตาราง VORN02 ไม่มีคอลัมน์ Amt"},
      {"notable.mdb", "ไม่มีตาราง BookBank"},
  };
  for (const Case& c : cases) {
    h.ClearBoxes();
    bool ended = Run([&](class frmData_Restor& r) {
      PickFile(r, c.file);
      h.Answer(forms::vbYes);
      r.imgBtnStartRestore.Click();
      ASSERT_EQ(h.Boxes().size(), 2u);
      // The reason may stand anywhere in the message, so it is searched for and not compared as a
      // whole.
      EXPECT_NE(h.Boxes()[1].prompt.find(c.reason), std::string::npos) << h.Boxes()[1].prompt;
      EXPECT_NE(h.Boxes()[1].prompt.find("ข้อมูลเดิมยังอยู่ครบ"), std::string::npos);
      r.lblExit.Click();
    });
    EXPECT_FALSE(ended) << c.file;
    EXPECT_EQ(Bytes(mdMain::DbPath), before) << c.file;
    EXPECT_FALSE(fs::exists(Kept())) << c.file;
  }
}

TEST_F(Restore, ACopyThatFailsIsReportedAndReplacesNothing) {
  // A folder with something in it can neither be overwritten by a file copy nor be taken away by a
  // plain remove.
  fs::create_directories(Kept() / "in the way");  // the old file cannot be kept there
  bool ended = Run([this](class frmData_Restor& r) {
    PickFile(r, "myVorn.mdb");
    h.Answer(forms::vbYes);
    r.imgBtnStartRestore.Click();
    ASSERT_EQ(h.Boxes().size(), 2u);
    // The prefix runs on to the words about copying, which tells this failure from a file refused
    // for its contents.
    EXPECT_EQ(h.Boxes()[1].prompt.rfind("นำข้อมูลกลับมาไม่สำเร็จ... ไม่สามารถคัดลอก", 0), 0u);
    EXPECT_EQ(h.Boxes()[1].title, "ระบบการ Restore ข้อมูล");
    EXPECT_FALSE(r.tmr0.Enabled.get());
    EXPECT_TRUE(r.Drive1.Visible.get());
    EXPECT_TRUE(r.imgBtnExit.Visible.get());
    r.imgBtnExit.Click();
  });
  EXPECT_FALSE(ended);
  EXPECT_EQ(UsrDat("VornYear").Text(), "2563");
}

TEST_F(Restore, TheDatabaseFileItselfIsNotRestoredOverItself) {
  bool ended = Run([this](class frmData_Restor& r) {
    // Goes to the live database by the same lists a user would, and so picks the very file that a
    // restore would write to.
    r.Drive1.Choose("c");
    r.Dir1.OpenItem(0);  // C:\Morvantide
    r.Dir1.ClickItem(-1);
    int index = -1;
    for (int i = 0; i < r.File1.ListCount(); ++i)
      if (r.File1.List(i) == "myVorn.mdb") index = i;
    ASSERT_GE(index, 0);
    r.File1.ClickItem(index);
    h.Answer(forms::vbYes);
    r.imgBtnStartRestore.Click();
    EXPECT_EQ(h.Boxes().back().prompt.rfind("นำข้อมูลกลับมาไม่สำเร็จ...", 0), 0u);
    r.imgBtnExit.Click();
  });
  EXPECT_FALSE(ended);
  EXPECT_FALSE(fs::exists(Kept()));
}

TEST_F(Restore, IsProgramDatabaseLooksInsideTheFile) {
  { std::ofstream(Usb() / "text.mdb") << "hello"; }
  db::Connection::CreateFile((Usb() / "bare.mdb").string());
  struct Case {
    fs::path path;
    bool ours;
  };
  // The missing file must simply give false: an exception would fail the test as well.
  const Case cases[] = {
      {Usb() / kFolder / "myVorn.mdb", true},
      {mdMain::DbPath, true},
      {Usb() / "text.mdb", false},
      {Usb() / "bare.mdb", false},
      {Usb() / "missing.mdb", false},
  };
  for (const auto& c : cases) EXPECT_EQ(frmData_Restor::IsProgramDatabase(c.path.string()), c.ours) << c.path;
  // The form's lists spell paths with a drive letter, so the check has to find the same backup
  // through "E:\\" as through the real folder.
  EXPECT_TRUE(frmData_Restor::IsProgramDatabase("E:\\" + std::string(kFolder) + "\\myVorn.mdb"));
}

TEST_F(Restore, AnsweringNoHidesTheListsAndStartsAgainFromTheDrive) {
  EXPECT_FALSE(Run([this](class frmData_Restor& r) {
    PickFile(r, "myVorn.mdb");
    h.Answer(forms::vbNo);
    r.imgBtnStartRestore.Click();
    EXPECT_TRUE(r.imgBtnExit.Visible.get());
    EXPECT_FALSE(r.imgBtnStartRestore.Visible.get());
    EXPECT_FALSE(r.Dir1.Visible.get());
    EXPECT_FALSE(r.File1.Visible.get());
    EXPECT_TRUE(r.Drive1.Visible.get());
    EXPECT_TRUE(r.Picture.get() == r.imgListBG.ListImages(1).Picture);
    r.Drive1.Choose("c");
    EXPECT_TRUE(r.Dir1.Visible.get());
    r.imgBtnExit.Click();
  }));
  EXPECT_EQ(UsrDat("VornYear").Text(), "2563");
}

TEST_F(Restore, AfterARefusalTheSameDriveShowsItsFoldersAgainWithAWayUp) {
  { std::ofstream(Usb() / kFolder / "photo.mdb") << "JFIF not a database"; }
  // Two ways back to the start: answering no to a good file, and answering yes to one that is then
  // refused.
  struct Case {
    const char* file;
    int answer;
  };
  const Case cases[] = {{"myVorn.mdb", forms::vbNo}, {"photo.mdb", forms::vbYes}};
  for (const auto& c : cases) {
    h.ClearBoxes();
    EXPECT_FALSE(Run([&](class frmData_Restor& r) {
      PickFile(r, c.file);
      h.Answer(c.answer);
      r.imgBtnStartRestore.Click();
      ASSERT_FALSE(r.Dir1.Visible.get()) << c.file;
      // The selection does not change here, so a form that reacted only to a different drive would
      // leave the folders hidden.
      r.Drive1.Choose("e");  // the drive already chosen
      EXPECT_TRUE(r.Dir1.Visible.get()) << c.file;
      EXPECT_EQ(r.Dir1.Path.get(), "E:\\") << c.file;
      EXPECT_TRUE(r.Picture.get() == r.imgListBG.ListImages(2).Picture) << c.file;
      // Into the backup folder and back up to the drive's root.
      PickFile(r, "myVorn.mdb");
      // In a folder directly under the root, the root is the one ancestor, and entry -2 leads to
      // it.
      ASSERT_EQ(r.Dir1.AncestorCount(), 1);
      r.Dir1.OpenItem(-2);
      EXPECT_EQ(r.Dir1.Path.get(), "E:\\");
      EXPECT_EQ(r.File1.Path.get(), "E:\\") << "the files follow the open folder";
      r.imgBtnExit.Click();
    }));
  }
  EXPECT_EQ(UsrDat("VornYear").Text(), "2563");
}

TEST_F(Restore, TheCloseMarkLiesClearOfTheStartButton) {
  Run([](class frmData_Restor& r) {
    const auto& s = r.imgBtnStartRestore;
    const auto& x = r.lblExit;
    EXPECT_EQ(x.Left.get(), 13080);
    // Two rectangles are apart when one ends before the other begins, across or down. Touching
    // counts as apart: a button ending exactly at 13080 passes.
    const bool apart = s.Left.get() + s.Width.get() <= x.Left.get() || x.Left.get() + x.Width.get() <= s.Left.get() ||
                       s.Top.get() + s.Height.get() <= x.Top.get() || x.Top.get() + x.Height.get() <= s.Top.get();
    EXPECT_TRUE(apart);
    r.lblExit.Click();
  });
}

TEST_F(Restore, EitherExitUncoversTheMainMenusExitButton) {
  WriteSchool({{"SchoolName", ScrambleText("บ้านนา")}, {"VornYear", "2564"}});
  // The menu works from the school's record, so the row just written is loaded before the menu is
  // shown.
  LoadSchoolRecord();
  auto& m = frmMAIN();
  m.Show();
  h.OnModal("frmData_Restor", [&](forms::Form& f) {
    EXPECT_TRUE(m.picDisableExit.Visible.get());
    static_cast<class frmData_Restor&>(f).lblExit.Click();
  });
  // The click opens the restore form modally and returns once the handler has closed it, so the
  // next line sees the menu as the user would.
  m.lblStepOneMenu[7].Click();
  EXPECT_FALSE(m.picDisableExit.Visible.get());
  h.OnModal("frmData_Restor", [](forms::Form& f) { static_cast<class frmData_Restor&>(f).imgBtnExit.Click(); });
  m.lblStepOneMenu[7].Click();
  EXPECT_FALSE(m.picDisableExit.Visible.get());
  // Makes sure that both clicks really opened the form. A second click that did nothing would also
  // leave the exit button uncovered.
  EXPECT_EQ(h.ModalsShown().size(), 2u);
}

}  // namespace
