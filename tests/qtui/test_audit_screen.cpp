// The self-audit screens of a day, as the window paints them: no text runs into
// another, and no mark lies over a figure. Big figures and the long name of the
// per-head subsidy in the first register panel, next to the register's date.
// With MORVANTIDE_SHOTS set, each screen is kept there to be looked at.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_fixture.h"
#include "audit/frmAudit03.h"
#include "audit/frmAudit04.h"
#include "qt_env.h"
#include "qtui/controlview.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/formwindow.h"

namespace {

std::string NameOf(const forms::Control& c) {
  return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

class AuditScreenLayout : public audittest::AuditTest {
 protected:
  void SetUp() override {
    AuditTest::SetUp();
    if (HasFatalFailure()) return;
    qtest_env::App();
    AddAccount(1, "A1", "เงินอุดหนุน");
    AddAccount(2, "A2", "เงินรายได้สถานศึกษา");
    const char* const names[4] = {"เงินอุดหนุนรายหัวประถม", "เงินอุดหนุนปัจจัยพื้นฐานนักเรียนยากจน",
                                  "เงินรายได้สถานศึกษา", "เงินประกันสัญญา"};
    for (int i = 0; i < 4; ++i) {
      const std::string fid = "0201" + std::string("0") + std::to_string(i + 1);
      AddFund(fid, names[i]);
      AddRow(fid, 20201005,
             {{"MainGrp", "02"}, {"CSH", B(1234567 + i)}, {"BNK", B(8765432 + i)}, {"BB_Id", i % 2 ? "A2" : "A1"}});
    }
  }

  // Every visible painted text and mark of the window, in its canvas.
  struct Painted {
    std::string name, array;
    QRectF rect;
    bool text;
    bool heading = false;  // a caption of the background
  };
  static std::vector<Painted> PaintedOf(qtui::FormWindow& w) {
    std::vector<Painted> out;
    QWidget* canvas = w.Canvas();
    for (forms::Control* c : w.form().Controls()) {
      qtui::ControlView* v = w.ViewOf(c);
      if (!v || !v->isVisibleTo(canvas)) continue;
      const QPoint at = v->mapTo(canvas, QPoint(0, 0));
      if (c->kind() == forms::Kind::Label && !v->ShowsButtonFace()) {
        const QRectF r = v->CaptionRect();
        if (!r.isEmpty()) out.push_back({NameOf(*c), c->Name(), r.translated(at), true});
      } else if (c->kind() == forms::Kind::Image) {
        out.push_back({NameOf(*c), c->Name(), QRectF(v->rect()).translated(at), false});
      }
    }
    // The headings of the background, at their full size.
    for (const forms::PictureCaption& c : w.form().Picture->captions) {
      const QFont f = qtui::MakeFont("Tahoma", (c.fontSize > 0 ? c.fontSize : 11.0) * w.Zoom() * 15.0, true);
      const QFontMetricsF m(f);
      const QString t = QString::fromStdString(c.text);
      out.push_back({"heading " + c.text, "", QRectF(c.left * w.Zoom(), c.top * w.Zoom(), m.horizontalAdvance(t), m.height()),
                     true, true});
    }
    return out;
  }

  // `only`: the pairs to look at (all when empty).
  void CheckNothingOverlaps(forms::Form& f, const std::function<bool(const Painted&)>& only = {}) {
    qtui::QtDriver driver;
    qtui::FormWindow w(driver, f);
    w.SyncAll();
    if (const QString shots = qEnvironmentVariable("MORVANTIDE_SHOTS"); !shots.isEmpty())
      w.Grab().save(shots + "/" + QString::fromStdString(f.Name()) + "-day.png");
    const std::vector<Painted> all = PaintedOf(w);
    int texts = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      texts += all[i].text;
      for (size_t j = i + 1; j < all.size(); ++j) {
        if (!all[i].text && !all[j].text) continue;  // marks may stand on marks
        if ((all[i].heading && !all[j].text) || (all[j].heading && !all[i].text)) continue;
        if (only && !only(all[i]) && !only(all[j])) continue;
        // Lines of one list touch through the face's leading, not their letters.
        if (all[i].array == all[j].array && all[i].text && all[j].text) continue;
        // Half a pixel is the rounding of the rectangles, not an overlap.
        const QRectF a = all[i].rect.adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_FALSE(a.intersects(all[j].rect.adjusted(0.5, 0.5, -0.5, -0.5)))
            << all[i].name << " and " << all[j].name;
      }
    }
    EXPECT_GE(texts, 30);
  }
};

TEST_F(AuditScreenLayout, NoTextRunsIntoAnotherAndNoMarkLiesOverAFigure) {
  mdMain::SchoolLevel = "P";
  CheckNothingOverlaps(RunDay(frmAudit03(), 5));
  frmAudit03().Unload();
  // The other screen shares the registers' ring, heading and dates.
  mdMain::SchoolLevel = "M";
  CheckNothingOverlaps(RunDay(frmAudit04(), 5), [](const Painted& p) {
    return p.array == "lblDateReport" || p.array == "lblVornNmTopic" || p.name.find("ทะเบียนคุม") != std::string::npos;
  });
  frmAudit04().Unload();
}

}  // namespace
