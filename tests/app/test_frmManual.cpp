// The picture help pages: the picture-book manual, the topic pages and the bank page.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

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
  // Registered first and run while Show holds the form open; Show returns after the handler has
  // closed it.
  h.OnModal("frmManual", [](forms::Form& form) {
    auto& f = static_cast<class frmManual&>(form);
    EXPECT_EQ(f.Left.get(), 30);
    EXPECT_EQ(f.Width.get(), 20420);
    EXPECT_EQ(f.imgListBG.Count(), 9);
    EXPECT_TRUE(f.Picture.get() == f.imgListBG.ListImages(1).Picture);
    // The menu labels count from 0 and the pictures from 1, so label 0 shows picture 1, the one
    // already up when the book opens.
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

// The screen's registered name, the code the page reports for itself, and the milliseconds between
// the window opening and its page appearing.
struct Topic {
  const char* screen;
  const char* code;
  int startMs;
};

// Shared with the test of quoted texts further down, so a topic added here has its page checked
// there too.
const Topic kTopics[] = {
    {"frmManualRUB", "Rub", 300}, {"frmManualJAI", "Jai", 500},       {"frmManualTAX", "TAX", 300},
    {"frmManualPUB", "PUB", 500}, {"frmManualPraKun", "PraKun", 500}, {"frmManualYuumKuun", "YuumKuun", 500},
};

// A topic reads on one page: its title over its numbered steps, with a way out.
TEST_F(HelpPages, EachTopicIsOnePageOfItsNumberedSteps) {
  for (const auto& t : kTopics) {
    h.OnModal(t.screen, [&](forms::Form& form) {
      // A cast to a reference throws if the screen is not a topic page, so a wrong entry in the
      // table cannot go unnoticed.
      auto& p = dynamic_cast<ManualTopicPage&>(form);
      EXPECT_EQ(p.Width.get(), 16220);
      EXPECT_EQ(p.Height.get(), 10900);
      EXPECT_EQ(p.imgList.Count(), 1) << t.screen;
      EXPECT_FALSE(p.picPage.Visible.get());
      // One millisecond short and then the last one pins the moment exactly: for a delay of 300
      // the page is hidden at 299 and shown at 300.
      h.Advance(t.startMs - 1);
      EXPECT_FALSE(p.picPage.Visible.get()) << t.screen;
      h.Advance(1);
      EXPECT_TRUE(p.picPage.Visible.get()) << t.screen;
      EXPECT_EQ(p.TopicCode(), t.code);
      const forms::Picture& page = p.picPage.Picture.get();
      EXPECT_TRUE(page == p.imgList.ListImages(1).Picture);
      EXPECT_FALSE(page.title.empty());
      // Steps numbered from 1 in order, each with what to do under it.
      int step = 0;
      for (size_t i = 0; i < page.lines.size(); ++i) {
        const std::string& l = page.lines[i];
        if (l.rfind(std::to_string(step + 1) + ". ", 0) == 0) {
          ++step;
          ASSERT_LT(i + 1, page.lines.size()) << t.screen;
          EXPECT_EQ(page.lines[i + 1].rfind(" ", 0), 0u) << t.screen << " step " << step;
        }
      }
      EXPECT_GE(step, 4) << t.screen;
      EXPECT_FALSE(p.VScroll1.Visible.get());
      EXPECT_TRUE(p.closing.lblClosePage.ActsAsButton());
      p.closing.lblClosePage.Click();
      EXPECT_FALSE(p.Loaded());
    });
    forms::FormByName(t.screen).Show(forms::vbModal);
    // Reopening shows the page again, a moment after the window.
    h.OnModal(t.screen, [&](forms::Form& form) {
      auto& p = dynamic_cast<ManualTopicPage&>(form);
      EXPECT_FALSE(p.picPage.Visible.get());
      h.Advance(t.startMs);
      EXPECT_TRUE(p.picPage.Picture.get() == p.imgList.ListImages(1).Picture);
      p.Unload();
    });
    forms::FormByName(t.screen).Show(forms::vbModal);
  }
  // The named controls are the page box and the list themselves.
  EXPECT_EQ(frmManualTAX().picMenuTAX.Name(), "picMenuTAX");
  EXPECT_EQ(frmManualPUB().picMenuBUP.Name(), "picMenuBUP");
  EXPECT_EQ(frmManualPUB().imgListPUB.Name(), "imgListPUB");
  EXPECT_EQ(frmManualJAI().imgListJai.Name(), "imgListJai");
}

TEST_F(HelpPages, BankPageOffersItsTasksAndShowsEachOnOnePage) {
  // In the order of the menu labels: label 0 must lead to CSHSAVE and label 4 to WDWTRN.
  const char* const codes[] = {"CSHSAVE", "CHQSAVE", "CSHWDW", "INTRUB", "WDWTRN"};
  h.OnModal("frmManualBANK", [&](forms::Form& form) {
    auto& b = static_cast<class frmManualBANK&>(form);
    // A copy, not a reference, as the form's own picture may change while a task is shown and is
    // compared with this one after the return.
    const forms::Picture menu = b.Picture;
    EXPECT_FALSE(b.picMenuBank.Visible.get());
    EXPECT_TRUE(b.picMenuBank.Picture->empty());
    for (int i = 0; i < 5; ++i) {
      b.lblBankMenu[i].Click();
      EXPECT_EQ(b.TopicCode(), codes[i]);
      EXPECT_TRUE(b.picMenuBank.Visible.get());
      // The picture's id is the form's name, a dot and the task's code, such as
      // frmManualBANK.CHQSAVE.
      EXPECT_EQ(b.picMenuBank.Picture->id, "frmManualBANK." + std::string(codes[i]));
      // The page is titled as the menu names the task.
      EXPECT_EQ(b.picMenuBank.Picture->title, b.lblBankMenu[i].ButtonFace.get());
      EXPECT_GE(b.picMenuBank.Picture->lines.size(), 6u);
      // Hides the task page and brings back the menu, from which the next round picks another
      // task.
      b.picSeeOther.Click();
      EXPECT_FALSE(b.picMenuBank.Visible.get());
      EXPECT_TRUE(b.Picture.get() == menu);
    }
    // Closing also has to work straight from an open task page, without going back to the menu
    // first.
    b.lblBankMenu[1].Click();
    b.closing.lblClosePage.Click();
    EXPECT_FALSE(b.Loaded());
  });
  frmManualBANK().Show(forms::vbModal);
  h.OnModal("frmManualBANK", [&](forms::Form& form) {
    static_cast<class frmManualBANK&>(form).lblCloseMenu.Click();  // out from the menu too
  });
  frmManualBANK().Show(forms::vbModal);
  EXPECT_FALSE(frmManualBANK().Loaded());
}

// The texts a help page quotes in "..." are what the user looks for on the
// screens: each is the face, caption or title of a control or screen somewhere
// in the program, to the space.
TEST_F(HelpPages, EveryTextAHelpPageQuotesIsShownOnAScreen) {
  // Gathers the texts from the program's screens first; the quotes are then looked up as whole
  // texts, so a missing space is enough to fail.
  std::set<std::string> shown;
  auto add = [&](const std::string& s) {
    if (!s.empty()) shown.insert(s);
  };
  auto addPicture = [&](const forms::Picture& p) {
    add(p.title);
    for (const auto& c : p.captions) add(c.text);
  };
  for (const std::string& name : forms::RegisteredForms()) {
    // Help pages are left out, or a quote could be confirmed by the page that makes it.
    if (name.rfind("frmManual", 0) == 0) continue;
    forms::Form& f = forms::FormByName(name);
    add(f.Caption.get());
    addPicture(f.Picture.get());
    // The texts a control shows depend on its kind: captions, button faces, tool tips, or the
    // title and captions of its picture. Other kinds of control add nothing.
    for (forms::Control* c : f.Controls()) {
      if (auto* l = dynamic_cast<forms::Label*>(c)) {
        add(l->Caption.get());
        add(l->ButtonFace.get());
        add(l->ToolTipText.get());
      } else if (auto* i = dynamic_cast<forms::Image*>(c)) {
        add(i->ButtonFace.get());
        addPicture(i->Picture.get());
      } else if (auto* p = dynamic_cast<forms::PictureBox*>(c)) {
        addPicture(p->Picture.get());
      } else if (auto* k = dynamic_cast<forms::CheckBox*>(c)) {
        add(k->Caption.get());
      } else if (auto* o = dynamic_cast<forms::OptionButton*>(c)) {
        add(o->Caption.get());
      }
    }
  }
  std::vector<std::pair<std::string, const forms::ImageList*>> pages;
  for (const auto& t : kTopics)
    pages.emplace_back(t.screen, &dynamic_cast<ManualTopicPage&>(forms::FormByName(t.screen)).imgList);
  auto& bank = frmManualBANK();
  // The bank page keeps a separate list of pictures for each task, where a topic page has a single
  // one.
  for (const forms::ImageList* l :
       {&bank.imgListCSHSAV, &bank.imgListCHQ, &bank.imgListCSHWDW, &bank.imgListINTRUB, &bank.imgListTRN})
    pages.emplace_back("frmManualBANK", l);
  int quotes = 0;
  for (const auto& [screen, list] : pages)
    for (int n = 1; n <= list->Count(); ++n)
      for (const std::string& line : list->ListImages(n).Picture.lines)
        for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
          // Quote marks are taken in pairs. In a "bc" d the marks stand at 2 and 5, and the text
          // between is the 2 characters from 3 on. A mark without a partner fails the test.
          const size_t close = line.find('"', open + 1);
          ASSERT_NE(close, std::string::npos) << screen << ": " << line;
          const std::string quoted = line.substr(open + 1, close - open - 1);
          EXPECT_TRUE(shown.count(quoted)) << screen << " quotes \"" << quoted << "\", which no screen shows";
          ++quotes;
          // Moves on to the closing mark, so the next search starts behind it and does not mistake
          // it for an opening one.
          open = close;
        }
  // Guards against an empty pass: with no quotes found, the loops above would check nothing.
  EXPECT_GT(quotes, 20);
}

// These pages have no exit of their own: without a title bar and its close box
// the user would be shut in.
TEST_F(HelpPages, PagesWithoutAnExitOfTheirOwnCloseByTheirCloseBox) {
  for (const char* name : {"frmManualRUB", "frmManualBANK", "frmManualJAI", "frmManualTAX", "frmManualPUB",
                           "frmManualPraKun", "frmManualYuumKuun", "frmShowVornGrp"}) {
    h.OnModal(name, [&](forms::Form& f) {
      // The close box needs three things together: a border that carries a title bar, the control
      // box, and a close command that has not been taken out.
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
    // Half of what the picture leaves free goes on either side: a screen 20000 wide would put it
    // at 3000. The height of 11190 is checked only through Top.
    EXPECT_EQ(f.Left.get(), (s.Width - 14000) / 2);
    EXPECT_EQ(f.Top.get(), (s.Height - 11190) / 2);
    EXPECT_FALSE(f.Picture->lines.empty());
    f.RequestClose();
  });
  frmShowVornGrp().Show(forms::vbModal);
  EXPECT_FALSE(frmShowVornGrp().Loaded());
}

}  // namespace
