#pragma once
// The journal screen's balances panel and fund summaries: where the school's
// money stands for the whole current fiscal year (mdMain::CurVornYear). Nothing
// is stored; every figure is a sum over the year's journal rows, read anew on
// every refresh.
//
// The screen keeps one BalancesPanel, built over its controls (a null control
// is skipped), and hands it its own cash-on-hand fill:
//
//   journal::BalancesPanel balances{{.lblCashBAL = &lblCashBAL, .lblCHQ = &lblCHQ, ...,
//                                    .mfgSchoolICM = &mfgSchoolICM}};
//   balances.LoadFundCashInHand = [this] { LoadFundCashInHand(); };
//   // a whole refresh, in this order (the income summary reads what the other two wrote):
//   balances.RefreshBalancesPanel();
//   balances.LoadSubsidySummary();
//   balances.LoadIncomeSummary();
//
// The Read* functions give the figures without any control.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/money_text.h"
#include "journal/payment_cash.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/forms/form.h"

namespace journal {

class YearLedger;

// Told when the year's rows add up past what a sum can hold (an amount stored
// before the amount limits, or by another program): the panel stays empty and
// the journal usable.
inline constexpr const char* kSumsOverflowMessage =
    "ยอดรวมของจำนวนเงินเกินกว่าที่โปรแกรมคำนวณได้ จึงไม่แสดงยอดเงินคงเหลือ\r\n"
    "โปรดตรวจสอบรายการที่บันทึกจำนวนเงินสูงผิดปกติ แล้วแก้ไขหรือลบรายการนั้น";

// What a summary cell shows for a zero sum: fourteen blanks and a hyphen.
inline constexpr const char* kDashText = "              -";
inline constexpr forms::Color kSummaryCashBackColor = 0xF0FFF0;

// --- Figures --------------------------------------------------------------------------

// Year sums of the money columns; nullopt when the year has no journal row. A sum
// stays empty when every value summed is Null.
struct YearSums {
  std::optional<Money> CSH, CHQ, BNK, DBT, FZN;
};
std::optional<YearSums> ReadYearSums();

// One row of BookBank, in the order the table returns them; trimmed, "" for Null.
struct BankAccEntry {
  std::string BB_Id;
  std::string BB_Nm;
};
std::vector<BankAccEntry> ReadBankAccList();

// One fund of a category ("SSDY" subsidy, "INCM" school income) with rows in the
// year dated on or before asOf (D8601), in FID order; the sums count those rows.
// Name is the chart item's trimmed name, "" when none.
struct FundSummaryRow {
  std::optional<std::string> FID;
  std::string Name;
  std::optional<Money> AMTR, AMTJ, BNK, CSH;
};
std::vector<FundSummaryRow> ReadFundSummary(const std::string& catr, int64_t asOf);

// Everything the panel and both summaries show, and each fund's cash in hand as
// of a day (as ReadFundCashInHand gives it), read in one pass over the year.
struct YearFigures {
  std::optional<YearSums> sums;
  std::vector<FundSummaryRow> subsidy, income;  // "SSDY", "INCM", as of cashAsOf too
  int64_t cashAsOf = 0;
  std::vector<FundCashLine> cashInHand;
  // Bank money of the rows of neither summary (interest for the State, tax or a
  // guarantee in the bank), to the same day.
  Money bankOutside;
};
YearFigures ReadYearFigures(int64_t cashAsOf);

// Sum of the amount texts of one grid column over all its rows: grouping commas
// and a minus sign allowed; blank texts, the dash text and texts that are no
// amount are skipped.
Money SumOfColumnTexts(const forms::FlexGrid& grid, int col);

// --- The panel --------------------------------------------------------------------------

struct BalancesPanelControls {
  forms::Label* lblCashBAL = nullptr;
  forms::Label* lblCHQ = nullptr;
  forms::Label* lblDebtBAL = nullptr;
  forms::Label* lblFZNBAL = nullptr;
  forms::ControlArray<forms::Label>* lblBankAccNm = nullptr;   // 6
  forms::ControlArray<forms::Label>* lblBankYodBAL = nullptr;  // 6
  forms::Label* lblAllBankAcc = nullptr;
  forms::FlexGrid* mfgCashOnHand = nullptr;
  forms::FlexGrid* mfgSubsidyVorn = nullptr;
  forms::FlexGrid* mfgSchoolICM = nullptr;
  forms::Label* lblSSDYTot = nullptr;
  forms::Label* lblYodRuamHND = nullptr;
  forms::PictureBox* picHideYod = nullptr;
  forms::PictureBox* picHND_Other = nullptr;
  forms::Label* lblCshOther = nullptr;
  forms::Label* lblBankOther = nullptr;  // in picHND_Other
  forms::Image* imgAdjust = nullptr;
};

// The day a panel's figures count to: kToday the system date, kEveryDay every
// dated row of the year (the day of the journal's last entry).
inline constexpr int64_t kToday = 0;
inline constexpr int64_t kEveryDay = 99991231;

class BalancesPanel {
 public:
  explicit BalancesPanel(BalancesPanelControls controls) : c_(controls) {}

  // A D8601, kToday or kEveryDay.
  int64_t Day = kToday;
  int64_t FiguresDay() const;

  // Fills mfgCashOnHand, lblCashBAL and mdMain::CashOnHandTotal as of the
  // journal's working date; RefreshBalancesPanel calls it between the year sums
  // and the bank accounts.
  std::function<void()> LoadFundCashInHand;

  // Rebuilt by every refresh.
  std::vector<BankAccEntry> BankAccTable;
  int16_t BankAccCount = 0;

  // Each fund's cash in hand as of a day. The year's figures are read again only
  // when the file changed or another year or day is asked for: a month change or
  // a refresh after nothing was written shows them from what was read last. A day
  // with nothing dated after it is the figures' own.
  std::vector<FundCashLine> FundCashInHand(int64_t asOf);

  // Year sums of cheques, advances and area-office money, the cash on hand, and
  // the first six bank accounts with the total of all of them. The cash, the
  // accounts and the summaries count the rows to the panel's day, so the totals
  // under the summaries are the money the panel lists.
  void RefreshBalancesPanel();
  void LoadBankAccList();
  void LoadSubsidySummary();
  // The income summary, then the totals under both summaries and the cash on hand
  // and bank money that neither summary holds.
  void LoadIncomeSummary();

 private:
  void FillSummary(forms::FlexGrid& grid, const std::vector<FundSummaryRow>& rows, int minRows, bool dashForZeroBank);
  // The figures of the file as it stood at `stamp`.
  struct Memo {
    std::string path, year;
    db::ChangeStamp stamp;
    YearFigures figures;
    std::vector<BankAccEntry> banks;
    std::vector<Money> bankBalances;
    bool overflow = false;  // the figures could not be summed: all left empty
    bool told = false;
    // The rows the figures were summed from; later writes are taken into it.
    std::shared_ptr<YearLedger> ledger;
  };
  const Memo& Figures(int64_t cashAsOf);
  // Brings the memo up to the file from the rows written since it was read;
  // false when the year must be read again.
  bool TakeInWrites();
  std::optional<Memo> memo_;
  // Cash in hand of a day other than the figures' own.
  struct CashMemo {
    std::string path, year;
    db::ChangeStamp stamp;
    int64_t asOf = 0;
    std::vector<FundCashLine> funds;
  };
  std::optional<CashMemo> cashMemo_;
  BalancesPanelControls c_;
};

}  // namespace journal
