/*
 * Shows one model control as a widget: kinds that need native editing, choosing or scrolling get
 * an inner Qt widget that fills the view, and the rest are painted here straight from the model.
 * User input is handed to the model, and Sync then copies the model's state back, so what the
 * screen shows is what the model settled on. The syncing_ flag is held during that copy, so that
 * signals the copy itself sets off are not taken for the user's input. Text keys and mouse
 * releases test a QPointer after a handler has run, because the handler may have destroyed the
 * view.
 */
#include "qtui/controlview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qtui/colors.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/formwindow.h"
#include "qtui/gridview.h"
#include "qtui/painter.h"
#include "qtui/view_support.h"

namespace qtui {
namespace {

bool IsContainerKind(forms::Kind k) { return k == forms::Kind::PictureBox || k == forms::Kind::Frame; }

Qt::Alignment TextAlign(int a) {
  switch (a) {
    case forms::vbRightJustify: return Qt::AlignRight;
    case forms::vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// A row of a folder list as the model counts it: the folders above the open one
// first (-2 its parent ... ), the open one (-1), then its sub-folders from 0.
int DirIndexOfRow(const forms::DirListBox& d, int row) { return row - d.AncestorCount() - 1; }

}  // namespace

// Tells the painting of a PictureBox which children cover its picture. A label counts only when it
// acts as a button, and lines and shapes do not count; a widget that is no ControlView is taken to
// cover what is behind it.
bool ShowsFace(QWidget* w) {
  auto* v = qobject_cast<ControlView*>(w);
  if (!v) return true;
  const forms::Kind k = v->control().kind();
  if (k == forms::Kind::Label || k == forms::Kind::Line || k == forms::Kind::Shape) return v->ShowsButtonFace();
  return true;
}

// The view starts on the form's canvas even when its control belongs in a container; Sync moves it
// there. The view takes no focus itself, which leaves the keyboard to the inner widget.
ControlView::ControlView(FormWindow& win, forms::Control& c) : QWidget(win.Canvas()), win_(win), c_(c) {
  setObjectName(Q(c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "")));
  setFocusPolicy(Qt::NoFocus);
  MakeInner();
}

// Zoom is pixels per twip: at 0.1, 1440 twips make 144 pixels. Twips goes the other way, for mouse
// positions handed to the model.
int ControlView::Px(int twips) const { return static_cast<int>(std::lround(twips * win_.Zoom())); }
int ControlView::Twips(double px) const { return static_cast<int>(std::lround(px / win_.Zoom())); }

// Name and size are looked up separately, first on the control, then on the form, then in a fixed
// fallback, so a control may set its size and still take the form's font name. The factor zoom
// times 15 is 1 when 15 twips fill one pixel; at a zoom of 0.1 it is 1.5.
QFont ControlView::ControlFont() const {
  std::string name = c_.FontName.get();
  if (name.empty()) name = win_.form().FontName.get();
  double size = c_.FontSize.get();
  if (size <= 0) size = win_.form().FontSize.get();
  if (size <= 0) size = 8.25;
  return MakeFont(name.empty() ? "MS Sans Serif" : name, size, c_.FontBold.get(), false, false, win_.Zoom() * 15.0,
                  logicalDpiY());
}

// An image that has a picture shows that picture instead of a drawn face, even when it acts as a
// button.
bool ControlView::ShowsButtonFace() const {
  if (auto* l = dynamic_cast<const forms::Label*>(&c_)) return l->ActsAsButton();
  if (auto* i = dynamic_cast<const forms::Image*>(&c_)) return i->ActsAsButton() && i->Picture->empty();
  return false;
}

// Measures where the caption falls and, through `used`, hands back the font reduced to fit, which
// paintEvent draws with. For a control that is no plain label the result is empty and `used` is
// left untouched.
QRectF ControlView::CaptionRect(QFont* used) const {
  auto* lb = dynamic_cast<const forms::Label*>(&c_);
  if (!lb || lb->ActsAsButton()) return {};
  // The Thai faces stand taller than the fonts the layouts were made for:
  // shrink a caption that would not fit its label rather than cut it
  // (a cut comma reads as a point: "12,500" as "12.500").
  const QRectF r = rect();
  QFont font = ControlFont();
  const QString text = Q(lb->Caption.get());
  const int flags = TextAlign(lb->Alignment.get()) | Qt::AlignTop | Qt::TextWordWrap;
  QRectF need;
  // Each step takes 7% off the size, at most eight times, so the font ends no smaller than about
  // 56% of its start (8.25 points become about 4.6). A caption still too big then is drawn at that
  // size. The half pixel of tolerance keeps rounding from setting off a step.
  for (int step = 0; step < 8 && !text.isEmpty(); ++step) {
    need = QFontMetricsF(font).boundingRect(r, flags, text);
    if (need.height() <= r.height() + 0.5 && need.width() <= r.width() + 0.5) break;
    font.setPointSizeF(font.pointSizeF() * 0.93);
    need = QFontMetricsF(font).boundingRect(r, flags, text);
  }
  if (used) *used = font;
  return text.isEmpty() ? QRectF() : need;
}

// Narrows a button's face so that its text keeps clear of small controls lying on it that answer
// for the same button. Those are the siblings whose AnswersAs attribute equals this control's
// SquareKey.
QRectF ControlView::FaceRect() const {
  QRectF r = rect();
  QWidget* parent = parentWidget();
  if (!parent) return r;
  const std::string key = forms::SquareKey(c_);
  const QRectF mine = geometry();
  for (QObject* o : parent->children()) {
    auto* v = qobject_cast<ControlView*>(o);
    // Visibility is asked relative to the parent, so the siblings count even while the window
    // itself is not yet up.
    if (!v || v == this || !v->isVisibleTo(parent) || v->control().Attr("AnswersAs") != key) continue;
    // Both rectangles are in the parent's coordinates. The part outside this control is cut away,
    // so a square standing beside the button takes nothing from the face.
    const QRectF sq = QRectF(v->geometry()).intersected(mine);
    if (sq.isEmpty()) continue;
    constexpr double kGap = 2;
    // A square left of the middle moves the left edge, any other the right edge. One covering the
    // first 20 pixels of a button makes the face start at 22.
    if (sq.center().x() < mine.center().x()) r.setLeft(std::max(r.left(), sq.right() - mine.left() + kGap));
    else r.setRight(std::min(r.right(), sq.left() - mine.left() - kGap));
  }
  // With less than 8 pixels left there is no room for a text, so the whole control is used after
  // all.
  return r.width() >= 8 ? r : QRectF(rect());
}

// Sync lets the mouse pass through a view for which this is false, so the click reaches whatever
// lies behind it.
bool ControlView::Interactive() const {
  if (IsContainerKind(c_.kind())) return true;  // a panel takes the clicks meant for it
  if (c_.kind() == forms::Kind::Line || c_.kind() == forms::Kind::Shape) return false;
  return static_cast<bool>(c_.onClick) || static_cast<bool>(c_.onDblClick) || static_cast<bool>(c_.onMouseDown) ||
         static_cast<bool>(c_.onMouseUp) || static_cast<bool>(c_.onMouseMove);
}

// Called once, by the constructor; a kind that gets no inner widget here is drawn by paintEvent.
// The signal handlers return at once while syncing_ is set, and those that change a value or
// choice end with Sync, which puts the widget right if the model decided otherwise.
void ControlView::MakeInner() {
  using K = forms::Kind;
  auto& d = win_.driver();
  switch (c_.kind()) {
    case K::TextBox: {
      auto* le = new QLineEdit(this);
      // The menu's cut and paste and dropped text would change the box without passing through the
      // model, so they are turned off.
      le->setContextMenuPolicy(Qt::NoContextMenu);
      le->setDragEnabled(false);
      le->setAcceptDrops(false);
      // Every key goes through the model's filters; anything that edits the
      // box another way (a middle-click paste) is put back.
      connect(le, &QLineEdit::textEdited, this, [this, le](const QString&) {
        if (syncing_) return;
        Hold h(syncing_);
        // Setting text from code does not raise textEdited, so text the model has accepted is not
        // undone here, and this call does not set off itself.
        le->setText(Q(static_cast<forms::TextBox&>(c_).Text.get()));
      });
      inner_ = le;
      break;
    }
    case K::ComboBox:
    case K::DriveListBox: {
      auto* cb = new QComboBox(this);
      // Qt raises activated for the user's choice, also when the same entry is picked again, and
      // not when code sets the index.
      connect(cb, &QComboBox::activated, this, [this, &d](int i) {
        if (syncing_) return;
        d.Guard([&] {
          if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) lc->Choose(i);
          else if (auto* dl = dynamic_cast<forms::DriveListBox*>(&c_)) dl->Choose(i);
        });
        Sync();
      });
      inner_ = cb;
      break;
    }
    case K::ListBox:
    case K::DirListBox:
    case K::FileListBox: {
      auto* lw = new QListWidget(this);
      // A new selection by mouse or arrow keys is the list's click.
      connect(lw, &QListWidget::currentRowChanged, this, [this, &d](int r) {
        // A row below 0 means the list has lost its current row, for instance when emptied, which
        // is no click.
        if (syncing_ || r < 0) return;
        d.Guard([&] {
          if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) lc->Choose(r);
          else if (auto* dl = dynamic_cast<forms::DirListBox*>(&c_)) dl->ClickItem(DirIndexOfRow(*dl, r));
          else if (auto* fl = dynamic_cast<forms::FileListBox*>(&c_)) fl->ClickItem(r);
        });
        Sync();
      });
      connect(lw, &QListWidget::itemDoubleClicked, this, [this, lw, &d](QListWidgetItem* it) {
        if (syncing_) return;
        const int r = lw->row(it);
        d.Guard([&] {
          if (auto* dl = dynamic_cast<forms::DirListBox*>(&c_)) {
            // -1 is the folder that is open already, so a double click on it does nothing.
            if (const int i = DirIndexOfRow(*dl, r); i != -1) dl->OpenItem(i);
          } else {
            c_.DblClick();
          }
        });
      });
      inner_ = lw;
      break;
    }
    case K::CheckBox: {
      auto* cb = new QCheckBox(this);
      // Qt has flipped the box by the time this runs; Sync afterwards sets it to the model's
      // Value. Setting the state from code does not raise clicked.
      connect(cb, &QCheckBox::clicked, this, [this, &d] {
        if (syncing_) return;
        d.Guard([&] { c_.Click(); });
        Sync();
      });
      inner_ = cb;
      break;
    }
    case K::OptionButton: {
      auto* rb = new QRadioButton(this);
      // Which option is on is for the model to say, so Qt's own grouping is kept out and each
      // button is set from its Value.
      rb->setAutoExclusive(false);
      connect(rb, &QRadioButton::clicked, this, [this, &d] {
        if (syncing_) return;
        d.Guard([&] { c_.Click(); });
        Sync();
      });
      inner_ = rb;
      break;
    }
    case K::ScrollBar: {
      auto* sb = new QScrollBar(this);
      // This signal also comes when SyncInner sets the range or the value, so without the syncing_
      // test a refresh would scroll the model.
      connect(sb, &QScrollBar::valueChanged, this, [this, &d](int v) {
        if (syncing_) return;
        d.Guard([&] { static_cast<forms::ScrollBar&>(c_).ScrollTo(v); });
        Sync();
      });
      inner_ = sb;
      break;
    }
    case K::FlexGrid: inner_ = new GridView(win_, static_cast<forms::FlexGrid&>(c_), this); break;
    default: break;
  }
  if (inner_) {
    // The view sees the inner widget's focus, key and input method events before that widget does;
    // see eventFilter.
    inner_->installEventFilter(this);
    inner_->setFocusPolicy(Qt::StrongFocus);
    if (auto* cb = qobject_cast<QComboBox*>(inner_)) cb->setFocusPolicy(Qt::StrongFocus);
  }
}

// Brings the view in line with the control. The parent comes first because positions count from
// the container, and visibility comes after geometry and contents so that the control appears in
// its final place. A detached window is left alone.
void ControlView::Sync() {
  if (win_.Detached()) return;
  Hold h(syncing_);
  // Parent: the container the control sits in, else the form.
  QWidget* want = win_.Canvas();
  if (forms::Container* ct = c_.GetContainer())
    if (ControlView* cv = win_.ViewOf(ct)) want = cv;
  // Qt hides a widget when its parent changes; setVisible further down brings it back. The test
  // spares the unchanged case that hiding.
  if (parentWidget() != want) setParent(want);

  const bool wasShown = !isHidden();
  const QRect wasAt = geometry();
  QRect r(Px(c_.Left), Px(c_.Top), Px(c_.Width), Px(c_.Height));
  if (auto* ln = dynamic_cast<forms::Line*>(&c_)) {
    // A level or upright line has no height or width of its own, so the view is padded on each
    // side by the line's thickness and a pixel more. A border width of 1 at 15 twips to the pixel
    // gives a pad of 2.
    const int pad = std::max(1, Px(ln->BorderWidth.get() * 15)) + 1;
    r = QRect(QPoint(Px(std::min(ln->X1, ln->X2)), Px(std::min(ln->Y1, ln->Y2))),
              QPoint(Px(std::max(ln->X1, ln->X2)), Px(std::max(ln->Y1, ln->Y2))))
            .adjusted(-pad, -pad, pad, pad);
  } else if (auto* im = dynamic_cast<forms::Image*>(&c_)) {
    const forms::Picture& p = im->Picture.get();
    // An image that is not stretched takes the size of its picture, whatever Width and Height say.
    if (!im->Stretch.get() && !p.empty() && p.width > 0 && p.height > 0) r.setSize(QSize(Px(p.width), Px(p.height)));
  } else if (auto* lb = dynamic_cast<forms::Label*>(&c_)) {
    if (lb->AutoSize.get() && !lb->ActsAsButton()) {
      // With word wrap the label's width sets where lines break and the height follows the text;
      // without it the huge rectangle lets the caption run on.
      QFontMetricsF m(ControlFont());
      const QString t = Q(lb->Caption.get());
      QRectF need = lb->WordWrap.get()
                        ? m.boundingRect(QRectF(0, 0, std::max(r.width(), 1), 100000), Qt::TextWordWrap, t)
                        : m.boundingRect(QRectF(0, 0, 100000, 100000), 0, t);
      // The spare pixels keep rounding from making the box a fraction too narrow, at which
      // paintEvent, which wraps in either case, would push the last word onto a new line.
      r.setSize(QSize(static_cast<int>(std::ceil(need.width())) + 2, static_cast<int>(std::ceil(need.height())) + 1));
    }
  }
  setGeometry(r.normalized());
  setEnabled(c_.Enabled.get());
  setToolTip(Q(c_.ToolTipText.get()));
  if (!inner_) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !Interactive());
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(static_cast<bool>(c_.onMouseMove));
    if (ShowsButtonFace() || static_cast<bool>(c_.onClick)) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
  }
  SyncInner();
  const bool show = c_.Visible.get() && c_.kind() != forms::Kind::Timer;
  // The program's panels pop up over the screen when shown; those already
  // up when the window is made keep the screen's order.
  if (show && !shownBefore_ && IsContainerKind(c_.kind()) && !win_.Building()) raise();
  // Remembered on every pass, so a panel is raised when it goes from hidden to shown and not at
  // each later refresh, which would upset the order of panels already up.
  shownBefore_ = show;
  setVisible(show);
  update();
  // The holder lays its picture's title band and guidance out around what it
  // holds: a control shown, hidden or moved changes that layout beyond its own
  // rectangle, and a partial repaint would leave pieces of the old one.
  if (QWidget* holder = parentWidget(); holder && (wasShown != show || (show && wasAt != geometry())))
    holder->update();
}

void ControlView::resizeEvent(QResizeEvent*) {
  if (inner_) inner_->setGeometry(rect());
}

// Loads the inner widget from the model. TextKey also calls it alone between characters, where
// only the text and the caret need refreshing.
void ControlView::SyncInner() {
  if (!inner_) return;
  Hold h(syncing_);
  inner_->setGeometry(rect());
  const QFont f = ControlFont();
  inner_->setFont(f);
  // Starts from the palette in use, so a colour the control does not give leaves its entries as
  // they are.
  QPalette pal = inner_->palette();
  if (QColor b = ToQColor(c_.BackColor.get()); b.isValid()) {
    pal.setColor(QPalette::Base, b);
    pal.setColor(QPalette::Button, b);
    pal.setColor(QPalette::Window, b);
  }
  if (QColor fg = ToQColor(c_.ForeColor.get()); fg.isValid()) {
    pal.setColor(QPalette::Text, fg);
    pal.setColor(QPalette::WindowText, fg);
    pal.setColor(QPalette::ButtonText, fg);
  }
  inner_->setPalette(pal);

  if (auto* tb = dynamic_cast<forms::TextBox*>(&c_)) {
    auto* le = static_cast<QLineEdit*>(inner_);
    const QString text = Q(tb->Text.get());
    // Setting the same text again would drop the line edit's selection and move its caret for
    // nothing.
    if (le->text() != text) le->setText(text);
    const bool secret = !tb->PasswordChar->empty();
    le->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    le->setAlignment(TextAlign(tb->Alignment.get()) | Qt::AlignVCenter);
    le->setFrame(tb->BorderStyle.get() != 0);
    le->setReadOnly(tb->Locked.get());
    // The model's keyboard switch: US English is asked for in the boxes that
    // take amounts, dates and passwords, so offer digits there.
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (tb->InputLayout.get() == "00000409")
      hints |= Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
    if (secret)
      hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
               Qt::ImhPreferNumbers;
    le->setInputMethodHints(hints);
    const int len = static_cast<int>(le->text().size());
    // Caret and selection are held inside the text: with 5 characters, a start of 3 and a length
    // of 10 select the last 2.
    const int start = std::clamp(tb->SelStart.get(), 0, len);
    const int sel = std::clamp(tb->SelLength.get(), 0, len - start);
    // A selection places the caret itself, and setting the caret afterwards would clear the
    // selection, so just one of the two is done.
    if (sel > 0) le->setSelection(start, sel);
    else le->setCursorPosition(start);
  } else if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) {
    QStringList items;
    for (const auto& s : lc->Items()) items << Q(s);
    if (auto* cb = qobject_cast<QComboBox*>(inner_)) {
      QStringList have;
      for (int i = 0; i < cb->count(); ++i) have << cb->itemText(i);
      // Filled again only when the entries differ, since clearing loses the current entry and the
      // scroll position. The lists below follow the same rule.
      if (have != items) {
        cb->clear();
        cb->addItems(items);
      }
      const bool editable = lc->Style.get() == 0;
      // Qt makes a new line edit each time the box becomes editable and deletes it when that ends,
      // so the connection and the event filter are set up at each such change and not in
      // MakeInner.
      if (cb->isEditable() != editable) {
        cb->setEditable(editable);
        if (editable && cb->lineEdit()) {
          auto& d = win_.driver();
          connect(cb->lineEdit(), &QLineEdit::textEdited, this, [this, &d](const QString& t) {
            if (syncing_) return;
            d.Guard([&] { static_cast<forms::ComboBox&>(c_).Type(t.toUtf8().toStdString()); });
          });
          cb->lineEdit()->installEventFilter(this);
        }
      }
      // -1 is no choice. An index past the last entry is brought back to the last one.
      cb->setCurrentIndex(std::clamp(lc->ListIndex.get(), -1, cb->count() - 1));
      // The text goes in after the index, because choosing an entry overwrites the edit field with
      // that entry's text, and what the user typed may match none.
      if (editable && cb->lineEdit() && cb->lineEdit()->text() != Q(lc->Text.get()))
        cb->lineEdit()->setText(Q(lc->Text.get()));
      // A combo box has no read-only state in Qt, so a locked one is disabled.
      cb->setEnabled(c_.Enabled.get() && !lc->Locked.get());
    } else if (auto* lw = qobject_cast<QListWidget*>(inner_)) {
      QStringList have;
      for (int i = 0; i < lw->count(); ++i) have << lw->item(i)->text();
      if (have != items) {
        lw->clear();
        lw->addItems(items);
      }
      lw->setCurrentRow(lc->ListIndex.get());
    }
  } else if (auto* dl = dynamic_cast<forms::DriveListBox*>(&c_)) {
    auto* cb = static_cast<QComboBox*>(inner_);
    QStringList items;
    for (int i = 0; i < dl->ListCount(); ++i) items << Q(dl->List(i));
    QStringList have;
    for (int i = 0; i < cb->count(); ++i) have << cb->itemText(i);
    if (have != items) {
      cb->clear();
      cb->addItems(items);
    }
    cb->setCurrentIndex(std::clamp(dl->ListIndex.get(), -1, cb->count() - 1));
  } else if (auto* dir = dynamic_cast<forms::DirListBox*>(&c_)) {
    auto* lw = static_cast<QListWidget*>(inner_);
    // The folders above the open one, from the drive's root down, then the open
    // one, then its sub-folders, each a step further in: a folder above opens
    // with a double click, as one below does.
    const int above = dir->AncestorCount();
    // Gives the last part of a path: "C:\Data\Reports\" becomes "Reports". A root such as "C:\"
    // keeps its slash, as nothing follows it.
    auto name = [](const QString& full) {
      QString p = full;
      while (p.size() > 3 && (p.endsWith('\\') || p.endsWith('/'))) p.chop(1);
      const int cut = std::max(p.lastIndexOf('\\'), p.lastIndexOf('/'));
      return cut >= 0 && cut + 1 < p.size() ? p.mid(cut + 1) : p;
    };
    QStringList items;
    // Three spaces for each level: with two folders above, the root has none, the next 3, the open
    // folder 6 and its sub-folders 9.
    for (int r = 0; r <= above; ++r) items << QString(r * 3, ' ') + name(Q(dir->List(DirIndexOfRow(*dir, r))));
    for (int i = 0; i < dir->ListCount(); ++i) items << QString((above + 1) * 3, ' ') + name(Q(dir->List(i)));
    QStringList have;
    for (int i = 0; i < lw->count(); ++i) have << lw->item(i)->text();
    // Rebuilding an unchanged list between the two clicks of a double-click
    // would lose the item the first click pressed, and the folder would not open.
    if (have != items) {
      lw->clear();
      lw->addItems(items);
      QFont bf = lw->font();
      bf.setBold(true);
      // The loop above adds this row even when there are no sub-folders, so the item exists.
      lw->item(above)->setFont(bf);
    }
    // DirIndexOfRow turned round: -1, the open folder, lands on row `above`.
    lw->setCurrentRow(dir->ListIndex.get() + 1 + above);
  } else if (auto* fl = dynamic_cast<forms::FileListBox*>(&c_)) {
    auto* lw = static_cast<QListWidget*>(inner_);
    QStringList items;
    for (int i = 0; i < fl->ListCount(); ++i) items << Q(fl->List(i));
    QStringList have;
    for (int i = 0; i < lw->count(); ++i) have << lw->item(i)->text();
    if (have != items) {
      lw->clear();
      lw->addItems(items);
    }
    lw->setCurrentRow(fl->ListIndex.get());
  } else if (auto* ck = dynamic_cast<forms::CheckBox*>(&c_)) {
    auto* cb = static_cast<QCheckBox*>(inner_);
    cb->setText(Q(ck->Caption.get()));
    // Left on for good, the third state would turn up in the user's own clicks; it is allowed only
    // while the model holds it.
    cb->setTristate(ck->Value.get() == 2);
    cb->setCheckState(ck->Value.get() == 1 ? Qt::Checked : ck->Value.get() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* ob = dynamic_cast<forms::OptionButton*>(&c_)) {
    auto* rb = static_cast<QRadioButton*>(inner_);
    rb->setText(Q(ob->Caption.get()));
    rb->setChecked(ob->Value.get());
  } else if (auto* sc = dynamic_cast<forms::ScrollBar*>(&c_)) {
    auto* sb = static_cast<QScrollBar*>(inner_);
    sb->setOrientation(sc->Horizontal.get() ? Qt::Horizontal : Qt::Vertical);
    // Qt wants the lower end first, so a Min of 10 and a Max of 0 give 0 to 10. The range is set
    // before the value, which Qt would otherwise hold to the old range.
    sb->setRange(std::min(sc->Min.get(), sc->Max.get()), std::max(sc->Min.get(), sc->Max.get()));
    sb->setSingleStep(std::max(1, sc->SmallChange.get()));
    sb->setPageStep(std::max(1, sc->LargeChange.get()));
    sb->setValue(sc->Value.get());
  } else if (auto* gv = qobject_cast<GridView*>(inner_)) {
    gv->SyncFromModel();
  }
}

// Draws from the model's current values, so a change needs no more than an update to show. With an
// inner widget there is nothing to draw here.
void ControlView::paintEvent(QPaintEvent*) {
  if (inner_ || win_.Detached()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF r = rect();
  const double zoom = win_.Zoom();
  if (auto* lb = dynamic_cast<forms::Label*>(&c_)) {
    // In any other back style the label is not filled, and what lies behind shows through.
    if (lb->BackStyle.get() == 1)
      if (QColor b = ToQColor(lb->BackColor.get()); b.isValid()) p.fillRect(r, b);
    if (lb->ActsAsButton()) {
      // The first text that is not empty names the button: its own face, the caption, the tag,
      // then the tool tip.
      std::string face = lb->ButtonFace.get();
      if (face.empty()) face = lb->Caption.get();
      if (face.empty()) face = lb->Tag.get();
      if (face.empty()) face = lb->ToolTipText.get();
      PaintButtonFace(p, FaceRect(), face, lb->FontName.get(), lb->FontSize.get(), zoom * 15.0, hover_ && isEnabled(),
                      pressed_, isEnabled());
    } else {
      QFont font;
      const QString text = Q(lb->Caption.get());
      const int flags = TextAlign(lb->Alignment.get()) | Qt::AlignTop | Qt::TextWordWrap;
      // Called for the font alone. The flags match the ones used for measuring there, so the lines
      // break at the same places when drawn.
      CaptionRect(&font);
      p.setFont(font);
      QColor fg = ToQColor(lb->ForeColor.get());
      if (!fg.isValid()) fg = Qt::black;
      if (!isEnabled()) fg = QColor(0x8a, 0x8a, 0x8a);
      p.setPen(fg);
      p.drawText(r, flags, text);
    }
    if (lb->BorderStyle.get() == 1) {
      p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
  } else if (auto* im = dynamic_cast<forms::Image*>(&c_)) {
    const forms::Picture& pic = im->Picture.get();
    if (!pic.empty()) {
      PaintPicture(p, r, pic, zoom);
      if (im->ActsAsButton() && hover_) {
        p.setPen(QPen(QColor(0x1f, 0x6f, 0xb0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
      }
    } else if (im->ActsAsButton()) {
      std::string face = im->ButtonFace.get();
      if (face.empty()) face = im->ToolTipText.get();
      PaintButtonFace(p, r, face, im->FontName.get(), im->FontSize.get(), zoom * 15.0, hover_ && isEnabled(), pressed_,
                      isEnabled());
    }
    if (im->BorderStyle.get() == 1) {
      p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
  } else if (auto* pb = dynamic_cast<forms::PictureBox*>(&c_)) {
    // The picture covers the box; a small rounded one shows what lies behind.
    if (pb->Picture->empty()) {
      QColor b = ToQColor(pb->BackColor.get());
      if (!b.isValid()) b = ToQColor(forms::vbButtonFace);
      p.fillRect(r, b);
    } else {
      // Child geometry is already in this view's coordinates. `kids` holds all visible children
      // and `faces` those that hide what is under them, so the picture can be laid out around
      // both.
      std::vector<QRectF> kids, faces;
      for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(this) && w != inner_) {
          kids.push_back(QRectF(w->geometry()));
          if (ShowsFace(w)) faces.push_back(kids.back());
        }
      PaintPicture(p, r, pb->Picture.get(), zoom, std::nullopt, kids, &faces);
    }
    if (pb->BorderStyle.get() != 0) {
      p.setPen(QPen(QColor(0x9a, 0xa8, 0xb5), 1));
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
  } else if (auto* fr = dynamic_cast<forms::Frame*>(&c_)) {
    if (QColor b = ToQColor(fr->BackColor.get()); b.isValid()) p.fillRect(r, b);
    const QFont f = ControlFont();
    p.setFont(f);
    const double th = QFontMetricsF(f).height();
    const QString cap = Q(fr->Caption.get());
    if (fr->BorderStyle.get() != 0) {
      p.setPen(QPen(QColor(0xa8, 0xb4, 0xc0), 1));
      // The top edge runs through the middle of the caption: with a line height of 16 it lies at
      // 8. The caption's strip is filled afterwards and breaks the edge, leaving 4 pixels on
      // either side of the text.
      p.drawRoundedRect(r.adjusted(0.5, th / 2, -0.5, -0.5), 4, 4);
    }
    if (!cap.isEmpty()) {
      const double w = QFontMetricsF(f).horizontalAdvance(cap) + 8;
      QColor b = ToQColor(fr->BackColor.get());
      if (!b.isValid()) b = ToQColor(forms::vbButtonFace);
      p.fillRect(QRectF(8, 0, w, th), b);
      QColor fg = ToQColor(fr->ForeColor.get());
      p.setPen(fg.isValid() ? fg : QColor(Qt::black));
      p.drawText(QRectF(12, 0, w, th), Qt::AlignVCenter | Qt::AlignLeft, cap);
    }
  } else if (auto* sh = dynamic_cast<forms::Shape*>(&c_)) {
    QColor border = ToQColor(sh->BorderColor.get());
    p.setPen(QPen(border.isValid() ? border : QColor(Qt::black), std::max(1.0, sh->BorderWidth.get() * 15.0 * zoom)));
    QBrush brush = Qt::NoBrush;
    // The fill goes before the back colour when both are set; with neither, the inside stays open.
    if (sh->FillStyle.get() == 0) brush = QBrush(ToQColor(sh->FillColor.get()));
    else if (sh->BackStyle.get() == 1) brush = QBrush(ToQColor(sh->BackColor.get()));
    p.setBrush(brush);
    QRectF s = r.adjusted(1, 1, -1, -1);
    const int kind = sh->ShapeKind.get();
    // These kinds are as wide as they are high: the shorter side is used and centred, so an area
    // of 80 by 40 gives a 40 by 40 figure set 20 in from the left.
    if (kind == 1 || kind == 3 || kind == 5) {
      const double side = std::min(s.width(), s.height());
      s = QRectF(s.center().x() - side / 2, s.center().y() - side / 2, side, side);
    }
    if (kind == 2 || kind == 3) p.drawEllipse(s);
    else if (kind == 4 || kind == 5) p.drawRoundedRect(s, s.width() / 8, s.height() / 8);
    else p.drawRect(s);
  } else if (auto* ln = dynamic_cast<forms::Line*>(&c_)) {
    QColor col = ToQColor(ln->BorderColor.get());
    p.setPen(QPen(col.isValid() ? col : QColor(Qt::black), std::max(1.0, ln->BorderWidth.get() * 15.0 * zoom)));
    // The end points count from the holder's corner, so the view's own position is taken off. The
    // pad Sync added is part of that position.
    const QPoint o = geometry().topLeft();
    p.drawLine(QPointF(ln->X1.get() * zoom - o.x(), ln->Y1.get() * zoom - o.y()),
               QPointF(ln->X2.get() * zoom - o.x(), ln->Y2.get() * zoom - o.y()));
  }
}

namespace {
int ButtonOf(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
// The values add up: Shift with Ctrl gives 3.
int ShiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

// Only notes the press and reports it; the click itself waits for the release.
void ControlView::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  update();
  if (c_.onMouseDown) {
    const int x = Twips(e->position().x()), y = Twips(e->position().y());
    const int b = ButtonOf(e->button()), s = ShiftOf(e->modifiers());
    win_.driver().Guard([&] {
      if (c_.Reachable()) c_.onMouseDown(b, s, x, y);
    });
  }
}

void ControlView::mouseReleaseEvent(QMouseEvent* e) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  update();
  // The mouse-up handler may close the screen and destroy this view, so members are not touched
  // after it without this test.
  QPointer<ControlView> self(this);
  if (c_.onMouseUp) {
    const int x = Twips(e->position().x()), y = Twips(e->position().y());
    const int b = ButtonOf(e->button()), s = ShiftOf(e->modifiers());
    win_.driver().Guard([&] {
      if (c_.Reachable()) c_.onMouseUp(b, s, x, y);
    });
  }
  // A click needs the left button pressed and released on this view; moving off before letting go
  // calls it off.
  if (self && wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    win_.driver().Guard([&] { c_.Click(); });
}

void ControlView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // With a double-click handler pressed_ stays false, so the release that follows gives no further
  // Click. Without one the press is noted as usual and that release counts as a second click.
  if (c_.onDblClick) win_.driver().Guard([&] { c_.DblClick(); });
  else mousePressEvent(e);  // a quick second click is a click of its own
}

void ControlView::mouseMoveEvent(QMouseEvent* e) {
  if (!c_.onMouseMove) return;
  const int x = Twips(e->position().x()), y = Twips(e->position().y());
  // Moves report the left button or none, whatever else is held.
  const int b = ButtonOf(Qt::MouseButton(static_cast<int>(e->buttons() & Qt::LeftButton)));
  const int s = ShiftOf(e->modifiers());
  win_.driver().Guard([&] {
    if (c_.Reachable()) c_.MouseMove(x, y, b, s);
  });
}

void ControlView::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void ControlView::leaveEvent(QEvent*) {
  hover_ = false;
  pressed_ = false;
  update();
}

// The model edits at its own SelStart, while the caret moves in the line edit, so this runs before
// an edit is passed on.
void ControlView::SyncCaretToModel() {
  auto* tb = dynamic_cast<forms::TextBox*>(&c_);
  auto* le = qobject_cast<QLineEdit*>(inner_);
  if (!tb || !le) return;
  Hold h(syncing_);
  // With text selected the caret may stand at either end, so the selection's start is taken.
  const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
  const int len = le->hasSelectedText() ? static_cast<int>(le->selectedText().toUcs4().size()) : 0;
  tb->SelStart = start;
  tb->SelLength = len;
}

// Returns true when the key is used up. False lets the line edit have it, as for moving the caret
// or copying.
bool ControlView::TextKey(QKeyEvent* k) {
  auto& tb = static_cast<forms::TextBox&>(c_);
  auto* le = static_cast<QLineEdit*>(inner_);
  auto& d = win_.driver();
  QPointer<ControlView> self(this);
  // The caret goes to the model, the key is pressed there, and the result comes back to the
  // widget. Without that last step the next character of the same event would copy a stale caret
  // over the model's.
  auto press = [&](int code) {
    SyncCaretToModel();
    d.Guard([&] { tb.PressKey(code); });
    if (self) SyncInner();  // the next character goes after this one
  };
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A box whose screen does not handle Enter confirms the screen's default
      // button where one is up, or else passes the focus on, as Tab.
      if (!tb.onKeyPress && !tb.onKeyDown && !tb.MultiLine.get()) {
        if (win_.form().DefaultReachable()) {
          win_.FormKey(forms::vbKeyReturn);
          return true;
        }
        // PressKey moves the focus in the model; SyncFocus then makes the Qt focus follow.
        d.Guard([&] { tb.PressKey(forms::vbKeyTab); });
        if (self) win_.SyncFocus();
      } else {
        press(forms::vbKeyReturn);
      }
      return true;
    // Escape is the form's key and does not reach the box.
    case Qt::Key_Escape: win_.FormKey(forms::vbKeyEscape); return true;
    case Qt::Key_Backspace:
      press(forms::vbKeyBack);
      if (self) Sync();
      return true;
    case Qt::Key_Delete:
      SyncCaretToModel();
      d.Guard([&] {
        // With nothing selected the next character is selected and then removed: "125" with the
        // caret after the 1 becomes "15". At the end of the text there is nothing to take.
        if (tb.SelLength.get() == 0) {
          if (static_cast<size_t>(tb.SelStart.get()) >= forms::CharCount(tb.Text.get())) return;
          tb.SelLength = 1;
        }
        tb.SetSelText("");
      });
      if (self) Sync();
      return true;
    default: break;
  }
  if (k->matches(QKeySequence::Paste)) {
    QString clip = QApplication::clipboard()->text();
    // The box holds one line, so line breaks become spaces, a carriage return with a line feed
    // giving two.
    clip.replace('\r', ' ').replace('\n', ' ');
    SyncCaretToModel();
    d.Guard([&] { tb.Type(clip.toUtf8().toStdString()); });
    if (self) Sync();
    return true;
  }
  if (k->matches(QKeySequence::Cut)) {
    // Text shown as a password is not put on the clipboard. The key is used up even so, since the
    // line edit must not cut on its own.
    if (le->hasSelectedText() && le->echoMode() == QLineEdit::Normal) {
      QApplication::clipboard()->setText(le->selectedText());
      SyncCaretToModel();
      d.Guard([&] { tb.SetSelText(""); });
      if (self) Sync();
    }
    return true;
  }
  // The line edit's own history would bring back text the model knows nothing of.
  if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)) return true;
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = k->text();
  if (text.isEmpty()) return false;  // caret keys: the line edit moves the caret
  for (char32_t cp : text.toUcs4()) {
    // Control characters in the key's text are skipped and the rest still go in.
    if (cp < 32 || cp == 127) continue;
    if (!self) break;
    press(static_cast<int>(cp));
  }
  if (self) Sync();
  return true;
}

// Watches the inner widget and, for an editable combo box, its line edit. Returning true keeps the
// event from them; focus events are noted and passed on.
bool ControlView::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() == QEvent::FocusIn && !syncing_ && !win_.InSync()) {
    auto* fe = static_cast<QFocusEvent*>(ev);
    // Focus set by code carries OtherFocusReason by default, so what reaches the model is a change
    // made by mouse or keyboard, and then only if the model does not have it yet.
    if (fe->reason() != Qt::OtherFocusReason && !c_.HasFocus()) win_.driver().Guard([&] { c_.Focus(); });
  } else if (ev->type() == QEvent::InputMethod && c_.kind() == forms::Kind::TextBox) {
    // Text from an input method (a Thai keyboard through IBus) is typed
    // character by character through the model like keys.
    const QString commit = static_cast<QInputMethodEvent*>(ev)->commitString();
    auto& tb = static_cast<forms::TextBox&>(c_);
    QPointer<ControlView> self(this);
    for (char32_t cp : commit.toUcs4()) {
      // Stops at the first control character and drops the rest of the committed text.
      if (!self || cp < 32) break;
      SyncCaretToModel();
      win_.driver().Guard([&] { tb.PressKey(static_cast<int>(cp)); });
      if (self) SyncInner();
    }
    return true;
  } else if (ev->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(ev);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      // Qt would move on in its own order. The model's order is used instead, and a text box gets
      // the Tab as a key press.
      if (auto* tb = dynamic_cast<forms::TextBox*>(&c_)) win_.driver().Guard([&] { tb->PressKey(forms::vbKeyTab); });
      else win_.driver().Guard([&] { c_.Parent().FocusNext(); });
      win_.SyncFocus();
      return true;
    }
    if (c_.kind() == forms::Kind::TextBox) return TextKey(k);
    if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        win_.driver().Guard([&] {
          // A list with its own key handler gets Enter and decides what follows; otherwise Enter
          // moves to the next control.
          if (lc->onKeyPress) {
            int key = forms::vbKeyReturn;
            lc->onKeyPress(key);
          } else {
            c_.Parent().FocusNext();
          }
        });
        win_.SyncFocus();
        return true;
      }
    }
  }
  return QWidget::eventFilter(obj, ev);
}

}  // namespace qtui
