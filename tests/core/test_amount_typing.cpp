// Digit grouping of an amount box: whole numbers are grouped as they come, a text
// holding a point is left as it stands, satang and all.
#include "core/amount_typing.h"

#include "support/headless_test.h"

namespace {

class AmountTyping : public testsupport::HeadlessTest {};

class AmountForm : public forms::Form {
 public:
  AmountForm() : Form("AmountForm") {}
  forms::TextBox txt{this, "txt"};
};

TEST_F(AmountTyping, SetTextsKeepTheirSatangAndWholeNumbersAreGrouped) {
  struct Case {
    std::string set;
    std::string shown;
    std::string flag;
  };
  const std::vector<Case> cases = {
      {"12.34", "12.34", "Y"}, {"1500.5", "1500.5", "Y"},    {"1,500", "1,500", ""},  {"1234", "1,234", ""},
      {"123", "123", ""},      {"1234567", "1,234,567", ""}, {"1.2.3", "1.2.3", "Y"}, {"", "", ""},
      {"12a45", "12a45", ""},
  };
  for (const Case& c : cases) {
    AmountForm f;
    std::string flag;
    f.txt.onChange = [&] { FormatAmountWhileTyping(f.txt, flag); };
    f.txt.Text = c.set;
    EXPECT_EQ(f.txt.Text.get(), c.shown) << c.set;
    EXPECT_EQ(flag, c.flag) << c.set;
  }
}

TEST_F(AmountTyping, EmptyingTheBoxLetsTheNextWholeNumberBeGrouped) {
  AmountForm f;
  std::string flag;
  f.txt.onChange = [&] { FormatAmountWhileTyping(f.txt, flag); };
  f.txt.Text = "12.5";
  f.txt.Text = "";
  EXPECT_EQ(flag, "");
  f.txt.Text = "2500";
  EXPECT_EQ(f.txt.Text.get(), "2,500");
}

TEST_F(AmountTyping, AnAmountBoxTakesDigitsThePointAndControlKeysOnly) {
  // Thai characters whose low byte is a digit or the point must not pass for one.
  for (int key : std::initializer_list<int>{'0', '7', '9', '.', 8, 13}) EXPECT_TRUE(AmountKeyAllowed(key)) << key;
  for (int key : std::initializer_list<int>{'a', ',', '-', '+', ' ', '%', '_', '\'', '"', 0x0E50, 0x0E51, 0x0E31,
                                            0x0E32, 0x0E2E, 0x0130})
    EXPECT_FALSE(AmountKeyAllowed(key)) << key;
}

}  // namespace
