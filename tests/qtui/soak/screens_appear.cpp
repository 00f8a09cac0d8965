// The real front end on a virtual X display with a window manager, through a
// long run in one process: the roads that open screens over other screens,
// cycle after cycle, and after every show the X server is asked whether the
// window is mapped, viewable and above the window it was opened from; a message
// box's text must also read on the screen as the box draws it. A screen
// that stays unmapped leaves the one under it waiting for good: the run fails
// naming the screen and the cycle.
//
// SOAK_CYCLES sets the number of cycles (default below); SOAK_DISPLAY=:N puts
// the virtual display on N instead of the first free one; SOAK_LOG=1 prints
// each show; SOAK_SAVE_DB=<file> keeps a copy of the year's books, to walk the
// program through by hand.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "advance/advance_rows.h"
#include "advance/frmUG_Kuun.h"
#include "advance/frmYuum.h"
#include "app/frmMAIN.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "core/mdMain.h"
#include "journal/frmMain_RubJai.h"
#include "journal/journal_grid.h"
#include "platform/forms/runtime.h"
#include "qtui/driver.h"
#include "qtui/formwindow.h"
#include "qtui/gridview.h"
#include "support/school_year_fixture.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Xvfb on a display it picks itself, openbox on it.
class XSession {
 public:
  ~XSession() { Stop(); }

  // "" when both run, else what went wrong.
  std::string Start(const std::string& home) {
    const auto start = Clock::now();
    // A display of its own choice, or the one SOAK_DISPLAY names.
    const char* chosen = std::getenv("SOAK_DISPLAY");
    if (std::string trouble = x_.Start(chosen ? chosen : ""); !trouble.empty()) return trouble;
    display_ = x_.Name();
    setenv("DISPLAY", display_.c_str(), 1);
    wm_ = x_.Spawn({"openbox"}, {"HOME=" + home});
    // The window manager is there once it names itself on the root window.
    xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(c)) return "cannot connect to " + display_;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kCheck - 1, kCheck), nullptr);
    const xcb_atom_t check = atom ? atom->atom : XCB_NONE;
    free(atom);
    bool managed = false;
    while (!managed && MsSince(start) < 30000) {
      auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
      managed = r && xcb_get_property_value_length(r) > 0;
      free(r);
      int status = 0;
      if (!managed && waitpid(wm_, &status, WNOHANG) == wm_) {
        wm_ = 0;
        break;
      }
      if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // It answers maps once its set-up is done (fonts may take a while the first time).
    bool answers = false;
    if (managed) {
      const xcb_window_t probe = xcb_generate_id(c);
      const xcb_screen_t* scr = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
      xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                        scr->root_visual, 0, nullptr);
      const auto asked = Clock::now();
      // A map asked for while it is still starting can go unanswered: asked again.
      for (int tries = 0; !answers && MsSince(asked) < 30000; ++tries) {
        if (tries % 25 == 0) {
          xcb_unmap_window(c, probe);
          xcb_map_window(c, probe);
          xcb_flush(c);
        }
        auto* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, probe), nullptr);
        answers = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        free(r);
        if (!answers) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      xcb_destroy_window(c, probe);
      xcb_flush(c);
    }
    xcb_disconnect(c);
    if (!managed) return "openbox did not start (is it installed?)";
    if (!answers) {
      int status = 0;
      const bool gone = waitpid(wm_, &status, WNOHANG) == wm_;
      return "openbox does not map windows" + (gone ? " (it ended, status " + std::to_string(status) + ")" : "");
    }
    return "";
  }

  void Stop() { x_.Stop(); }

 private:
  testsupport::VirtualDisplay x_;
  pid_t wm_ = 0;
  std::string display_;
};

// What the X server says about a window of ours.
class XProbe {
 public:
  XProbe() : c_(xcb_connect(nullptr, nullptr)) { root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
  ~XProbe() { xcb_disconnect(c_); }

  bool Viewable(xcb_window_t w) {
    auto* r = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
    const bool v = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    free(r);
    return v;
  }
  // The screen's pixels over `r` (root coordinates), as 0xRRGGBB, row by row;
  // empty where the server gives no 32-bit image.
  std::vector<uint32_t> Pixels(const QRect& r) {
    std::vector<uint32_t> out;
    auto* img = xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, r.x(), r.y(), r.width(), r.height(), ~0u), nullptr);
    if (!img) return out;
    const int n = xcb_get_image_data_length(img);
    if (n == r.width() * r.height() * 4) {
      const uint8_t* d = xcb_get_image_data(img);
      out.resize(static_cast<size_t>(r.width()) * r.height());
      for (size_t i = 0; i < out.size(); ++i) out[i] = d[4 * i] | d[4 * i + 1] << 8 | d[4 * i + 2] << 16;
    }
    free(img);
    return out;
  }
  // Whether `w` stands above `owner` among the desktop's windows (their frames).
  bool Above(xcb_window_t w, xcb_window_t owner) {
    const xcb_window_t fw = TopLevel(w), fo = TopLevel(owner);
    auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    if (!r) return false;
    const xcb_window_t* kids = xcb_query_tree_children(r);
    int iw = -1, io = -1;
    for (int i = 0; i < xcb_query_tree_children_length(r); ++i) {
      if (kids[i] == fw) iw = i;
      if (kids[i] == fo) io = i;
    }
    free(r);
    return iw >= 0 && io >= 0 && iw > io;  // bottom to top
  }

 private:
  xcb_window_t TopLevel(xcb_window_t w) {
    for (int depth = 0; depth < 8; ++depth) {
      auto* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
      if (!r) return w;
      const xcb_window_t parent = r->parent;
      free(r);
      if (parent == root_ || parent == XCB_NONE) return w;
      w = parent;
    }
    return w;
  }

  xcb_connection_t* c_;
  xcb_window_t root_;
};

// Picks a day of December 2020 on a screen's calendar.
void PickDecemberDay(core::CalendarPicker& cal, int day) {
  cal.YearCombo().Type("2563");
  cal.MonthCombo().Choose(MonthNameOf("Stng", "12"));
  for (int j = 0; j < core::kDayCells; ++j)
    if (cal.Day(j).Caption.get() == std::to_string(day)) return cal.Day(j).Click();
}

forms::Form* Loaded(const std::string& name) {
  for (forms::Form* f : forms::LoadedForms())
    if (f->Name() == name) return f;
  return nullptr;
}

// The journal grid's line of row `id`; -1 when December's journal does not show it.
int JournalLine(int64_t id) {
  auto& g = frmMain_RubJai().mfgVornTrans;
  for (int r = 0; r < g.Rows.get(); ++r)
    if (std::string(g.TextMatrix(r, journal::kColIdNo)) == std::to_string(id)) return r;
  return -1;
}

// Presses row `line` of the journal's grid as the mouse does (column 3), so
// that whatever the row opens opens inside the grid's press.
bool PressJournalRow(qtui::QtDriver& driver, int line) {
  qtui::FormWindow* w = driver.ExistingWindow(frmMain_RubJai());
  QWidget* holder = w ? w->findChild<QWidget*>(QStringLiteral("mfgVornTrans")) : nullptr;
  auto* grid = holder ? holder->findChild<qtui::GridView*>() : nullptr;
  if (!grid) return false;
  QPointer<QWidget> view = grid->viewport();
  for (int y = 0; y < view->height(); y += 2)
    for (int x = 0; x < view->width(); x += 8) {
      int r, c;
      if (!grid->CellAt(QPoint(x, y), r, c) || r != line || c != 3) continue;
      const QPointF at(x, y), global(view->mapToGlobal(QPoint(x, y)));
      QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &press);
      if (view) {  // the row's screen may have closed the journal
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
      }
      return true;
    }
  return false;
}

// The voucher book hands back a number as its list does.
void TakeVoucher(const std::string& number) {
  forms::Form* s = Loaded("frmShwBillJai");
  if (!s) return;
  mdMain::SelRef = number;
  s->Unload();
}

// The user: a queue of steps, each waiting (bounded) for what it needs, run on
// timers so that a step that opens a modal screen goes on in that screen's loop.
class Robot : public QObject {
 public:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    int limitMs = 8000;
  };

  Robot(qtui::QtDriver& driver, XProbe& x) : driver_(driver), x_(x) { qApp->installEventFilter(this); }
  // Each map of a window of the program (a screen or a message box).
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Show && obj->isWidgetType() && static_cast<QWidget*>(obj)->isWindow()) ++maps_;
    return false;
  }
  int Maps() const { return maps_; }

  void Add(Step s) { steps_.push_back(std::move(s)); }
  void Do(const std::string& what, std::function<void()> act) {
    Add({what, [] { return true; }, std::move(act)});
  }
  // Waits until `name` is shown and on the screen, above its owner.
  void ExpectScreen(const std::string& name) {
    Add({"screen " + name, [this, name] { return OnScreen(name); }, [this, name] { Shown(name); }, 6000});
  }
  // Waits until some screen stands over `under` and is on the screen.
  void ExpectOver(const std::string& under) {
    Add({"a screen over " + under,
         [this, under] {
           forms::Form* top = forms::Runtime::Get().TopModal();
           return top && top->Name() != under && OnScreen(top->Name());
         },
         [this] { Shown(forms::Runtime::Get().TopModal()->Name()); }, 6000});
  }
  // Closes every screen over `under`, the top one first.
  void CloseOver(const std::string& under) { Add(CloseTopStep(under)); }
  Step CloseTopStep(const std::string& under) {
    return {"close what is over " + under,
            [this, under] {
              forms::Form* top = forms::Runtime::Get().TopModal();
              return top && (top->Name() == under || IsTop(top->Name()));
            },
            [this, under] {
              forms::Form* top = forms::Runtime::Get().TopModal();
              if (top->Name() == under) return;
              const std::string name = top->Name();
              steps_.push_front({"closed " + name, [=] { return !Loaded(name) || !Loaded(name)->Visible.get(); },
                                 [this, under] { steps_.push_front(CloseTopStep(under)); }});
              CloseNow(name);
            }};
  }
  // Counts the message boxes answered from here on; ExpectBox waits for one more.
  std::shared_ptr<int> MarkBoxes() {
    auto mark = std::make_shared<int>(0);
    Do("mark", [this, mark] { *mark = boxes_; });
    return mark;
  }
  void ExpectBox(const std::shared_ptr<int>& mark) {
    Add({"a message box", [this, mark] { return boxes_ > *mark; }, [] {}, 8000});
  }
  // Clicks a control once the user can reach it.
  void Click(const std::string& form, const std::string& control, int index = -1) {
    const std::string what = form + "." + control + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
    Add({"click " + what,
         [=] {
           forms::Form* f = Loaded(form);
           forms::Control* c = f ? f->ControlNamed(control, index) : nullptr;
           return c && c->Reachable();
         },
         [=, this] { driver_.Guard([&] { Loaded(form)->ControlNamed(control, index)->Click(); }); }});
  }
  // Closes a screen as its user would: Escape, else its cancel or exit button.
  void Close(const std::string& name) {
    Add({"close " + name, [=, this] { return Loaded(name) && Loaded(name)->Visible.get() && IsTop(name); },
         [=, this] { CloseNow(name); }});
    Add({"closed " + name, [=] { return !Loaded(name) || !Loaded(name)->Visible.get(); }, [] {}});
  }
  void CloseNow(const std::string& name) {
    driver_.Guard([&] {
      forms::Form* f = Loaded(name);
      if (f->PressKey(forms::vbKeyEscape)) return;
      for (const char* n : {"imgBtnCancel", "imgBtnExit", "lblExit", "imgExit", "imgBtnClose", "imgClose", "lblClose",
                            "imgBtnBack", "imgCancel"})
        if (forms::Control* c = f->ControlNamed(n); c && c->Reachable()) return c->Click();
      f->Unload();
    });
  }
  void Pause(int ms) {
    auto until = std::make_shared<Clock::time_point>();
    Add({"pause",
         [=] {
           if (*until == Clock::time_point{}) *until = Clock::now() + std::chrono::milliseconds(ms);
           return Clock::now() >= *until;
         },
         [] {}});
  }
  void Cycle(int n) {
    Do("cycle", [this, n] { cycle_ = n; });
  }

  void Start() { Schedule(); }
  bool Done() const { return steps_.empty() || !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  int Shows() const { return shows_; }
  std::string Pending() const {
    return steps_.empty() ? "" : steps_.front().what + " in cycle " + std::to_string(cycle_);
  }
  void Fail(const std::string& why) {
    if (!failure_.empty()) return;
    forms::Form* top = forms::Runtime::Get().TopModal();
    failure_ = "cycle " + std::to_string(cycle_) + ": " + why + " (on top: " + (top ? top->Name() : "none") + ")";
    steps_.clear();
    driver_.EndProgram();
  }

 private:
  bool IsTop(const std::string& name) {
    if (QApplication::activeModalWidget() && qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      return false;
    forms::Form* top = forms::Runtime::Get().TopModal();
    return !top || top->Name() == name;
  }

  // The form's window is mapped and viewable, and above the window it was opened from.
  bool OnScreen(const std::string& name) {
    forms::Form* f = Loaded(name);
    if (!f || !f->Visible.get()) return false;
    qtui::FormWindow* w = driver_.ExistingWindow(*f);
    if (!w || !w->isVisible() || !w->windowHandle()) return false;
    return Mapped(w->windowHandle());
  }
  bool Mapped(QWindow* win) {
    if (!x_.Viewable(static_cast<xcb_window_t>(win->winId()))) return false;
    QWindow* owner = win->transientParent();
    return !owner || !owner->isVisible() ||
           x_.Above(static_cast<xcb_window_t>(win->winId()), static_cast<xcb_window_t>(owner->winId()));
  }
  // The screen under the box's text shows what the text looks like drawn:
  // nearly every pixel agrees, and the text has ink to agree on.
  bool Painted(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->isVisible()) return false;
    const QImage want = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r(label->mapToGlobal(QPoint(0, 0)), want.size());
    const std::vector<uint32_t> seen = x_.Pixels(r);
    if (seen.empty()) return false;
    long same = 0, ink = 0;
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x) {
        const uint32_t p = want.pixel(x, y) & 0xffffff;
        if (qGray(p) < 128) ++ink;
        if (seen[static_cast<size_t>(y) * want.width() + x] == p) ++same;
      }
    return ink > 0 && same * 100 >= 98L * want.width() * want.height();
  }
  std::string Explain(const std::string& name) {
    forms::Form* f = Loaded(name);
    if (!f || !f->Visible.get()) return "the program did not show it";
    qtui::FormWindow* w = driver_.ExistingWindow(*f);
    if (!w || !w->windowHandle()) return "it has no window";
    const auto id = static_cast<xcb_window_t>(w->windowHandle()->winId());
    if (!x_.Viewable(id)) return "its window is not mapped";
    return "its window is not above the one it was opened from";
  }
  void Shown(const std::string& name) {
    ++shows_;
    if (std::getenv("SOAK_LOG"))
      std::printf("%6lld ms  cycle %d: %s shown (%d)\n", static_cast<long long>(MsSince(started_)), cycle_,
                  name.c_str(), shows_);
  }

  // A message box, whenever one comes: on the screen, then answered No/Cancel/OK.
  bool HandleBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    answered_.erase(std::remove(answered_.begin(), answered_.end(), nullptr), answered_.end());
    if (!box || !box->isVisible() || std::find(answered_.begin(), answered_.end(), box) != answered_.end()) {
      boxSince_ = Clock::time_point{};
      return false;
    }
    if (boxSince_ == Clock::time_point{}) boxSince_ = Clock::now();
    QWindow* win = box->windowHandle();
    if (!win || !Mapped(win)) {
      if (MsSince(boxSince_) > 5000)
        Fail("message box \"" + box->text().left(60).toStdString() + "\" is not on the screen");
      return true;
    }
    // On the screen the box's text must read as the box draws it.
    if (!Painted(*box)) {
      if (MsSince(boxSince_) > 5000)
        Fail("message box \"" + box->text().left(60).toStdString() + "\" is on the screen but its text is not drawn");
      return true;
    }
    boxSince_ = Clock::time_point{};
    if (box->windowTitle() == QStringLiteral("เกิดข้อผิดพลาด")) {
      Fail("the program stopped on an error: " + box->text().simplified().toStdString());
      box->reject();
      return true;
    }
    answered_.emplace_back(box);
    ++boxes_;
    Shown("message box \"" + box->text().left(40).simplified().toStdString() + "\"");
    // No, Cancel or OK: never an answer that changes the books.
    QAbstractButton* b = nullptr;
    for (QAbstractButton* k : box->buttons())
      if (!b && (box->buttonRole(k) == QMessageBox::NoRole || box->buttonRole(k) == QMessageBox::RejectRole)) b = k;
    if (!b) b = box->escapeButton();
    if (!b && box->buttons().size() == 1) b = box->buttons().front();
    if (!b) {
      Fail("message box \"" + box->text().left(60).toStdString() + "\" has no safe answer");
      return true;
    }
    Schedule();
    b->click();
    return true;
  }

  void Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(15, this, [this] { Tick(); });
  }

  void Tick() {
    scheduled_ = false;
    if (Done()) return;
    if (HandleBox()) {
      Schedule();
      return;
    }
    if (stepSince_ == Clock::time_point{}) stepSince_ = Clock::now();
    Step& s = steps_.front();
    if (!s.ready()) {
      if (MsSince(stepSince_) > s.limitMs) {
        std::string why = ": not reached in time";
        forms::Form* top = forms::Runtime::Get().TopModal();
        if (s.what.rfind("screen ", 0) == 0) why = ": " + Explain(s.what.substr(7));
        else if (s.what.rfind("a screen over ", 0) == 0 && top && s.what != "a screen over " + top->Name())
          why = ": " + top->Name() + ": " + Explain(top->Name());
        Fail(s.what + why);
        return;
      }
      Schedule();
      return;
    }
    Step step = std::move(s);
    steps_.pop_front();
    if (const char* v = std::getenv("SOAK_LOG"); v && std::string(v) == "2")
      std::printf("%6lld ms    %s\n", static_cast<long long>(MsSince(started_)), step.what.c_str());
    stepSince_ = Clock::time_point{};
    Schedule();  // goes on inside any screen the step opens
    step.act();
  }

  qtui::QtDriver& driver_;
  XProbe& x_;
  std::deque<Step> steps_;
  bool scheduled_ = false;
  Clock::time_point stepSince_{}, boxSince_{};
  std::vector<QPointer<QMessageBox>> answered_;  // a new box may come where an old one was
  int cycle_ = 0, shows_ = 0, maps_ = 0, boxes_ = 0;
  Clock::time_point started_ = Clock::now();
  std::string failure_;
};

// A small window of the program's own kind, with a timer of its own.
class SoakForm : public forms::Form {
 public:
  explicit SoakForm(const std::string& name) : forms::Form(name) {
    Caption = name;
    BorderStyle = forms::vbFixedDialog;
    Width = 6000;
    Height = 2200;
  }
  forms::Timer tmrAsk{this, "tmrAsk"};
};

class ScreensAppearTest : public testsupport::SchoolYearTest {};

const char* const kRegisters[] = {"frmTB_KoomBudget", "frmTB_KohBerk",  "frmTB_PUB",  "frmTB_CashBook", "frmTB_KooJai",
                                  "frmTB_NBG_List",   "frmTB_TanMoney", "frmTB_Fahk", "frmTB_SamudFak"};

TEST_F(ScreensAppearTest, EveryScreenShownIsMappedAboveTheOneUnderIt) {
  // A school year's work, entered headless, and an advance still out in December.
  EnterSchoolYear();
  ASSERT_FALSE(HasFatalFailure());
  for (forms::Form* f : std::vector<forms::Form*>(forms::LoadedForms())) f->Unload();
  advance::AdvanceEntry e;
  e.D8601 = 20201221;
  e.Month = "12";
  e.DateText = "21 ธ.ค. 63";
  e.Voucher = "บย.2";
  e.Item = "จ่ายเงินยืม";
  e.Amount = Money::FromBaht(1000);
  e.LotIdNo = e.LotLinkID = e.LotWG = 1;
  e.CATR = "SSDY";
  e.MainGrp = "02";
  e.SubGrp = "01";
  e.ItemCode = "01";
  const int64_t lent = advance::SaveAdvance(e);
  if (const char* keep = std::getenv("SOAK_SAVE_DB")) std::filesystem::copy_file(mdMain::DbPath, keep);

  const std::string home = testsupport::MakeTempFolder("morvantide-soak-");
  XSession x;
  const std::string trouble = x.Start(home);
  ASSERT_EQ(trouble, "");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  static int argc = 1;
  static char name[] = "test_screens_appear";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle("Fusion");
  XProbe probe;
  qtui::QtDriver driver;
  driver.Install();
  Robot robot(driver, probe);
  // A timer of the program's own kind that raises a notice over whatever is shown.
  SoakForm clock("soakClock");
  clock.Load();
  forms::Timer& ask = clock.tmrAsk;
  ask.Interval = 250;
  ask.onTimer = [&ask] {
    ask.Enabled = false;
    forms::MsgBox("ถึงเวลาตรวจนับเงินสดประจำวัน", forms::vbOKOnly + forms::vbInformation, "การแจ้งเตือน");
  };

  // A screen that must be taken off the screen and shown again at once.
  SoakForm again("soakAgain");

  const char* env = std::getenv("SOAK_CYCLES");
  const int cycles = env ? std::max(1, std::atoi(env)) : 3;
  for (int n = 1; n <= cycles; ++n) {
    robot.Cycle(n);
    robot.ExpectScreen("frmMAIN");
    // The journal on December and the screens over it.
    robot.Click("frmMAIN", "lblStepOneMenu", 5);
    robot.ExpectScreen("frmMain_RubJai");
    robot.Click("frmMain_RubJai", "lblSelectMnth", 2);
    robot.Click("frmMain_RubJai", "imgBtnConfirm");
    robot.Pause(700);
    const std::pair<int, const char*> subMenus[] = {{4, "frmPUBSelect"},    {3, "frmTAXSelect"}, {4, "frmPUBSelect"},
                                                    {1, "frmBank_SubMenu"}, {4, "frmPUBSelect"}, {6, "frmtYKuunSelect"},
                                                    {4, "frmPUBSelect"}};
    for (const auto& [k, menu] : subMenus) {
      robot.Click("frmMain_RubJai", "imgBtnAddNewRub");
      robot.Click("frmMain_RubJai", "lblMenu", k);
      robot.ExpectScreen(menu);
      robot.Close(menu);
      robot.ExpectScreen("frmMain_RubJai");
    }
    // The advance: its voucher book, its entry panel, the money picker over it.
    robot.Click("frmMain_RubJai", "imgBtnAddNewRub");
    robot.Click("frmMain_RubJai", "lblMenu", 6);
    robot.ExpectScreen("frmtYKuunSelect");
    robot.Click("frmtYKuunSelect", "lblSelectTrans", 0);
    robot.Click("frmtYKuunSelect", "imgBtnConfirm");
    robot.ExpectScreen("frmYuum");
    robot.Pause(700);
    robot.Do("day", [&driver] { driver.Guard([] { PickDecemberDay(frmYuum().cal, 22); }); });
    robot.ExpectScreen("frmShwBillJai");
    robot.Do("voucher", [&driver] { driver.Guard([] { TakeVoucher("บย.9"); }); });
    robot.Add({"voucher taken", [] { return !Loaded("frmShwBillJai"); }, [] {}});
    // The picker comes by itself once the voucher is taken, and again from "…".
    robot.ExpectScreen("frmCashForPay");
    robot.Close("frmCashForPay");
    robot.ExpectScreen("frmYuum");
    robot.Click("frmYuum", "imgCallVornTypeList");
    robot.ExpectScreen("frmCashForPay");
    robot.Close("frmCashForPay");
    robot.ExpectScreen("frmYuum");
    robot.Close("frmYuum");
    robot.ExpectScreen("frmMain_RubJai");
    // The advance's marker: the voucher book, then the return screen.
    robot.Do("marker", [lent, &robot, &driver] {
      const int line = JournalLine(lent);
      if (line < 0) return robot.Fail("the advance's row is not in December's journal");
      driver.Guard([&] { frmMain_RubJai().mfgVornTrans.ClickCell(line, journal::kColMarker); });
    });
    robot.ExpectScreen("frmUG_Kuun");
    robot.Pause(700);
    robot.Do("day", [&driver] { driver.Guard([] { PickDecemberDay(frmUG_Kuun().cal, 23); }); });
    robot.ExpectScreen("frmShwBillJai");
    robot.Do("voucher", [&driver] { driver.Guard([] { TakeVoucher("บร.1/9"); }); });
    robot.Add({"voucher taken", [] { return !Loaded("frmShwBillJai"); }, [] {}});
    robot.Pause(500);
    robot.Close("frmUG_Kuun");
    robot.ExpectScreen("frmMain_RubJai");
    // A row's editor and the delete question over the journal.
    for (int64_t id : {13, 14, 15, 16}) {
      robot.Click("frmMain_RubJai", "imgBtnEditRub");
      robot.Do("edit row " + std::to_string(id), [id, &robot, &driver] {
        const int line = JournalLine(id);
        if (line < 0) return robot.Fail("row " + std::to_string(id) + " is not in December's journal");
        driver.Guard([&] { frmMain_RubJai().mfgVornTrans.ClickCell(line, 3); });
      });
      robot.ExpectOver("frmMain_RubJai");
      robot.CloseOver("frmMain_RubJai");
      robot.ExpectScreen("frmMain_RubJai");
    }
    robot.Click("frmMain_RubJai", "imgBtnDelRub");
    auto asked = robot.MarkBoxes();
    robot.Do("row 13 in sight", [&driver] {
      if (const int line = JournalLine(13); line >= 0) driver.Guard([&] { frmMain_RubJai().mfgVornTrans.TopRow = line; });
    });
    robot.Pause(300);
    // The question comes from inside the grid's mouse press.
    robot.Do("delete row 13", [&driver, &robot] {
      if (const int line = JournalLine(13); line >= 0 && !PressJournalRow(driver, line))
        robot.Fail("row 13 is not in sight in the journal's grid");
    });
    robot.ExpectBox(asked);
    robot.ExpectScreen("frmMain_RubJai");
    // A notice from a timer while the journal waits for the user.
    auto noticed = robot.MarkBoxes();
    robot.Do("timer", [&ask] { ask.Enabled = true; });
    robot.ExpectBox(noticed);
    robot.Click("frmMain_RubJai", "imgBtnExit");
    robot.ExpectScreen("frmMAIN");
    // The registers and reports, and the main menu's other steps: quick roads,
    // taken three times a cycle.
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 9; ++i) {
        robot.Click("frmMAIN", "lblStepOneMenu", 6);
        robot.Click("frmMAIN", "lblTabean", i);
        robot.ExpectScreen(kRegisters[i]);
        if (i % 3 == 0) {
          auto noticed = robot.MarkBoxes();
          robot.Do("timer", [&ask] { ask.Enabled = true; });
          robot.ExpectBox(noticed);
        }
        robot.Close(kRegisters[i]);
        robot.Click("frmMAIN", "imgCloseSubMenu");
        robot.ExpectScreen("frmMAIN");
      }
      const std::pair<int, const char*> steps[] = {
          {0, "frmAudit_Select"}, {1, "frmSchoolData"}, {2, "frmBookBank"}, {3, "frmYokMa"}, {4, "frmRaiKanRubBerk"}};
      for (const auto& [i, screen] : steps) {
        robot.Click("frmMAIN", "lblStepOneMenu", i);
        robot.ExpectScreen(screen);
        robot.Close(screen);
        robot.ExpectScreen("frmMAIN");
      }
    }
    // Shown plainly, then modally; hidden at the end of its modal loop and shown
    // modally again at once; its frame changed while it is up.
    robot.Do("shown plainly", [&] { driver.Guard([&] { again.Show(); }); });
    robot.ExpectScreen("soakAgain");
    robot.Do("then modally", [&] { driver.Guard([&] { again.Show(forms::vbModal); }); });
    robot.ExpectScreen("soakAgain");
    robot.Do("hidden and shown again", [&] {
      driver.Guard([&] {
        again.Hide();
        again.Show(forms::vbModal);
      });
    });
    robot.ExpectScreen("soakAgain");
    robot.Do("frame changed", [&] { driver.Guard([&] { again.RemoveCloseCommand(); }); });
    robot.ExpectScreen("soakAgain");
    robot.Close("soakAgain");
    robot.ExpectScreen("frmMAIN");
  }
  // The end of the day.
  robot.Click("frmMAIN", "lblEndJob");
  robot.ExpectScreen("frmBackupAfterWork");
  robot.Click("frmBackupAfterWork", "ingBtnNotYet");

  // Whatever happens, the run ends.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] { robot.Fail("the run took too long"); });
  watchdog.start((60 + 40 * cycles) * 1000);

  const auto started = Clock::now();
  driver.SetMainLoopRunning(true);
  driver.Guard([&] {
    mdMain::CallerTag.clear();
    frmMAIN().Show();
  });
  robot.Start();
  if (!driver.Ending()) app->exec();
  driver.SetMainLoopRunning(false);
  std::printf("%d windows shown, %d checks on the screen, in %lld ms over %d cycles\n", robot.Maps(), robot.Shows(),
              static_cast<long long>(MsSince(started)), cycles);
  EXPECT_EQ(robot.Failure(), "");
  EXPECT_TRUE(robot.Done()) << "the run ended before its last step, at: " << robot.Pending();
  driver.Uninstall();
  x.Stop();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

}  // namespace
