// The picture help pages: the picture-book manual, the topic pages and the bank page.
#include <gtest/gtest.h>

#include "app/frmManual.h"
#include "app/frmManualBANK.h"
#include "app/frmManualJAI.h"
#include "app/frmManualPUB.h"
#include "app/frmManualPraKun.h"
#include "app/frmManualRUB.h"
#include "app/frmManualTAX.h"
#include "app/frmManualYuumKuun.h"
#include "app/frmShowVornGrp.h"
#include "platform/forms/runtime.h"
#include "support/headless_test.h"

namespace {

class HelpPages : public testsupport::HeadlessTest {};

TEST_F(HelpPages, PictureBookShowsTheChosenChapterAndClosesOnlyByItsExit) {
  h.OnModal("frmManual", [](forms::Form& form) {
    auto& f = static_cast<class frmManual&>(form);
    EXPECT_EQ(f.Left.get(), 30);
    EXPECT_EQ(f.Width.get(), 20420);
    EXPECT_EQ(f.imgListBG.Count(), 9);
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(1).Picture);
    for (int i = 0; i < 9; ++i) {
      EXPECT_FALSE(f.lblMenu[i].ButtonFace->empty());
      f.lblMenu[i].Click();
      EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(i + 1).Picture) << i;
      EXPECT_FALSE(f.Picture->title.empty());
    }
    f.RequestClose();  // no close box
    EXPECT_TRUE(f.Loaded());
    f.lblExit.Click();
    EXPECT_FALSE(f.Loaded());
  });
  frmManual().Show(forms::vbModal);
}

struct Topic {
  const char* screen;
  const char* code;
  int pictures;
  int shown;
  int startMs;
};

TEST_F(HelpPages, TopicPagesStartAtPageOneAndScrollToTheirLastShownPage) {
  const Topic topics[] = {
      {"frmManualRUB", "Rub", 9, 9, 300},           {"frmManualJAI", "Jai", 8, 8, 500},
      {"frmManualTAX", "TAX", 9, 8, 300},           {"frmManualPUB", "PUB", 10, 9, 500},
      {"frmManualPraKun", "PraKun", 13, 13, 500},   {"frmManualYuumKuun", "YuumKuun", 11, 11, 500},
  };
  for (const auto& t : topics) {
    h.OnModal(t.screen, [&](forms::Form& form) {
      auto& p = dynamic_cast<ManualTopicPage&>(form);
      EXPECT_EQ(p.Width.get(), 16220);
      EXPECT_EQ(p.Height.get(), 10900);
      EXPECT_EQ(p.imgList.Count(), t.pictures);
      EXPECT_FALSE(p.picPage.Visible.get());
      h.Advance(t.startMs - 1);
      EXPECT_FALSE(p.picPage.Visible.get()) << t.screen;
      h.Advance(1);
      EXPECT_TRUE(p.picPage.Visible.get()) << t.screen;
      EXPECT_EQ(p.TopicCode(), t.code);
      EXPECT_EQ(p.VScroll1.Max.get(), t.shown - 1);
      EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(1).Picture);
      p.VScroll1.ScrollTo(1000);
      EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(t.shown).Picture) << t.screen;
      p.VScroll1.ScrollTo(0);
      EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(1).Picture);
      // The same pages by the visible buttons: back is greyed on the first, on
      // the last forward is.
      EXPECT_FALSE(p.paging.lblPrevPage.Enabled.get());
      for (int page = 2; page <= t.shown; ++page) {
        p.paging.lblNextPage.Click();
        EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(page).Picture) << t.screen << page;
      }
      EXPECT_FALSE(p.paging.lblNextPage.Enabled.get());
      p.paging.lblPrevPage.Click();
      EXPECT_EQ(p.VScroll1.Value.get(), t.shown - 2);
      p.paging.lblClosePage.Click();
      EXPECT_FALSE(p.Loaded());
    });
    forms::FormByName(t.screen).Show(forms::vbModal);
    // Reopening starts again at page 1.
    h.OnModal(t.screen, [&](forms::Form& form) {
      auto& p = dynamic_cast<ManualTopicPage&>(form);
      h.Advance(t.startMs);
      EXPECT_EQ(p.VScroll1.Value.get(), 0);
      EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(1).Picture);
      p.Unload();
    });
    forms::FormByName(t.screen).Show(forms::vbModal);
  }
  // The named controls are the page box and the list themselves.
  EXPECT_EQ(frmManualTAX().picMenuTAX.Name(), "picMenuTAX");
  EXPECT_EQ(frmManualPUB().picMenuBUP.Name(), "picMenuBUP");
  EXPECT_EQ(frmManualPUB().imgListPUB.Name(), "imgListPUB");
}

TEST_F(HelpPages, BankPageOffersItsSubTopicsFirst) {
  struct Sub { int pages; const char* code; };
  const Sub subs[] = {{6, "CSHSAVE"}, {3, "CHQSAVE"}, {6, "CSHWDW"}, {5, "INTRUB"}, {10, "WDWTRN"}};
  h.OnModal("frmManualBANK", [&](forms::Form& form) {
    auto& b = static_cast<class frmManualBANK&>(form);
    const forms::Picture menu = b.Picture;
    b.VScroll1.ScrollTo(3);  // no sub-topic yet: nothing changes
    EXPECT_FALSE(b.picMenuBank.Visible.get());
    EXPECT_TRUE(b.picMenuBank.Picture->empty());
    EXPECT_TRUE(b.Picture.get() == menu);
    for (int i = 0; i < 5; ++i) {
      b.lblBankMenu[i].Click();
      EXPECT_EQ(b.TopicCode(), subs[i].code);
      EXPECT_TRUE(b.picMenuBank.Visible.get());
      EXPECT_EQ(b.VScroll1.Value.get(), 0);
      EXPECT_EQ(b.VScroll1.Max.get(), subs[i].pages - 1);
      EXPECT_EQ(b.picMenuBank.Picture->id, "frmManualBANK." + std::string(subs[i].code) + ".1");
      b.VScroll1.ScrollTo(subs[i].pages - 1);
      EXPECT_EQ(b.picMenuBank.Picture->id,
                "frmManualBANK." + std::string(subs[i].code) + "." + std::to_string(subs[i].pages));
      b.picSeeOther.Click();
      EXPECT_FALSE(b.picMenuBank.Visible.get());
    }
    // Another sub-topic starts at its first page whatever the scroll position was.
    b.lblBankMenu[4].Click();
    b.VScroll1.ScrollTo(7);
    b.lblBankMenu[1].Click();
    EXPECT_EQ(b.picMenuBank.Picture->id, "frmManualBANK.CHQSAVE.1");
    EXPECT_EQ(b.VScroll1.Value.get(), 0);
    b.paging.lblNextPage.Click();
    EXPECT_EQ(b.picMenuBank.Picture->id, "frmManualBANK.CHQSAVE.2");
    b.paging.lblClosePage.Click();
    EXPECT_FALSE(b.Loaded());
  });
  frmManualBANK().Show(forms::vbModal);
  h.OnModal("frmManualBANK", [&](forms::Form& form) {
    static_cast<class frmManualBANK&>(form).lblCloseMenu.Click();  // out from the menu too
  });
  frmManualBANK().Show(forms::vbModal);
  EXPECT_FALSE(frmManualBANK().Loaded());
}

// These pages have no exit of their own: without a title bar and its close box
// the user would be shut in.
TEST_F(HelpPages, PagesWithoutAnExitOfTheirOwnCloseByTheirCloseBox) {
  for (const char* name : {"frmManualRUB", "frmManualBANK", "frmManualJAI", "frmManualTAX", "frmManualPUB",
                           "frmManualPraKun", "frmManualYuumKuun", "frmShowVornGrp"}) {
    h.OnModal(name, [&](forms::Form& f) {
      EXPECT_NE(f.BorderStyle.get(), forms::vbBSNone) << name;
      EXPECT_TRUE(f.ControlBox.get()) << name;
      EXPECT_FALSE(f.CloseCommandRemoved()) << name;
      f.RequestClose();
    });
    forms::FormByName(name).Show(forms::vbModal);
    EXPECT_FALSE(forms::FormByName(name).Loaded()) << name;
  }
}

TEST_F(HelpPages, MoneyGroupPictureIsCentred) {
  h.OnModal("frmShowVornGrp", [](forms::Form& f) {
    const auto& s = forms::Screen();
    EXPECT_EQ(f.Width.get(), 14000);
    EXPECT_EQ(f.Left.get(), (s.Width - 14000) / 2);
    EXPECT_EQ(f.Top.get(), (s.Height - 11190) / 2);
    EXPECT_FALSE(f.Picture->lines.empty());
    f.RequestClose();
  });
  frmShowVornGrp().Show(forms::vbModal);
  EXPECT_FALSE(frmShowVornGrp().Loaded());
}

}  // namespace
