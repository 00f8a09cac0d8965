// The user's books are the user's alone: the data folder, the data file, its
// backups and the settings file are made for their owner only, whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <vector>

#include "app/frmBackupAfterWork.h"
#include "app/frmFirstRun.h"
#include "app/frmMAIN.h"
#include "app/passwords.h"
#include "app/reset_code.h"
#include "app/startup.h"
#include "core/mdMyFunction.h"
#include "core/settings.h"
#include "test_startup_fixture.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

// Runs a first start, a backup and the reset-code command against a temporary home, then checks
// permission bits and stored settings. ModeOf keeps the low nine permission bits; when stat fails
// it gives 07777, which no masked mode can equal, so a missing file fails its comparison. The
// fixture holds the umask at 022 while a test runs. The settings tests write through
// SetInstallSetting and read back through GetInstallSetting.
unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return 07777;
  return st.st_mode & 0777;
}

class PrivateFiles : public ShellTest {
 protected:
  void SetUp() override {
    // Under 022 a plain create gives 0755 folders and 0644 files, so 0700 and 0600 can come only
    // from code that asks for them.
    ShellTest::SetUp();
    previousMask_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(previousMask_);
    ShellTest::TearDown();
  }

 private:
  // The umask belongs to the whole process, so the old one is kept for TearDown to put back before
  // other tests run.
  mode_t previousMask_ = 022;
};

TEST_F(PrivateFiles, AFirstStartAndABackupMakeEveryFileForItsOwnerAlone) {
  StartUp();
  ASSERT_TRUE(frmFirstRun().Loaded());
  const fs::path data = Home() / "Morvantide";
  struct Case {
    fs::path path;
    unsigned mode;
  } made[] = {
      {data, 0700},
      {data / "myVorn.mdb", 0600},
      {data / "morvantide.conf", 0600},
  };
  for (const Case& c : made) EXPECT_EQ(ModeOf(c.path), c.mode) << c.path;

  h.OnModal("frmBackupAfterWork", [&](forms::Form&) {
    frmBackupAfterWork().Drive1.Choose("e");
    h.Answer(forms::vbYes);
    frmBackupAfterWork().imgBtnStartBackUP.Click();
  });
  EXPECT_TRUE(EndsProgram([] { frmBackupAfterWork().Show(forms::vbModal); }));
  const fs::path folder = Usb() / frmBackupAfterWork::TodayFolderName();
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(folder / "myVorn.mdb"), 0600u);
}

TEST_F(PrivateFiles, AFirstStartWritesTheSettingsWithTheirDefaultsAndKeepsChangedOnes) {
  StartUp();
  EXPECT_EQ(GetInstallSetting(kScrambleKeySetting, ""), std::to_string(kDefaultScrambleKey));
  EXPECT_EQ(GetInstallSetting(kResetCodeSetting, ""), kDefaultResetCodeHash);
  SetInstallSetting(kScrambleKeySetting, "21");
  SetInstallSetting(kResetCodeSetting, "");
  WriteInstallSettingDefaults();
  EXPECT_EQ(GetInstallSetting(kScrambleKeySetting, ""), "21");
  // The fallback "unset" tells a missing setting from one stored empty; with "" as fallback both
  // would pass.
  EXPECT_EQ(GetInstallSetting(kResetCodeSetting, "unset"), "") << "an emptied code stays empty";
}

TEST_F(PrivateFiles, SetResetCodeAsksTwiceTakesSixDigitsOrMoreAndStoresOnlyTheHash) {
  struct Case {
    std::vector<std::optional<std::string>> typed;
    int exitCode;
  } cases[] = {
      {{"12345"}, 1},                 // too short
      {{"12a456"}, 1},                // not digits
      {{"123456", "123457"}, 1},      // the two differ
      {{"123456", std::nullopt}, 1},  // the terminal closed
      {{std::nullopt}, 1},
      {{"24681357", "24681357"}, 0},
  };
  for (const Case& c : cases) {
    // Starting from the default hash lets a refused case show that it left the stored code alone.
    SetInstallSetting(kResetCodeSetting, kDefaultResetCodeHash);
    size_t asked = 0;
    std::ostringstream out;
    const int code = SetResetCodeCommand(
        [&](const std::string&) { return asked < c.typed.size() ? c.typed[asked++] : std::nullopt; }, out);
    EXPECT_EQ(code, c.exitCode) << out.str();
    // The whole script must have been read: "12345" ends after one answer, while "123456" and
    // "123457" need two. Reads past the end give nullopt and are not counted.
    EXPECT_EQ(asked, c.typed.size());
    const std::string stored = GetInstallSetting(kResetCodeSetting, "");
    if (c.exitCode == 0) {
      EXPECT_TRUE(PasswordMatches(stored, "24681357"));
      EXPECT_EQ(stored.find("24681357"), std::string::npos);
      EXPECT_TRUE(IsMasterResetCode("24681357"));
      EXPECT_FALSE(IsMasterResetCode("864209")) << "the code every installation starts with is gone";
    } else {
      EXPECT_EQ(stored, kDefaultResetCodeHash) << out.str();
    }
  }
}

}  // namespace
