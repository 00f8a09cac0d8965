// Text boxes that open over a screen's pictures: nothing of the screen may lie
// over a box once it is shown, or the marks written below Thai letters are cut.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "chart/frmSearchVorn.h"
#include "platform/forms/forms.h"
#include "qt_env.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/painter.h"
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
       []() -> forms::Control& {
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
    for (QPoint p : {QPoint(wd / 2, 1), QPoint(wd / 2, ht / 2), QPoint(wd / 2, ht - 2), QPoint(2, ht - 2),
                     QPoint(wd - 3, ht - 2)}) {
      QWidget* hit = w->Canvas()->childAt(v->mapTo(w->Canvas(), p));
      EXPECT_TRUE(hit == v || v->isAncestorOf(hit)) << box.Name() << " is covered at " << p.x() << ", " << p.y();
    }
    w.reset();
    f.Unload();
  }
}

// A window gives its screen at least the client area the screen is laid out
// in, so that nothing drawn near its lower or right edge is cut off.
TEST_F(BoxLayoutTest, WindowsHoldTheClientAreaTheirScreensAreLaidOutIn) {
  qtest_env::App();
  SetSchool("บ้านหนองบัว", "2564");
  struct Case {
    const char* screen;
    int width, height;  // twips
  };
  const Case cases[] = {
      {"frmMAIN", 20250, 10950},           {"frmSchoolData", 13965, 5175},    {"frmSearchVorn", 12825, 10935},
      {"frmVornTypeSelect", 11520, 10425}, {"frmGetNewVornName", 7860, 3690},
  };
  for (const auto& c : cases) h.OnModal(c.screen, [](forms::Form& f) { f.Unload(); });
  qtui::QtDriver driver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    forms::Form& f = forms::FormByName(c.screen);
    f.Load();
    auto w = std::make_unique<qtui::FormWindow>(driver, f);
    const QSize client = w->ClientTwips();
    EXPECT_GE(client.width(), c.width);
    EXPECT_GE(client.height(), c.height);
    w.reset();
    f.Unload();
  }
}

// The guidance text of a picture keeps clear of the controls over it: at its
// full size in a free corner, else smaller in a strip between controls.
TEST(GuidanceText, KeepsClearOfTheControlsOverThePicture) {
  qtest_env::App();
  forms::Picture pic;
  pic.style = "background";
  pic.title = "เลือกรายการประเภทเงิน";
  pic.lines = {"คลิกหมวดของเงิน แล้วคลิกชื่อรายการในตาราง"};
  const double zoom = 768.0 / 11520.0;
  const QRectF target(0, 0, 768, 10500 * zoom);
  // As on the category picker: two columns of category buttons under the
  // title, the grid below them.
  std::vector<QRectF> buttons;
  for (int i = 0; i < 6; ++i) {
    const double left = (i < 3 ? 720 : 6000) * zoom, top = (600 + 480 * (i % 3)) * zoom;
    buttons.emplace_back(left, top, 270 * zoom, 255 * zoom);
    buttons.emplace_back(left + 360 * zoom, top - 30 * zoom, 4200 * zoom, 300 * zoom);
  }
  const QRectF grid(135 * zoom, 2145 * zoom, 11265 * zoom, 8100 * zoom);
  struct Case {
    const char* what;
    std::vector<QRectF> avoid;
    bool fullSize;  // the size the text takes with nothing in the way
  };
  std::vector<QRectF> all = buttons;
  all.push_back(grid);
  const Case cases[] = {
      {"nothing over the picture", {}, true},
      {"a grid low on the screen", {grid}, true},
      {"buttons at the top and a grid below them", all, false},
  };
  const auto free = qtui::GuidancePlace(target, pic, zoom);
  ASSERT_TRUE(free.has_value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto place = qtui::GuidancePlace(target, pic, zoom, c.avoid);
    ASSERT_TRUE(place.has_value());
    for (const QRectF& a : c.avoid) EXPECT_FALSE(place->rect.intersects(a));
    EXPECT_TRUE(target.contains(place->rect));
    EXPECT_EQ(place->font.pointSizeF() == free->font.pointSizeF(), c.fullSize);
  }
  // The picture's own captions are kept clear too: a report's signature lines
  // in the lower corners and its headings at the top leave the text elsewhere.
  forms::Picture signed_ = pic;
  signed_.captions = {
      {60, 60, "ประเภท", 0}, {60, 9000, "กรรมการ", 0}, {8000, 9000, "กรรมการ", 0}, {8000, 60, "หมายเหตุ", 0}};
  const auto clear = qtui::GuidancePlace(target, signed_, zoom);
  ASSERT_TRUE(clear.has_value());
  for (const auto& c : signed_.captions) {
    const QRectF at(target.left() + c.left * zoom, target.top() + c.top * zoom, 60, 16);
    EXPECT_FALSE(clear->rect.intersects(at)) << c.text;
  }
  // Covered everywhere: the text still shows, at its full size.
  const auto covered = qtui::GuidancePlace(target, pic, zoom, {target});
  ASSERT_TRUE(covered.has_value());
  EXPECT_EQ(covered->font.pointSizeF(), free->font.pointSizeF());
}

}  // namespace

namespace {

// Item lists put long Thai captions on faces 20 px high: the caption keeps a
// size that reads and fits the face whole, letters and marks.
TEST(ButtonFace, CaptionsStayReadableAndInsideTheFace) {
  qtest_env::App();
  struct Case {
    const char* what;
    QSizeF face;
    const char* caption;
    double minPt, maxPt;  // at scale 1
  };
  const Case cases[] = {
      {"a big face keeps big text", {200, 60}, "ตกลง", 12, 12},
      {"a low face", {318, 20}, "เงินอุดหนุนค่าอาหารนักเรียนไป-กลับ", 9, 9},
      {"a low face, a caption too long for its width",
       {318, 20},
       "เงินอุดหนุนในการส่งเสริมสนับสนุนการจัดการเรียนรู้ศูนย์การเรียนรู้ชุมชน",
       7.5,
       9},
      {"a tall face wraps a long caption", {150, 60}, "นำข้อมูลที่สำรองไว้กลับมาใช้", 9, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage img(c.face.toSize(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    const QFont f = qtui::ButtonFaceFont(QRectF(QPointF(0, 0), c.face), c.caption, "", 0, 1.0, &img);
    EXPECT_GE(f.pointSizeF(), c.minPt - 0.01);
    EXPECT_LE(f.pointSizeF(), c.maxPt + 0.01);
    {
      QPainter p(&img);
      qtui::PaintButtonFace(p, QRectF(QPointF(0, 0), c.face), c.caption, "", 0, 1.0, false, false);
    }
    // The caption's dark pixels: tall enough to read, clear of the face's edge.
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 4; x < img.width() - 4; ++x)
        if (qGray(img.pixel(x, y)) < 110) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(bottom, 0);
    EXPECT_GE(bottom - top + 1, 9);
    EXPECT_GE(top, 2);
    EXPECT_LE(bottom, img.height() - 3);
  }
}

// A list that offers only some of its entries (the State-revenue kinds) shows the
// others greyed: a face that does not answer must not look as if it would.
TEST(ButtonFace, AFaceThatDoesNotAnswerIsGreyed) {
  qtest_env::App();
  auto paint = [](bool enabled) {
    QImage img(QSize(318, 24), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    qtui::PaintButtonFace(p, QRectF(0, 0, 318, 24), "เงินบำรุงการศึกษา", "", 0, 1.0, false, false, enabled);
    return img;
  };
  auto count = [](const QImage& img, int from, int to) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 4; x < img.width() - 4; ++x)
        if (const int g = qGray(img.pixel(x, y)); g >= from && g < to) ++n;
    return n;
  };
  const QImage on = paint(true), off = paint(false);
  EXPECT_GT(count(on, 0, 110), 20);
  EXPECT_EQ(count(off, 0, 110), 0);     // no dark letters
  EXPECT_GT(count(off, 110, 200), 20);  // but the caption still reads, in grey
}

// A heading over a list of buttons keeps its letters off the button below it.
TEST(PictureCaption, HeadingKeepsOffTheButtonBelowIt) {
  qtest_env::App();
  forms::Picture pic;
  pic.style = "panel";
  pic.captions = {{120, 1500, "6. ค่าตอบแทนและค่าเดินทาง", 9}};
  const double zoom = 1.0 / 15.0;
  QImage img(540, 300, QImage::Format_ARGB32);
  // The first button close below the heading's top, as a tightly packed list puts it.
  const QRectF button(270 * zoom, 1700 * zoom, 3850 * zoom, 270 * zoom);
  int inButton = 0, above = 0;
  {
    img.fill(Qt::white);
    QPainter p(&img);
    qtui::PaintPicture(p, QRectF(img.rect()), pic, zoom, std::nullopt, {button});
  }
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (qGray(img.pixel(x, y)) >= 150) continue;
      if (button.contains(QPointF(x + 0.5, y + 0.5))) ++inButton;
      else if (y < button.top() && y > 1500 * zoom - 2) ++above;
    }
  EXPECT_EQ(inButton, 0);
  EXPECT_GT(above, 30);  // the heading is there
}

// A menu's title band ends above its first entry; a button hanging from the
// band's end (an exit button) leaves the band whole.
TEST(PictureTitle, BandEndsAboveAMenusFirstEntry) {
  qtest_env::App();
  forms::Picture pic;
  pic.style = "panel";
  pic.title = "คู่มือการใช้งาน";
  const double zoom = 1.0 / 15.0;
  const QRectF target(0, 0, 280, 300);
  auto darkRows = [&](const std::vector<QRectF>& controls) {
    QImage img(target.size().toSize(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      qtui::PaintPicture(p, target, pic, zoom, std::nullopt, controls);
    }
    // The band's lowest row, read at the picture's left quarter.
    int last = -1;
    for (int y = 0; y < img.height(); ++y)
      if (qGray(img.pixel(70, y)) < 120) last = y;
    return last;
  };
  const int free = darkRows({});
  ASSERT_GT(free, 30);
  const QRectF entry(10, 31, 258, 24);
  EXPECT_LT(darkRows({entry}), entry.top());
  const QRectF exitButton(230, 20, 45, 60);
  EXPECT_EQ(darkRows({exitButton}), free);
}

}  // namespace
