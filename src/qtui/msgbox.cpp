#include "qtui/msgbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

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

int ShowMessageBox(const forms::MsgBoxRequest& r, QWidget* parent) {
  QMessageBox box(parent);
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
  box.exec();
  for (const auto& [b, answer] : answers)
    if (box.clickedButton() == b) return answer;
  // Closed from the title bar: the safe answer of the set.
  switch (r.ButtonSet()) {
    case forms::vbYesNo: return forms::vbNo;
    case forms::vbOKCancel:
    case forms::vbYesNoCancel: return forms::vbCancel;
    default: return forms::vbOK;
  }
}

}  // namespace qtui
