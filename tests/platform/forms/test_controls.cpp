// Controls as the screens use them: typing with key filters, focus order,
// lists, option groups, reachability and the design state after Unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/headless.h"
#include "support/headless_test.h"

namespace {

// The shared filter of number and password boxes: a typed character above 26
// that is not one of "1234567890." is dropped; control keys pass.
void NumberFilter(int& KeyAscii) {
  if (KeyAscii > 26 && std::string("1234567890.").find(static_cast<char>(KeyAscii)) == std::string::npos) KeyAscii = 0;
  // The cast above keeps just the low byte, so a code such as 0x131 would pass as '1' (0x31). This
  // line drops codes above 127 whatever their low byte is.
  if (KeyAscii > 127) KeyAscii = 0;
}

// An entry screen that gathers the behaviours under test: key filters, a hidden box in the tab
// order, options inside and outside a frame, a label in a panel with a square beside it, and a box
// that rewrites its own text. Its handlers record what happened in plain members, which the tests
// read.
class frmEntry : public forms::Form {
 public:
  frmEntry() : Form("frmEntry") {
    txtAmount.MaxLength = 10;
    txtAmount.onKeyPress = [this](int& k) { txtAmount_KeyPress(k); };
    txtAmount.onChange = [this] { changes.push_back(txtAmount.Text); };
    txtName.MaxLength = 5;
    txtName.onKeyPress = [this](int& k) { txtName_KeyPress(k); };
    txtName.onGotFocus = [this] { focusLog.push_back("name+"); };
    txtName.onLostFocus = [this] { focusLog.push_back("name-"); };
    txtCode.onKeyPress = [](int& k) {
      if (k >= 'a' && k <= 'z') k = k - 'a' + 'A';  // replaces the key
    };
    txtHidden.Visible = false;
    optCash.SetContainer(fraKind);
    optBank.SetContainer(fraKind);
    // Chosen in the constructor, so it belongs to the design state that Unload brings back. It
    // stays outside fraKind and therefore forms a group apart from the other two options.
    optOther.Value = true;
    lblGo.onClick = [this] { ++goClicks; };
    // Tab order differs from declaration order on purpose.
    txtAmount.TabIndex = 2;
    // The resulting order is txtName, txtHidden, txtAmount, txtCode. The hidden box comes second
    // so that moving on from txtName has something to skip.
    txtName.TabIndex = 0;
    txtHidden.TabIndex = 1;
    txtCode.TabIndex = 3;
    // Hiding picPanel now puts the label out of the user's reach although its own Visible stays
    // true.
    lblGo.SetContainer(picPanel);
    lblGoSquare.BorderStyle = 1;
    lblGoSquare.BackStyle = 0;
    forms::AnswerAs(lblGoSquare, lblGo);
    // Formats the amount while it is typed, as the entry panels do.
    txtMoney.onChange = [this] {
      // Takes the old commas out first, since their places are wrong as soon as a digit is added
      // or removed.
      std::string digits;
      for (char ch : txtMoney.Text.get())
        if (ch != ',') digits += ch;
      std::string out;
      for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the number of digits from there to the end is a
        // multiple of three. For 1234567 that is at i = 1 (six left) and i = 4 (three left),
        // giving 1,234,567. The test i > 0 keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
      }
      // This writes the text from within its own change handler. It settles because a second pass
      // over the formatted text gives the same text, and writing the same text raises no change.
      txtMoney.Text = out;
      // Sets the caret to the end, because an added comma makes the text longer than the caret
      // knows. The size in bytes serves as a character count as long as the text is digits and
      // commas.
      txtMoney.SelStart = static_cast<int>(out.size());
    };
  }
  forms::TextBox txtAmount{this, "txtAmount"};
  forms::TextBox txtName{this, "txtName"};
  forms::TextBox txtHidden{this, "txtHidden"};
  forms::TextBox txtCode{this, "txtCode"};
  forms::TextBox txtMoney{this, "txtMoney"};
  forms::Frame fraKind{this, "fraKind"};
  forms::OptionButton optCash{this, "optCash"};
  forms::OptionButton optBank{this, "optBank"};
  forms::OptionButton optOther{this, "optOther"};
  forms::ComboBox cboMonth{this, "cboMonth"};
  forms::PictureBox picPanel{this, "picPanel"};
  forms::Label lblGo{this, "lblGo"};
  forms::Label lblGoSquare{this, "lblGoSquare"};
  forms::Timer tmrWait{this, "tmrWait"};

  std::vector<std::string> changes, focusLog;
  int goClicks = 0;
  // Set by a test between Unload and Load, so that Form_Load asks for the focus while the form is
  // not yet shown.
  bool focusNameOnLoad = false;
  void Form_Load() override {
    if (focusNameOnLoad) txtName.SetFocus();
  }
  int workingValue = 0;  // a form-level working value

  void txtAmount_KeyPress(int& KeyAscii) { NumberFilter(KeyAscii); }
  // Enter in a filled box moves on as Tab does and is consumed.
  void txtName_KeyPress(int& KeyAscii) {
    // The key is set to 0 before the text is looked at, so Enter is consumed in an empty box as
    // well, and just the move depends on the text.
    if (KeyAscii == forms::vbKeyReturn) {
      KeyAscii = 0;
      if (!txtName.Text->empty()) FocusNext();
    }
  }
};
MT_SCREEN(frmEntry)
MT_SCREEN_INSTANCE(frmEntry)

class ControlsTest : public testsupport::HeadlessTest {
 protected:
  // The word class is needed: the accessor function frmEntry() has the same name as the class and
  // hides it.
  class frmEntry& f() {
    return frmEntry();
  }
  void SetUp() override {
    HeadlessTest::SetUp();
    // Each test starts with the form loaded and shown; those about loading have to call Unload
    // first.
    frmEntry().Show();
  }
};

TEST_F(ControlsTest, TheNumberFilterKeepsDigitsPointAndControlKeys) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"1,250.50", "1250.50"},
      {"12a3", "123"},
      {"๑๒", ""},  // Thai digits are not among the allowed characters
      {" 7 ", "7"},
      {"-5", "5"},
  };
  for (const auto& c : cases) {
    // The form is shared by all the cases, so the text of the previous one has to go first.
    f().txtAmount.Text = "";
    f().txtAmount.Type(c.typed);
    EXPECT_EQ(f().txtAmount.Text.get(), c.expected) << "typed " << c.typed;
  }
  f().txtAmount.Text = "123";
  f().txtAmount.SelStart = 3;
  // Backspace has code 8, below the filter's limit of 26, and so reaches the box and removes the
  // 3.
  f().txtAmount.PressKey(forms::vbKeyBack);  // control keys pass the filter
  EXPECT_EQ(f().txtAmount.Text.get(), "12");
}

TEST_F(ControlsTest, AKeyPressHandlerCanReplaceTheKey) {
  f().txtCode.Type("ab1");
  EXPECT_EQ(f().txtCode.Text.get(), "AB1");
}

TEST_F(ControlsTest, ChangeFiresOnProgramWritesAndOnEveryTypedKeyButNotOnSameText) {
  f().txtAmount.Text = "5";
  f().txtAmount.Text = "5";
  f().txtAmount.SelStart = 1;
  // The 0 passes the filter and gives "50". The x is dropped, leaves the text as it was and raises
  // no change, hence two entries in all.
  f().txtAmount.Type("0x");
  EXPECT_EQ(f().changes, (std::vector<std::string>{"5", "50"}));
}

TEST_F(ControlsTest, AChangeHandlerThatRewritesTheTextKeepsTheCaretItSets) {
  f().txtMoney.Type("1234567");
  EXPECT_EQ(f().txtMoney.Text.get(), "1,234,567");
  // Seven digits and two commas.
  EXPECT_EQ(f().txtMoney.SelStart, 9);
  // Removing the 7 leaves "1,234,56", which the change handler regroups from its six digits to
  // 123,456.
  f().txtMoney.PressKey(forms::vbKeyBack);
  EXPECT_EQ(f().txtMoney.Text.get(), "123,456");
}

TEST_F(ControlsTest, MaxLengthCountsThaiCharactersNotBytes) {
  // Seven characters against a limit of five. A vowel sign counts as a character of its own, and
  // the five that stay take 15 bytes in UTF-8, so a limit in bytes would have cut the name much
  // earlier.
  f().txtName.Type("สมชายดี");
  EXPECT_EQ(f().txtName.Text.get(), "สมชาย");
  // A program write is not cut.
  f().txtName.Text = "โรงเรียนวัด";
  EXPECT_EQ(f().txtName.Text.get(), "โรงเรียนวัด");
}

TEST_F(ControlsTest, TypingGoesInAtTheCaretAndReplacesTheSelection) {
  f().txtName.Text = "กขค";
  f().txtName.SelStart = 1;
  f().txtName.SelLength = 1;
  f().txtName.Type("ง");
  EXPECT_EQ(f().txtName.Text.get(), "กงค");
  // Caret and selection count characters too: the caret stands after the second letter, which is
  // six bytes into the text.
  EXPECT_EQ(f().txtName.SelStart, 2);
}

TEST_F(ControlsTest, TypingOverASelectionReplacesItEvenWhenTheFirstKeyPutsBackTheSameText) {
  // When the first key equals what it replaces, the text does not change, yet the selection must
  // still be dropped. If it were kept, "500" typed over "5" would end as "00". In "123" with the 2
  // selected, typing 2 leaves the text alone and typing 9 then goes in behind it, giving 1293.
  struct Case {
    const char* text;
    int selStart, selLength;
    const char* typed;
    const char* expected;
  } cases[] = {
      {"5", 0, 1, "500", "500"},                            // the first key equals the selected text
      {"6", 0, 1, "6.50", "6.50"}, {"55", 0, 2, "5", "5"},  // shorter than the selection
      {"12", 0, 2, "12", "12"},                             // the whole selection typed again
      {"123", 1, 1, "29", "1293"},                          // the same digit inside the text
      {"กขค", 1, 1, "ขง", "กขงค"},
  };
  for (const Case& c : cases) {
    f().txtName.MaxLength = 0;
    f().txtName.Text = c.text;
    f().txtName.SelStart = c.selStart;
    f().txtName.SelLength = c.selLength;
    f().txtName.Type(c.typed);
    EXPECT_EQ(f().txtName.Text.get(), c.expected) << c.text << " <- " << c.typed;
    EXPECT_EQ(f().txtName.SelLength, 0) << c.text << " <- " << c.typed;
  }
}

TEST_F(ControlsTest, EnterInAFilledBoxMovesOnInTabOrderSkippingHiddenBoxes) {
  f().txtName.Focus();
  f().txtName.PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f().ActiveControl(), &f().txtName) << "Enter in an empty box stays";
  f().txtName.Type("ab");
  f().txtName.PressKey(forms::vbKeyReturn);
  EXPECT_EQ(f().txtName.Text.get(), "ab") << "the Enter key is consumed";
  EXPECT_EQ(f().ActiveControl(), &f().txtAmount) << "tab index 1 is hidden";
  // The refused move in the empty box left no trace: the focus was gained once and lost once.
  EXPECT_EQ(f().focusLog, (std::vector<std::string>{"name+", "name-"}));
  f().txtAmount.PressKey(forms::vbKeyTab);
  EXPECT_EQ(f().ActiveControl(), &f().txtCode);
}

TEST_F(ControlsTest, FocusAskedForWhileLoadingIsGivenWhenTheFormIsShown) {
  f().Unload();
  f().focusNameOnLoad = true;
  f().Load();
  // The request made in Form_Load is kept, not carried out, as a form that is not shown has no
  // active control.
  EXPECT_EQ(f().ActiveControl(), nullptr);
  f().Show();
  EXPECT_EQ(f().ActiveControl(), &f().txtName);
  EXPECT_EQ(f().focusLog, std::vector<std::string>{"name+"});
  // A hidden control cannot take the focus.
  f().txtHidden.SetFocus();
  EXPECT_EQ(f().ActiveControl(), &f().txtName);
}

TEST_F(ControlsTest, ClicksOnControlsTheUserCannotReachAreRefused) {
  f().lblGo.Click();
  EXPECT_EQ(f().goClicks, 1);
  // A click is checked against the containers as well as the control itself, so the hidden panel
  // is enough to refuse it.
  f().picPanel.Visible = false;
  EXPECT_THROW(f().lblGo.Click(), forms::Unreachable);
  f().picPanel.Visible = true;
  f().lblGo.Enabled = false;
  EXPECT_THROW(f().lblGo.Click(), forms::Unreachable);
  f().lblGo.Enabled = true;
  f().fraKind.Enabled = false;  // a disabled frame locks what it holds
  EXPECT_THROW(f().optCash.Click(), forms::Unreachable);
  // optOther sits on the form itself, so the disabled frame does not concern it.
  EXPECT_NO_THROW(f().optOther.Click());
  // Still the one click from the start: the refused clicks threw before the handler could run.
  EXPECT_EQ(f().goClicks, 1);
}

// A square beside an option answers as the option's label, only while the
// label could be clicked, and stays a square, not a button of its own.
TEST_F(ControlsTest, AnOptionsSquareAnswersAsItsLabelWhileTheLabelAnswers) {
  forms::Label& square = f().lblGoSquare;
  EXPECT_FALSE(square.ActsAsButton());
  EXPECT_EQ(square.Attr("AnswersAs"), forms::SquareKey(f().lblGo));
  square.Click();
  EXPECT_EQ(f().goClicks, 1);
  f().lblGo.Enabled = false;
  // Here the square differs from the label: while the label cannot be clicked, a click on the
  // square does nothing and does not throw.
  square.Click();
  f().lblGo.Enabled = true;
  f().picPanel.Visible = false;
  square.Click();
  EXPECT_EQ(f().goClicks, 1);
  f().picPanel.Visible = true;
  // Its label's handler as it is at the click, after a reload too.
  f().Unload();
  frmEntry().Show();
  int later = 0;
  f().lblGo.onClick = [&] { ++later; };
  f().lblGoSquare.Click();
  EXPECT_EQ(later, 1);
  // The handler before this one refers to the local variable later, so it is replaced before that
  // goes out of scope. The new one captures the form's address instead.
  f().lblGo.onClick = [form = &f()] { ++form->goClicks; };
}

TEST_F(ControlsTest, AControlUnderAModalScreenCannotBeClicked) {
  // Registers a bare form under a made-up name, enough to stand on top of the entry screen.
  forms::OverrideForm("frmSomethingModal", [] { return std::make_unique<forms::Form>("frmSomethingModal"); });
  forms::Form& modal = forms::FormByName("frmSomethingModal");
  // The script runs inside modal.Show below, so it has to be registered first. It must also close
  // the screen, since a modal screen left open by its script counts as a failure.
  h.OnModal("frmSomethingModal", [&](forms::Form& m) {
    EXPECT_THROW(f().lblGo.Click(), forms::Unreachable);
    m.Unload();
  });
  modal.Show(forms::vbModal);
  EXPECT_NO_THROW(f().lblGo.Click());
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerExcludeEachOther) {
  f().optCash.Click();
  f().optBank.Click();
  EXPECT_FALSE(f().optCash.Value);
  EXPECT_TRUE(f().optBank.Value);
  EXPECT_TRUE(f().optOther.Value) << "it sits on the form, not in the frame";
}

TEST_F(ControlsTest, AComboBoxFollowsItsListIndexAndFiresClickFromCodeToo) {
  auto& c = f().cboMonth;
  // Style 2 is the drop-down list. It must be set before the write of an unlisted text further
  // down, which this style refuses.
  c.Style = 2;
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  for (const char* m : {"ตุลาคม", "พฤศจิกายน", "ธันวาคม"}) c.AddItem(m);
  c.ListIndex = 1;
  EXPECT_EQ(c.Text.get(), "พฤศจิกายน");
  c.Choose("ธันวาคม");
  EXPECT_EQ(c.ListIndex, 2);
  // One click came from setting ListIndex in code and one from Choose; adding the entries raised
  // none.
  EXPECT_EQ(clicks, 2);
  c.Text = "ไม่มีเดือนนี้";  // a drop-down list cannot hold a text it does not list
  EXPECT_EQ(c.Text.get(), "ธันวาคม");
  // There are three entries, so 7 is out of range and the write throws.
  EXPECT_THROW(c.ListIndex = 7, std::out_of_range);
  c.Clear();
  EXPECT_EQ(c.ListCount(), 0);
  EXPECT_EQ(c.ListIndex, -1);
  EXPECT_EQ(c.Text.get(), "");
}

TEST_F(ControlsTest, ChoosingTheEntryOfAStaleIndexStillSetsItsText) {
  auto& c = f().cboMonth;
  std::vector<std::string> clicked;
  c.onClick = [&] { clicked.push_back(c.Text.get()); };
  for (const char* m : {"มกราคม", "กุมภาพันธ์"}) c.AddItem(m);
  c.ListIndex = 1;
  c.Text = "มกราคม";  // a program write to a drop-down combo leaves the index on 1
  ASSERT_EQ(c.ListIndex, 1);
  c.Choose("กุมภาพันธ์");
  EXPECT_EQ(c.Text.get(), "กุมภาพันธ์");
  // The index was already 1 when the entry was chosen, yet a second click is raised, and the
  // handler finds the new text already in place.
  EXPECT_EQ(clicked, (std::vector<std::string>{"กุมภาพันธ์", "กุมภาพันธ์"}));
}

// Two kinds of state part here. What belongs to controls and form properties returns to what the
// constructor left, so optOther is chosen again and the list is empty. A plain member such as
// workingValue keeps its 42.
TEST_F(ControlsTest, UnloadPutsControlsBackToTheirDesignAndKeepsFormWorkingValues) {
  f().txtName.Text = "สมชาย";
  f().optCash.Value = true;
  f().lblGo.Visible = false;
  f().cboMonth.AddItem("มกราคม");
  f().tmrWait.Interval = 500;
  f().tmrWait.Enabled = true;
  f().Caption = "changed";
  f().workingValue = 42;
  f().Unload();
  EXPECT_FALSE(f().Loaded());
  EXPECT_EQ(f().txtName.Text.get(), "");
  EXPECT_FALSE(f().optCash.Value);
  EXPECT_TRUE(f().optOther.Value);
  EXPECT_TRUE(f().lblGo.Visible);
  EXPECT_EQ(f().cboMonth.ListCount(), 0);
  EXPECT_FALSE(f().tmrWait.Enabled);
  EXPECT_EQ(f().tmrWait.Interval, 0);
  EXPECT_EQ(f().Caption.get(), "");
  EXPECT_EQ(f().workingValue, 42);
  // The timer was running when the form was unloaded, so it must also be gone from the runtime's
  // list and not merely read as disabled.
  EXPECT_TRUE(forms::Runtime::Get().ArmedTimers().empty());
}

TEST_F(ControlsTest, CodeThatWritesToAnUnloadedScreenLoadsItFirst) {
  f().Unload();
  // Loading happens before the write takes effect; otherwise the load would reset the text to its
  // empty design value. The form is loaded but not shown.
  f().txtName.Text = "x";
  EXPECT_TRUE(f().Loaded());
  EXPECT_FALSE(f().Visible);
  EXPECT_EQ(f().txtName.Text.get(), "x");
}

TEST_F(ControlsTest, KeyboardLayoutCallsAreRecordedOnTheFocusedControl) {
  f().txtName.Focus();
  forms::LoadKeyboardLayout("0000041e");
  f().txtAmount.Focus();
  forms::LoadKeyboardLayout("00000409");
  EXPECT_EQ(f().txtName.InputLayout.get(), "0000041e");
  EXPECT_EQ(f().txtAmount.InputLayout.get(), "00000409");
  // The runtime also keeps a log with form and control name, so a layout call can be traced to the
  // box that had the focus.
  const auto& calls = forms::Runtime::Get().KeyboardLayoutCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].formName, "frmEntry");
  EXPECT_EQ(calls[0].controlName, "txtName");
}

// The front end switches the keyboard on every request, a repeated one too: the
// user may have switched by hand since the box last asked.
TEST_F(ControlsTest, EveryKeyboardLayoutRequestReachesTheDriver) {
  // No call registers rec, so its construction alone has to make it the driver that is asked. It
  // must therefore exist before the first layout call.
  struct Recording : forms::HeadlessDriver {
    std::vector<std::string> asked;
    void KeyboardLayoutAsked(const std::string& layout) override { asked.push_back(layout); }
  } rec;
  f().txtName.Focus();
  forms::LoadKeyboardLayout("0000041e");
  forms::LoadKeyboardLayout("0000041e");
  f().txtAmount.Focus();
  forms::LoadKeyboardLayout("00000409");
  // The repeated request is passed on as it is and not merged with the one before.
  EXPECT_EQ(rec.asked, (std::vector<std::string>{"0000041e", "0000041e", "00000409"}));
}

TEST_F(ControlsTest, AFormWithoutItsCloseCommandIgnoresTheTitleBarClose) {
  f().RemoveCloseCommand();
  f().RequestClose();
  EXPECT_TRUE(f().Loaded());
  // Removing the command blocks just the user's way of closing; Unload from code still works.
  f().Unload();
  f().Show();
  EXPECT_FALSE(f().CloseCommandRemoved()) << "a fresh load has the command back";
  f().RequestClose();
  EXPECT_FALSE(f().Loaded());
}

class RecordingObserver : public forms::Observer {
 public:
  std::vector<std::string> seen;
  // Keeps the name of the object and of the change as one text, so that a test can compare the
  // whole sequence at once.
  void Changed(forms::Object& o, std::string_view what) override { seen.push_back(o.Name() + "." + std::string(what)); }
};

TEST_F(ControlsTest, ObserversHearOfChangesButNotOfSameValueWrites) {
  RecordingObserver obs;
  forms::Runtime::Get().AddObserver(&obs);
  f().lblGo.Visible = true;  // unchanged
  f().lblGo.Visible = false;
  f().txtName.Text = "ก";
  // Hiding the form gives two notices, first the changed property and then the hiding itself.
  f().Hide();
  // The runtime was handed the address of a local object, so it has to be taken out before the
  // test returns.
  forms::Runtime::Get().RemoveObserver(&obs);
  EXPECT_EQ(obs.seen,
            (std::vector<std::string>{"lblGo.Visible", "txtName.Text", "frmEntry.Visible", "frmEntry.Hidden"}));
}

}  // namespace
