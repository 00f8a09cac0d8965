/*
 * Holds the fixed chart values behind each entry of the kind-of-money menu and writes a chosen one
 * into the shared selection in mdMain. Small lookup functions turn a menu index into a table row,
 * or null when that index has no item, and ApplyKindItem copies the row's fields over. Main
 * entries are found by a stored index, while sub-kinds and new-subsidy rows are found by position,
 * so the order of those arrays matters. The rows are constant and live as long as the program, so
 * callers may keep the pointers.
 */
#include "chart/kind_items.h"

#include "core/mdMain.h"

namespace chart {

namespace {

// Carries its own menu index because the main menu has gaps: entries may stand in any order, as 32
// does after 4, but an index may appear only once per table, since Find returns the first match.
struct Entry {
  int index;
  KindItem item;
};

// catr, sbcatr, rkn, main, sub, item, name, item text. Texts exactly as the
// chart and the registers carry them, their slips included.
const Entry kMainItems[] = {
    {2, {"SSDY", "FOOD", "GOBAK", "02", "01", "06", "เงินอุดหนุนค่าอาหารนักเรียนไป-กลับ", "เงิน[อ]ค่าอาหารนักเรียนไป-กลับ"}},
    {4, {"SSDY", "LUNCH", "LUNCH", "02", "01", "09", "เงินอุดหนุนโครงการอาหารกลางวัน", "เงิน[อ]โครงการอาหารกลางวัน "}},
    {32, {"SSDY", "LUNCH", "LNCHQ", "02", "01", "10", "เงินดอกผลฯ อาหารกลางวัน", "รับเงินดอกผลกลางวัน"}},
    {6, {"SSDY", "LUNCH", "LUNCH", "02", "02", "01", "เงินอุดหนุนอาหารเสริม ฯ", "เงิน[อ]อาหารเสริม"}},
    {7,
     {"SSDY", "LOCAL", "ACTVZ", "02", "02", "02", "เงินอุดหนุนเพื่อส่งเสริมกิจกรรมการศึกษา", "เงิน[อ]ส่งเสริมกิจกรรมการศึกษา(อปท.)"}},
    {9,
     {"SSDY", "LOCAL", "LRNZ", "02", "02", "03", "เงินอุดหนุนในการส่งเสริมสนับสนุนการจัดการเรียนรู้ศูนย์การเรียนรู้ชุมชน",
      "เงิน[อ]ศูนย์เรียนรู้ชุมชน(อปท.)"}},
    {10, {"INCM", "BAMRG", "BAMRG", "02", "03", "01", "เงิบบำรุงการศึกษา", "รับเงิบบำรุงการศึกษา"}},
    {11, {"INCM", "TCMNG", "TCMNG", "02", "03", "02", "เงินจัดการเรียนการสอนนอกหลักสูตร", "เงินจัดการเรียนการสอน(น.หลักสูตร)"}},
    {12, {"INCM", "LNCBO", "LNCBO", "02", "03", "03", "เงินบริจาคค่าอาหารกลางวัน", "เงินบริจาคอาหารกลางวัน"}},
    {13, {"INCM", "TUNBO", "TUNBO", "02", "03", "04", "เงินบริจาคทุนการศึกษา", "เงินบริจาคทุนการศึกษา"}},
    {14, {"INCM", "BLDBO", "BLDBO", "02", "03", "05", "เงินบริจาค่าบำรุงอาคารสถานที่", "เงินบริจาคบำรุงอาคารสถานที่"}},
    {15, {"INCM", "TCHBO", "TCHBO", "02", "03", "06", "เงินบริจาคเพื่อการเรียนการสอน", "เงินบริจาคเพื่อการเรียนการสอน"}},
    {16, {"INCM", "WSDBO", "WSDBO", "02", "03", "07", "เงินบริจาคค่าวัสดุ อุปกรณ์ ครุภัณฑ์", "เงินบริจาควัสดุอุ อุปกรณ์ ครุภัณฑ์"}},
    {17, {"INCM", "NFXBO", "NFXBO", "02", "03", "08", "เงินบริจาคที่ไม่ระบุวัตถุประสงค์", "เงินบริจาคไม่ระบุวัตถุประสงค์"}},
    {18, {"INCM", "FORST", "FORST", "02", "03", "09", "เงินผ้าป่าการศึกษา", "เงินผ้าป่าการศึกษา"}},
    {19,
     {"INCM", "BENFT", "BENFT", "02", "03", "11", "เงินรายได้จากการหาประโยชน์ในทรัพย์สินของโรงเรียน",
      "เงินจากประโยชน์ในทรัพย์สิน รร."}},
    {20, {"INCM", "DINNR", "DINNR", "02", "03", "12", "เงินจากการจัดเลี้ยงศิษย์เก่า", "เงินจัดเลี้ยงศิษย์เก่า"}},
    {21, {"INCM", "KAPAP", "KAPAP", "02", "03", "15", "เงินเบี้ยปรับค่าผิดสัญญาการซื้อจ้าง", "ค่าปรับผิดสัญญาการจัดซื้อ จัดจ้าง"}},
    {22, {"INCM", "OTHER", "OTHER", "02", "03", "18", "เงินรายได้สถานศึกษาอื่น", "เงินรายได้สถานศึกษาอื่น"}},
    {23, {"TAX", "TAX", "TAX", "02", "07", "01", "ภาษีเงินได้หัก ณ ที่จ่าย", "หักภาษี ณ ที่จ่าย"}},
    {27,
     {"PUB", "-", "ASSBY", "03", "01", "02", "เงินจำหน่ายทรัพย์สินเสื่อมชำรุด ที่จัดหาจากเงินงบประมาณ",
      "เงินจำหน่ายทรัพย์สินเสื่อมชำรุด(งปม) "}},
    {28,
     {"PUB", "-", "PLNBY", "03", "01", "03", "เงินค่าขายรูปแบบรายการก่อสร้าง ที่ได้รับจากเงินงบประมาณ",
      "เงินค่าขายรูปแบบรายการก่อสร้าง "}},
    {29, {"PUB", "-", "OV2YR", "03", "01", "04", "เงินอุดหนุนทั่วไปที่เหลือจ่ายเกิน 2 ปีงบประมาณ", "เงิน[อ]ทั่วไปเกิน 2 ปี งปม."}},
    {30, {"PUB", "-", "TOTLX", "03", "01", "05", "ดอกเบี้ยเงินทดรอง", "ดอกเบี้ยเงินทดรอง"}},
    {31, {"PUB", "-", "PAKUD", "03", "01", "06", "เงินค่าเอกสารประกวดราคา", "เงินค่าเอกสารประกวดราคา "}},
};

// Entries 24 to 26 of the opening-balance twin.
const Entry kOpeningItems[] = {
    {24, {"PKN", "PKN1", "PKN1", "02", "08", "01", "เงินฝากส่วนราชการผู้เบิก", "เงินฝากส่วนราชการผู้เบิก"}},
    {25, {"PKN", "PKN2", "PKN2", "02", "09", "01", "เงินประกันซอง", "เงินประกันซอง"}},
    {26, {"PUB", "-", "PUB", "03", "01", "01", "ดอกเบี้ยเงินฝากออมทรัพย์เงินอุดหนุนทั่วไป", "รับดอกเบี้ยเงินฝากออมทรัพย์เงินอุดหนุนทั่วไป"}},
};

// Main entries that lead to a panel of sub-kinds rather than a finished item. Rows 0, 1, 3 and 5
// give only the category part; their other fields are null, which ApplyKindItem skips, so codes
// and texts already selected stay until a sub-kind replaces them. Row 8 is complete. None of these
// indexes is in kMainItems, so MainEntryItem returns null for them.
const Entry kPanelOpeners[] = {
    {0, {"SSDY", "PERHD"}},
    {1, {"SSDY", "BSFAC"}},
    {3, {"SSDY", "FOOD", "STAY"}},
    {5, {"SSDY", "FREE"}},
    {8, {"SSDY", "LOCAL", "PROJZ", "02", "02", "04", "เงินสนับสนุนโครงการจาก อปท.", "เงิน[อ]โครงการจาก อปท."}},
};

// Sub-kinds of the general subsidy: all "SSDY", code 02 01 xx.
const KindItem kSubKinds[15] = {
    {"SSDY", "PERHD", "HEADP", "02", "01", "01", "เงินอุดหนุนรายหัวประถม", "เงินอุดหนุนรายหัว(ป)"},
    {"SSDY", "PERHD", "HEADM", "02", "01", "02", "เงินอุดหนุนค่าใช้จ่ายรายหัว (มัธยม)", "เงินอุดหนุนรายหัว(ม)"},
    {"SSDY", "BSFAC", "POORP", "02", "01", "03", "เงินอุดหนุนปัจจัยพื้นฐานสำหรับนักเรียนยากจน (ประถม)",
     "เงินปัจจัยพื้นฐาน นร.ยากจน(ป)"},
    {"SSDY", "BSFAC", "POORM", "02", "01", "04", "เงินอุดหนุนปัจจัยพื้นฐาน สำหรับนักเรียนยากจน (มัธยม)",
     "เงินปัจจัยพื้นฐานนักเรียนยากจน(ม)"},
    {"SSDY", "BSFAC", "STAY", "02", "01", "05", "เงินอุดหนุนปัจจัยพื้นฐานสำหรับนักเรียนประจำ", "เงินปัจจัยพื้นฐาน นร.ประจำ"},
    {"SSDY", "FOOD", "STAYP", "02", "01", "07", "เงินอุดหนุนค่าอาหารนักเรียนประจำพักนอน (ประถม)",
     "เงิน[อ]ค่าอาหาร นร.ประจำพักนอน(ป)"},
    {"SSDY", "FOOD", "STAYM", "02", "01", "08", "เงินอุดหนุนค่าอาหารนักเรียนประจำพักนอน (มัธยม)",
     "เงิน[อ]ค่าอาหาร นร.ประจำพักนอน(ม)"},
    {"SSDY", "FREE", "BOOK", "02", "01", "11", "เงินอุดหนุนโครงการเรียนฟรี 15 ปี (หนังสือแบบเรียน)",
     "เงิน[อ]เรียนฟรี 15 ปี(แบบเรียน)"},
    {"SSDY", "FREE", "MATRL", "02", "01", "12", "เงินอุดหนุนโครงการเรียนฟรี 15 ปี (ค่าอุปกรณ์การเรียน)",
     "เงิน[อ]เรียนฟรี 15 ปี(อุปกรณ์)"},
    {"SSDY", "FREE", "CLOTH", "02", "01", "13", "เงินอุดหนุนโครงการเรียนฟรี 15 ปี (เครื่องแบบนักเรียน)",
     "เงิน[อ]เรียนฟรี 15 ปี (เครื่องแบบ)"},
    {"SSDY", "FREE", "ACT", "02", "01", "14", "เงินอุดหนุนโครงการเรียนฟรี 15 ปี (ค่ากิจกรรมพัฒนาผู้เรียน)",
     "เงิน[อ]เรียนฟรี 15 ปี (กิจกรรม)"},
    {"SSDY", "PERHD", "HEADA", "02", "01", "00", "เงินอุดหนุนรายหัว อนุบาล", "เงินรายหัว(อ)"},
    {"SSDY", "KSS", "PORXA", "02", "01", "16", "เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) อนุบาล", "เงิน[อ]นร.ยากจนพิเศษ(กสศ.) อ."},
    {"SSDY", "KSS", "PORXP", "02", "01", "17", "เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) ประถม", "เงิน[อ]นร.ยากจนพิเศษ(กสศ.) ป."},
    {"SSDY", "KSS", "PORXM", "02", "01", "18", "เงินอุดหนุนนักเรียนยากจนพิเศษ(กสศ.) มัธยม", "เงิน[อ]นร.ยากจนพิเศษ(กสศ.) ม."},
};

// Panel of each sub-kind: picSub01 holds 11, 0, 1; picSub02 2, 3, 4; picSub03
// 5, 6; picSub04 7 to 10; picSub05 12 to 14.
const int kSubKindPanel[15] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 0, 4, 4, 4};

// New-subsidy rows 1..4 (entry clicks); row 0 opens a sub-menu.
const KindItem kNewSubsidyEntries[5] = {
    {},
    {"SSDY", "SOR", "SORRO", "02", "01", "19", "เงิน[อ]ประกอบอาชีพฯ(สอร.)", "เงิน สอร."},
    {"SSDY", "SKP", "SKPAB", "02", "01", "20", "เงินอุดหนุน โครงการสุขภาพนักเรียน", "เงิน[อ]สุขภาพ นร."},
    {"SSDY", "KYS", "KOYOS", "02", "01", "21", "เงินบริหารกองทุนให้กู้ยืมเพื่อการศึกษา (กยศ.)", "เงินบริหารกองทุน กยศ."},
    {"SSDY", "PERHD", "PIKAN", "02", "01", "22", "เงินอุดหนุน นร.พิการเรียนรวม", "เงิน[อ]นร.พิการเรียนรวม"},
};

// New-subsidy boxes 0..4; box 4 chooses the row's own item, as its entry does.
const KindItem kNewSubsidyBoxes[5] = {
    {"SSDY", "POORX", "POORX", "02", "01", "16", "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)", "เงินอุดหนุน นร.ยากจนพิเศษ (กสศ.)"},
    {"SSDY", "SORRO", "SORRO", "02", "01", "19", "เงินอุดหนุน ประกอบอาชีพฯ (สอร.)", "เงินอุดหนุน ประกอบอาชีพฯ (สอร.)"},
    {"SSDY", "SKP", "SKPAB", "02", "01", "20", "เงินบริการสุขภาพ นร.", "เงินอุดหนุน บริการสุขภาพนักเรียน"},
    {"SSDY", "KOYOS", "KOYOS", "02", "01", "21", "เงินบริหารกองทุน กยศ.", "เงินบริหารกองทุน กยศ."},
    {"SSDY", "PERHD", "PIKAN", "02", "01", "22", "เงินอุดหนุน นร.พิการเรียนรวม", "เงิน[อ]นร.พิการเรียนรวม"},
};

// Plain linear search; the array size is taken from the argument, so a table can grow without a
// count to update. Gives null when the index is not listed.
template <size_t N>
const KindItem* Find(const Entry (&table)[N], int index) {
  for (const Entry& e : table)
    if (e.index == index) return &e.item;
  return nullptr;
}

}  // namespace

// Categories without a work code give an empty string. "PKN" is one of them, so opening-balance
// entries 24 and 25 end up with an empty SelWRKCode unless the caller passes a code.
std::string WorkCodeOfCategory(const std::string& catr) {
  if (catr == "SSDY") return "SSDR";
  if (catr == "INCM") return "INCMR";
  if (catr == "TAX") return "TAXR";
  if (catr == "PUB") return "PUBR";
  return "";
}

// Entries 24 to 26 exist only for the opening balance: index 24 gives the item 02 08 01 when
// openingBalance is true and null when it is false. The two tables share no index, so the search
// order does not change the result.
const KindItem* MainEntryItem(int index, bool openingBalance) {
  if (const KindItem* k = Find(kMainItems, index)) return k;
  return openingBalance ? Find(kOpeningItems, index) : nullptr;
}

// Null means the entry opens no panel by this table. A result may be only partly filled, so check
// a field for null before reading it directly.
const KindItem* PanelOpenerValues(int index) { return Find(kPanelOpeners, index); }

// Accepts 0 to 14 and gives null outside. The position is the menu index, not the item code: index
// 11 is item code "00", and index 5 is "07".
const KindItem* SubKindItem(int index) { return index >= 0 && index < 15 ? &kSubKinds[index] : nullptr; }

// Gives the panel counted from 0, so 0 stands for picSub01, or -1 for an index out of range.
// Indexes are not grouped by panel: 11 lies on panel 0 together with 0 and 1. A new sub-kind needs
// a row in both arrays and a wider bound in both functions.
int SubKindPanel(int index) { return index >= 0 && index < 15 ? kSubKindPanel[index] : -1; }

// Row 0 is an empty placeholder that keeps the positions equal to the row numbers, so it is
// answered with null like a row out of range.
const KindItem* NewSubsidyEntryItem(int row) { return row >= 1 && row <= 4 ? &kNewSubsidyEntries[row] : nullptr; }

// Unlike the entries, row 0 is a real item here. The two tables are not interchangeable: row 1 has
// code 02 01 19 in both, but sub-category "SOR" as an entry and "SORRO" as a box, with different
// texts.
const KindItem* NewSubsidyBoxItem(int row) { return row >= 0 && row <= 4 ? &kNewSubsidyBoxes[row] : nullptr; }

// Overwrites only what the item defines. Panel opener 3, for example, sets "SSDY", "FOOD" and
// "STAY" and derives the work code "SSDR", while groups, item code and texts keep their earlier
// values. SelFID is not touched.
void ApplyKindItem(const KindItem& item, const char* workCode) {
  using namespace mdMain;
  // The null test is what makes partial items possible; without it, assigning a null pointer to a
  // std::string would be undefined behaviour.
  auto put = [](std::string& target, const char* v) {
    if (v) target = v;
  };
  put(SelCATR, item.catr);
  put(SelSBCATR, item.sbcatr);
  put(SelRKN, item.rkn);
  put(SelMainGrp, item.mainGrp);
  put(SelSubGrp, item.subGrp);
  put(SelItemCode, item.itemCode);
  put(SelName, item.name);
  put(SelItemText, item.itemText);
  // A code given by the caller wins over the one derived from the category. With neither a code
  // nor a category, the earlier SelWRKCode stays.
  if (workCode) SelWRKCode = workCode;
  else if (item.catr) SelWRKCode = WorkCodeOfCategory(item.catr);
}

}  // namespace chart
