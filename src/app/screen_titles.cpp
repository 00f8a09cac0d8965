/*
 * Keeps one table from a screen's internal name to its Thai title and serves it in two ways.
 * InstallScreenTitles hands every pair to the forms runtime, while ScreenTitleOf answers single
 * lookups. Both read the same table, so a new or changed title needs only one edit here.
 */
#include "app/screen_titles.h"

#include <map>

#include "platform/forms/form.h"

namespace {

// Built on the first call and kept for the rest of the run, so it does not depend on the order in
// which other static objects are set up. Keys must be unique: a repeated name would keep only one
// of its titles. Titles may repeat, as with the three audit screens, so a title cannot be turned
// back into a screen name.
const std::map<std::string, std::string>& Titles() {
  static const std::map<std::string, std::string> titles = {
      // Main menu
      {"frmBookBank", "บัญชีเงินฝากธนาคาร"},
      {"frmYokMa", "ยอดเงินยกมาจากปีก่อน"},
      {"frmRaiKanRubBerk", "ทะเบียนรับเงินงบประมาณและขอเบิก"},
      {"frmAudit_Select", "ตรวจสอบการเงินด้วยตนเอง"},
      {"frmAudit03", "ตรวจสอบการเงินด้วยตนเอง"},
      {"frmAudit04", "ตรวจสอบการเงินด้วยตนเอง"},
      // Registers and reports
      {"frmTB_KoomBudget", "ทะเบียนคุมการรับและขอเบิกเงินงบประมาณ"},
      {"frmTB_KohBerk", "ทะเบียนขอเบิกเงินงบประมาณ"},
      {"frmTB_PUB", "ทะเบียนคุมการรับและนำส่งเงินรายได้แผ่นดิน"},
      {"frmTB_CashBook", "สมุดเงินสด"},
      {"frmTB_KooJai", "ทะเบียนคุมใบสำคัญคู่จ่าย"},
      {"frmTB_NBG_List", "ทะเบียนคุมเงินนอกงบประมาณ"},
      {"frmTB_TanMoney", "ทะเบียนคุมเอกสารแทนตัวเงิน"},
      {"frmTB_Fahk", "ทะเบียนคุมเงินประกันสัญญา"},
      {"frmTB_SamudFak", "สมุดคู่ฝาก"},
      {"frmRP_Select", "รายงานเงินคงเหลือประจำวัน"},
      {"frmReportEndTerm", "รายงานการใช้เงินอุดหนุนทั่วไป"},
      // Journal work groups and follow-ups
      {"frmBank_SubMenu", "งานธนาคาร"},
      {"frmBankTrans", "รายการธนาคาร"},
      {"frmBnkAccIN", "เลือกบัญชีเงินฝากธนาคาร"},
      {"frmBookBankList", "เลือกบัญชีเงินฝากธนาคาร"},
      {"frmUG_CHQSV", "นำเช็คฝากธนาคาร"},
      {"frmUG_WDW", "ถอนเงินจากธนาคาร"},
      {"frmTAXSelect", "ภาษีหัก ณ ที่จ่าย"},
      {"frmUG_TAX_NamSong", "นำส่งภาษีหัก ณ ที่จ่าย"},
      {"frmPUBSelect", "เงินรายได้แผ่นดิน"},
      {"frmUG_PUB_NamSong", "นำส่งเงินรายได้แผ่นดิน"},
      {"frmPraKun", "เงินประกันสัญญา"},
      {"frmUG_PraKun_Fak_Kuun", "ฝากหรือคืนเงินประกันสัญญา"},
      {"frmtYKuunSelect", "เงินยืม"},
      {"frmYuum", "ให้ยืมเงิน"},
      {"frmYuum_Kunn", "รับคืนเงินยืม"},
      {"frmUG_Kuun", "รับคืนเงินยืม"},
      // Editors of journal rows
      {"frmEDIT_RUB", "แก้ไขรายการรับเงิน"},
      {"frmEDIT_Jai", "แก้ไขรายการจ่ายเงิน"},
      {"frmEDIT_CSHSV", "แก้ไขรายการฝากเงินสด"},
      {"frmEDIT_CHQSV", "แก้ไขรายการฝากเช็ค"},
      {"frmEDIT_INTRUB", "แก้ไขรายการดอกเบี้ยเงินฝาก"},
      {"frmEDIT_WDW", "แก้ไขรายการถอนเงิน"},
      {"frmEDIT_TAX_Rub_Jai", "แก้ไขรายการภาษีหัก ณ ที่จ่าย"},
      {"frmEDIT_PraKun", "แก้ไขรายการเงินประกันสัญญา"},
      {"frmEDIT_Yuum", "แก้ไขรายการเงินยืม"},
      {"frmEDIT_Kuun", "แก้ไขรายการรับคืนเงินยืม"},
      {"frmEDIT_YokMa", "แก้ไขยอดเงินยกมา"},
  };
  return titles;
}

}  // namespace

void InstallScreenTitles() {
  for (const auto& [name, title] : Titles()) forms::SetScreenTitle(name, title);
}

// Names match exactly, including case. find is used because the table is const and an unknown name
// must give an empty text, not a new entry.
std::string ScreenTitleOf(const std::string& screenName) {
  auto it = Titles().find(screenName);
  return it == Titles().end() ? std::string() : it->second;
}
