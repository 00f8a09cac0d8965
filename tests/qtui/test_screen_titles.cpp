// A screen's title as the user reads it: whole, and the year that belongs to
// it right after it, with no button in between.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/mdMain.h"
#include "openbal/frmYokMa.h"
#include "platform/forms/forms.h"
#include "qt_env.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/painter.h"
#include "support/program_test.h"

namespace {

class ScreenTitleTest : public testsupport::ProgramTest {};

TEST_F(ScreenTitleTest, OpeningBalancesTitleIsFollowedByItsYear) {
  qtest_env::App();
  SetSchool("บ้านหนองบัว", "2564");
  mdMain::CurVornYear = "2564";
  h.OnModal("frmYod_EndYear", [](forms::Form& f) { f.Unload(); });
  qtui::QtDriver driver;
  frmYokMa().Show();
  auto w = std::make_unique<qtui::FormWindow>(driver, frmYokMa());
  QWidget* canvas = w->Canvas();
  // The picture alone, laid out around the controls as the window lays it out.
  std::vector<QRectF> taken;
  for (QObject* o : canvas->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisibleTo(canvas))
      taken.push_back(QRectF(c->geometry().translated(canvas->pos())));
  QImage img(w->size(), QImage::Format_ARGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    qtui::PaintPicture(p, QRectF(img.rect()), frmYokMa().Picture.get(), w->Zoom(), QPointF(canvas->pos()), taken);
  }
  qtui::ControlView* year = w->ViewOf(&frmYokMa().picVornYear);
  ASSERT_NE(year, nullptr);
  const QRect badge = year->geometry().translated(canvas->pos());
  // The title's letters: light on the dark band at the top.
  int band = 0;
  while (band < img.height() && qGray(img.pixel(3, band)) < 200) ++band;
  ASSERT_GT(band, 10);
  int first = img.width(), last = -1;
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) > 200) first = std::min(first, x), last = std::max(last, x);
  ASSERT_GT(last, first);
  const QRectF title(first, 0, last - first + 1, band);
  for (const QRectF& c : taken) EXPECT_FALSE(c.intersects(title)) << "a control over the title at " << c.x();
  EXPECT_GT(badge.left(), last);
  EXPECT_LT(badge.left() - last, 30) << "the year stands apart from the title";
  for (const QRectF& c : taken)
    if (c.left() > last && c.left() < badge.left()) ADD_FAILURE() << "a control between the title and its year";
  w.reset();
  frmYokMa().Unload();
}

}  // namespace
