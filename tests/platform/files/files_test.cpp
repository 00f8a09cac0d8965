/*
 * Exercises the layer that lets the program keep using drive-letter paths on Linux. The fixture
 * builds a temporary folder with a "home" and a "stick" inside, maps them as drives C and E, and
 * undoes both after the test. Tests then act through drive paths and check the result on the real
 * folders, or the other way round. Reading the mount table and matching wildcards need no disk, so
 * those tests run without the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/files.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mt_files_test_XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in tmpl itself, so root_ may be taken
    // from it only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ + "/home");
    fs::create_directories(root_ + "/stick");
    files::SetDrive('C', root_ + "/home");
    // Set in lower case on purpose: the tests and TearDown use 'E', so the drive letter must be
    // matched without regard to case.
    files::SetDrive('e', root_ + "/stick");
  }
  void TearDown() override {
    // The drive table is not part of the fixture. An empty folder takes the mapping back, so that
    // later tests do not see a path into the deleted folder.
    files::SetDrive('C', "");
    files::SetDrive('E', "");
    fs::remove_all(root_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next call reads it.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string root_;
};

TEST_F(FilesTest, MapPathTurnsDriveLettersIntoFolders) {
  const std::string home = root_ + "/home", stick = root_ + "/stick";
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"C:\\Morvantide\\myVorn.mdb", home + "/Morvantide/myVorn.mdb"},
      {"c:\\Morvantide\\myVorn.mdb", home + "/Morvantide/myVorn.mdb"},
      {"C:\\", home},
      {"C:", home},
      {"E:\\Morvantide-Data 5-3-64\\myVorn.mdb", stick + "/Morvantide-Data 5-3-64/myVorn.mdb"},
      {"e:/a/b", stick + "/a/b"},
      {"/already/linux/path.mdb", "/already/linux/path.mdb"},
      {"relative\\name.mdb", "relative/name.mdb"},
  };
  for (const auto& c : cases) EXPECT_EQ(files::MapPath(c.in), c.out) << c.in;
  // An unknown drive is an error when a path is asked for, but the two existence questions simply
  // answer false.
  EXPECT_THROW(files::MapPath("Q:\\x"), files::Error);
  EXPECT_FALSE(files::FileExists("Q:\\x"));
  EXPECT_FALSE(files::FolderExists("Q:\\"));
}

TEST_F(FilesTest, DriveCDefaultsToTheHomeFolder) {
  // Undoes the fixture's mapping of C, which leaves the default to be tested.
  files::SetDrive('C', "");
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(files::MapPath("C:\\Morvantide"), std::string(home) + "/Morvantide");
}

TEST_F(FilesTest, DriveListStartsWithCThenTheOtherDrivesInLetterOrder) {
  auto drives = files::Drives();
  // The list may hold more than the two drives set here, so the checks fix C's place, E's entry
  // and the rising letter order, not the exact count.
  ASSERT_GE(drives.size(), 2u);
  EXPECT_EQ(drives[0].letter, 'C');
  EXPECT_EQ(drives[0].folder, root_ + "/home");
  EXPECT_EQ(drives[0].label, "c: (โฟลเดอร์ของฉัน)");
  bool sawE = false;
  for (size_t i = 1; i < drives.size(); ++i) {
    EXPECT_LT(drives[i - 1].letter, drives[i].letter);
    if (drives[i].letter == 'E') {
      sawE = true;
      EXPECT_EQ(drives[i].folder, root_ + "/stick");
      EXPECT_EQ(drives[i].label, "e: [stick]");
    }
    // Whatever letter is listed must map back to the folder shown beside it, or a user's choice
    // would lead elsewhere.
    EXPECT_EQ(files::MapPath(std::string(1, drives[i].letter) + ":\\x"), drives[i].folder + "/x");
  }
  EXPECT_TRUE(sawE);
}

TEST(RemovableMounts, KeepsRealVolumesOfRemovableMountPointsOnly) {
  // Each line has the layout of the system's mount table: device, mount point, file system,
  // options. A space inside a mount point is written there as the octal escape \040, so
  // "My\040Stick" must come back as "My Stick".
  const std::string mounts =
      "sysfs /sys sysfs rw 0 0\n"
      "/dev/sda2 / ext4 rw 0 0\n"
      "/dev/sdb1 /media/somchai/KINGSTON vfat rw,nosuid 0 0\n"
      "/dev/sdc1 /media/somchai/My\\040Stick exfat rw 0 0\n"
      "/dev/sdd1 /run/media/somchai/BACKUP ntfs3 rw 0 0\n"
      "/dev/sde1 /media/OLDSTYLE vfat rw 0 0\n"
      "/dev/sdf1 /mnt/usb ext4 rw 0 0\n"
      "/dev/sdf1 /mnt/usb ext4 rw 0 0\n"                      // mounted twice: one drive
      "tmpfs /media/somchai tmpfs rw 0 0\n"                   // the user's folder itself
      "tmpfs /mnt/ram tmpfs rw 0 0\n"                         // not a volume
      "/dev/loop3 /media/somchai/snapcore squashfs ro 0 0\n"  // a package image
      "/dev/sdg1 /media/someoneelse/THEIRS vfat rw 0 0\n"     // another user's
      "/dev/sdh1 /home/somchai/data ext4 rw 0 0\n"            // not removable
      "/dev/sdi1 /mnt/usb/inner vfat rw 0 0\n"                // nested below a volume
      "garbage\n";
  auto got = files::RemovableMounts(mounts, "somchai");
  // Sorted by bytes, not in the order of the table: capitals come before small letters, which puts
  // OLDSTYLE ahead of somchai.
  const std::vector<std::string> want = {"/media/OLDSTYLE", "/media/somchai/KINGSTON", "/media/somchai/My Stick",
                                         "/mnt/usb", "/run/media/somchai/BACKUP"};
  EXPECT_EQ(got, want);
}

TEST_F(FilesTest, CopyReplacesTheTargetWhole) {
  Write(root_ + "/home/src.mdb", "new contents");
  fs::create_directories(root_ + "/stick/Morvantide-Data 5-3-64");
  const std::string target = "E:\\Morvantide-Data 5-3-64\\myVorn.mdb";
  // Longer than the new text (26 characters against 12), so a copy that wrote over the old file
  // without cutting it would leave a tail behind and fail the comparison.
  Write(files::MapPath(target), "an older and longer backup");
  files::CopyFile("C:\\src.mdb", target);
  EXPECT_EQ(Read(files::MapPath(target)), "new contents");
  // No half-written helper file is left behind.
  int entries = 0;
  for (auto& e : fs::directory_iterator(root_ + "/stick/Morvantide-Data 5-3-64")) {
    (void)e;
    ++entries;
  }
  // One entry means that the target is the sole file in the folder once the copy is done.
  EXPECT_EQ(entries, 1);
  // Onto itself: nothing is lost.
  files::CopyFile(target, target);
  // Opening the target for writing before reading the source would have emptied the file here, as
  // both are the same.
  EXPECT_EQ(Read(files::MapPath(target)), "new contents");
}

TEST_F(FilesTest, CopyFailuresThrowAndLeaveTheTargetAsItWas) {
  Write(root_ + "/home/db.mdb", "keep me");
  struct Case {
    std::string from, to;
  };
  const Case cases[] = {
      {"C:\\missing.mdb", "C:\\db.mdb"},        // no source
      {"C:\\", "C:\\x.mdb"},                    // a folder is not a file
      {"C:\\db.mdb", "C:\\no folder\\db.mdb"},  // the target folder is missing
      {"C:\\db.mdb", "Q:\\db.mdb"},             // no such drive
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to);
    EXPECT_THROW(files::CopyFile(c.from, c.to), files::Error);
  }
  // A target folder that may not be written.
  Write(root_ + "/stick/db.mdb", "old backup");
  // Takes away the write permission on the folder, not on the file: no new file can be made beside
  // the old backup, and the old one must still read the same afterwards.
  chmod((root_ + "/stick").c_str(), 0555);
  if (access((root_ + "/stick").c_str(), W_OK) != 0) {  // root may write anyway
    EXPECT_THROW(files::CopyFile("C:\\db.mdb", "E:\\db.mdb"), files::Error);
    EXPECT_EQ(Read(root_ + "/stick/db.mdb"), "old backup");
  }
  // Must come before TearDown, which cannot delete the file inside a folder that is not writable.
  chmod((root_ + "/stick").c_str(), 0755);
  EXPECT_EQ(Read(root_ + "/home/db.mdb"), "keep me");
}

TEST_F(FilesTest, ExistenceAndMakingFolders) {
  Write(root_ + "/home/file.mdb", "x");
  EXPECT_TRUE(files::FileExists("C:\\file.mdb"));
  EXPECT_FALSE(files::FileExists("C:\\"));  // a folder is not a file
  EXPECT_FALSE(files::FileExists("C:\\nope.mdb"));
  EXPECT_TRUE(files::FolderExists("C:\\"));
  EXPECT_FALSE(files::FolderExists("C:\\file.mdb"));

  files::MakeFolder("E:\\Morvantide-Data 15-11-64");
  EXPECT_TRUE(files::FolderExists("E:\\Morvantide-Data 15-11-64"));
  files::MakeFolder("E:\\Morvantide-Data 15-11-64");  // already there: fine
  // Missing parents are made along the way: neither a nor b exists before this call.
  files::MakeFolder("E:\\a\\b\\c");
  EXPECT_TRUE(fs::is_directory(root_ + "/stick/a/b/c"));
  // A file of that name is in the way, which is an error, unlike a folder that is already there.
  EXPECT_THROW(files::MakeFolder("C:\\file.mdb"), files::Error);
}

TEST_F(FilesTest, ListsFoldersAndMatchingFilesSorted) {
  for (const char* d : {"Morvantide-Data 5-3-64", "alpha", "Beta", ".hidden"})
    fs::create_directories(root_ + "/stick/" + d);
  for (const char* f : {"myVorn.mdb", "OLD.MDB", "notes.txt", "a.mdb.bak", ".secret.mdb", "b.mdb"})
    Write(root_ + "/stick/" + f, "x");
  // The order ignores case: by bytes "Beta" would come before "alpha". Names that begin with a dot
  // are left out, both for folders and for files.
  EXPECT_EQ(files::SubFolders("E:\\"), (std::vector<std::string>{"alpha", "Beta", "Morvantide-Data 5-3-64"}));
  EXPECT_EQ(files::FilesMatching("E:\\", "*.mdb"), (std::vector<std::string>{"b.mdb", "myVorn.mdb", "OLD.MDB"}));
  // Patterns are separated by semicolons and their results sorted together, so a.mdb.bak comes
  // first although its pattern is second. It was not in the list for *.mdb because a pattern has
  // to cover the whole name.
  EXPECT_EQ(files::FilesMatching("E:\\", "*.txt;*.bak"), (std::vector<std::string>{"a.mdb.bak", "notes.txt"}));
  // A folder or drive that does not exist gives an empty list and no exception.
  EXPECT_TRUE(files::SubFolders("E:\\nowhere").empty());
  EXPECT_TRUE(files::FilesMatching("Q:\\", "*.mdb").empty());
}

TEST(MatchesPattern, WildcardsIgnoreCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  // A question mark stands for exactly one character, so "v?.mdb" takes v1 but not v10. "*.*"
  // takes README although it has no dot, blanks after a semicolon are skipped, and an empty
  // pattern matches nothing.
  const Case cases[] = {
      {"myVorn.mdb", "*.mdb", true}, {"MYVORN.MDB", "*.mdb", true},   {"myVorn.mdbx", "*.mdb", false},
      {"mdb", "*.mdb", false},       {"a.b.mdb", "*.mdb", true},      {".mdb", "*.mdb", true},
      {"v1.mdb", "v?.mdb", true},    {"v10.mdb", "v?.mdb", false},    {"ข้อมูล.mdb", "*.MDB", true},
      {"README", "*.*", true},       {"x.txt", "*.mdb; *.txt", true}, {"x.txt", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(files::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

}  // namespace
