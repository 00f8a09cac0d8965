/*
 * Runs the dialogue that replaces the reset code: ask, check the form, ask again, then store the
 * hash. Each early exit returns 1 before anything is written.
 */
#include "app/reset_code.h"

#include <exception>

#include "app/passwords.h"
#include "core/settings.h"

// Length is tested as well as content because an empty text contains no wrong character; "012345"
// passes, "12345" does not.
bool IsAcceptableResetCode(const std::string& code) {
  return code.size() >= 6 && code.find_first_not_of("0123456789") == std::string::npos;
}

int SetResetCodeCommand(const std::function<std::optional<std::string>(const std::string& prompt)>& ask,
                        std::ostream& out) {
  const auto first = ask("รหัสล้างรหัสผ่านใหม่ (ตัวเลขอย่างน้อย 6 หลัก): ");
  if (!first) {
    out << "ยกเลิก ไม่มีการเปลี่ยนรหัส\n";
    return 1;
  }
  if (!IsAcceptableResetCode(*first)) {
    out << "รหัสต้องเป็นตัวเลขอย่างน้อย 6 หลัก ไม่มีการเปลี่ยนรหัส\n";
    return 1;
  }
  const auto again = ask("พิมพ์รหัสเดิมอีกครั้ง: ");
  if (!again || *again != *first) {
    out << "รหัสทั้งสองครั้งไม่ตรงกัน ไม่มีการเปลี่ยนรหัส\n";
    return 1;
  }
  // Hashing and writing can both throw, so both sit inside the try.
  try {
    SetInstallSetting(kResetCodeSetting, HashPassword(*first));
  } catch (const std::exception& e) {
    out << "บันทึกรหัสไม่สำเร็จ: " << e.what() << "\n";
    return 1;
  }
  out << "บันทึกรหัสล้างรหัสผ่านใหม่แล้ว (" << InstallSettingsPath() << ")\n";
  return 0;
}
