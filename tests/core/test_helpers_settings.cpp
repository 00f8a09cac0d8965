/*
 * Exercises the installation's settings, kept as key=value lines in one text file that
 * GetInstallSetting reads and SetInstallSetting rewrites. Tests either write through the setter or
 * place a hand-made file first, then check both the values read and the exact text left on disk.
 * The later tests cover the file's permissions, refused keys and values, and writes that fail,
 * after which the old state must still be there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

#include "core/settings.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Points the data folder at a fresh temporary home for each test.
class InstallSettings : public testsupport::DriveCTest {
 protected:
  // Reads the raw text without the settings parser, so comments, line order and line ends can be
  // compared. A file that cannot be opened gives an empty string.
  std::string ReadFile() {
    std::ifstream in(InstallSettingsPath());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(InstallSettings, MissingFileOrKeyGivesDefault) {
  // No file exists yet at this point; the same question after the next write covers a file that
  // lacks the key.
  EXPECT_EQ(GetInstallSetting("scramble_key", "15"), "15");
  SetInstallSetting("other", "x");
  EXPECT_EQ(GetInstallSetting("scramble_key", "15"), "15");
  EXPECT_EQ(GetInstallSetting("", "d"), "d");
}

TEST_F(InstallSettings, SetCreatesFolderAndReadsBack) {
  SetInstallSetting("reset_code", "123456");
  EXPECT_EQ(InstallSettingsPath(), home + "/Morvantide/morvantide.conf");
  EXPECT_TRUE(fs::exists(InstallSettingsPath()));
  EXPECT_EQ(fs::path(InstallSettingsPath()).filename(), "morvantide.conf");
  EXPECT_EQ(GetInstallSetting("reset_code", ""), "123456");
}

TEST_F(InstallSettings, ReplacesOnlyItsOwnKeyAndKeepsOtherLines) {
  // An output stream does not create folders, so a hand-made file needs its folder first.
  fs::create_directories(fs::path(InstallSettingsPath()).parent_path());
  {
    // The inner block closes the stream, which flushes the text before the settings are read.
    std::ofstream out(InstallSettingsPath());
    out << "# kept comment\r\nalpha=1\r\nbeta=two=2\nalphabet=3\n";
  }
  EXPECT_EQ(GetInstallSetting("alpha", ""), "1");
  SetInstallSetting("alpha", "9");
  SetInstallSetting("gamma", "");
  EXPECT_EQ(GetInstallSetting("alpha", ""), "9");
  EXPECT_EQ(GetInstallSetting("beta", ""), "two=2");  // only the first '=' splits
  EXPECT_EQ(GetInstallSetting("alphabet", ""), "3");
  EXPECT_EQ(GetInstallSetting("gamma", "unset"), "");  // an empty value is a value
  // The new value stays at its old place and the new key goes to the end. The rewrite also turns
  // the "\r\n" line ends into "\n".
  EXPECT_EQ(ReadFile(), "# kept comment\nalpha=9\nbeta=two=2\nalphabet=3\ngamma=\n");
}

TEST_F(InstallSettings, HandEditedLinesAreRead) {
  fs::create_directories(fs::path(InstallSettingsPath()).parent_path());
  {
    std::ofstream out(InstallSettingsPath());
    // Blanks around keys and values are ignored when reading, and an indented "#" line is still a
    // comment. A line without "=" sets nothing.
    out << "  scramble_key =  15 \n\t# note=1\nnovalue\n\n reset_code\t=123456\n";
  }
  EXPECT_EQ(GetInstallSetting("scramble_key", ""), "15");
  EXPECT_EQ(GetInstallSetting("reset_code", ""), "123456");
  EXPECT_EQ(GetInstallSetting("# note", "d"), "d");
  EXPECT_EQ(GetInstallSetting("novalue", "d"), "d");
  SetInstallSetting("scramble_key", "20");  // replaces the spaced line, not a second one
  EXPECT_EQ(GetInstallSetting("scramble_key", ""), "20");
  // The replaced line loses its blanks, while the lines not asked for, such as the spaced
  // reset_code, stay exactly as typed.
  EXPECT_EQ(ReadFile(), "scramble_key=20\n\t# note=1\nnovalue\n\n reset_code\t=123456\n");
}

TEST_F(InstallSettings, FileIsOwnerOnlyAndNoTempFileRemains) {
  SetInstallSetting("a", "1");
  // The second write replaces an existing file, so the checks cover that path as well as creation.
  SetInstallSetting("a", "2");
  struct stat st {};
  ASSERT_EQ(stat(InstallSettingsPath().c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  int files = 0;
  for (auto& e : fs::directory_iterator(fs::path(InstallSettingsPath()).parent_path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(InstallSettings, RejectsKeysAndValuesThatWouldCorruptTheFile) {
  // None of these keys could be read back: "a=b" would split into key "a", "#x" would be a
  // comment, and the blanks around " a" are trimmed on reading.
  for (std::string bad : {"", "a=b", "a\nb", "#x", " a", "a "})
    EXPECT_THROW(SetInstallSetting(bad, "v"), std::invalid_argument) << bad;
  EXPECT_THROW(SetInstallSetting("k", "line1\nline2"), std::invalid_argument);
  // The input is checked before anything is written, so a refused call does not even create the
  // file.
  EXPECT_FALSE(fs::exists(InstallSettingsPath()));
}

TEST_F(InstallSettings, UnwritableFolderThrowsAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  SetInstallSetting("a", "1");
  const auto folder = fs::path(InstallSettingsPath()).parent_path();
  // Without write permission no entry can be created or renamed in the folder, though files in it
  // can still be read.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(SetInstallSetting("a", "2"), std::runtime_error);
  // Write permission is given back so that the folder's contents can be deleted again.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(GetInstallSetting("a", ""), "1");
}

TEST_F(InstallSettings, AFailedReplaceThrowsAndLeavesNoTempFile) {
  // A folder where the file should be: the final rename cannot land.
  const auto conf = fs::path(InstallSettingsPath());
  fs::create_directories(conf);
  EXPECT_THROW(SetInstallSetting("a", "1"), std::runtime_error);
  // Reading treats the folder in the file's place like a missing file and gives the default.
  EXPECT_EQ(GetInstallSetting("a", "none"), "none");
  int entries = 0;
  for (auto& e : fs::directory_iterator(conf.parent_path())) {
    (void)e;
    ++entries;
  }
  // The single entry is the folder made above.
  EXPECT_EQ(entries, 1);
}

}  // namespace
