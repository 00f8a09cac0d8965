#pragma once
// Message boxes in Thai with the buttons the program asks for.
#include <QString>

#include "platform/forms/runtime.h"

class QWidget;

namespace qtui {

// Button texts: OK "ตกลง", Yes "ใช่", No "ไม่ใช่", Cancel "ยกเลิก".
QString ButtonText(int answer);

// Shows the box and returns vbOK, vbYes, vbNo or vbCancel.
int ShowMessageBox(const forms::MsgBoxRequest& r, QWidget* parent = nullptr);

// The prompt as shown: the program's CR LF line breaks become line breaks.
QString PromptText(const std::string& prompt);

}  // namespace qtui
