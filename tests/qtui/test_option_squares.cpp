// The squares beside the options of every screen, in the real windows: a click
// on a square, found by the window as a user's click finds it, is a click on
// its option's label; no square goes without its label; and no square lies
// over the letters of the label's face.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/headless.h"
#include "qt_env.h"
#include "qtui/controlview.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/painter.h"
#include "support/program_test.h"

namespace {

// The screens that hold option squares; each opens with its squares laid out.
const char* const kScreens[] = {
    "frmMain_RubJai",  "frmEDIT_RUB",   "frmEDIT_Jai",    "frmEDIT_TAX_Rub_Jai", "frmEDIT_Kuun",      "frmUG_Kuun",
    "frmPraKun",       "frmBank_INTRUB", "frmBank_Transfer", "frmTB_PUB",         "frmReportEndTerm", "frmVornTypeSelect",
    "frmSearchVorn",   "frmListRaiKanRub", "frmRP_Daily",  "frmRP_Daily_2515",
};

forms::Control* Find(forms::Form& f, const std::string& key) {
  for (forms::Control* c : f.Controls())
    if (forms::SquareKey(*c) == key) return c;
  return nullptr;
}

// A bordered, empty label of a square's size with nothing of its own to do.
bool LooksLikeIdleSquare(const forms::Control& c) {
  auto* l = dynamic_cast<const forms::Label*>(&c);
  return l && l->BorderStyle.get() == 1 && l->Caption->empty() && !l->onClick && l->Width.get() <= 320 &&
         l->Height.get() <= 320;
}

// What a label's button face paints: its caption, the box it is set in and the font.
struct FaceText {
  QString text;
  QRectF box;
  QFont font;
};

FaceText FaceTextOf(qtui::FormWindow& w, qtui::ControlView& v) {
  auto& l = static_cast<forms::Label&>(v.control());
  std::string caption = l.ButtonFace.get();
  if (caption.empty()) caption = l.Caption.get();
  const QRectF face = v.FaceRect();
  return {QString::fromStdString(caption), face.adjusted(5.5, 2.5, -5.5, -2.5),
          qtui::ButtonFaceFont(face, caption, l.FontName.get(), l.FontSize.get(), w.Zoom() * 15.0, &v)};
}

// The rectangle a label's caption is painted in on its button face, in the
// coordinates of the view's parent.
QRectF PaintedCaption(qtui::FormWindow& w, qtui::ControlView& v) {
  const FaceText t = FaceTextOf(w, v);
  const double width = std::min(QFontMetricsF(t.font, &v).horizontalAdvance(t.text), t.box.width());
  const QRectF text(t.box.center().x() - width / 2, t.box.top(), width, t.box.height());
  return text.translated(v.geometry().topLeft());
}

class OptionSquares : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    qtest_env::App();
    SetSchool("บ้านหนองบัว", "2564");
    for (const char* n : kScreens) h.OnModal(n, [](forms::Form& f) { f.Unload(); });
  }
  qtui::QtDriver driver;  // not installed: the headless run keeps the clock

  // Every square of every screen whose label shows a button face, with the
  // label's view, each screen in a window of its own; how many there were.
  int ForEachSquareBesideAFace(
      const std::function<void(qtui::FormWindow&, forms::Control& square, qtui::ControlView& label)>& check) {
    int faces = 0;
    for (const char* name : kScreens) {
      SCOPED_TRACE(name);
      forms::Form& f = forms::FormByName(name);
      f.Show();
      auto w = std::make_unique<qtui::FormWindow>(driver, f);
      w->Flush();
      for (forms::Control* c : f.Controls()) {
        const std::string key = c->Attr("AnswersAs");
        if (key.empty()) continue;
        auto* label = dynamic_cast<forms::Label*>(Find(f, key));
        if (!label || !label->ActsAsButton()) continue;
        SCOPED_TRACE(forms::SquareKey(*c) + " of " + key);
        qtui::ControlView* lv = w->ViewOf(label);
        EXPECT_NE(lv, nullptr);
        if (!lv) continue;
        check(*w, *c, *lv);
        ++faces;
      }
      // With MORVANTIDE_SHOTS set, each screen is kept there to be looked at.
      if (const QString shots = qEnvironmentVariable("MORVANTIDE_SHOTS"); !shots.isEmpty())
        w->Grab().save(shots + "/squares-" + QString::fromUtf8(name) + ".png");
      w.reset();
      if (f.Loaded()) f.Unload();
    }
    return faces;
  }
};

TEST_F(OptionSquares, AClickOnASquareIsAClickOnItsLabelAndNoSquareIsIdle) {
  int clicked = 0;
  for (const char* name : kScreens) {
    SCOPED_TRACE(name);
    forms::Form& f = forms::FormByName(name);
    f.Show();
    ASSERT_TRUE(f.Loaded());
    auto w = std::make_unique<qtui::FormWindow>(driver, f);
    w->Flush();
    for (forms::Control* c : f.Controls()) {
      EXPECT_FALSE(LooksLikeIdleSquare(*c)) << c->Name() << "(" << c->Index() << ") answers no click";
      const std::string key = c->Attr("AnswersAs");
      if (key.empty()) continue;
      SCOPED_TRACE(forms::SquareKey(*c) + " of " + key);
      forms::Control* label = Find(f, key);
      ASSERT_NE(label, nullptr);
      // The panel that holds the square is up, as in use.
      std::vector<std::pair<forms::Container*, bool>> shown;
      for (forms::Container* p = c->GetContainer(); p; p = p->GetContainer()) {
        shown.emplace_back(p, p->Visible.get());
        p->Visible = true;
      }
      w->SyncAll();
      if (!c->EffectivelyVisible() || !label->Reachable()) {
        for (auto& [p, was] : shown) p->Visible = was;
        continue;
      }
      // The label's own work is counted, not done.
      auto own = std::move(label->onClick);
      int labelClicks = 0;
      label->onClick = [&] { ++labelClicks; };
      qtui::ControlView* v = w->ViewOf(c);
      ASSERT_NE(v, nullptr);
      // The window finds what is under the square's middle, as for a real click.
      QWidget* canvas = w->Canvas();
      const QPoint mid = v->mapTo(canvas, v->rect().center());
      QWidget* hit = canvas->childAt(mid);
      // A panel of another step of the screen, up in its place, goes as it
      // does when the step with the square comes.
      for (int tries = 0; tries < 4 && hit; ++tries) {
        auto* over = qobject_cast<qtui::ControlView*>(hit);
        auto* panel = over ? dynamic_cast<forms::Container*>(&over->control()) : nullptr;
        if (!panel || std::any_of(shown.begin(), shown.end(), [&](auto& s) { return s.first == panel; })) break;
        shown.emplace_back(panel, true);
        panel->Visible = false;
        w->SyncAll();
        hit = canvas->childAt(mid);
      }
      ASSERT_NE(hit, nullptr) << "square at " << mid.x() << "," << mid.y() << " of a canvas " << canvas->width()
                              << "x" << canvas->height();
      const QPoint at = hit->mapFrom(canvas, mid);
      QMouseEvent down(QEvent::MouseButtonPress, at, hit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(hit, &down);
      QMouseEvent up(QEvent::MouseButtonRelease, at, hit->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
      QApplication::sendEvent(hit, &up);
      EXPECT_EQ(labelClicks, 1) << "the click reached " << hit->objectName().toStdString();
      // A square is no button face of its own.
      EXPECT_FALSE(v->ShowsButtonFace());
      label->onClick = std::move(own);
      for (auto& [p, was] : shown) p->Visible = was;
      ++clicked;
    }
    w.reset();
    if (f.Loaded()) f.Unload();
  }
  EXPECT_GE(clicked, 20);
}

TEST_F(OptionSquares, NoSquareCoversTheLettersOfItsLabel) {
  const int faces = ForEachSquareBesideAFace([](qtui::FormWindow& w, forms::Control& c, qtui::ControlView& lv) {
    qtui::ControlView* sv = w.ViewOf(&c);
    ASSERT_NE(sv, nullptr);
    if (sv->parentWidget() != lv.parentWidget()) return;
    const QRectF text = PaintedCaption(w, lv);
    EXPECT_FALSE(text.intersects(QRectF(sv->geometry())))
        << "caption " << text.left() << ".." << text.right() << ", square " << sv->geometry().left() << ".."
        << sv->geometry().right();
  });
  EXPECT_GE(faces, 20);
}

// The face beside a square holds the label's whole name: a name cut to its
// first letter ("ต...") is a month or option the officer cannot read.
TEST_F(OptionSquares, EveryLabelBesideASquareShowsItsWholeName) {
  const int faces = ForEachSquareBesideAFace([](qtui::FormWindow& w, forms::Control&, qtui::ControlView& lv) {
    const FaceText t = FaceTextOf(w, lv);
    // On one line, or on two where the face is tall enough for them.
    const QString text = t.text.trimmed();
    const QFontMetricsF m(t.font, &lv);
    const QRectF need = m.boundingRect(t.box, Qt::AlignCenter | Qt::TextWordWrap, text);
    const bool whole = m.horizontalAdvance(text) <= t.box.width() + 0.5 ||
                       (need.width() <= t.box.width() && need.height() <= t.box.height());
    EXPECT_TRUE(whole) << "'" << text.toStdString() << "': " << m.horizontalAdvance(text) << " in " << t.box.width();
  });
  EXPECT_GE(faces, 20);
}

}  // namespace
