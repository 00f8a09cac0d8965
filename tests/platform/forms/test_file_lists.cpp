// Drive, folder and file lists over an injected view of the file system.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "support/headless_test.h"

namespace {

// Walks a small form down from drive to folder to file, the way a restore screen would. A chosen
// drive sets the folder box's path, a clicked folder sets the file box's path, and the form logs
// drive and file choices in the order their handlers ran. The boxes read their contents from a
// fake disk that the fixture puts in place before each test, so results do not depend on the
// machine's own drives.
class FakeDisks : public forms::FileSystemView {
 public:
  std::vector<std::string> Drives() override { return {"c:", "e: [KINGSTON]"}; }
  std::vector<std::string> Folders(const std::string& path) override {
    asked.push_back(path);
    // Keys must match exactly, so a path has to arrive in the control's own spelling: "E:\" with
    // its backslash at the root, "E:\Photos" without one below it. An unknown path gives an empty
    // list, which is how Photos comes to have no folders.
    auto it = folders.find(path);
    return it == folders.end() ? std::vector<std::string>{} : it->second;
  }
  std::vector<std::string> Files(const std::string& path) override {
    auto it = files.find(path);
    return it == files.end() ? std::vector<std::string>{} : it->second;
  }
  std::map<std::string, std::vector<std::string>> folders{{"E:\\", {"Morvantide-Data 5-3-64", "Photos"}}};
  // With "*.mdb", myVorn.mdb and OLD.MDB stay. notes.txt has another ending, and myVorn.mdb.bak
  // merely contains ".mdb", so a search inside the name would wrongly take it.
  std::map<std::string, std::vector<std::string>> files{
      {"E:\\Morvantide-Data 5-3-64", {"myVorn.mdb", "notes.txt", "OLD.MDB", "myVorn.mdb.bak"}}};
  std::vector<std::string> asked;
};

class frmRestoreLike : public forms::Form {
 public:
  frmRestoreLike() : Form("frmRestoreLike") {
    File1.Pattern = "*.mdb";
    Drive1.onChange = [this] {
      log.push_back("drive " + Drive1.Drive.get());
      // The drive text goes over with its label, "e: [KINGSTON]"; the folder box reduces it to
      // "E:\".
      Dir1.Path = Drive1.Drive;
    };
    Dir1.onClick = [this] { File1.Path = Dir1.List(Dir1.ListIndex); };
    File1.onClick = [this] { log.push_back("file " + File1.FileName.get()); };
  }
  forms::DriveListBox Drive1{this, "Drive1"};
  forms::DirListBox Dir1{this, "Dir1"};
  forms::FileListBox File1{this, "File1"};
  std::vector<std::string> log;
};
MT_SCREEN(frmRestoreLike)
MT_SCREEN_INSTANCE(frmRestoreLike)

class FileListsTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    disks = std::make_shared<FakeDisks>();
    forms::SetFileSystemView(disks);
  }
  void TearDown() override {
    // The view is set for the whole library, so it has to be taken off or the next user of the
    // boxes would still read this fake.
    forms::SetFileSystemView(nullptr);
    HeadlessTest::TearDown();
  }
  std::shared_ptr<FakeDisks> disks;
};

TEST_F(FileListsTest, ChoosingADriveFolderAndFileWalksDownToTheBackup) {
  auto& f = frmRestoreLike();
  f.Show();
  EXPECT_EQ(f.Drive1.ListCount(), 2);
  EXPECT_EQ(f.Drive1.Drive.get(), "c:") << "opens on the first drive without a change event";
  EXPECT_TRUE(f.log.empty());

  f.Drive1.Choose("e");
  EXPECT_EQ(f.log, std::vector<std::string>{"drive e: [KINGSTON]"});
  EXPECT_EQ(f.Dir1.Path.get(), "E:\\") << "a drive opens at its root";
  ASSERT_EQ(f.Dir1.ListCount(), 2);
  EXPECT_EQ(f.Dir1.List(0), "E:\\Morvantide-Data 5-3-64");

  f.Dir1.ClickItem(0);
  EXPECT_EQ(f.File1.Path.get(), "E:\\Morvantide-Data 5-3-64");
  // The pattern matches whole names, case-insensitively.
  ASSERT_EQ(f.File1.ListCount(), 2);
  EXPECT_EQ(f.File1.List(0), "myVorn.mdb");
  EXPECT_EQ(f.File1.List(1), "OLD.MDB");

  f.File1.ClickItem(0);
  EXPECT_EQ(f.File1.FileName.get(), "myVorn.mdb");
  EXPECT_EQ(f.log.back(), "file myVorn.mdb");
}

TEST_F(FileListsTest, OpeningAFolderMakesItThePathAndAnEmptyFolderListsNothing) {
  auto& f = frmRestoreLike();
  f.Show();
  f.Dir1.Path = "e:";
  f.Dir1.OpenItem(1);
  EXPECT_EQ(f.Dir1.Path.get(), "E:\\Photos");
  EXPECT_EQ(f.Dir1.ListCount(), 0);
  // Negative indexes climb from the open folder: -1 is the folder itself, -2 its parent, and so on
  // up.
  EXPECT_EQ(f.Dir1.List(-1), "E:\\Photos");
  EXPECT_THROW(f.Dir1.OpenItem(0), std::out_of_range);
}

TEST_F(FileListsTest, TheFoldersAboveTheOpenOneCanBeOpenedUpToTheRoot) {
  auto& f = frmRestoreLike();
  f.Show();
  struct Case {
    const char* path;
    int ancestors;
    const char* parent;
    const char* top;
  };
  const Case cases[] = {
      {"e:", 0, "", ""},
      {"E:\\Photos", 1, "E:\\", "E:\\"},
      {"E:\\Photos\\2564\\Trip", 3, "E:\\Photos\\2564", "E:\\"},
  };
  for (const auto& c : cases) {
    f.Dir1.Path = c.path;
    EXPECT_EQ(f.Dir1.AncestorCount(), c.ancestors) << c.path;
    EXPECT_EQ(f.Dir1.List(-2), c.parent) << c.path;
    // With three ancestors, index -1 - 3 = -4 is the root. With none, -1 is the root and also the
    // open path.
    EXPECT_EQ(f.Dir1.List(-1 - c.ancestors), c.ancestors ? c.top : f.Dir1.Path.get()) << c.path;
    // One index past the root must throw and leave the path as it was.
    EXPECT_THROW(f.Dir1.OpenItem(-2 - c.ancestors), std::out_of_range) << c.path;
  }
  f.Dir1.OpenItem(-2);  // from E:\Photos\2564\Trip
  EXPECT_EQ(f.Dir1.Path.get(), "E:\\Photos\\2564");
  // From E:\Photos\2564, -2 is E:\Photos and -3 is the root.
  f.Dir1.OpenItem(-3);
  EXPECT_EQ(f.Dir1.Path.get(), "E:\\");
  ASSERT_EQ(f.Dir1.ListCount(), 2) << "the root lists its folders again";
}

TEST_F(FileListsTest, ChoosingTheChosenDriveAgainIsAChoiceToo) {
  auto& f = frmRestoreLike();
  f.Show();
  f.Drive1.Choose("e");
  // Moves the folder away from the root, so a second choice that raised no change event would
  // leave E:\Photos here.
  f.Dir1.Path = "E:\\Photos";
  f.Drive1.Choose("e");
  EXPECT_EQ(f.log, (std::vector<std::string>{"drive e: [KINGSTON]", "drive e: [KINGSTON]"}));
  EXPECT_EQ(f.Dir1.Path.get(), "E:\\");
}

TEST_F(FileListsTest, WithoutAViewTheListsAreEmptyAndNothingBreaks) {
  // Undoes what SetUp installed, before Show has filled the drive list.
  forms::SetFileSystemView(nullptr);
  auto& f = frmRestoreLike();
  f.Show();
  EXPECT_EQ(f.Drive1.ListCount(), 0);
  EXPECT_EQ(f.Drive1.Drive.get(), "");
  f.Dir1.Path = "e:";
  EXPECT_EQ(f.Dir1.ListCount(), 0);
}

TEST_F(FileListsTest, UnloadForgetsTheChosenPlaces) {
  auto& f = frmRestoreLike();
  f.Show();
  f.Drive1.Choose(1);
  f.Dir1.ClickItem(0);
  f.Unload();
  EXPECT_EQ(f.Dir1.Path.get(), "");
  EXPECT_EQ(f.File1.Path.get(), "");
  EXPECT_EQ(f.File1.ListCount(), 0);
  f.Show();
  EXPECT_EQ(f.Drive1.Drive.get(), "c:");
}

}  // namespace
