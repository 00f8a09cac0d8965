#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "qt_env.h"
#include "qtui/fonts.h"

namespace {

struct Case {
  const char* requested;
  const char* family;
};

TEST(FontMapping, WindowsNamesMapToInstalledThaiFaces) {
  qtest_env::App();
  const Case cases[] = {
      {"Tahoma", "Waree"},
      {"tahoma", "Waree"},
      {"CordiaUPC", "Laksaman"},
      {" CORDIAUPC ", "Laksaman"},
      {"MS Sans Serif", "Loma"},
      {"Angsana New", "Norasi"},
      {"", "Loma"},
      {"Wingdings", "Loma"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    EXPECT_STREQ(qtui::LookupFont(c.requested).family, c.family);
    // The face asked for is the face drawn: no silent fallback to a font
    // without Thai.
    const QFont f = qtui::MakeFont(c.requested, 10);
    EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.family));
    EXPECT_TRUE(QFontDatabase::writingSystems(QString::fromLatin1(c.family)).contains(QFontDatabase::Thai));
  }
}

TEST(FontMapping, SizeFollowsScaleZoomAndDeviceResolution) {
  qtest_env::App();
  // CordiaUPC draws small on its body, so it is shrunk; zoom and a device
  // that reports another dpi are compensated so a point stays 20 twips.
  EXPECT_NEAR(qtui::MakeFont("Tahoma", 10).pointSizeF(), 10.0, 0.01);
  EXPECT_NEAR(qtui::MakeFont("CordiaUPC", 14).pointSizeF(), 14 * qtui::LookupFont("CordiaUPC").scale, 0.01);
  EXPECT_NEAR(qtui::MakeFont("Tahoma", 10, false, false, false, 1.5).pointSizeF(), 15.0, 0.01);
  EXPECT_NEAR(qtui::MakeFont("Tahoma", 12, false, false, false, 1.0, 144).pointSizeF(), 8.0, 0.01);
  EXPECT_TRUE(qtui::MakeFont("Tahoma", 9.75, true).bold());
  // A size of 0 (never set) is not a zero-size font.
  EXPECT_GT(qtui::MakeFont("Tahoma", 0).pointSizeF(), 5.0);
}

}  // namespace
