#pragma once
// Bank money moved to another account through ฝาก/ถอน → ถอนและโอนเงินผ่านบัญชี,
// as the user does it: the row that holds the money, the account it is in, the
// account it goes to, the kind it comes in as, the day and the amount.
//
//   testsupport::TransferRoad road{h};
//   road.Script({.source = 2, .from = kYearAccountId, .to = "222-2", .item = 0,
//                .d8601 = 20201105, .amount = "5000"});
//   ... open the bank menu's transfer from the journal ...
//   EXPECT_TRUE(road.recorded);
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bank/frmBank_Transfer.h"
#include "core/mdMyFunction.h"
#include "platform/forms/headless.h"
#include "support/calendar_clicks.h"

namespace testsupport {

struct TransferStep {
  int64_t source = 0;  // Id_No of the row the money is held by
  std::string from, to;  // account numbers
  int item = 0;          // the kind it comes in as: the index of the tick box clicked
  int64_t d8601 = 0;
  std::string amount;
};

class TransferRoad {
 public:
  explicit TransferRoad(forms::HeadlessDriver& h) : h_(h) {}

  // What the source list showed: per row, the kind's name, the amount, the Id_No.
  struct Listed {
    std::string name, amount;
    int64_t idNo = 0;
  };
  std::vector<Listed> listed;
  // The kinds offered once the target account was clicked (the shown items' captions).
  std::vector<std::string> offered;
  bool recorded = false;
  // Looks at the screen after the target account was clicked, before the item.
  std::function<void(BankTransferScreen&)> beforeItem;

  // The script of the transfer screen for the next time it shows.
  void Script(const TransferStep& t) {
    h_.OnModal("frmBank_Transfer", [this, t](forms::Form&) {
      auto& s = frmBank_Transfer();
      h_.Advance(80);
      listed.clear();
      offered.clear();
      for (int r = 0; r < s.mfgCash_InBank.Rows.get(); ++r)
        listed.push_back({TrimStoredText(s.mfgCash_InBank.TextMatrix(r, 0)),
                          TrimStoredText(s.mfgCash_InBank.TextMatrix(r, 1)),
                          std::stoll("0" + TrimStoredText(s.mfgCash_InBank.TextMatrix(r, 2)))});
      const int src = RowWith(s.mfgCash_InBank, 2, std::to_string(t.source));
      if (src < 0) {
        ADD_FAILURE() << "row " << t.source << " not listed";
        return s.Unload();
      }
      s.mfgCash_InBank.ClickCell(src, 0);
      s.mfgBankTrans01.ClickCell(RowWith(s.mfgBankTrans01, 3, t.from), 1);
      s.mfgBankTrans02.ClickCell(RowWith(s.mfgBankTrans02, 3, t.to), 1);
      for (int i = 0; i < bank::kTransferItems; ++i)
        if (s.lblVornItemNm[i].Visible.get()) offered.push_back(s.lblVornItemNm[i].ButtonFace.get());
      if (beforeItem) beforeItem(s);
      if (!s.lblVornItemNm[t.item].Reachable()) {
        ADD_FAILURE() << "kind " << t.item << " not offered";
        return s.Unload();
      }
      s.lblVornItemNm[t.item].Click();
      h_.Advance(300);
      PickDate(s.cal, t.d8601);
      s.txtDataEntry[2].Text = "";
      s.txtDataEntry[2].Type(t.amount);
      s.imgBtnRecd.Click();
      recorded = !s.Loaded();
      if (s.Loaded()) s.Unload();
    });
  }

 private:
  static int RowWith(forms::FlexGrid& g, int col, const std::string& text) {
    for (int r = 0; r < g.Rows.get(); ++r)
      if (TrimStoredText(g.TextMatrix(r, col)) == text) return r;
    return -1;
  }
  forms::HeadlessDriver& h_;
};

}  // namespace testsupport
