// The titles of screens and panels as the user reads them: a screen's title
// whole, with the year that belongs to it right after it and no button in
// between; a panel's title band whole again once a control that cut it short
// is hidden.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/mdMain.h"
#include "openbal/frmYokMa.h"
#include "platform/forms/forms.h"
#include "qt_env.h"
#include "qtui/controlview.h"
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

// A panel whose guidance box starts in its title band: the band ends above
// the box while the box shows, and runs whole once it is hidden.
class GuidedPanelForm : public forms::Form {
 public:
  GuidedPanelForm() : forms::Form("GuidedPanelForm") {
    Width = 9000;
    Height = 6000;
    forms::Picture p;
    p.id = "test.panel";
    p.style = "panel";
    p.title = "รับเงิน";
    picPanel.Picture = p;
    picPanel.Move(300, 300, 8000, 5000);
    picGuide.SetContainer(picPanel);
    forms::Picture g;
    g.id = "test.guide";
    g.style = "guide";
    g.title = "รับเงิน";
    g.lines = {"เลือกวันที่รับเงินจากปฏิทิน"};
    picGuide.Picture = g;
    picGuide.Move(3400, 400, 4200, 820);
  }
  forms::PictureBox picPanel{this, "picPanel"};
  forms::PictureBox picGuide{this, "picGuide"};
};

// Records the areas each paint of a widget covers.
class PaintLog : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

TEST(PanelTitle, HidingAControlInTheBandRepaintsTheWholeBand) {
  qtest_env::App();
  forms::Runtime::Get().Reset();
  qtui::QtDriver driver;
  GuidedPanelForm f;
  f.Show();
  auto w = std::make_unique<qtui::FormWindow>(driver, f);
  w->show();
  QCoreApplication::processEvents();
  qtui::ControlView* panel = w->ViewOf(&f.picPanel);
  ASSERT_NE(panel, nullptr);
  PaintLog log;
  panel->installEventFilter(&log);
  f.picGuide.Visible = false;
  w->SyncControl(f.picGuide, "Visible");  // as the installed driver's observer does
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  // The band is laid out anew, so all of it is painted again, not only where the box was.
  const QRect band(0, 0, panel->width(), 20);
  EXPECT_TRUE(log.painted.contains(band)) << "painted: " << log.painted.boundingRect().x() << ","
                                          << log.painted.boundingRect().width();
  panel->removeEventFilter(&log);
  w.reset();
  f.Unload();
}

}  // namespace
