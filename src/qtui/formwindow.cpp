#include "qtui/formwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/forms/grid.h"
#include "qtui/colors.h"
#include "qtui/driver.h"
#include "qtui/fonts.h"
#include "qtui/painter.h"
#include "qtui/withdrawal.h"

namespace qtui {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool IsGraphical(forms::Kind k) {
  using K = forms::Kind;
  return k == K::Label || k == K::Image || k == K::Line || k == K::Shape;
}

bool IsContainerKind(forms::Kind k) {
  return k == forms::Kind::PictureBox || k == forms::Kind::Frame;
}

Qt::Alignment TextAlign(int a) {
  switch (a) {
    case forms::vbRightJustify: return Qt::AlignRight;
    case forms::vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Guards the Qt widgets' own signals while the model is being copied in.
struct Hold {
  explicit Hold(int& n) : n_(n) { ++n_; }
  ~Hold() { --n_; }
  int& n_;
};

// Grid cells: the program's numbers (amounts, counts) stand right, texts left,
// unless the cell or its column asks otherwise.
bool LooksNumeric(const std::string& s) {
  if (s.empty()) return false;
  bool digit = false;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != ',' && ch != '.' && ch != '-' && ch != ' ' && ch != '(' && ch != ')') return false;
  }
  return digit;
}

// A row of a folder list as the model counts it: the folders above the open one
// first (-2 its parent ... ), the open one (-1), then its sub-folders from 0.
int DirIndexOfRow(const forms::DirListBox& d, int row) { return row - d.AncestorCount() - 1; }

// Whether a control's view shows a face or box of its own, which a caption
// of the picture behind must not run into; a plain label's box is mostly
// empty room around its text.
bool ShowsFace(QWidget* w) {
  auto* v = qobject_cast<ControlView*>(w);
  if (!v) return true;
  const forms::Kind k = v->control().kind();
  if (k == forms::Kind::Label || k == forms::Kind::Line || k == forms::Kind::Shape) return v->ShowsButtonFace();
  return true;
}

}  // namespace

// ---------------------------------------------------------------- ControlView

ControlView::ControlView(FormWindow& win, forms::Control& c)
    : QWidget(win.Canvas()), win_(win), c_(c) {
  setObjectName(Q(c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "")));
  setFocusPolicy(Qt::NoFocus);
  MakeInner();
}

int ControlView::Px(int twips) const { return static_cast<int>(std::lround(twips * win_.Zoom())); }
int ControlView::Twips(double px) const { return static_cast<int>(std::lround(px / win_.Zoom())); }

QFont ControlView::ControlFont() const {
  std::string name = c_.FontName.get();
  if (name.empty()) name = win_.form().FontName.get();
  double size = c_.FontSize.get();
  if (size <= 0) size = win_.form().FontSize.get();
  if (size <= 0) size = 8.25;
  return MakeFont(name.empty() ? "MS Sans Serif" : name, size, c_.FontBold.get(), false, false,
                  win_.Zoom() * 15.0, logicalDpiY());
}

bool ControlView::ShowsButtonFace() const {
  if (auto* l = dynamic_cast<const forms::Label*>(&c_)) return l->ActsAsButton();
  if (auto* i = dynamic_cast<const forms::Image*>(&c_)) return i->ActsAsButton() && i->Picture->empty();
  return false;
}

bool ControlView::Interactive() const {
  if (IsContainerKind(c_.kind())) return true;  // a panel takes the clicks meant for it
  if (c_.kind() == forms::Kind::Line || c_.kind() == forms::Kind::Shape) return false;
  return static_cast<bool>(c_.onClick) || static_cast<bool>(c_.onDblClick) ||
         static_cast<bool>(c_.onMouseDown) || static_cast<bool>(c_.onMouseUp) ||
         static_cast<bool>(c_.onMouseMove);
}

void ControlView::MakeInner() {
  using K = forms::Kind;
  auto& d = win_.driver();
  switch (c_.kind()) {
    case K::TextBox: {
      auto* le = new QLineEdit(this);
      le->setContextMenuPolicy(Qt::NoContextMenu);
      le->setDragEnabled(false);
      le->setAcceptDrops(false);
      // Every key goes through the model's filters; anything that edits the
      // box another way (a middle-click paste) is put back.
      connect(le, &QLineEdit::textEdited, this, [this, le](const QString&) {
        if (syncing_) return;
        Hold h(syncing_);
        le->setText(Q(static_cast<forms::TextBox&>(c_).Text.get()));
      });
      inner_ = le;
      break;
    }
    case K::ComboBox:
    case K::DriveListBox: {
      auto* cb = new QComboBox(this);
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
      connect(sb, &QScrollBar::valueChanged, this, [this, &d](int v) {
        if (syncing_) return;
        d.Guard([&] { static_cast<forms::ScrollBar&>(c_).ScrollTo(v); });
        Sync();
      });
      inner_ = sb;
      break;
    }
    case K::FlexGrid:
      inner_ = new GridView(win_, static_cast<forms::FlexGrid&>(c_), this);
      break;
    default:
      break;
  }
  if (inner_) {
    inner_->installEventFilter(this);
    inner_->setFocusPolicy(Qt::StrongFocus);
    if (auto* cb = qobject_cast<QComboBox*>(inner_)) cb->setFocusPolicy(Qt::StrongFocus);
  }
}

void ControlView::Sync() {
  if (win_.Detached()) return;
  Hold h(syncing_);
  // Parent: the container the control sits in, else the form.
  QWidget* want = win_.Canvas();
  if (forms::Container* ct = c_.GetContainer())
    if (ControlView* cv = win_.ViewOf(ct)) want = cv;
  if (parentWidget() != want) setParent(want);

  QRect r(Px(c_.Left), Px(c_.Top), Px(c_.Width), Px(c_.Height));
  if (auto* ln = dynamic_cast<forms::Line*>(&c_)) {
    const int pad = std::max(1, Px(ln->BorderWidth.get() * 15)) + 1;
    r = QRect(QPoint(Px(std::min(ln->X1, ln->X2)), Px(std::min(ln->Y1, ln->Y2))),
              QPoint(Px(std::max(ln->X1, ln->X2)), Px(std::max(ln->Y1, ln->Y2))))
            .adjusted(-pad, -pad, pad, pad);
  } else if (auto* im = dynamic_cast<forms::Image*>(&c_)) {
    const forms::Picture& p = im->Picture.get();
    if (!im->Stretch.get() && !p.empty() && p.width > 0 && p.height > 0)
      r.setSize(QSize(Px(p.width), Px(p.height)));
  } else if (auto* lb = dynamic_cast<forms::Label*>(&c_)) {
    if (lb->AutoSize.get() && !lb->ActsAsButton()) {
      QFontMetricsF m(ControlFont());
      const QString t = Q(lb->Caption.get());
      QRectF need = lb->WordWrap.get()
                        ? m.boundingRect(QRectF(0, 0, std::max(r.width(), 1), 100000),
                                         Qt::TextWordWrap, t)
                        : m.boundingRect(QRectF(0, 0, 100000, 100000), 0, t);
      r.setSize(QSize(static_cast<int>(std::ceil(need.width())) + 2,
                      static_cast<int>(std::ceil(need.height())) + 1));
    }
  }
  setGeometry(r.normalized());
  setEnabled(c_.Enabled.get());
  setToolTip(Q(c_.ToolTipText.get()));
  if (!inner_) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !Interactive());
    setMouseTracking(static_cast<bool>(c_.onMouseMove));
    if (ShowsButtonFace() || static_cast<bool>(c_.onClick)) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
  }
  SyncInner();
  const bool show = c_.Visible.get() && c_.kind() != forms::Kind::Timer;
  // The program's panels pop up over the screen when shown; those already
  // up when the window is made keep the screen's order.
  if (show && !shownBefore_ && IsContainerKind(c_.kind()) && !win_.Building()) raise();
  shownBefore_ = show;
  setVisible(show);
  update();
}

void ControlView::resizeEvent(QResizeEvent*) {
  if (inner_) inner_->setGeometry(rect());
}

void ControlView::SyncInner() {
  if (!inner_) return;
  Hold h(syncing_);
  inner_->setGeometry(rect());
  const QFont f = ControlFont();
  inner_->setFont(f);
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
      hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
               Qt::ImhNoPredictiveText | Qt::ImhPreferNumbers;
    le->setInputMethodHints(hints);
    const int len = static_cast<int>(le->text().size());
    const int start = std::clamp(tb->SelStart.get(), 0, len);
    const int sel = std::clamp(tb->SelLength.get(), 0, len - start);
    if (sel > 0) le->setSelection(start, sel);
    else le->setCursorPosition(start);
  } else if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) {
    QStringList items;
    for (const auto& s : lc->Items()) items << Q(s);
    if (auto* cb = qobject_cast<QComboBox*>(inner_)) {
      QStringList have;
      for (int i = 0; i < cb->count(); ++i) have << cb->itemText(i);
      if (have != items) {
        cb->clear();
        cb->addItems(items);
      }
      const bool editable = lc->Style.get() == 0;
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
      cb->setCurrentIndex(std::clamp(lc->ListIndex.get(), -1, cb->count() - 1));
      if (editable && cb->lineEdit() && cb->lineEdit()->text() != Q(lc->Text.get()))
        cb->lineEdit()->setText(Q(lc->Text.get()));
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
    auto name = [](const QString& full) {
      QString p = full;
      while (p.size() > 3 && (p.endsWith('\\') || p.endsWith('/'))) p.chop(1);
      const int cut = std::max(p.lastIndexOf('\\'), p.lastIndexOf('/'));
      return cut >= 0 && cut + 1 < p.size() ? p.mid(cut + 1) : p;
    };
    QStringList items;
    for (int r = 0; r <= above; ++r)
      items << QString(r * 3, ' ') + name(Q(dir->List(DirIndexOfRow(*dir, r))));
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
      lw->item(above)->setFont(bf);
    }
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
    cb->setTristate(ck->Value.get() == 2);
    cb->setCheckState(ck->Value.get() == 1 ? Qt::Checked
                      : ck->Value.get() == 2 ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
  } else if (auto* ob = dynamic_cast<forms::OptionButton*>(&c_)) {
    auto* rb = static_cast<QRadioButton*>(inner_);
    rb->setText(Q(ob->Caption.get()));
    rb->setChecked(ob->Value.get());
  } else if (auto* sc = dynamic_cast<forms::ScrollBar*>(&c_)) {
    auto* sb = static_cast<QScrollBar*>(inner_);
    sb->setOrientation(sc->Horizontal.get() ? Qt::Horizontal : Qt::Vertical);
    sb->setRange(std::min(sc->Min.get(), sc->Max.get()), std::max(sc->Min.get(), sc->Max.get()));
    sb->setSingleStep(std::max(1, sc->SmallChange.get()));
    sb->setPageStep(std::max(1, sc->LargeChange.get()));
    sb->setValue(sc->Value.get());
  } else if (auto* gv = qobject_cast<GridView*>(inner_)) {
    gv->SyncFromModel();
  }
}

void ControlView::paintEvent(QPaintEvent*) {
  if (inner_ || win_.Detached()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF r = rect();
  const double zoom = win_.Zoom();
  if (auto* lb = dynamic_cast<forms::Label*>(&c_)) {
    if (lb->BackStyle.get() == 1)
      if (QColor b = ToQColor(lb->BackColor.get()); b.isValid()) p.fillRect(r, b);
    if (lb->ActsAsButton()) {
      std::string face = lb->ButtonFace.get();
      if (face.empty()) face = lb->Caption.get();
      if (face.empty()) face = lb->Tag.get();
      if (face.empty()) face = lb->ToolTipText.get();
      PaintButtonFace(p, r, face, lb->FontName.get(), lb->FontSize.get(), zoom * 15.0,
                      hover_ && isEnabled(), pressed_);
    } else {
      // The Thai faces stand taller than the fonts the layouts were made for:
      // shrink a caption that would not fit its label rather than cut it
      // (a cut comma reads as a point: "12,500" as "12.500").
      QFont font = ControlFont();
      const QString text = Q(lb->Caption.get());
      const int flags = TextAlign(lb->Alignment.get()) | Qt::AlignTop | Qt::TextWordWrap;
      for (int step = 0; step < 8 && !text.isEmpty(); ++step) {
        const QRectF need = QFontMetricsF(font).boundingRect(r, flags, text);
        if (need.height() <= r.height() + 0.5 && need.width() <= r.width() + 0.5) break;
        font.setPointSizeF(font.pointSizeF() * 0.93);
      }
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
      PaintButtonFace(p, r, face, im->FontName.get(), im->FontSize.get(), zoom * 15.0,
                      hover_ && isEnabled(), pressed_);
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
    p.setPen(QPen(border.isValid() ? border : QColor(Qt::black),
                  std::max(1.0, sh->BorderWidth.get() * 15.0 * zoom)));
    QBrush brush = Qt::NoBrush;
    if (sh->FillStyle.get() == 0) brush = QBrush(ToQColor(sh->FillColor.get()));
    else if (sh->BackStyle.get() == 1) brush = QBrush(ToQColor(sh->BackColor.get()));
    p.setBrush(brush);
    QRectF s = r.adjusted(1, 1, -1, -1);
    const int kind = sh->ShapeKind.get();
    if (kind == 1 || kind == 3 || kind == 5) {
      const double side = std::min(s.width(), s.height());
      s = QRectF(s.center().x() - side / 2, s.center().y() - side / 2, side, side);
    }
    if (kind == 2 || kind == 3) p.drawEllipse(s);
    else if (kind == 4 || kind == 5) p.drawRoundedRect(s, s.width() / 8, s.height() / 8);
    else p.drawRect(s);
  } else if (auto* ln = dynamic_cast<forms::Line*>(&c_)) {
    QColor col = ToQColor(ln->BorderColor.get());
    p.setPen(QPen(col.isValid() ? col : QColor(Qt::black),
                  std::max(1.0, ln->BorderWidth.get() * 15.0 * zoom)));
    const QPoint o = geometry().topLeft();
    p.drawLine(QPointF(ln->X1.get() * zoom - o.x(), ln->Y1.get() * zoom - o.y()),
               QPointF(ln->X2.get() * zoom - o.x(), ln->Y2.get() * zoom - o.y()));
  }
}

namespace {
int ButtonOf(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
int ShiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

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
  QPointer<ControlView> self(this);
  if (c_.onMouseUp) {
    const int x = Twips(e->position().x()), y = Twips(e->position().y());
    const int b = ButtonOf(e->button()), s = ShiftOf(e->modifiers());
    win_.driver().Guard([&] {
      if (c_.Reachable()) c_.onMouseUp(b, s, x, y);
    });
  }
  if (self && wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    win_.driver().Guard([&] { c_.Click(); });
}

void ControlView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (c_.onDblClick) win_.driver().Guard([&] { c_.DblClick(); });
  else mousePressEvent(e);  // a quick second click is a click of its own
}

void ControlView::mouseMoveEvent(QMouseEvent* e) {
  if (!c_.onMouseMove) return;
  const int x = Twips(e->position().x()), y = Twips(e->position().y());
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

void ControlView::SyncCaretToModel() {
  auto* tb = dynamic_cast<forms::TextBox*>(&c_);
  auto* le = qobject_cast<QLineEdit*>(inner_);
  if (!tb || !le) return;
  Hold h(syncing_);
  const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
  const int len = le->hasSelectedText() ? static_cast<int>(le->selectedText().toUcs4().size()) : 0;
  tb->SelStart = start;
  tb->SelLength = len;
}

bool ControlView::TextKey(QKeyEvent* k) {
  auto& tb = static_cast<forms::TextBox&>(c_);
  auto* le = static_cast<QLineEdit*>(inner_);
  auto& d = win_.driver();
  QPointer<ControlView> self(this);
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
        d.Guard([&] { tb.PressKey(forms::vbKeyTab); });
        if (self) win_.SyncFocus();
      } else {
        press(forms::vbKeyReturn);
      }
      return true;
    case Qt::Key_Escape:
      win_.FormKey(forms::vbKeyEscape);
      return true;
    case Qt::Key_Backspace:
      press(forms::vbKeyBack);
      if (self) Sync();
      return true;
    case Qt::Key_Delete:
      SyncCaretToModel();
      d.Guard([&] {
        if (tb.SelLength.get() == 0) {
          if (static_cast<size_t>(tb.SelStart.get()) >= forms::CharCount(tb.Text.get())) return;
          tb.SelLength = 1;
        }
        tb.SetSelText("");
      });
      if (self) Sync();
      return true;
    default:
      break;
  }
  if (k->matches(QKeySequence::Paste)) {
    QString clip = QApplication::clipboard()->text();
    clip.replace('\r', ' ').replace('\n', ' ');
    SyncCaretToModel();
    d.Guard([&] { tb.Type(clip.toUtf8().toStdString()); });
    if (self) Sync();
    return true;
  }
  if (k->matches(QKeySequence::Cut)) {
    if (le->hasSelectedText() && le->echoMode() == QLineEdit::Normal) {
      QApplication::clipboard()->setText(le->selectedText());
      SyncCaretToModel();
      d.Guard([&] { tb.SetSelText(""); });
      if (self) Sync();
    }
    return true;
  }
  if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)) return true;
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = k->text();
  if (text.isEmpty()) return false;  // caret keys: the line edit moves the caret
  for (char32_t cp : text.toUcs4()) {
    if (cp < 32 || cp == 127) continue;
    if (!self) break;
    press(static_cast<int>(cp));
  }
  if (self) Sync();
  return true;
}

bool ControlView::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() == QEvent::FocusIn && !syncing_ && !win_.InSync()) {
    auto* fe = static_cast<QFocusEvent*>(ev);
    if (fe->reason() != Qt::OtherFocusReason && !c_.HasFocus())
      win_.driver().Guard([&] { c_.Focus(); });
  } else if (ev->type() == QEvent::InputMethod && c_.kind() == forms::Kind::TextBox) {
    // Text from an input method (a Thai keyboard through IBus) is typed
    // character by character through the model like keys.
    const QString commit = static_cast<QInputMethodEvent*>(ev)->commitString();
    auto& tb = static_cast<forms::TextBox&>(c_);
    QPointer<ControlView> self(this);
    for (char32_t cp : commit.toUcs4()) {
      if (!self || cp < 32) break;
      SyncCaretToModel();
      win_.driver().Guard([&] { tb.PressKey(static_cast<int>(cp)); });
      if (self) SyncInner();
    }
    return true;
  } else if (ev->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(ev);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      if (auto* tb = dynamic_cast<forms::TextBox*>(&c_))
        win_.driver().Guard([&] { tb->PressKey(forms::vbKeyTab); });
      else
        win_.driver().Guard([&] { c_.Parent().FocusNext(); });
      win_.SyncFocus();
      return true;
    }
    if (c_.kind() == forms::Kind::TextBox) return TextKey(k);
    if (auto* lc = dynamic_cast<forms::ListControl*>(&c_)) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        win_.driver().Guard([&] {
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

// ------------------------------------------------------------------- GridView

GridView::GridView(FormWindow& win, forms::FlexGrid& g, QWidget* parent)
    : QAbstractScrollArea(parent), win_(win), g_(g) {
  setFrameShape(QFrame::StyledPanel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
  lastModelTop_ = g.TopRow.get();
}

int GridView::DesignColPx(int col) const {
  int w = g_.ColWidth(col);
  if (w < 0) w = forms::kDefaultColWidth;
  return static_cast<int>(std::lround(w * win_.Zoom()));
}

int GridView::ColPx(int col) const {
  const int w = DesignColPx(col);
  return colScale_ < 1.0 ? static_cast<int>(std::floor(w * colScale_)) : w;
}

int GridView::RowPx(int row) const {
  const int h = g_.RowHeight(row);
  if (h == 0) return 0;  // a hidden row
  // The program's row height, unless the text's line (Thai marks above and
  // below included) would not fit it.
  const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
  return std::max(text, static_cast<int>(std::lround(std::max(0, h) * win_.Zoom())));
}

int GridView::UsedDesignWidth() const {
  // Columns right of the last one that shows anything are empty room.
  const int rows = g_.Rows.get();
  int last = -1;
  for (int c = g_.Cols.get() - 1; c >= 0 && last < 0; --c) {
    if (DesignColPx(c) <= 0) continue;
    for (int r = 0; r < rows; ++r) {
      const forms::CellFormat& f = g_.Format(r, c);
      if (!std::as_const(g_).TextMatrix(r, c).empty() || !f.picture.empty() || f.backColor >= 0) {
        last = c;
        break;
      }
    }
  }
  int w = 0;
  for (int c = 0; c <= last; ++c) w += std::max(0, DesignColPx(c));
  return w;
}

int GridView::TopScrollRow() const {
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  return std::clamp(top_ < 0 ? fixed : top_, fixed, std::max(fixed, rows - 1));
}

std::vector<std::pair<int, int>> GridView::VisibleRowList() const {
  // Fixed rows stay at the top; the others scroll from TopRow.
  std::vector<std::pair<int, int>> out;
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  const int vh = viewport()->height();
  int y = 0;
  for (int r = 0; r < fixed && y < vh; ++r) {
    out.emplace_back(r, y);
    y += RowPx(r);
  }
  for (int r = TopScrollRow(); r < rows && y < vh; ++r) {
    out.emplace_back(r, y);
    y += RowPx(r);
  }
  return out;
}

void GridView::UpdateBars() {
  Hold h(syncing_);
  const int rows = g_.Rows.get();
  const int fixed = std::clamp(g_.FixedRows.get(), 0, rows);
  // The last top row that still fills a view of this height from the bottom,
  // and how many rows that leaves in sight.
  auto maxTopFor = [&](int height, int& fit) {
    int room = height;
    for (int r = 0; r < fixed; ++r) room -= RowPx(r);
    fit = 0;
    int y = 0;
    for (int r = rows - 1; r >= fixed; --r) {
      y += RowPx(r);
      if (y > room) break;
      ++fit;
    }
    return std::max(fixed, rows - fit);
  };
  // Columns laid out to fill the grid's width lose a few pixels to the frame
  // and the scroll bar here: they give those up rather than be cut or make
  // a horizontal bar that hides a row. A bar comes only when the columns
  // that show something really do not fit.
  const int used = UsedDesignWidth();
  auto scaleFor = [&](int width) {
    const int slack = std::max(4, width * 3 / 100);
    return used > width && used - width <= slack ? static_cast<double>(width) / used : 1.0;
  };
  auto needsBar = [&](int width) { return scaleFor(width) >= 1.0 && used > width; };
  // Each bar takes room from the other direction: settle both from the room
  // without bars, so that one bar never calls up the other for nothing.
  const QRect full = contentsRect();
  const int sbw = verticalScrollBar()->sizeHint().width();
  const int sbh = horizontalScrollBar()->sizeHint().height();
  int fit = 0;
  bool vbar = maxTopFor(full.height(), fit) > fixed;
  bool hbar = needsBar(full.width() - (vbar ? sbw : 0));
  if (hbar && !vbar) {
    vbar = maxTopFor(full.height() - sbh, fit) > fixed;
    if (vbar) hbar = needsBar(full.width() - sbw);
  }
  const int vw = full.width() - (vbar ? sbw : 0);
  const int vh = full.height() - (hbar ? sbh : 0);

  const int maxTop = maxTopFor(vh, fit);
  // As the grid control does, never scroll past the point where the last row
  // sits at the bottom: a program that sets TopRow to its last row shows
  // every row that fits, not that row alone.
  if (top_ > maxTop) top_ = maxTop;
  verticalScrollBar()->setRange(fixed, maxTop);
  verticalScrollBar()->setPageStep(std::max(1, fit));
  verticalScrollBar()->setValue(std::clamp(TopScrollRow(), fixed, maxTop));
  const double scale = scaleFor(vw);
  if (scale != colScale_) {
    colScale_ = scale;
    viewport()->update();
  }
  horizontalScrollBar()->setRange(0, hbar ? std::max(0, used - vw) : 0);
  horizontalScrollBar()->setPageStep(std::max(1, vw));
}

void GridView::SyncFromModel() {
  // The view keeps its own scroll position and follows TopRow when the
  // program sets it; a grid whose fixed rows were removed starts at row 0.
  if (g_.TopRow.get() != lastModelTop_) {
    lastModelTop_ = g_.TopRow.get();
    top_ = lastModelTop_;
  }
  std::string name = g_.FontName.get();
  if (name.empty()) name = win_.form().FontName.get();
  double size = g_.FontSize.get();
  if (size <= 0) size = win_.form().FontSize.get();
  setFont(MakeFont(name.empty() ? "MS Sans Serif" : name, size > 0 ? size : 8.25,
                   g_.FontBold.get(), false, false, win_.Zoom() * 15.0, logicalDpiY()));
  QColor b = ToQColor(g_.BackColor.get());
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Window, b.isValid() ? b : QColor(Qt::white));
  viewport()->setPalette(pal);
  UpdateBars();
  viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateBars();
}

void GridView::scrollContentsBy(int, int) {
  if (!syncing_) {
    const int v = std::clamp(verticalScrollBar()->value(), 0, std::max(0, g_.Rows.get() - 1));
    top_ = v;
    if (v != g_.TopRow.get()) {
      lastModelTop_ = v;
      win_.driver().Guard([&] { g_.TopRow = v; });
    }
  }
  viewport()->update();
}

bool GridView::CellAt(QPoint p, int& row, int& col) const {
  row = -1;
  for (const auto& [r, y] : VisibleRowList())
    if (p.y() >= y && p.y() < y + RowPx(r)) { row = r; break; }
  int x = -horizontalScrollBar()->value();
  col = -1;
  for (int c = 0; c < g_.Cols.get(); ++c) {
    const int w = ColPx(c);
    if (w <= 0) continue;
    if (p.x() >= x && p.x() < x + w) { col = c; break; }
    x += w;
  }
  return row >= 0 && col >= 0;
}

void GridView::paintEvent(QPaintEvent*) {
  if (win_.Detached()) return;
  QPainter p(viewport());
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const int rows = g_.Rows.get(), cols = g_.Cols.get();
  (void)rows;
  const int vw = viewport()->width();
  const QColor gridLine(0xd3, 0xdb, 0xe3);
  QColor base = ToQColor(g_.BackColor.get());
  if (!base.isValid()) base = Qt::white;
  QColor fore = ToQColor(g_.ForeColor.get());
  if (!fore.isValid()) fore = Qt::black;
  const QColor fixedBack = ToQColor(forms::vbButtonFace);
  const int merge = g_.MergeCells.get();

  // A cell that repeats the text above it in a merge column joins that cell.
  std::function<bool(int, int)> sameAbove = [&](int r, int c) -> bool {
    if (merge == 0 || r <= 0 || !g_.MergeCol(c)) return false;
    const std::string t = g_.TextMatrix(r, c);
    if (t.empty() || t != g_.TextMatrix(r - 1, c)) return false;
    if (merge == 3)
      for (int l = c - 1; l >= 0; --l)
        if (g_.MergeCol(l)) return sameAbove(r, l);
    return true;
  };

  const std::vector<std::pair<int, int>> vis = VisibleRowList();

  int x = -horizontalScrollBar()->value();
  for (int c = 0; c < cols; ++c) {
    const int w = ColPx(c);
    if (w <= 0) continue;
    if (x + w <= 0 || x >= vw) { x += w; continue; }
    for (size_t i = 0; i < vis.size(); ++i) {
      const int r = vis[i].first;
      if (i > 0 && vis[i - 1].first == r - 1 && sameAbove(r, c)) continue;
      size_t e = i;
      while (e + 1 < vis.size() && vis[e + 1].first == vis[e].first + 1 && sameAbove(vis[e + 1].first, c)) ++e;
      const int bottom = vis[e].second + RowPx(vis[e].first);
      const QRect cell(x, vis[i].second, w, bottom - vis[i].second);
      const forms::CellFormat& fmt = g_.Format(r, c);
      QColor back = fmt.backColor >= 0 ? ToQColor(fmt.backColor)
                    : (r < g_.FixedRows.get() || c < g_.FixedCols.get()) ? fixedBack
                                                                          : base;
      p.fillRect(cell, back);
      p.setPen(gridLine);
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
      if (!fmt.picture.empty()) {
        const forms::Picture& pic = fmt.picture;
        QSizeF ps = pic.width > 0 && pic.height > 0
                        ? QSizeF(pic.width * win_.Zoom(), pic.height * win_.Zoom())
                        : QSizeF(cell.size()) - QSizeF(4, 4);
        ps = ps.boundedTo(QSizeF(cell.size()) - QSizeF(2, 2));
        const QRectF pr(cell.center().x() - ps.width() / 2 + 0.5,
                        cell.center().y() - ps.height() / 2 + 0.5, ps.width(), ps.height());
        PaintPicture(p, pr, pic, win_.Zoom());
      }
      const std::string text = g_.TextMatrix(r, c);
      if (!text.empty()) {
        QFont f = font();
        if (fmt.fontBold) f.setBold(true);
        if (fmt.fontSize > 0) f.setPointSizeF(f.pointSizeF() * fmt.fontSize /
                                              std::max(1.0, g_.FontSize.get() > 0 ? g_.FontSize.get() : 8.25));
        // A text a little too long for its column (a date's year cut to one
        // digit) closes in on the cell's edges and gets a size smaller.
        const QString qt = Q(text);
        int pad = 3;
        if (QFontMetricsF(f).horizontalAdvance(qt) > cell.width() - 2 * pad) {
          // A long name that would not fit even so keeps its size, cut as before.
          QFont small = f;
          const double full = f.pointSizeF();
          while (small.pointSizeF() > full * 0.8 && QFontMetricsF(small).horizontalAdvance(qt) > cell.width() - 2)
            small.setPointSizeF(small.pointSizeF() * 0.95);
          if (QFontMetricsF(small).horizontalAdvance(qt) <= cell.width() - 2) {
            f = small;
            pad = 1;
          }
        }
        p.setFont(f);
        p.setPen(fmt.foreColor >= 0 ? ToQColor(fmt.foreColor) : fore);
        int a = fmt.alignment >= 0 ? fmt.alignment : g_.ColAlignment(c);
        Qt::Alignment al;
        if (a == forms::vbRightJustify || (a >= 6 && a <= 8)) al = Qt::AlignRight;
        else if (a == forms::vbCenter || (a >= 3 && a <= 5)) al = Qt::AlignHCenter;
        else if (a == forms::vbLeftJustify) al = Qt::AlignLeft;
        else al = LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(cell.adjusted(pad, 0, -pad, 0), al | Qt::AlignVCenter | Qt::TextSingleLine, qt);
      }
    }
    x += w;
  }
}

void GridView::mousePressEvent(QMouseEvent* e) {
  int r, c;
  if (e->button() != Qt::LeftButton || !CellAt(e->position().toPoint(), r, c)) return;
  win_.driver().Guard([&] { g_.ClickCell(r, c); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  int r, c;
  if (e->button() != Qt::LeftButton || !CellAt(e->position().toPoint(), r, c)) return;
  win_.driver().Guard([&] { g_.DblClickCell(r, c); });
}

// ----------------------------------------------------------------- FormWindow

FormWindow::FormWindow(QtDriver& driver, forms::Form& form)
    : QWidget(nullptr), driver_(driver), form_(form) {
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
  return form_.BorderStyle.get() != forms::vbBSNone && form_.ControlBox.get() &&
         !form_.CloseCommandRemoved();
}

void FormWindow::ApplyFlags() {
  const int bs = form_.BorderStyle.get();
  Qt::WindowFlags f;
  if (!Framed()) {
    f = Qt::Window | Qt::FramelessWindowHint;
  } else {
    f = (bs == forms::vbFixedSingle || bs == forms::vbSizable ? Qt::Window : Qt::Dialog) |
        Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
  if (tw.width() * g + ncw > avail.width())
    fit = std::min(fit, (avail.width() - ncw) / (tw.width() * g));
  if (tw.height() * g + nc > avail.height())
    fit = std::min(fit, (avail.height() - nc) / (tw.height() * g));
  const double zoom = g * std::max(0.2, fit);
  const bool rezoom = std::abs(zoom - zoom_) > 1e-9;
  zoom_ = zoom;
  const QSize px(static_cast<int>(std::lround(tw.width() * zoom_)),
                 static_cast<int>(std::lround(tw.height() * zoom_)));
  if (maximized) {
    if (!framed) setGeometry(avail);
    else if (!isMaximized() && isVisible()) showMaximized();
    // The design area stands in the middle of a larger screen.
    const QSize win = !framed ? avail.size() : size();
    canvas_->setGeometry(std::max(0, (win.width() - px.width()) / 2),
                         std::max(0, (win.height() - px.height()) / 2), px.width(), px.height());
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
                   form_.FontSize.get() > 0 ? form_.FontSize.get() : 8.25, form_.FontBold.get(),
                   false, false, zoom_ * 15.0, logicalDpiY()));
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
  if (form_.WindowState.get() == forms::vbMaximized && form_.BorderStyle.get() != forms::vbBSNone)
    showMaximized();
  else
    show();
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
