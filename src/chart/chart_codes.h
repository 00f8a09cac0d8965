#pragma once
// The school's own chart items under off-budget money: their numbering, and
// the add, rename and delete behind the code editors and the new-item dialog.
#include <optional>
#include <string>

namespace chart {

// The kinds of item the school adds, by their kind code (RKN).
enum class CodeKind { New, ProjSupp, Donation, OtherIncome };  // NEW, PROJN, BORIN, INCMN

struct KindSpec {
  const char* rkn;
  const char* subGrp;
  const char* catr;
  const char* sbcatr;
  const char* finType;
};
const KindSpec& SpecOf(CodeKind kind);

inline constexpr const char* kOffBudget = "เงินนอกงบประมาณ";
inline constexpr const char* kSchoolIncome = "เงินรายได้สถานศึกษา";
inline constexpr const char* kLocalGovSubsidy = "เงินอุดหนุนจากองค์การปกครองส่วนท้องถิ่น";
// A two-digit item code holds orders 1 to 99.
inline constexpr int kMaxItemOdr = 99;

// 1 + the highest Odr of the sub-group of main group "02"; 1 when none has one.
int NextItemOdr(const std::string& subGrp);
// The order as text, two digits for 1..9 ("01").
std::string ItemCodeFromOdr(int odr);

struct NewCode {
  int odr = 0;
  std::string itemCode, idNo;
};
// The code a new item of the sub-group takes: NextItemOdr, stepping past codes
// that the chart, the name-search copy or the journal already carry (rows that
// came with the database may hold a code above their order). None when no code
// up to 99 is free.
std::optional<NewCode> FindFreeItemCode(const std::string& subGrp);

enum class ChartWrite { Done, NotFound, SubGroupFull, InUse, NamedInCode };

// Adds an item of the kind under a free code (never over an existing row).
// Name, sName and FName take the trimmed name; sName takes the trimmed short
// name instead when withShortName. alsoSearchCopy writes the FDBMIX copy too.
// On Done *idNo holds the new code.
ChartWrite AddChartItem(CodeKind kind, const std::string& name, bool withShortName, const std::string& shortName,
                        bool alsoSearchCopy, std::string* idNo);
// Renames the item of the kind's sub-group with that code (Name, sName, FName).
ChartWrite RenameChartItem(CodeKind kind, const std::string& idNo, const std::string& name);
// Deletes the item of the sub-group with that code and its search copy; refused
// for items the program's own code names and items that journal rows of any
// year carry.
ChartWrite DeleteChartItem(const std::string& subGrp, const std::string& idNo);

bool IsItemNamedInCode(const std::string& idNo);
bool IsItemUsedInJournal(const std::string& idNo);

// The chosen-item values a save hands back for an item of the kind named name.
// fromDialog: the new-item dialog's save (its item text is the plain name).
void SetChosenAfterSave(CodeKind kind, bool fromDialog, const std::string& name);

// Messages of the refusals.
std::string RefusalText(ChartWrite result);

}  // namespace chart
