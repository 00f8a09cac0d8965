/*
 * Drives the Qt front end of the forms model without a user: a test builds a form in the model,
 * lets the driver give it a window, sends Qt events or lets timers fire, and checks that model and
 * widgets agree. The fixture resets the shared runtime, installs a fresh driver and records the
 * boxes the driver asks for instead of showing them. Widgets are mostly reached through ViewOf,
 * which flushes the window first so that pending model changes are on screen. A modal show blocks
 * its caller, so whatever must happen while it is up is armed on a timer beforehand. The message
 * box tests open real boxes and answer them the same way.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "qt_env.h"
#include "qtui/fonts.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/msgbox.h"

namespace {

// A form with the kinds of control the tests need and counters for their clicks. The controls are
// members built with `this`, so they exist before the constructor's body places them. Two timers
// let one test have two things happen at different moments.
class TestForm : public forms::Form {
 public:
  explicit TestForm(const std::string& name) : forms::Form(name) {
    Width = 6000;
    Height = 4000;
    lblGo.Move(120, 120, 1500, 400);
    lblGo.BackStyle = 0;
    lblGo.ButtonFace = "ตกลง";
    lblGo.onClick = [this] { ++clicks; };
    txtAmt.Move(120, 700, 2000, 315);
    txtAmt.TabIndex = 0;
    // The key comes by reference, and setting it to 0 drops it. Codes up to 26 pass untouched, so
    // Backspace (8) and Enter (13) get through, while "a" (97) and Thai letters are dropped.
    txtAmt.onKeyPress = [](int& k) {
      if (k > 26 && !((k >= '0' && k <= '9') || k == '.')) k = 0;
    };
    txtNext.Move(120, 1200, 2000, 315);
    txtNext.TabIndex = 1;
    txtPwd.Move(120, 1700, 2000, 315);
    txtPwd.TabIndex = 2;
    txtPwd.PasswordChar = "*";
    mfg.Move(2400, 120, 3000, 2000);
    lstItems.Move(2400, 2200, 3000, 1000);
    cboKind.Move(120, 2200, 2000, 315);
    cboKind.Style = 2;
    lstItems.onClick = [this] { ++listClicks; };
    cboKind.onClick = [this] { ++comboClicks; };
  }
  forms::Label lblGo{this, "lblGo"};
  forms::TextBox txtAmt{this, "txtAmt"};
  forms::TextBox txtNext{this, "txtNext"};
  forms::TextBox txtPwd{this, "txtPwd"};
  forms::FlexGrid mfg{this, "mfg"};
  forms::ListBox lstItems{this, "lstItems"};
  forms::ComboBox cboKind{this, "cboKind"};
  forms::Timer tmrA{this, "tmrA"};
  forms::Timer tmrB{this, "tmrB"};
  int clicks = 0, listClicks = 0, comboClicks = 0;
};

// A panel declared before the grid it pops up over, as screens declare them.
class PanelForm : public forms::Form {
 public:
  explicit PanelForm(const std::string& name) : forms::Form(name) {
    Width = 6000;
    Height = 4000;
    picPanel.Move(600, 600, 3000, 2000);
    // Hidden at first, so that each case decides whether the panel comes up before or after the
    // window exists.
    picPanel.Visible = false;
    lblInPanel.SetContainer(picPanel);
    lblInPanel.Move(300, 300, 1500, 400);
    lblInPanel.BackStyle = 0;
    lblInPanel.ButtonFace = "เลือก";
    lblInPanel.onClick = [] {};
    mfg.Move(120, 120, 5000, 3000);
  }
  forms::PictureBox picPanel{this, "picPanel"};
  forms::Label lblInPanel{this, "lblInPanel"};
  forms::FlexGrid mfg{this, "mfg"};
};

// Gives each test its own driver and an emptied runtime. The helpers below reach from a model
// control to its widget and send events straight to that widget.
class DriverTest : public ::testing::Test {
 protected:
  // The runtime is one object for the whole process, so it is reset here and again in TearDown;
  // otherwise a test would start on what the last one left.
  void SetUp() override {
    qtest_env::App();
    forms::Runtime::Get().Reset();
    driver = std::make_unique<qtui::QtDriver>();
    driver->Install();
    // The hook answers OK at once, so an error in a handler cannot halt the test in a box's own
    // loop. Tests that call qtui::ShowMessageBox directly still get a real box.
    driver->SetMsgBoxHook([this](const forms::MsgBoxRequest& r) {
      boxes.push_back(r);
      return forms::vbOK;
    });
  }
  void TearDown() override {
    driver.reset();  // windows go before the forms they show
    forms::Runtime::Get().Reset();
  }
  // The factory is registered before the form is asked for by name, and the cast relies on that
  // factory having built it. The lambda keeps its own copy of the name, as it may run after this
  // call has returned.
  TestForm& Make(const std::string& name) {
    forms::OverrideForm(name, [name] { return std::make_unique<TestForm>(name); });
    return static_cast<TestForm&>(forms::FormByName(name));
  }
  // Null when the form has no window yet. The flush brings the widgets up to date with the model,
  // and some tests call this for that alone.
  qtui::ControlView* ViewOf(TestForm& f, forms::Control& c) {
    qtui::FormWindow* w = driver->ExistingWindow(f);
    if (!w) return nullptr;
    w->Flush();
    return w->ViewOf(&c);
  }
  // Null when the control has no view or its focus widget is not a line edit, so callers assert on
  // the result before they use it.
  QLineEdit* Edit(TestForm& f, forms::TextBox& t) {
    auto* v = ViewOf(f, t);
    return v ? qobject_cast<QLineEdit*>(v->FocusWidget()) : nullptr;
  }
  // Sends a press without a release, straight to the widget, which therefore need not hold the
  // keyboard focus. Characters are sent as key 0 with their text; Enter and Backspace as a key
  // code without text.
  static void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
  // `at` is in the widget's own coordinates. The held buttons are those after the event, as Qt
  // reports them: the left one on the press, none on the release.
  static void Click(QWidget* w, QPoint at) {
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
  }

  std::unique_ptr<qtui::QtDriver> driver;
  // The boxes the driver asked for, in order, as the hook received them.
  std::vector<forms::MsgBoxRequest> boxes;
};

// A is switched on first but falls due at 60 ms, B at 15 ms, so the expected order B, A shows that
// the due time decides and not the order of switching on.
TEST_F(DriverTest, TimersFireOnQtTimersOnceEachInDueOrder) {
  TestForm& f = Make("frmTimers");
  f.Load();
  std::vector<std::string> fired;
  f.tmrA.onTimer = [&] { fired.push_back("A"); };
  f.tmrB.onTimer = [&] { fired.push_back("B"); };
  f.tmrA.Interval = 60;
  f.tmrB.Interval = 15;
  f.tmrA.Enabled = true;
  f.tmrB.Enabled = true;
  ASSERT_TRUE(qtest_env::SpinUntil([&] { return fired.size() == 2; }));
  EXPECT_EQ(fired, (std::vector<std::string>{"B", "A"}));
  // The condition never holds, so this just lets 150 ms pass. A repeating timer of 15 ms would
  // fire about ten more times in it.
  qtest_env::SpinUntil([] { return false; }, 150);
  EXPECT_EQ(fired.size(), 2u);  // one firing per switch-on
}

// The other form's tick at 20 ms must run inside the loop that the modal show started, well before
// the modal form unloads itself at 120 ms. One tick is expected, as a timer fires once per
// switch-on.
TEST_F(DriverTest, ModalShowRunsNestedLoopWhileOtherFormsTimersFire) {
  TestForm& other = Make("frmOther");
  TestForm& modal = Make("frmModal");
  other.Load();
  modal.Load();
  // Starts false and is set in the tick alone, so a tick that never came fails the check as well.
  bool sawModalWindow = false;
  int otherTicks = 0;
  other.tmrA.Interval = 20;
  other.tmrA.onTimer = [&] {
    ++otherTicks;
    qtui::FormWindow* w = driver->ExistingWindow(modal);
    sawModalWindow = w && w->isVisible() && w->windowModality() == Qt::ApplicationModal;
  };
  modal.tmrA.Interval = 120;
  modal.tmrA.onTimer = [&] { modal.Unload(); };
  other.tmrA.Enabled = true;
  modal.tmrA.Enabled = true;
  driver->Guard([&] { modal.Show(forms::vbModal); });
  // Show returned only once the modal form had gone.
  EXPECT_FALSE(modal.Loaded());
  EXPECT_EQ(otherTicks, 1);
  EXPECT_TRUE(sawModalWindow);
  EXPECT_FALSE(driver->Ending());
  // No window may stay modal once it is gone, or every other window is deaf.
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

// Hiding ends the modal show just as unloading does, but the form is not unloaded, so its window
// has to give up being modal on its own.
TEST_F(DriverTest, AModalThatHidesItselfLeavesTheOtherWindowsReachable) {
  TestForm& menu = Make("frmMenu");
  TestForm& modal = Make("frmModal");
  menu.Show();
  modal.tmrA.Interval = 50;
  modal.tmrA.onTimer = [&] { modal.Hide(); };
  modal.Load();
  modal.tmrA.Enabled = true;
  driver->Guard([&] { modal.Show(forms::vbModal); });
  // Lets window work still queued after the show finish before the modal state is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(modal.ShownModally());
  // A window left in the modal list blocks every other window's input.
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

// Each map of a form's window, and whether the window was modal as it was mapped.
class MapLog : public QObject {
 public:
  // Installs itself as a filter on the window, so it sees the window's events before the window
  // does. It must be built before the first show it is meant to record.
  explicit MapLog(QWidget& w) : w_(w) { w.installEventFilter(this); }
  std::vector<bool> maps;  // one entry per show, true when modal at that moment

 protected:
  // Returns false so that the window still handles the event; the log only watches.
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == &w_ && e->type() == QEvent::Show) maps.push_back(w_.windowModality() == Qt::ApplicationModal);
    return false;
  }

 private:
  QWidget& w_;
};

// A window shown, hidden and shown again within a few milliseconds can stay
// unmapped for good under a window manager: a modal show maps its window once,
// already modal; the roads that must show a window twice make it modal for the
// second map.
TEST_F(DriverTest, AModalShowMapsItsWindowOnceAndAlreadyModal) {
  struct Case {
    const char* name;
    bool shownPlainlyFirst;
    int modalShows;  // in a row, each ended by the form hiding itself
    std::vector<bool> maps;
  };
  // A plain show maps the window before anyone asks for it to be modal, so the second case needs
  // two maps, false then true. The third has one modal map for each of its two loops.
  const std::vector<Case> cases = {
      {"modal show", false, 1, {true}},
      {"shown plainly, then modally", true, 1, {false, true}},
      {"hidden at the end of its loop and shown again at once", false, 2, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm& menu = Make("frmMenu");
    TestForm& modal = Make("frmModal");
    menu.Show();
    // WindowFor gives the window before anything is shown, so the log also catches the first map.
    MapLog log(driver->WindowFor(modal));
    modal.tmrA.Interval = 30;
    int ends = 0;
    bool modalWhileUp = true;
    // The result is joined with &&, so one bad tick stays recorded. It would also stay true if the
    // timer never ran, which is why the number of ends is checked beside it. The timer is switched
    // off here so that the loop below can switch it on anew for the next show.
    modal.tmrA.onTimer = [&] {
      qtui::FormWindow* w = driver->ExistingWindow(modal);
      modalWhileUp = modalWhileUp && w && w->isVisible() && QGuiApplication::modalWindow() == w->windowHandle();
      modal.tmrA.Enabled = false;
      ++ends;
      modal.Hide();
    };
    if (c.shownPlainlyFirst) modal.Show();
    // Both modal shows run in one guarded call with no event processing between them, so the
    // second follows directly on the hide that ended the first.
    driver->Guard([&] {
      for (int i = 0; i < c.modalShows; ++i) {
        modal.tmrA.Enabled = true;
        modal.Show(forms::vbModal);
      }
    });
    EXPECT_EQ(ends, c.modalShows);
    EXPECT_TRUE(modalWhileUp);
    EXPECT_EQ(log.maps, c.maps);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    modal.Unload();
    menu.Unload();
    QCoreApplication::processEvents();
  }
}

// A register prints, says where the file went, and closes itself on a timer a
// little later: that close may come while the notice is still up or after the
// user has answered it, and the notice may stand over the register's window.
TEST_F(DriverTest, AModalClosedByItsTimerAroundANoticeLeavesTheNextScreenShownAndReachable) {
  struct Case {
    const char* name;
    int closeAfterMs;   // the self-close, from the print
    int answerAfterMs;  // the user answers the notice
    bool noticeOverTheWindow;
  };
  // The print comes about 20 ms after the start, and both delays count from it. In the first case
  // the notice is answered near 50 ms and the register closes near 170; in the others the register
  // closes near 50 and the answer comes near 220.
  const Case cases[] = {
      {"closes after the notice was answered", 150, 30, false},
      {"closes while the notice is up", 30, 200, false},
      {"closes while the notice over its window is up", 30, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm& menu = Make("frmMenu");
    TestForm& reg = Make("frmRegister");
    TestForm& next = Make("frmNext");
    menu.Show();
    reg.Load();
    reg.tmrA.Interval = c.closeAfterMs;
    reg.tmrA.onTimer = [&] {
      reg.tmrA.Enabled = false;
      reg.Unload();
    };
    reg.tmrB.Interval = 20;  // the print
    // The self-close and the answer are both armed before the notice opens, because ShowMessageBox
    // does not return until the notice is answered.
    reg.tmrB.onTimer = [&] {
      reg.tmrA.Enabled = true;
      QTimer::singleShot(c.answerAfterMs, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
      });
      qtui::FormWindow* w = driver->ExistingWindow(reg);
      qtui::ShowMessageBox(forms::MsgBoxRequest{"บันทึกแล้ว", forms::vbOKOnly | forms::vbInformation, ""},
                           c.noticeOverTheWindow ? w : nullptr);
    };
    reg.tmrB.Enabled = true;
    driver->Guard([&] { reg.Show(forms::vbModal); });
    EXPECT_FALSE(reg.Loaded());
    EXPECT_FALSE(driver->Ending());
    QCoreApplication::processEvents();
    // Qt keeps the modal windows and the modal widgets apart, so both are asked: one left over in
    // either would keep input from the other windows.
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The next screen opened from the menu must come on screen and close again.
    bool nextShown = false;
    next.Load();
    // The wait gives the window system time to put the window on screen before the tick looks at
    // it.
    next.tmrA.Interval = 300;
    next.tmrA.onTimer = [&] {
      qtui::FormWindow* w = driver->ExistingWindow(next);
      // isVisible only tells that the window was asked to show, while isExposed tells that the
      // window system has it on screen. The last condition makes sure that it is this window, and
      // no leftover one, that holds the input.
      nextShown = w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
                  QGuiApplication::modalWindow() == w->windowHandle();
      next.Unload();
    };
    next.tmrA.Enabled = true;
    driver->Guard([&] { next.Show(forms::vbModal); });
    EXPECT_TRUE(nextShown);
    EXPECT_FALSE(next.Loaded());
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    menu.Unload();
    QCoreApplication::processEvents();
  }
}

// Ending the program from a timer must leave the modal loop without going on in the code that
// called Show. Guard still returns normally, so the checks after it run.
TEST_F(DriverTest, EndInsideModalLoopUnwindsEveryLoop) {
  TestForm& modal = Make("frmModal");
  modal.Load();
  modal.tmrA.Interval = 20;
  bool after = false;
  modal.tmrA.onTimer = [] { forms::End(); };
  modal.tmrA.Enabled = true;
  driver->Guard([&] {
    modal.Show(forms::vbModal);
    after = true;  // code after the show must not run once the program ended
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(driver->Ending());
  EXPECT_EQ(driver->ExitCode(), 0);
  // Holds when the window is gone as well as when it is only hidden.
  EXPECT_FALSE(driver->ExistingWindow(modal) && driver->ExistingWindow(modal)->isVisible());
}

// The error is thrown from a timer, with no Guard in the test around it. The driver has to catch
// it before it reaches Qt's event loop, which does not support exceptions passing through.
TEST_F(DriverTest, ErrorEscapingAHandlerIsShownInThaiAndEndsTheProgram) {
  TestForm& f = Make("frmFails");
  f.Load();
  f.tmrA.Interval = 10;
  f.tmrA.onTimer = [] { throw std::runtime_error("disk I/O error"); };
  f.tmrA.Enabled = true;
  ASSERT_TRUE(qtest_env::SpinUntil([&] { return driver->Ending(); }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "เกิดข้อผิดพลาด");
  EXPECT_NE(boxes[0].prompt.find("disk I/O error"), std::string::npos);
  // An error ends the program with code 1, where a plain End gives 0.
  EXPECT_EQ(driver->ExitCode(), 1);
}

TEST_F(DriverTest, ADataProblemEscapingAHandlerIsToldAndTheProgramGoesOn) {
  // The teller may turn an error into a box of its own. When it gives one with a text, that box is
  // shown and the program goes on, whereas the runtime_error in the test above ended it.
  forms::Runtime::Get().SetErrorTeller([](const std::exception& e) {
    return std::string(e.what()) == "integer overflow"
               ? forms::MsgBoxRequest{"ยอดรวมเกิน", forms::vbOKOnly + forms::vbExclamation, "การแจ้งเตือน"}
               : forms::MsgBoxRequest{};
  });
  TestForm& f = Make("frmSums");
  f.Show();
  f.tmrA.Interval = 10;
  f.tmrA.onTimer = [] { throw std::runtime_error("integer overflow"); };
  f.tmrA.Enabled = true;
  ASSERT_TRUE(qtest_env::SpinUntil([&] { return !boxes.empty(); }));
  EXPECT_EQ(boxes[0].prompt, "ยอดรวมเกิน");
  EXPECT_FALSE(driver->Ending());
  // The screen still answers.
  driver->Guard([&] { f.lblGo.Click(); });
  EXPECT_EQ(f.clicks, 1);
  // Still the one box from the overflow; the click brought no other.
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DriverTest, TheProgramsExplanationOfAnErrorStandsAboveItsDetail) {
  // The explainer only adds words to the error box. Unlike a told error, an explained one still
  // ends the program.
  driver->SetErrorExplainer([](const std::exception& e) {
    return std::string(e.what()) == "database or disk is full" ? "พื้นที่ว่างบนดิสก์ไม่พอ" : "";
  });
  TestForm& f = Make("frmFull");
  f.Load();
  f.tmrA.Interval = 10;
  f.tmrA.onTimer = [] { throw std::runtime_error("database or disk is full"); };
  f.tmrA.Enabled = true;
  ASSERT_TRUE(qtest_env::SpinUntil([&] { return driver->Ending(); }));
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& p = boxes[0].prompt;
  // find gives npos, the largest value, when the explanation is missing, so the comparison fails
  // then too.
  EXPECT_LT(p.find("พื้นที่ว่างบนดิสก์ไม่พอ"), p.find("รายละเอียด: database or disk is full")) << p;
}

// Closing has to respect the form: one whose close command was removed, or which has no control
// box, stays loaded and visible. Only the third case may close.
TEST_F(DriverTest, TitleBarCloseAndAltF4GoThroughTheModel) {
  struct Case {
    const char* name;
    bool removeClose;
    bool controlBox;
    bool staysOpen;
  };
  const Case cases[] = {
      {"frmCloseRemoved", true, true, true},
      {"frmNoControlBox", false, false, true},
      {"frmClosable", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm& f = Make(c.name);
    f.BorderStyle = forms::vbFixedDialog;
    f.ControlBox = c.controlBox;
    f.Show();
    // Removed after the show, so the window that already exists has to follow the change.
    if (c.removeClose) f.RemoveCloseCommand();
    qtui::FormWindow* w = driver->ExistingWindow(f);
    ASSERT_NE(w, nullptr);
    // Stands for the title bar's button and Alt+F4: Qt sends the window a close event, which the
    // window may refuse.
    w->close();
    EXPECT_EQ(f.Loaded(), c.staysOpen);
    // Model and window are checked apart, since a form still loaded behind a hidden window would
    // be as wrong as the reverse. The window object is still read here, so it has to exist right
    // after its form has unloaded.
    EXPECT_EQ(w->isVisible(), c.staysOpen);
  }
}

// Folders on a pretend drive, so the folder list has something to open.
class TwoFolders : public forms::FileSystemView {
 public:
  std::vector<std::string> Drives() override { return {"c:"}; }
  std::vector<std::string> Folders(const std::string& path) override {
    // Answers only for the spelling "C:\", although the drive is listed as "c:". The list has to
    // bring the path to that form before it can show the two folders.
    if (path == "C:\\") return {"Morvantide-Data 5-3-64", "Photos"};
    return {};
  }
  std::vector<std::string> Files(const std::string&) override { return {}; }
};

class FolderForm : public forms::Form {
 public:
  explicit FolderForm(const std::string& name) : forms::Form(name) {
    Width = 6000;
    Height = 4000;
    Dir1.Move(120, 120, 4000, 3000);
    // As the restore screen does: a click shows the open folder's files elsewhere.
    Dir1.onClick = [this] { ++clicks; };
  }
  forms::DirListBox Dir1{this, "Dir1"};
  int clicks = 0;
};

TEST_F(DriverTest, DoubleClickOnAFolderOpensItAfterTheFirstClickSelectedIt) {
  forms::SetFileSystemView(std::make_shared<TwoFolders>());
  forms::OverrideForm("frmFolders", [] { return std::make_unique<FolderForm>("frmFolders"); });
  auto& f = static_cast<FolderForm&>(forms::FormByName("frmFolders"));
  f.Dir1.Path = "c:";
  f.Show();
  qtui::FormWindow* w = driver->ExistingWindow(f);
  ASSERT_NE(w, nullptr);
  w->Flush();
  auto* lw = qobject_cast<QListWidget*>(w->ViewOf(&f.Dir1)->FocusWidget());
  ASSERT_NE(lw, nullptr);
  // The open root and its two folders, which makes item 1 the first folder.
  ASSERT_EQ(lw->count(), 3);
  QWidget* vp = lw->viewport();
  const QPoint at = lw->visualItemRect(lw->item(1)).center();
  // Item views take their mouse events on the viewport, not on the list itself. The point is
  // measured once, so the refresh between the two clicks must leave the folder in its row.
  auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
    QMouseEvent e(t, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  // The first click runs the click handler but must leave the open folder alone; only the double
  // click may change the path.
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.Dir1.Path.get(), "C:\\");
  // The screen catches up with the click before the second one comes.
  QApplication::processEvents();
  w->Flush();
  // Qt sends a double click in place of the second press, so the sequence is press, release,
  // double click, release.
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(f.Dir1.Path.get(), "C:\\Morvantide-Data 5-3-64");
  forms::SetFileSystemView(nullptr);
}

TEST_F(DriverTest, ClickOnButtonLabelRunsItsHandlerButNotUnderAModal) {
  TestForm& f = Make("frmMain");
  f.Show();
  qtui::ControlView* v = ViewOf(f, f.lblGo);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->ShowsButtonFace());
  Click(v, v->rect().center());
  EXPECT_EQ(f.clicks, 1);

  TestForm& modal = Make("frmOnTop");
  modal.Load();
  // The click in this tick is sent straight to the widget of the form behind, past the window
  // system. The count staying at 1 shows that the view itself turns the click down.
  modal.tmrA.Interval = 20;
  modal.tmrA.onTimer = [&] {
    Click(v, v->rect().center());  // the form behind cannot be reached
    modal.Unload();
  };
  modal.tmrA.Enabled = true;
  driver->Guard([&] { modal.Show(forms::vbModal); });
  EXPECT_EQ(f.clicks, 1);
  EXPECT_FALSE(driver->Ending());
}

TEST_F(DriverTest, TypingGoesThroughTheModelsKeyFilter) {
  TestForm& f = Make("frmType");
  f.Show();
  QLineEdit* amt = Edit(f, f.txtAmt);
  ASSERT_NE(amt, nullptr);
  // "a" and the Thai letter are dropped by the box's key handler, which leaves 1, 2, the point and
  // 5.
  for (const char* ch : {"1", "2", "a", "ก", ".", "5"}) Key(amt, 0, QString::fromUtf8(ch));
  EXPECT_EQ(f.txtAmt.Text.get(), "12.5");
  EXPECT_EQ(amt->text(), "12.5");
  Key(amt, Qt::Key_Backspace);
  EXPECT_EQ(f.txtAmt.Text.get(), "12.");
  // Caret moved by the user: typing lands there.
  amt->setCursorPosition(0);
  Key(amt, 0, "9");
  EXPECT_EQ(f.txtAmt.Text.get(), "912.");
  // A selected "5" typed over with "500": the first key puts back the same text
  // and must still end the selection.
  f.txtAmt.Text = "5";
  amt->selectAll();
  for (const char* ch : {"5", "0", "0"}) Key(amt, 0, ch);
  // Were the old selection still there after the first 5, the next 0 would replace that 5 and the
  // box would end with "00".
  EXPECT_EQ(f.txtAmt.Text.get(), "500");
  EXPECT_EQ(amt->text(), "500");

  // Clicking into a box gives it the model's focus (GotFocus runs).
  QLineEdit* next = Edit(f, f.txtNext);
  int gotFocus = 0;
  f.txtNext.onGotFocus = [&] { ++gotFocus; };
  // Only the widget is told of the focus. The model has to follow and run its handler once.
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(next, &in);
  EXPECT_EQ(f.ActiveControl(), &f.txtNext);
  EXPECT_EQ(gotFocus, 1);

  // A box the screen does not handle Enter in passes the focus on.
  f.txtNext.SetFocus();
  Key(next, Qt::Key_Return);
  // txtPwd has the next TabIndex, 2 after txtNext's 1.
  EXPECT_EQ(f.ActiveControl(), &f.txtPwd);
  // A box with its own key handler gets Enter itself.
  f.txtAmt.SetFocus();
  Key(amt, Qt::Key_Return);
  EXPECT_EQ(f.ActiveControl(), &f.txtAmt);
  // Thai text goes into a box without a filter, from keys or an input method,
  // and into a filtered box not at all.
  Key(next, 0, QString::fromUtf8("ค่า"));
  EXPECT_EQ(f.txtNext.Text.get(), "ค่า");
  // An input method hands over its text whole, with no key press, so it reaches the box by another
  // road than Key and has to end in the same model text.
  QInputMethodEvent im;
  im.setCommitString(QString::fromUtf8("น้ำ"));
  QApplication::sendEvent(next, &im);
  EXPECT_EQ(f.txtNext.Text.get(), "ค่าน้ำ");
  EXPECT_EQ(next->text(), QString::fromUtf8("ค่าน้ำ"));
  f.txtAmt.Text = "";
  QApplication::sendEvent(amt, &im);
  // The same committed text is held to the key filter as well: no character of it is a digit or a
  // point, so nothing is left.
  EXPECT_EQ(f.txtAmt.Text.get(), "");
}

// The handler shows the box and gives it the focus in one go, when its widget may still be hidden.
// Qt gives a hidden widget no focus at once, so the showing has to take effect along with the
// focus.
TEST_F(DriverTest, FocusGoesToABoxShownInTheSameHandler) {
  TestForm& f = Make("frmFocus");
  f.txtPwd.Visible = false;
  f.Show();
  f.lblGo.onClick = [&] {
    f.txtPwd.Visible = true;
    f.txtPwd.SetFocus();
  };
  Click(ViewOf(f, f.lblGo), ViewOf(f, f.lblGo)->rect().center());
  EXPECT_EQ(f.ActiveControl(), &f.txtPwd);
  QLineEdit* pwd = Edit(f, f.txtPwd);
  ASSERT_NE(pwd, nullptr);
  EXPECT_TRUE(pwd->isVisibleTo(driver->ExistingWindow(f)));
  // Asks the window for its focus widget rather than the application, which reports one only while
  // a window is active.
  EXPECT_EQ(driver->ExistingWindow(f)->focusWidget(), pwd);
}

TEST_F(DriverTest, KeyboardLayoutBecomesInputHints) {
  TestForm& f = Make("frmHints");
  f.Show();
  struct Case {
    forms::TextBox* box;
    const char* layout;
    bool digits;
    bool hidden;
  };
  // txtAmt comes twice, so the second case shows that the digit hint goes away again with the
  // layout. The password box keeps its text hidden whatever the layout.
  const Case cases[] = {
      {&f.txtAmt, "00000409", true, false},
      {&f.txtAmt, "0000041e", false, false},
      {&f.txtNext, "0000041e", false, false},
      {&f.txtPwd, "00000409", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box->Name()) + " " + c.layout);
    // LoadKeyboardLayout names no box, so the box has to hold the focus first for the layout to
    // count for it.
    c.box->SetFocus();
    forms::LoadKeyboardLayout(c.layout);
    QLineEdit* e = Edit(f, *c.box);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(bool(e->inputMethodHints() & Qt::ImhPreferNumbers), c.digits);
    EXPECT_EQ(bool(e->inputMethodHints() & Qt::ImhHiddenText), c.hidden);
  }
}

TEST_F(DriverTest, GridClicksFindTheCellPastHiddenColumns) {
  TestForm& f = Make("frmGrid");
  f.mfg.Rows = 4;
  f.mfg.Cols = 5;
  // With columns 0 and 2 at no width, column 1 spans 0 to 1500 twips, column 3 runs to 2500 and
  // column 4 to 3100. So x = 1600 falls in column 3, and y = 650 in row 2, as rows are 300 high.
  const int widths[] = {0, 1500, 0, 1000, 600};
  for (int c = 0; c < 5; ++c) f.mfg.ColWidth(c) = widths[c];
  for (int r = 0; r < 4; ++r) f.mfg.RowHeight(r) = 300;
  std::vector<std::pair<int, int>> clicked;
  // Row and Col are read inside the handler, so the grid must have moved to the clicked cell
  // before it runs the click.
  f.mfg.onClick = [&] { clicked.emplace_back(f.mfg.Row.get(), f.mfg.Col.get()); };
  f.Show();
  auto* gv = qobject_cast<qtui::GridView*>(ViewOf(f, f.mfg)->FocusWidget());
  ASSERT_NE(gv, nullptr);
  const double z = driver->ExistingWindow(f)->Zoom();
  struct Case {
    int xTw, yTw, row, col;
  };
  const Case cases[] = {{100, 100, 0, 1}, {1600, 100, 0, 3}, {2600, 650, 2, 4}, {1499, 899, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.xTw) + "," + std::to_string(c.yTw));
    int r = -1, col = -1;
    // Twips become pixels through the window's zoom. The cast rounds down, which keeps a point
    // close to an edge, such as 1499 or 899, on the near side of it.
    const QPoint at(static_cast<int>(c.xTw * z), static_cast<int>(c.yTw * z));
    ASSERT_TRUE(gv->CellAt(at, r, col));
    EXPECT_EQ(r, c.row);
    EXPECT_EQ(col, c.col);
    clicked.clear();
    Click(gv->viewport(), at);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], std::make_pair(c.row, c.col));
  }
  int r, col;
  EXPECT_FALSE(gv->CellAt(QPoint(static_cast<int>(3200 * z), 5), r, col));  // right of the last column
}

TEST_F(DriverTest, GridShowsFixedRowsOnTopAndScrollsTheRest) {
  struct Case {
    int fixedRows;
    int topRow;  // -1: as the grid was made
    std::vector<int> firstRows;
  };
  const Case cases[] = {
      {0, -1, {0, 1, 2}},  // no fixed rows: row 0 is the first data row
      {1, -1, {0, 1, 2}},
      {1, 5, {0, 5, 6}},  // the fixed row stays while the others scroll
      {0, 7, {7, 8, 9}},
  };
  // Gives each case a form name of its own, so that no scroll position is carried over from the
  // case before.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    TestForm& f = Make("frmGrid" + std::to_string(n++));
    f.mfg.Rows = 20;
    f.mfg.Cols = 2;
    f.mfg.FixedRows = c.fixedRows;
    f.mfg.FixedCols = 0;
    f.Show();
    if (c.topRow >= 0) f.mfg.TopRow = c.topRow;
    auto* gv = qobject_cast<qtui::GridView*>(ViewOf(f, f.mfg)->FocusWidget());
    ASSERT_NE(gv, nullptr);
    std::vector<int> rows;
    // Walks down the view pixel by pixel and notes a row whenever it differs from the last one
    // noted, until three are found.
    for (int y = 1; rows.size() < 3 && y < gv->viewport()->height(); ++y) {
      int r, col;
      if (gv->CellAt(QPoint(5, y), r, col) && (rows.empty() || rows.back() != r)) rows.push_back(r);
    }
    EXPECT_EQ(rows, c.firstRows);
  }
}

TEST_F(DriverTest, GridScrolledToItsLastRowStillShowsEveryRowThatFits) {
  // The journal scrolls to its last row after a load; with few rows all stay in sight.
  TestForm& f = Make("frmFewRows");
  f.mfg.Rows = 4;
  f.mfg.Cols = 2;
  f.mfg.FixedRows = 0;
  f.mfg.FixedCols = 0;
  f.Show();
  // Row 3 at the very top would push the first three rows out of sight, so the grid has to stop
  // short of what it was asked for.
  f.mfg.TopRow = 3;
  QCoreApplication::processEvents();
  auto* gv = qobject_cast<qtui::GridView*>(ViewOf(f, f.mfg)->FocusWidget());
  ASSERT_NE(gv, nullptr);
  int r = -1, col = -1;
  ASSERT_TRUE(gv->CellAt(QPoint(5, 2), r, col));
  EXPECT_EQ(r, 0);
}

TEST_F(DriverTest, GridRowsKeepTheirSetHeightAndColumnsThatFitMakeNoBar) {
  // Shaped as the fund summaries: 8 rows of 290 twips in 2320, five columns
  // laid out to fill the grid's width, then an empty column of the default width.
  struct Case {
    const char* what;
    int textUpToCol;  // the last column given a text
    bool bar;
  };
  const Case cases[] = {
      {"the columns that show something fill the width", 4, false},
      {"a column past the width shows something", 5, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestForm& f = Make("frmSummary" + std::to_string(n++));
    f.Width = 9000;
    f.Height = 4000;
    f.mfg.Move(120, 120, 7635, 2320);
    f.mfg.FontName = "Tahoma";
    f.mfg.FontSize = 8.25;
    f.mfg.Rows = 8;
    f.mfg.Cols = 7;
    f.mfg.FixedRows = 0;
    f.mfg.FixedCols = 0;
    // -1 leaves the column at its default width. The first five add up to 7620 of the grid's 7635
    // twips, so only a text in the sixth can call for a bar; the seventh is hidden.
    const int widths[] = {3240, 1030, 1010, 1230, 1110, -1, 0};
    for (int col = 0; col < 7; ++col)
      if (widths[col] >= 0) f.mfg.ColWidth(col) = widths[col];
    for (int r = 0; r < 8; ++r) {
      f.mfg.RowHeight(r) = 290;
      for (int col = 0; col <= c.textUpToCol; ++col) f.mfg.SetTextMatrix(r, col, col == 0 ? "เงินอุดหนุนรายหัว" : "12,500");
    }
    f.Show();
    QCoreApplication::processEvents();
    auto* gv = qobject_cast<qtui::GridView*>(ViewOf(f, f.mfg)->FocusWidget());
    ASSERT_NE(gv, nullptr);
    EXPECT_EQ(gv->horizontalScrollBar()->maximum() > 0, c.bar);
    // A bar takes height from the view, so the checks that all rows fit apply only without one.
    if (c.bar) continue;
    const int vw = gv->viewport()->width(), vh = gv->viewport()->height();
    // Every row in sight, each at least as high as the text's line.
    std::vector<int> tops;
    // Notes the first pixel of each row: row r is added only while fewer than r + 1 tops are
    // known. At the first pixel of row 2 there are two tops, so it is added; at its next pixel
    // there are three, so it is not.
    for (int y = 0; y < vh; ++y) {
      int r, col;
      if (gv->CellAt(QPoint(5, y), r, col) && (tops.empty() || tops.size() <= static_cast<size_t>(r)))
        tops.push_back(y);
    }
    ASSERT_EQ(tops.size(), 8u);
    const int line = static_cast<int>(std::ceil(QFontMetricsF(gv->font()).height()));
    // A row lower than the font's line would cut the Thai marks above and below the letters.
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], line);
    EXPECT_LE(tops.back() + line, vh);
    // The last column with text ends inside the view.
    int r, col;
    // The right-most pixel must lie in column 4 or beyond. A smaller column there would mean that
    // the last one with text had been pushed out of view.
    ASSERT_TRUE(gv->CellAt(QPoint(vw - 1, 5), r, col));
    EXPECT_GE(col, 4);
  }
}

TEST_F(DriverTest, ListsReportTheUsersChoiceOnceAndFollowTheProgram) {
  TestForm& f = Make("frmLists");
  for (const char* item : {"เงินสด", "เช็ค", "ธนาคาร"}) {
    f.lstItems.AddItem(item);
    f.cboKind.AddItem(item);
  }
  f.Show();
  auto* lw = qobject_cast<QListWidget*>(ViewOf(f, f.lstItems)->FocusWidget());
  auto* cb = qobject_cast<QComboBox*>(ViewOf(f, f.cboKind)->FocusWidget());
  ASSERT_TRUE(lw && cb);
  EXPECT_EQ(lw->count(), 3);
  EXPECT_EQ(cb->itemText(1), QString::fromUtf8("เช็ค"));

  lw->setCurrentRow(2);  // the user moves the selection
  EXPECT_EQ(f.lstItems.ListIndex.get(), 2);
  EXPECT_EQ(f.listClicks, 1);
  // The model raises this click itself, which makes two. When the flush moves the widget's row to
  // match, that must not come back as a third.
  f.lstItems.ListIndex = 0;  // the program chooses: one click, from the model
  ViewOf(f, f.lstItems);
  EXPECT_EQ(lw->currentRow(), 0);
  EXPECT_EQ(f.listClicks, 2);

  // Qt emits `activated` for a user's choice only, not when the program sets the index.
  emit cb->activated(1);  // the user picks from the drop-down
  EXPECT_EQ(f.cboKind.ListIndex.get(), 1);
  EXPECT_EQ(f.cboKind.Text.get(), "เช็ค");
  EXPECT_EQ(f.comboClicks, 1);
  f.cboKind.Clear();
  ViewOf(f, f.cboKind);
  EXPECT_EQ(cb->count(), 0);
}

TEST_F(DriverTest, PanelsComeOverWhatTheyCover) {
  struct Case {
    const char* name;
    bool showBeforeWindow;
    int zorder;  // -1: none asked for
    bool panelOnTop;
  };
  const Case cases[] = {
      {"frmPopUp", false, -1, true},   // shown while the screen is open
      {"frmFront", true, 0, true},     // brought to front while loading
      {"frmBack", false, 1, false},    // sent back after popping up
      {"frmDesign", true, -1, false},  // up from the start: the screen's own order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps its own copy of the name, as the factory may run later than this line.
    forms::OverrideForm(c.name, [n = std::string(c.name)] { return std::make_unique<PanelForm>(n); });
    auto& f = static_cast<PanelForm&>(forms::FormByName(c.name));
    f.Load();
    if (c.showBeforeWindow) {
      f.picPanel.Visible = true;
      if (c.zorder >= 0) f.picPanel.ZOrder(c.zorder);
    }
    f.Show();
    if (!c.showBeforeWindow) {
      f.picPanel.Visible = true;
      if (c.zorder >= 0) f.picPanel.ZOrder(c.zorder);
    }
    qtui::FormWindow* w = driver->ExistingWindow(f);
    ASSERT_NE(w, nullptr);
    w->Flush();
    const double z = w->Zoom();
    // The point (1200, 1100) twips lies inside both the panel, 600 to 3600 across and 600 to 2600
    // down, and the grid, so the widget found there is whichever stands on top.
    QWidget* hit = w->Canvas()->childAt(QPoint(static_cast<int>(1200 * z), static_cast<int>(1100 * z)));
    ASSERT_NE(hit, nullptr);
    // The label on the panel may be what is hit, so a child counts as the panel too.
    const bool onPanel = w->ViewOf(&f.picPanel)->isAncestorOf(hit) || hit == w->ViewOf(&f.picPanel);
    EXPECT_EQ(onPanel, c.panelOnTop);
  }
}

TEST(MessageBox, ThaiButtonsGiveTheAnswers) {
  qtest_env::App();
  struct Case {
    int buttons;
    std::vector<const char*> labels;
    const char* press;
    int answer;
  };
  const Case cases[] = {
      {forms::vbOKOnly, {"ตกลง"}, "ตกลง", forms::vbOK},
      {forms::vbYesNo | forms::vbQuestion, {"ใช่", "ไม่ใช่"}, "ใช่", forms::vbYes},
      {forms::vbYesNo, {"ใช่", "ไม่ใช่"}, "ไม่ใช่", forms::vbNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    std::vector<QString> seen;
    QString title, text;
    // Set before the box opens, because ShowMessageBox blocks; the timer then fires inside the
    // box's own loop.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      // All labels are read before any button is pressed, since the press closes the box.
      for (QAbstractButton* b : box->buttons()) seen.push_back(b->text());
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QString::fromUtf8(c.press)) b->click();
    });
    const int got =
        qtui::ShowMessageBox(forms::MsgBoxRequest{"บรรทัดแรก" + forms::vbCrLf + "บรรทัดสอง", c.buttons, "รหัสผ่าน"});
    EXPECT_EQ(got, c.answer);
    EXPECT_EQ(title, QString::fromUtf8("รหัสผ่าน"));
    // The prompt's carriage return and line feed must arrive as a single newline.
    EXPECT_EQ(text, QString::fromUtf8("บรรทัดแรก\nบรรทัดสอง"));
    std::vector<QString> want;
    for (const char* l : c.labels) want.push_back(QString::fromUtf8(l));
    // The platform's style decides the order of the buttons, so only the set of labels is
    // compared.
    std::sort(seen.begin(), seen.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want);
  }
}

}  // namespace

namespace {

// What the box looks like while it is up, read from inside its own loop.
struct BoxSeen {
  // `box` and `screen` are in screen coordinates, `label` in the box's own.
  QRect box, label, screen;
  // In pixels; textWidth is that of the widest line, not of the whole text.
  int textWidth = 0, titleWidth = 0;
  bool onTop = false;
};

// Shows the box, measures it from a timer while it is up, then presses its first button so that
// the call can return. If no box was found the result stays empty, which callers check first.
BoxSeen ShowAndLook(const forms::MsgBoxRequest& r, QWidget* parent) {
  BoxSeen seen;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // This is the name Qt itself gives the label that holds a message box's text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label) {
      seen.label = QRect(label->mapTo(box, QPoint(0, 0)), label->contentsRect().size());
      const QFontMetrics fm(label->font());
      for (const QString& line : box->text().split('\n'))
        seen.textWidth = std::max(seen.textWidth, fm.horizontalAdvance(line));
    }
    seen.titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
    seen.box = box->geometry();
    seen.screen = box->screen()->availableGeometry();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Comes last, as it ends the box's loop and the measures need the box still up.
    box->buttons().front()->click();
  });
  qtui::ShowMessageBox(r, parent);
  return seen;
}

TEST(MessageBox, ThaiTextFitsTheBoxWhichStandsCentredOnTop) {
  qtest_env::App();
  // A screen whose own font is small, as the journal's is, parents the box.
  QWidget parent;
  parent.setFont(qtui::MakeFont("MS Sans Serif", 8.25));
  parent.resize(1000, 700);
  parent.show();
  const std::string refusal = "เกิดความผิดพลาด... จำนวนเงินไม่ถูกต้อง" + forms::vbCrLf + "โปรดตรวจสอบอีกครั้ง";
  // Twelve repeats make a line long enough to test that the box stays within the screen.
  std::string longLine;
  for (int i = 0; i < 12; ++i) longLine += "จำนวนเงินไม่ถูกต้องโปรดตรวจสอบ ";
  for (const std::string& prompt : {refusal, longLine}) {
    SCOPED_TRACE(prompt);
    const BoxSeen s =
        ShowAndLook(forms::MsgBoxRequest{prompt, forms::vbOKOnly | forms::vbCritical, "การแจ้งเตือน"}, &parent);
    ASSERT_FALSE(s.box.isEmpty());
    EXPECT_TRUE(s.onTop);
    // The text stays inside the box, and a line no wider than the screen allows is not cut.
    EXPECT_LE(s.label.right(), s.box.width());
    EXPECT_LE(s.box.width(), s.screen.width());
    // Only a line shorter than half the screen must fit unbroken; a longer one may be wrapped, and
    // then its label is rightly narrower than the text.
    if (s.textWidth < s.screen.width() / 2) {
      EXPECT_GE(s.label.width(), s.textWidth);
    }
    EXPECT_NEAR(s.box.center().x(), s.screen.center().x(), 2);
    EXPECT_NEAR(s.box.center().y(), s.screen.center().y(), 40);  // the frame's title bar
  }
}

TEST(MessageBox, AShortTextLeavesRoomForTheWholeTitle) {
  qtest_env::App();
  QWidget parent;
  parent.resize(1000, 700);
  parent.show();
  const BoxSeen s = ShowAndLook(
      forms::MsgBoxRequest{"โปรดป้อนชื่อโรงเรียน...", forms::vbOKOnly | forms::vbExclamation, "ข้อมูลโรงเรียนและผู้รับผิดชอบ"},
      &parent);
  ASSERT_FALSE(s.box.isEmpty());
  // With a width of 0 the check below would prove nothing about the title.
  ASSERT_GT(s.titleWidth, 0);
  // A box sized by its short text alone would cut the longer title, so it has to be more than 60
  // pixels wider than the title's words.
  EXPECT_GT(s.box.width(), s.titleWidth + 60);
}

}  // namespace
