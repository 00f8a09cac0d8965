#include "qtui/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "qtui/fonts.h"

namespace qtui {

QString ButtonText(int answer) {
  switch (answer) {
    case forms::vbOK: return QString::fromUtf8("ตกลง");
    case forms::vbYes: return QString::fromUtf8("ใช่");
    case forms::vbNo: return QString::fromUtf8("ไม่ใช่");
    case forms::vbCancel: return QString::fromUtf8("ยกเลิก");
    default: return {};
  }
}

QString PromptText(const std::string& prompt) {
  QString s = QString::fromUtf8(prompt.c_str());
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

namespace {

// Stands in the middle of its parent's screen, above every window.
class ThaiMessageBox : public QMessageBox {
 public:
  explicit ThaiMessageBox(QWidget* parent) : QMessageBox(parent) { setWindowFlag(Qt::WindowStaysOnTopHint, true); }

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);  // sizes the box
    QScreen* scr =
        parentWidget() && parentWidget()->screen() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (scr) {
      QRect r = frameGeometry();
      r.moveCenter(scr->availableGeometry().center());
      move(r.topLeft());
    }
  }
};

// Qt guesses a wrapped width for the text, and a Thai line (words not
// parted by spaces) then runs past the box's edge. The box is made as wide
// as its longest line instead, wrapping only what would not fit the screen.
void FitText(QMessageBox& box, QWidget* parent) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  QScreen* scr = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  // Qt caps a box at the screen less 480 px (1000 at most; a small screen's
  // whole width); the icon and the margins take the rest.
  const int screenW = scr ? scr->availableGeometry().width() : 1366;
  const int cap = screenW <= 1024 ? screenW : std::min(screenW - 480, 1000);
  const int limit = std::max(200, cap - 120);
  const QFontMetrics fm(label->font());
  int longest = 0;
  for (const QString& line : box.text().split('\n')) longest = std::max(longest, fm.horizontalAdvance(line));
  longest += 2 * label->margin() + 8;  // hinting may differ a little from the measure
  label->setWordWrap(longest > limit);
  // A short text must not leave the title bar too narrow for its title,
  // which the desktop would then cut in the middle. The title bar also holds
  // the program's name and the window buttons, while the icon stands beside the text.
  QString title = box.windowTitle();
  const QString app = QGuiApplication::applicationDisplayName();
  if (!app.isEmpty() && title != app) title += QStringLiteral(" — ") + app;
  const int forTitle = QFontMetrics(box.font()).horizontalAdvance(title) + 40;
  label->setMinimumWidth(std::min(std::max(longest, forTitle), limit));
}

}  // namespace

int ShowMessageBox(const forms::MsgBoxRequest& r, QWidget* parent) {
  // On the heap: a screen that closes itself on a timer while its box is up
  // takes the box with its window, and a box on the stack would then be
  // deleted twice.
  auto* owned = new ThaiMessageBox(parent);
  QPointer<ThaiMessageBox> alive(owned);
  ThaiMessageBox& box = *owned;
  // Not the small face of the screen it stands over: Thai marks need size.
  box.setFont(MakeFont("Tahoma", 11));
  box.setWindowTitle(r.title.empty() ? QStringLiteral("Morvantide") : QString::fromUtf8(r.title.c_str()));
  box.setText(PromptText(r.prompt));
  switch (r.buttons & 0x70) {
    case forms::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case forms::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case forms::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case forms::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  std::vector<std::pair<QAbstractButton*, int>> answers;
  auto add = [&](int answer, QMessageBox::ButtonRole role) {
    QPushButton* b = box.addButton(ButtonText(answer), role);
    answers.emplace_back(b, answer);
    return b;
  };
  QPushButton* def = nullptr;
  switch (r.ButtonSet()) {
    case forms::vbOKCancel:
      def = add(forms::vbOK, QMessageBox::AcceptRole);
      box.setEscapeButton(add(forms::vbCancel, QMessageBox::RejectRole));
      break;
    case forms::vbYesNoCancel:
      def = add(forms::vbYes, QMessageBox::YesRole);
      add(forms::vbNo, QMessageBox::NoRole);
      box.setEscapeButton(add(forms::vbCancel, QMessageBox::RejectRole));
      break;
    case forms::vbYesNo:
      def = add(forms::vbYes, QMessageBox::YesRole);
      add(forms::vbNo, QMessageBox::NoRole);
      break;
    default:
      def = add(forms::vbOK, QMessageBox::AcceptRole);
      box.setEscapeButton(def);
      break;
  }
  box.setDefaultButton(def);
  FitText(box, parent);
  box.exec();
  int given = 0;
  if (alive) {
    for (const auto& [b, answer] : answers)
      if (box.clickedButton() == b) given = answer;
    delete owned;
  }
  if (given != 0) return given;
  // Closed from the title bar: the safe answer of the set.
  switch (r.ButtonSet()) {
    case forms::vbYesNo: return forms::vbNo;
    case forms::vbOKCancel:
    case forms::vbYesNoCancel: return forms::vbCancel;
    default: return forms::vbOK;
  }
}

}  // namespace qtui
