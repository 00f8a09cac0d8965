#pragma once
// The summary sheets of the self-audit: registers and daily report side by side
// with agreement marks, and the state revenue and withheld tax still waiting on
// the audit day. They read the hand-over block and write nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audit/audit_rules.h"
#include "platform/forms/forms.h"

namespace audit {

// What a summary sheet states, from the hand-over block as the audit screen's
// summary button leaves it: each row's name, its amount texts by column (01 to
// 04; "-" for none, the general-subsidy row's may be empty), its agreement mark;
// and the State revenue and withheld tax still waiting on the day. The sheet
// shows it and the printed audit sets it down.
struct SummaryRow {
  std::string key, name;
  std::string cells[4];
  enum class Mark { None, Tick, Cross } mark = Mark::None;
};
struct SummaryStatement {
  std::vector<SummaryRow> rows;
  std::string pubCount = "-", pubAmount = "-", taxCount = "-", taxAmount = "-";
};
SummaryStatement StateSummary(Variant variant);
// The rows' names as the sheets head them.
const std::vector<std::string>& SummaryRowNames(Variant variant);
// The column headings, 01 to 04 then the mark's (the primary sheet has no 04).
std::vector<std::string> SummaryColumnNames(Variant variant);
inline constexpr const char* kSummaryPubLine = "เงินรายได้แผ่นดิน ยังไม่นำส่ง";
inline constexpr const char* kSummaryTaxLine = "ภาษีเงินได้หัก ณ ที่จ่าย ยังไม่นำส่ง";

class SummarySheet : public forms::Form {
 public:
  SummarySheet(const char* name, Variant variant);

  forms::Label lblDateReport{this, "lblDateReport"};
  forms::ControlArray<forms::Image> imgResault;
  forms::PictureBox picWrong{this, "picWrong"};
  forms::Label lblPubAmt{this, "lblPubAmt"};
  forms::Label lblPubYod{this, "lblPubYod"};
  forms::Label lblTAXAmt{this, "lblTAXAmt"};
  forms::Label lblTAXYod{this, "lblTAXYod"};
  // Secondary sheet only.
  forms::Label lblSSDY_BNK_Acc{this, "lblSSDY_BNK_Acc"};
  forms::Label lblSSDY_BNK_Detail{this, "lblSSDY_BNK_Detail"};
  forms::Label lblSSDY_BNK_Diff{this, "lblSSDY_BNK_Diff"};

  // lblTotal_<key>_0<column>, e.g. Amount("CSH", 1).
  forms::Label& Amount(const std::string& key, int column);
  const std::vector<std::string>& RowKeys() const { return keys_; }

  void Form_Load() override;
  void LoadUnremittedList(const std::string& catr);

 private:
  Variant variant_;
  std::vector<std::string> keys_;
  std::map<std::string, std::unique_ptr<forms::Label>> amounts_;
};

}  // namespace audit

class frmAudit_Resault_P : public audit::SummarySheet {
 public:
  frmAudit_Resault_P();
};
MT_SCREEN(frmAudit_Resault_P)

class frmAudit_Resault : public audit::SummarySheet {
 public:
  frmAudit_Resault();
};
MT_SCREEN(frmAudit_Resault)
