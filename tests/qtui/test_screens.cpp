#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/headless.h"
#include "qt_env.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "support/program_test.h"

namespace {

// Every screen the program registers, and every screen the sources declare
// with the registration macro, so a new screen is rendered here without
// anyone adding it. (The test below checks that each
// name reaches a registered screen.)
std::vector<std::string> AllScreens() {
  std::set<std::string> names;
  QDir root = QFileInfo(QString::fromUtf8(__FILE__)).dir();
  root.cdUp();
  root.cdUp();
  const QRegularExpression decl(R"(MT_SCREEN_INSTANCE\(\s*(\w+)\s*\))");
  QDirIterator it(root.filePath("src"), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) continue;
    auto m = decl.globalMatch(QString::fromUtf8(f.readAll()));
    while (m.hasNext()) names.insert(m.next().captured(1).toStdString());
  }
  for (const std::string& n : forms::RegisteredForms()) names.insert(n);
  return {names.begin(), names.end()};
}

bool Uniform(const QImage& img) {
  const QRgb first = img.pixel(0, 0);
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3)
      if (img.pixel(x, y) != first) return false;
  return true;
}

class ScreenRenderTest : public testsupport::ProgramTest {};

TEST_F(ScreenRenderTest, EveryScreenRendersWithUsableButtons) {
  qtest_env::App();
  const std::vector<std::string> screens = AllScreens();
  ASSERT_FALSE(screens.empty());
  SetSchool("บ้านหนองบัว", "2564");
  // A screen that opens another while loading gets it closed at once.
  for (const auto& n : screens) h.OnModal(n, [](forms::Form& f) { f.Unload(); });
  qtui::QtDriver driver;  // not installed: the headless run keeps the clock
  const QString shots = qEnvironmentVariable("MORVANTIDE_SHOTS");

  for (const auto& name : screens) {
    SCOPED_TRACE(name);
    forms::Form* found = nullptr;
    EXPECT_NO_THROW(found = &forms::FormByName(name)) << name << " is declared but not linked into the program";
    if (!found) continue;
    forms::Form& f = *found;
    try {
      f.Show();
      if (!f.Loaded()) continue;  // closed itself while loading
      auto w = std::make_unique<qtui::FormWindow>(driver, f);
      const QImage img = w->Grab();
      const QSize tw = w->ClientTwips();
      ASSERT_FALSE(img.isNull());
      // The design area at the window's scale; a maximised window may be larger.
      EXPECT_EQ(w->Canvas()->width(), std::lround(tw.width() * w->Zoom()));
      EXPECT_EQ(w->Canvas()->height(), std::lround(tw.height() * w->Zoom()));
      EXPECT_GE(img.width(), w->Canvas()->width());
      EXPECT_GE(img.height(), w->Canvas()->height());
      EXPECT_FALSE(Uniform(img)) << "nothing drawn";
      if (!shots.isEmpty()) img.save(shots + "/" + QString::fromStdString(name) + ".png");

      // Every transparent label that acts as a button shows a face with a
      // caption, so a first-time user can find it.
      for (forms::Control* c : f.Controls()) {
        auto* lbl = dynamic_cast<forms::Label*>(c);
        if (!lbl || !lbl->ActsAsButton() || !lbl->EffectivelyVisible()) continue;
        qtui::ControlView* v = w->ViewOf(c);
        ASSERT_NE(v, nullptr) << c->Name();
        EXPECT_TRUE(v->ShowsButtonFace()) << c->Name();
        const bool hasCaption =
            !lbl->ButtonFace->empty() || !lbl->Caption->empty() || !lbl->Tag->empty() || !lbl->ToolTipText->empty();
        EXPECT_TRUE(hasCaption) << name << "." << c->Name() << "(" << c->Index() << ") is a button without a caption";
      }
      w.reset();
      f.Unload();
    } catch (const forms::HeadlessFailure& e) {
      ADD_FAILURE() << e.message;
    } catch (const forms::ProgramEnded&) {
      // A screen that ends the program as it loads (none should).
      ADD_FAILURE() << "the program ended while " << name << " was shown";
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
