// Text boxes that open over a screen's pictures: nothing of the screen may lie
// over a box once it is shown, or the marks written below Thai letters are cut.
#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "chart/frmSearchVorn.h"
#include "platform/forms/forms.h"
#include "qt_env.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "support/program_test.h"

namespace {

class BoxLayoutTest : public testsupport::ProgramTest {};

TEST_F(BoxLayoutTest, AShownTextBoxIsCoveredNowhere) {
  qtest_env::App();
  SetSchool("บ้านหนองบัว", "2564");
  struct Case {
    const char* screen;
    std::function<forms::Control&()> open;  // shows the box, gives it back
  };
  const Case cases[] = {
      {"frmSearchVorn",
       [] () -> forms::Control& {
         frmSearchVorn().lblSelectOpt[0].Click();
         frmSearchVorn().txtSeek.Text = "เงินบูรณะ";
         return frmSearchVorn().txtSeek;
       }},
  };
  qtui::QtDriver driver;  // not installed: the headless run keeps the clock
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    forms::Form& f = forms::FormByName(c.screen);
    f.Show();
    forms::Control& box = c.open();
    auto w = std::make_unique<qtui::FormWindow>(driver, f);
    qtui::ControlView* v = w->ViewOf(&box);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisibleTo(w.get()));
    const int wd = v->width(), ht = v->height();
    for (QPoint p : {QPoint(wd / 2, 1), QPoint(wd / 2, ht / 2), QPoint(wd / 2, ht - 2),
                     QPoint(2, ht - 2), QPoint(wd - 3, ht - 2)}) {
      QWidget* hit = w->Canvas()->childAt(v->mapTo(w->Canvas(), p));
      EXPECT_TRUE(hit == v || v->isAncestorOf(hit))
          << box.Name() << " is covered at " << p.x() << ", " << p.y();
    }
    w.reset();
    f.Unload();
  }
}

}  // namespace
