#include "qtui/formwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "qtui/colors.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/painter.h"
#include "qtui/view_support.h"
#include "qtui/withdrawal.h"

namespace qtui {
namespace {

bool IsGraphical(forms::Kind k) {
  using K = forms::Kind;
  return k == K::Label || k == K::Image || k == K::Line || k == K::Shape;
}

}  // namespace

FormWindow::FormWindow(QtDriver& driver, forms::Form& form) : QWidget(nullptr), driver_(driver), form_(form) {
  setObjectName(Q(form.Name()));
  canvas_ = new QWidget(this);
  canvas_->setObjectName("canvas");
  BuildControls();
  SyncForm();
}

FormWindow::~FormWindow() = default;

ControlView* FormWindow::ViewOf(const forms::Object* c) const {
  auto it = views_.find(c);
  return it == views_.end() ? nullptr : it->second;
}

void FormWindow::BuildControls() {
  std::vector<forms::Control*> order;
  for (forms::Control* c : form_.Controls())
    if (c->kind() != forms::Kind::Timer && IsGraphical(c->kind())) order.push_back(c);
  for (forms::Control* c : form_.Controls())
    if (c->kind() != forms::Kind::Timer && !IsGraphical(c->kind())) order.push_back(c);
  for (forms::Control* c : order) views_[c] = new ControlView(*this, *c);
  // Containers first exist, then every control finds its parent.
  Hold h(syncing_);
  building_ = true;
  for (forms::Control* c : order) views_[c]->Sync();
  building_ = false;
  // Brought to front or sent back while loading, before this window existed.
  for (forms::Control* c : order)
    if (!c->Attr("ZOrder").empty()) ApplyZOrder(*c, *views_[c]);
}

void FormWindow::ApplyZOrder(forms::Control& c, ControlView& v) {
  if (c.Attr("ZOrder") == "1") v.lower();
  else v.raise();
}

QSize FormWindow::ClientTwips() const {
  const int w = form_.Width.get(), h = form_.Height.get();
  const int bs = form_.BorderStyle.get();
  if (bs == forms::vbBSNone) {
    QSize sz(std::max(15, w), std::max(15, h));
    // A full-screen form's controls may run a little past its design size.
    if (form_.WindowState.get() == forms::vbMaximized)
      for (const forms::Control* c : form_.Controls()) {
        if (c->GetContainer() || !c->Visible.get() || c->kind() == forms::Kind::Timer) continue;
        const int bottom = c->Top.get() + c->Height.get();
        if (bottom > sz.height() && bottom <= h + 600) sz.setHeight(bottom);
      }
    return sz;
  }
  const bool tool = bs == forms::vbFixedToolWindow || bs == forms::vbSizableToolWindow;
  // The window frame and title bar of the design's platform, in twips.
  const int frame = 4 * 15, caption = (tool ? 17 : 23) * 15;
  int cw = std::max(15, w - 2 * frame), ch = std::max(15, h - caption - 2 * frame);
  // A control placed in what would be the frame stays reachable: the client
  // area grows into it, never beyond the window's outer size.
  // A little room past such a control keeps its edge from touching the frame.
  constexpr int kMargin = 60;
  for (const forms::Control* c : form_.Controls()) {
    if (c->GetContainer() || !c->Visible.get() || c->kind() == forms::Kind::Timer) continue;
    const int right = c->Left.get() + c->Width.get(), bottom = c->Top.get() + c->Height.get();
    if (right > cw && right <= w) cw = std::min(w, std::max(cw, right + kMargin));
    if (bottom > ch && bottom <= h) ch = std::min(h, std::max(ch, bottom + kMargin));
  }
  return QSize(cw, ch);
}

// Window managers draw a close mark on every title bar, whatever the window
// asks for; a window whose close is refused therefore goes without the
// desktop's frame and draws a thin one of its own.
bool FormWindow::Framed() const {
  return form_.BorderStyle.get() != forms::vbBSNone && form_.ControlBox.get() && !form_.CloseCommandRemoved();
}

void FormWindow::ApplyFlags() {
  const int bs = form_.BorderStyle.get();
  Qt::WindowFlags f;
  if (!Framed()) {
    f = Qt::Window | Qt::FramelessWindowHint;
  } else {
    f = (bs == forms::vbFixedSingle || bs == forms::vbSizable ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
        Qt::WindowTitleHint;
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.ControlBox.get() && form_.MinButton.get()) f |= Qt::WindowMinimizeButtonHint;
    if (form_.ControlBox.get() && form_.MaxButton.get()) f |= Qt::WindowMaximizeButtonHint;
  }
  if (f != flags_) {
    const bool vis = isVisible();
    flags_ = f;
    setWindowFlags(f);
    if (vis) show();
  }
}

void FormWindow::Layout() {
  const QSize tw = ClientTwips();
  QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1366, 768);
  const double g = driver_.GlobalZoom();
  const bool maximized = form_.WindowState.get() == forms::vbMaximized;
  const bool framed = Framed();
  // The desktop's frame takes room beside the client area too; a window as wide
  // as the screen would otherwise lose its right edge (and a close button there).
  int nc = framed ? 31 : 0, ncw = framed ? 8 : 0;
  if (framed && isVisible()) {
    const QRect fg = frameGeometry(), cg = geometry();
    if (fg.width() > cg.width()) ncw = fg.width() - cg.width();
    if (fg.height() > cg.height()) nc = fg.height() - cg.height();
  }
  double fit = 1.0;
  if (tw.width() * g + ncw > avail.width()) fit = std::min(fit, (avail.width() - ncw) / (tw.width() * g));
  if (tw.height() * g + nc > avail.height()) fit = std::min(fit, (avail.height() - nc) / (tw.height() * g));
  const double zoom = g * std::max(0.2, fit);
  const bool rezoom = std::abs(zoom - zoom_) > 1e-9;
  zoom_ = zoom;
  const QSize px(static_cast<int>(std::lround(tw.width() * zoom_)), static_cast<int>(std::lround(tw.height() * zoom_)));
  if (maximized) {
    if (!framed) setGeometry(avail);
    else if (!isMaximized() && isVisible()) showMaximized();
    // The design area stands in the middle of a larger screen.
    const QSize win = !framed ? avail.size() : size();
    canvas_->setGeometry(std::max(0, (win.width() - px.width()) / 2), std::max(0, (win.height() - px.height()) / 2),
                         px.width(), px.height());
  } else {
    setFixedSize(px);
    canvas_->setGeometry(0, 0, px.width(), px.height());
    int x = static_cast<int>(std::lround(form_.Left.get() * g));
    int y = static_cast<int>(std::lround(form_.Top.get() * g));
    x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() - px.width() - ncw));
    y = std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() - px.height() - nc));
    move(x, y);
  }
  if (rezoom)
    for (auto& [c, v] : views_) v->Sync();
}

void FormWindow::SyncForm() {
  Hold h(syncing_);
  setWindowTitle(form_.Caption->empty() ? QStringLiteral("Morvantide") : Q(form_.Caption.get()));
  ApplyFlags();
  setFont(MakeFont(form_.FontName->empty() ? "MS Sans Serif" : form_.FontName.get(),
                   form_.FontSize.get() > 0 ? form_.FontSize.get() : 8.25, form_.FontBold.get(), false, false,
                   zoom_ * 15.0, logicalDpiY()));
  Layout();
  setEnabled(form_.Enabled.get());
  if (isVisible()) {
    if (form_.WindowState.get() == forms::vbMinimized && !isMinimized()) showMinimized();
    else if (form_.WindowState.get() == forms::vbNormal && isMinimized()) showNormal();
  }
  update();
}

void FormWindow::SyncControl(forms::Control& c, std::string_view what) {
  if (c.kind() == forms::Kind::Timer || detached_) return;
  ControlView* v = ViewOf(&c);
  if (!v) {
    v = views_[&c] = new ControlView(*this, c);
  }
  if (what == "Focus") {
    SyncFocus();
    return;
  }
  if (what == "ZOrder") {
    Flush();  // changes made before it come first (a panel's pop-up)
    ApplyZOrder(c, *v);
    return;
  }
  // A grid fill changes thousands of cells; the window catches up once.
  if (std::find(pending_.begin(), pending_.end(), &c) == pending_.end()) pending_.push_back(&c);
  if (!flushQueued_) {
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
  }
}

void FormWindow::Flush() {
  flushQueued_ = false;
  if (detached_) return;
  std::vector<forms::Control*> todo;
  todo.swap(pending_);
  Hold h(syncing_);
  for (forms::Control* c : todo)
    if (ControlView* v = ViewOf(c)) v->Sync();
}

void FormWindow::SyncAll() {
  pending_.clear();
  Hold h(syncing_);
  SyncForm();
  for (auto& [c, v] : views_) v->Sync();
}

void FormWindow::SyncFocus() {
  if (detached_) return;
  Flush();  // the control may have just been shown
  Hold h(syncing_);
  forms::Control* a = form_.ActiveControl();
  if (!a) return;
  if (ControlView* v = ViewOf(a))
    if (v->FocusWidget()->isVisible()) v->FocusWidget()->setFocus(Qt::OtherFocusReason);
}

// Every show and hide of the window passes here (setWindowFlags hides too).
void FormWindow::setVisible(bool visible) {
  const bool was = isVisible();
  if (visible && !was && hiddenId_ && windowHandle() && windowHandle()->winId() == hiddenId_) {
    // Mapped again before the window manager let go of it, the window could
    // stay unmapped for good; one it does not let go of in time is replaced
    // by a new native window of its own.
    if (!AwaitWithdrawn(hiddenId_, hiddenAt_, 400)) {
      QPointer<QWindow> owner = windowHandle()->transientParent();
      destroy(true, true);
      create();
      if (owner && windowHandle()) windowHandle()->setTransientParent(owner);
    }
  }
  if (visible && !was) hiddenId_ = 0;
  QWidget::setVisible(visible);
  if (visible && !was) {
    NoteMapRequested(*this);
  } else if (!visible && was && windowHandle()) {
    hiddenId_ = windowHandle()->winId();
    QElapsedTimer clock;
    clock.start();
    hiddenAt_ = clock.msecsSinceReference();
  }
}

void FormWindow::ShowForm() {
  SyncAll();
  // The modality is the window's before its first map: a window made modal
  // later has to be hidden and mapped again.
  if (form_.ShownModally()) setWindowModality(Qt::ApplicationModal);
  if (form_.WindowState.get() == forms::vbMaximized && form_.BorderStyle.get() != forms::vbBSNone) showMaximized();
  else show();
  raise();
  activateWindow();
  Layout();
  SyncFocus();
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (detached_) return;
  QPainter p(this);
  QColor b = ToQColor(form_.BackColor.get());
  if (!b.isValid()) b = ToQColor(forms::vbButtonFace);
  p.fillRect(rect(), b);
  if (!form_.Picture->empty()) {
    // The picture fills the window; on a larger screen it runs to the edges
    // around the design area.
    std::vector<QRectF> taken, faces;
    for (QObject* o : canvas_->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(canvas_)) {
        taken.push_back(QRectF(w->geometry().translated(canvas_->pos())));
        if (ShowsFace(w)) faces.push_back(taken.back());
      }
    PaintPicture(p, QRectF(rect()), form_.Picture.get(), zoom_, QPointF(canvas_->pos()), taken, &faces);
  }
  if (form_.BorderStyle.get() != forms::vbBSNone && !Framed()) {
    p.setPen(QPen(QColor("#3c5a78"), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (form_.WindowState.get() == forms::vbMaximized) {
    const QSize px = canvas_->size();
    canvas_->move(std::max(0, (width() - px.width()) / 2), std::max(0, (height() - px.height()) / 2));
  }
}

void FormWindow::closeEvent(QCloseEvent* e) {
  if (driver_.Ending() || detached_) {
    e->accept();
    return;
  }
  // The title bar's close and Alt+F4 go through the model, which refuses
  // them on a window whose Close command was removed.
  driver_.Guard([&] { form_.RequestClose(); });
  if (form_.Loaded() && form_.Visible.get()) e->ignore();
  else e->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
    FormKey(k == Qt::Key_Escape ? forms::vbKeyEscape : forms::vbKeyReturn);
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void FormWindow::FormKey(int code) {
  if (detached_) return;
  driver_.Guard([&] { form_.PressKey(code); });
}

QImage FormWindow::Grab() {
  Flush();
  return grab().toImage();
}

}  // namespace qtui
