// The money-type explainer: name search in FDBMIX, money type from FDB.
#include <gtest/gtest.h>

#include "app/frmManualVornDec.h"
#include "platform/forms/runtime.h"
#include "test_startup_fixture.h"

namespace {

// The search reads names from FDBMIX and the money type comes from FDB, so the added items cover
// both ways of having no type: no row in FDB, and a row with an empty one.
class VornDec : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CreateDatabase();
    // An item only FDBMIX knows, and one whose money type is empty.
    Exec("INSERT INTO FDBMIX (Id_No, Name, FinType) VALUES ('029901', 'ทดสอบหนึ่ง', 'x')");
    Exec("INSERT INTO FDBMIX (Id_No, Name) VALUES ('029902', 'ทดสอบสอง')");
    Exec("INSERT INTO FDB (Id_No, Name, FinType) VALUES ('029902', 'ทดสอบสอง', '')");
  }
  // Runs the user's part once the form has had 500 ms to bring up its search box, then unloads it
  // so that Show can return.
  void Open(const std::function<void(class frmManualVornDec&)>& user) {
    h.OnModal("frmManualVornDec", [&](forms::Form&) {
      auto& f = frmManualVornDec();
      h.Advance(500);
      user(f);
      f.Unload();
    });
    frmManualVornDec().Show(forms::vbModal);
  }
  // Gives the number of the background showing, or 0 if it is none of the three: 1 without
  // matches, 2 with a list to choose from, 3 after a choice.
  static int Bg(class frmManualVornDec& f) {
    for (int i = 1; i <= 3; ++i)
      if (f.Picture.get() == f.imgListBG.ListImages(i).Picture) return i;
    return 0;
  }
};

TEST_F(VornDec, SearchStartsAtTwoCharactersAndChoosingShowsTheMoneyType) {
  Open([](class frmManualVornDec& f) {
    EXPECT_TRUE(f.txtSeek.Visible.get());
    EXPECT_TRUE(f.txtSeek.HasFocus());
    EXPECT_EQ(forms::Runtime::Get().KeyboardLayout(), "0000041e");
    // One Thai letter is three bytes in UTF-8, so the limit of two has to count characters.
    f.txtSeek.Type("เ");
    EXPECT_EQ(f.lstVornName.ListCount(), 0);
    EXPECT_EQ(Bg(f), 1);
    f.txtSeek.Type("งินอุดหนุนโครงการอาหาร");
    ASSERT_GE(f.lstVornName.ListCount(), 1);
    EXPECT_EQ(Bg(f), 2);
    const std::string entry = f.lstVornName.List(0);
    // An entry is the name, 120 spaces and the item's number. Only the name reaches the search box
    // when it is chosen.
    EXPECT_EQ(entry, "เงินอุดหนุนโครงการอาหารกลางวัน" + std::string(120, ' ') + "020109");
    f.lstVornName.Choose(0);
    EXPECT_EQ(f.txtSeek.Text.get(), "เงินอุดหนุนโครงการอาหารกลางวัน");
    EXPECT_EQ(f.lblVornType.Caption.get(), "เงินอุดหนุนทั่วไป");
    EXPECT_EQ(mdMain::SelFinType, "เงินอุดหนุนทั่วไป");
    // The full name now in the box would itself find a match, so filling it in must not start a
    // new search.
    EXPECT_EQ(f.lstVornName.ListCount(), 0);
    EXPECT_EQ(Bg(f), 3);
  });
}

TEST_F(VornDec, NoMatchLeavesTheListEmptyAndTheTypeBlank) {
  Open([](class frmManualVornDec& f) {
    f.txtSeek.Type("เงินอุดหนุนโครงการอาหาร");
    f.lstVornName.Choose(0);
    ASSERT_FALSE(f.lblVornType.Caption->empty());
    // Set directly, not typed, so it replaces the chosen name; the change alone must clear the
    // money type.
    f.txtSeek.Text = "zzz";
    EXPECT_EQ(f.lstVornName.ListCount(), 0);
    EXPECT_EQ(Bg(f), 1);
    EXPECT_EQ(f.lblVornType.Caption.get(), "");
  });
}

TEST_F(VornDec, AnItemWithoutAMoneyTypeShowsNoneAndKeepsTheSearchText) {
  // The first item carries a type in FDBMIX, yet it must not be shown, as only FDB counts.
  for (const char* name : {"ทดสอบหนึ่ง", "ทดสอบสอง"}) {  // not in FDB; empty FinType
    Open([&](class frmManualVornDec& f) {
      f.txtSeek.Type("ทดสอบ");
      int index = -1;
      for (int i = 0; i < f.lstVornName.ListCount(); ++i)
        if (f.lstVornName.List(i).rfind(name, 0) == 0) index = i;
      ASSERT_GE(index, 0);
      f.lstVornName.Choose(index);
      EXPECT_EQ(f.txtSeek.Text.get(), "ทดสอบ") << name;
      EXPECT_EQ(f.lblVornType.Caption.get(), "");
      EXPECT_EQ(f.lstVornName.ListCount(), 0);
      EXPECT_EQ(Bg(f), 3);
    });
  }
}

}  // namespace
