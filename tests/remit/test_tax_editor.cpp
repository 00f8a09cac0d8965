// The tax row editor: what its save writes for each form of the money, remitted or
// not, and what it refuses.
#include "remit/frmEDIT_TAX_Rub_Jai.h"

#include "core/mdMain.h"
#include "remit_fixture.h"

namespace remittest {
namespace {

class TaxEditor : public RemitTest {
 protected:
  remit::TaxRowEdit Edit(const std::string& mode, const std::string& spap, bool remitted = false) {
    remit::TaxRowEdit e;
    e.Mode = mode;
    e.Remitted = remitted;
    e.D8601 = 20201105;
    e.Month = "11";
    e.DateText = "5 พ.ย. 63";
    e.Voucher = "บก.9";
    e.Item = "แก้ไข";
    e.ChequeNo = "778";
    e.Amount = Baht(250);
    e.SPAP = spap;
    e.TFNo = "1";
    e.BankName = "กรุงไทย";
    e.AccountNo = "123-4";
    return e;
  }
  std::string Cols(int64_t id, const std::vector<const char*>& cols) {
    std::string s;
    for (const char* c : cols) s += Text(id, c) + "|";
    return s;
  }
};

TEST_F(TaxEditor, AWithheldTaxRowIsRewrittenByFormAndRemittance) {
  struct Case {
    const char* spap;
    bool remitted;
    std::string state;  // SPAP|SIT|Status|Rem|STEPCODE|JBLev|
    std::string slot1, slot2;
    Money csh, bnk, chq, hnd;
  };
  const std::string wait = "รอนำส่งสรรพากร";
  const std::vector<Case> cases = {
      {"CSH", false, "CSH|HND|ROR|" + wait + "|REV||", "CSH|HND|ROR|" + wait + "|", "|||||", Baht(250), {}, {},
       Baht(250)},
      {"CSH", true, "CSH|-|||REV||", "CSH|HND|ROR|" + wait + "|", "CSH|HND|ROR|" + wait + "|", Baht(250), {}, {},
       Baht(250)},
      {"BNK", false, "BNK|HND|ROR|บ/ช กรุงไทย เลขที่ 123-4|SAV|S|", "CSH|HND|ROR|" + wait + "|",
       "BNK|BNK|-|" + wait + "|", {}, Baht(250), {}, {}},
      {"BNK", true, "BNK|HND|ROR||SAV|S|", "BNK|HND|ROR|" + wait + "|", "|||||", {}, Baht(250), {}, {}},
      {"CHQ", false, "CHQ|CHQ|ROR|" + wait + "|RCHQ|R|", "CHQ|CHQ|ROR|" + wait + "|", "|||||", {}, {}, Baht(250),
       {}},
      {"CHQ", true, "CHQ|HND|||RCHQ|R|", "CHQ|CHQ|ROR|" + wait + "|", "|||||", {}, {}, Baht(250), {}},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    // A cash row of 100: the form changes from cash for the bank and cheque cases.
    const int64_t id = AddTypedTax(100, 20201010, {{"HUGX", "Y"}, {"Odr", int64_t{3}}, {"CodeJ", "X"}});
    ASSERT_TRUE(remit::SaveTaxRowEdit(id, Edit("Rub", c.spap, c.remitted)));
    const std::string at = std::string(c.spap) + (c.remitted ? " remitted" : "");
    EXPECT_EQ(Cols(id, {"SPAP", "SIT", "Status", "Rem", "STEPCODE", "JBLev"}), c.state) << at;
    EXPECT_EQ(Cols(id, {"SPAP1", "SIT1", "Status1", "Rem1"}), c.slot1) << at;
    if (c.slot2 != "|||||") EXPECT_EQ(Cols(id, {"SPAP2", "SIT2", "Status2", "Rem2"}), c.slot2) << at;
    EXPECT_EQ(Cur(id, "CSH"), c.csh) << at;
    EXPECT_EQ(Cur(id, "FLWCSH"), c.csh) << at;
    EXPECT_EQ(Cur(id, "BNK"), c.bnk) << at;
    EXPECT_EQ(Cur(id, "FLWBNK"), c.bnk) << at;
    EXPECT_EQ(Cur(id, "CHQ"), c.chq) << at;
    EXPECT_EQ(Cur(id, "HNDBal"), c.hnd) << at;
    EXPECT_EQ(Cur(id, "Amt"), Baht(250)) << at;
    EXPECT_EQ(Text(id, "TrnIN"), c.spap) << at;
    // What the editor does not own stays.
    EXPECT_EQ(Cols(id, {"HUGX", "Odr", "CodeJ", "WRKCode"}), "Y|3|X|TAXR|") << at;
    EXPECT_EQ(Cols(id, {"D8601", "Mnth", "iMnth", "TrnDate", "Ref", "Item"}),
              "20201105|11|2|5 พ.ย. 63|บก.9|แก้ไข|") << at;
  }
}

TEST_F(TaxEditor, ARemittanceRowIsRewrittenByForm) {
  struct Case {
    const char* spap;
    const char* cheque;
    std::string state;  // SPAP|SIT|Status|STEPCODE|STEP|Rem|SPAP2|SIT2|Status2|Rem2|CHQ_No|
    Money csh, bnk, chq;
  };
  const std::vector<Case> cases = {
      {"CSH", "", "CSH|-|-|CSHJ|2||CSH|HND|HND|รอนำส่งสรรพากร||", Baht(-250), {}, {}},
      {"BNK", "", "BNK|BNK|-|JAI|2|บ/ช กรุงไทย เลขที่ 123-4|BNK|BNK||||", {}, Baht(-250), {}},
      {"CHQ", "", "CHQ|CHQ|-|CHQJ|2||CHQ|CHQ|-|เช็ค||", {}, {}, Baht(-250)},
      {"CHQ", "778", "CHQ|CHQ|-|CHQJ|2||CHQ|CHQ|-|เช็ค No. 778|778|", {}, {}, Baht(-250)},
  };
  for (const Case& c : cases) {
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    AddRow({{"Id_No", int64_t{1}}, {"FTran", "J"}, {"WRKCode", "TAXJ"}, {"STEP", "2"}, {"STEPNOW", "2"},
            {"SPAP", "CSH"}, {"Amt", Baht(100)}, {"AMTJ", Baht(100)}, {"JCsh", Baht(100)}, {"CSH", Baht(-100)},
            {"FLWCSH", Baht(-100)}, {"HNDBal", Baht(-100)}, {"CSHMJ", int64_t{7}}});
    remit::TaxRowEdit e = Edit("Jai", c.spap);
    e.ChequeNo = c.cheque;
    ASSERT_TRUE(remit::SaveTaxRowEdit(1, e));
    const std::string at = std::string(c.spap) + c.cheque;
    EXPECT_EQ(Cols(1, {"SPAP", "SIT", "Status", "STEPCODE", "STEP", "Rem", "SPAP2", "SIT2", "Status2", "Rem2",
                       "CHQ_No"}),
              c.state)
        << at;
    EXPECT_EQ(Cur(1, "CSH"), c.csh) << at;
    EXPECT_EQ(Cur(1, "FLWCSH"), c.csh) << at;
    EXPECT_EQ(Cur(1, "HNDBal"), c.csh) << at;
    EXPECT_EQ(Cur(1, "BNK"), c.bnk) << at;
    EXPECT_EQ(Cur(1, "CHQ"), c.chq) << at;
    EXPECT_EQ(Text(1, "TrnOUT"), c.spap) << at;
    // The held row's link and the remittance's own sums stay.
    EXPECT_EQ(Int(1, "CSHMJ"), 7) << at;
    EXPECT_EQ(Cur(1, "AMTJ"), Baht(100)) << at;
    EXPECT_EQ(Cur(1, "JCsh"), Baht(100)) << at;
  }
}

}  // namespace
}  // namespace remittest
