// Payments as the journal records them: columns by way of paying and category, the
// withheld-tax row and its links, the charge on the paying cash row, the refusals.
#include "core/journal_rules.h"
#include "core/mdMain.h"
#include "core/textcodec.h"
#include "journal/payment_cash.h"
#include "journal/payment_record.h"
#include "payment_fixture.h"

namespace journaltest {
namespace {

using journal::PaymentCheck;
using journal::PaymentEntry;

// Builds the baseline entry the tests alter: 10 October 2020, with the six-digit fid cut into
// pairs, so "020101" gives MainGrp "02", SubGrp "01" and ItemCode "01". Switching PayBy on a
// finished entry does not rerun these derivations, so such a test has to set TFNo and the account
// itself.
PaymentEntry Entry(const std::string& fid, const std::string& payBy, const std::string& amount) {
  PaymentEntry e;
  e.D8601 = 20201010;
  e.Month = "10";
  // The blanks around the date, like the one before the voucher number, are there on purpose: the
  // tests expect both to be stored trimmed. The year 63 is 2563 of the Buddhist era, the same day
  // as D8601.
  e.DateText = " 10 ต.ค. 63 ";
  e.Voucher = " บจ.7";
  e.Text = "จ่ายค่าวัสดุ";
  e.AmountText = amount;
  e.PayBy = payBy;
  // A default that follows from the way of paying. The tax tests overwrite it with "2" for cash
  // with tax withheld.
  e.TFNo = payBy == "CSH" ? "1" : payBy == "CHQ" ? "3" : "4";
  e.MainGrp = fid.substr(0, 2);
  e.SubGrp = fid.substr(2, 2);
  e.ItemCode = fid.substr(4, 2);
  e.CATR = PaymentTest::CatrOf(fid);
  // Only bank payments get an account. An entry built as cash and then turned into a transfer or
  // cheque therefore has none, which the refusal cases rely on.
  if (payBy == "BNKTF" || payBy == "CHQ") {
    e.BB_Id = "123-4-56789-0";
    e.BB_Nm = "บัญชีเงินอุดหนุน";
  }
  return e;
}

// All four ids are the same, so tests using this helper show that a link leads to the chosen row,
// but not which of the four ids it was taken from.
journal::PaymentSource SourceOf(int64_t id, Money left) { return {id, id, id, id, left, "020101"}; }

// Records one payment of 300 for each pairing and compares the stored row with the table. The
// category decides the work columns and the PUB mark; the way of paying decides which money
// columns are filled, with RKN depending on both for bank payments.
TEST_F(PaymentTest, ColumnsByWayOfPayingAndCategory) {
  struct C {
    const char* fid;
    const char* payBy;
    const char* workCode;  // "" not written
    const char* workGrp;
    Money csh, bnk, hnd, flwcsh, flwbnk;
    const char* rkn;
    const char* spap;
    const char* stepCode;
    const char* csht;
    const char* bt;
    const char* pub;
  };
  // Money going out is negative in the balance columns, while Amt keeps the positive 300 that was
  // typed.
  const Money m = Baht(-300);
  const C cases[] = {
      {"020101", "CSH", "SSDJ", "PERHD", m, {}, m, m, {}, "CSHJ", "CSH", "CSHJ", "Y", "", ""},
      {"020101", "CHQ", "SSDJ", "PERHD", {}, m, {}, {}, m, "HEADP", "CHQ", "CHQJ", "", "", ""},
      {"020101", "BNKTF", "SSDJ", "PERHD", {}, m, {}, {}, m, "HEADP", "BTNF", "TNFJ", "", "Y", ""},
      {"020801", "CSH", "", "", m, {}, m, m, {}, "CSHJ", "CSH", "CSHJ", "Y", "", ""},
      {"020801", "CHQ", "", "PKN1", {}, m, {}, {}, m, "PK1", "CHQ", "CHQJ", "", "", ""},
      {"030101", "CSH", "PUBJ", "-", m, {}, m, m, {}, "CSHJ", "CSH", "CSHJ", "Y", "", "Y"},
      {"030101", "BNKTF", "PUBJ", "-", {}, m, {}, {}, m, "PUB", "BTNF", "TNFJ", "", "Y", "Y"},
  };
  // Declared outside the loop because the account checks at the end read the last row recorded,
  // which has to be a bank payment.
  int64_t id = 0;
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.fid) + " " + c.payBy);
    id = journal::RecordPayment(Entry(c.fid, c.payBy, "300"));
    Row r = ReadRow(id);
    EXPECT_EQ(r["WRKCode"].Text(), c.workCode);
    EXPECT_EQ(r["WRKGrp"].Text(), c.workGrp);
    EXPECT_EQ(r["CSH"].Cur(), c.csh);
    EXPECT_EQ(r["BNK"].Cur(), c.bnk);
    EXPECT_EQ(r["HNDBal"].Cur(), c.hnd);
    EXPECT_EQ(r["FLWCSH"].Cur(), c.flwcsh);
    EXPECT_EQ(r["FLWBNK"].Cur(), c.flwbnk);
    // The CHQ money column stays zero even for a cheque. Its amount goes to BNK and FLWBNK, just
    // as a transfer's does.
    EXPECT_EQ(r["CHQ"].Cur(), Money());
    EXPECT_EQ(r["RKN"].Text(), c.rkn);
    EXPECT_EQ(r["SPAP"].Text(), c.spap);
    // SPAP4 and TrnOUT keep the code as entered, whereas SPAP turns "BNKTF" into "BTNF".
    EXPECT_EQ(r["SPAP4"].Text(), c.payBy);
    EXPECT_EQ(r["TrnOUT"].Text(), c.payBy);
    EXPECT_EQ(r["STEPCODE"].Text(), c.stepCode);
    EXPECT_EQ(r["CSHT"].Text(), c.csht);
    EXPECT_EQ(r["BT"].Text(), c.bt);
    EXPECT_EQ(r["PUB"].Text(), c.pub);
    // Tests the first character, so the due mark is expected exactly where the PUB column is.
    EXPECT_EQ(r["DUEW"].Text(), *c.pub ? "PUBJ" : "");
    // Every payment: one row at stage 4, nothing further due, in the cash book's payments.
    EXPECT_EQ(r["FTran"].Text(), "J");
    EXPECT_EQ(r["Amt"].Cur(), Baht(300));
    EXPECT_EQ(r["STEPNOW"].Text(), "4");
    EXPECT_EQ(r["Status"].Text(), "-");
    EXPECT_EQ(r["CSHB"].Text(), "Y");
    EXPECT_EQ(r["CSHB_SD"].Text(), "R");
    EXPECT_EQ(r["Ref"].Text(), "บจ.7");
    // Derived from the voucher's prefix, with the leading blank of " บจ.7" ignored; TextRules
    // lists the other prefixes.
    EXPECT_EQ(r["CodeJ"].Text(), "BJ");
    EXPECT_EQ(r["TrnDate"].Text(), "10 ต.ค. 63");
    // Months count from the start of the budget year on 1 October, so calendar month "10" becomes
    // 1.
    EXPECT_EQ(r["iMnth"].Int(), 1);
    // Off-budget money only carries the paid-amount columns.
    EXPECT_EQ(r["AMTJ"].Cur(), c.fid[1] == '2' ? Baht(300) : Money());
  }
  // The account of a transfer or a cheque is on its row, so the account's balance falls.
  EXPECT_EQ(ReadRow(id)["BB_Id"].Text(), "123-4-56789-0");
  EXPECT_EQ(ReadRow(id)["BB_Nm"].Text(), "บัญชีเงินอุดหนุน");
  // Four of the seven cases are paid through the bank, and 4 x 300 gives 1,200 out. With no
  // receipt recorded in the account, its balance goes below zero.
  EXPECT_EQ(GetBookBankBalance("123-4-56789-0"), Baht(-1200));
}

TEST_F(PaymentTest, ChequeRemarkAndNumber) {
  // Without a number the remark is the bare word for cheque. With one, the number follows after
  // two blanks and the trailing blank is gone, while CHQ_No holds it trimmed on both sides.
  for (const auto& [no, rem] : {std::pair{"", "เช็ค"}, std::pair{" 001234 ", "เช็คเลขที่  001234"}}) {
    PaymentEntry e = Entry("020101", "CHQ", "50");
    e.ChequeNo = no;
    Row r = ReadRow(journal::RecordPayment(e));
    EXPECT_EQ(r["Rem"].Text(), rem);
    EXPECT_EQ(r["CHQ_No"].Text(), Trim(no));
  }
}

// Spends one receipt of 1,000 in two steps, 400 and then 600, to show both outcomes of a charge: a
// row that stays open and a row that is used up.
TEST_F(PaymentTest, CashPaymentsChargeTheirCashRowAndCloseItWhenUsedUp) {
  const int64_t src = AddCashReceipt("020101", 1000);
  // 400 of 1,000: the row stays open, the payment is set against it.
  PaymentEntry e = Entry("020101", "CSH", "400");
  e.Source = SourceOf(src, Baht(1000));
  // The charge adds to JCsh on the receipt row, and the payment's CSHMJ, CBQID and WG all point
  // back to that row. Sharing the WG is what makes the group's sum drop from 1,000 to 600.
  const int64_t p1 = journal::RecordPayment(e);
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(400));
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "HND");
  EXPECT_EQ(ReadRow(p1)["SIT"].Text(), "JAI");
  EXPECT_EQ(ReadRow(p1)["CSHMJ"].Int(), src);
  EXPECT_EQ(ReadRow(p1)["CBQID"].Int(), src);
  EXPECT_EQ(ReadRow(p1)["WG"].Int(), src);
  EXPECT_EQ(journal::SumFundCashByWG(src), Baht(600));

  // The 600 left: the row closes and the payment leaves the cash in hand with it.
  e.AmountText = "600";
  // The source carries the cash left at the time of choosing, so the second payment is given 600
  // and not the original 1,000.
  e.Source = SourceOf(src, Baht(600));
  const int64_t p2 = journal::RecordPayment(e);
  // JCsh accumulates over payments: 400 + 600 = 1,000, the whole receipt, which is what closes the
  // row.
  EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Baht(1000));
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "-");
  EXPECT_EQ(ReadRow(src)["Status"].Text(), "-");
  // The payment that empties the row gets "-" as well, where the earlier partial payment was given
  // "JAI".
  EXPECT_EQ(ReadRow(p2)["SIT"].Text(), "-");
}

TEST_F(PaymentTest, OnlyACashPaymentFromAChosenRowTouchesThatRow) {
  const int64_t src = AddCashReceipt("020101", 1000);
  struct C {
    const char* payBy;
    bool chosen;
  };
  // A charge needs both conditions: payment in cash and a chosen source. Each case lacks one of
  // them, and a source left set on a bank payment is ignored.
  for (const C& c : {C{"CHQ", true}, C{"BNKTF", true}, C{"CSH", false}}) {
    SCOPED_TRACE(std::string(c.payBy) + (c.chosen ? " chosen" : " none"));
    PaymentEntry e = Entry("020101", c.payBy, "250");
    if (c.chosen) e.Source = SourceOf(src, Baht(1000));
    const int64_t id = journal::RecordPayment(e);
    Row r = ReadRow(id);
    // A chain of its own: a later delete gives nothing back to an unrelated row.
    EXPECT_EQ(r["LinkID"].Int(), id);
    EXPECT_EQ(r["WG"].Int(), id);
    // 999 stands in CBQID when no cash row is tied to the payment, and CSHMJ stays 0. LinkID and
    // WG then hold the payment's own id.
    EXPECT_EQ(r["CBQID"].Int(), 999);
    EXPECT_EQ(r["CSHMJ"].Int(), 0);
    EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());
    EXPECT_EQ(ReadRow(src)["SIT"].Text(), "HND");
  }
}

// Pays 1,000 with 10 withheld, using up the receipt, and follows the second row that RecordPayment
// writes for the tax.
TEST_F(PaymentTest, WithheldTaxRowWaitsForRemittanceTiedToItsPayment) {
  const int64_t src = AddCashReceipt("020101", 1000);
  PaymentEntry e = Entry("020101", "CSH", "1,000");
  e.TFNo = "2";
  e.WithTax = true;
  e.TaxText = "10.00";
  e.Source = SourceOf(src, Baht(1000));
  const int64_t pay = journal::RecordPayment(e);
  Row p = ReadRow(pay);
  EXPECT_EQ(p["HUGX"].Text(), "Y");
  EXPECT_EQ(p["SUBTRN"].Text(), "HUGX");
  // The payment row carries the full 1,000 and not the net 990. The 10 withheld comes back as cash
  // in hand on the tax row.
  EXPECT_EQ(p["CSH"].Cur(), Baht(-1000));
  EXPECT_EQ(p["TFNo"].Text(), "2");

  // RecordPayment returns the id of the payment row. The tax row is inserted right after it, so
  // its id is one higher.
  Row t = ReadRow(pay + 1);
  const std::vector<std::pair<std::string, db::Value>> expected = {
      {"FTran", "R"},
      {"TrnType", "1"},
      {"CATR", "TAX"},
      {"WRKCode", "TAXR"},
      {"WRKGrp", "TAX"},
      {"RKN", "TAX"},
      {"SBRKN", "-"},
      {"JBLev", "R"},
      {"FID", "020701"},
      {"MainGrp", "02"},
      {"SubGrp", "07"},
      {"ItemCode", "01"},
      {"SPAP", "CSH"},
      {"SIT", "HND"},
      {"Status", "ROR"},
      {"Rem", "รอนำส่งสรรพากร"},
      {"SPAP1", "CSH"},
      {"SIT1", "HND"},
      {"Status1", "ROR"},
      {"Rem1", "รอนำส่งสรรพากร"},
      {"STEP", "1"},
      {"STEPNOW", "1"},
      {"STEPCODE", "TAXR"},
      {"Ref", "บก.28"},
      {"Item", "ภาษีหัก ณ ที่จ่าย "},
      {"TrnIN", "CSH"},
      {"HUGX", "Y"},
      {"SUBTRN", "HUGX"},
      {"TXT", "Y"},
      {"CSHT", ""},
      {"CSHB", "Y"},
      {"CSHB_SD", "L"},
      {"TrnDate", "10 ต.ค. 63"},
      {"Mnth", "10"},
      {"YM", "N"},
  };
  // Both sides are compared as text, so the table can hold plain strings; numbers and money are
  // checked separately below.
  for (const auto& [col, v] : expected) EXPECT_EQ(t[col].Text(), v.Text()) << col;
  EXPECT_EQ(t["Odr"].Int(), 0);
  EXPECT_EQ(t["D8601"].Int(), 20201010);
  // Two kinds of link: CBQID and CSHMJ lead to the payment the tax was withheld from, while LinkID
  // and WG keep the row in the chain of the original receipt.
  EXPECT_EQ(t["CBQID"].Int(), pay);
  EXPECT_EQ(t["CSHMJ"].Int(), pay);
  EXPECT_EQ(t["LinkID"].Int(), src);
  EXPECT_EQ(t["WG"].Int(), src);
  for (const char* col : {"Amt", "CSH", "FLWCSH", "HNDBal", "RCsh", "RCshNB"}) EXPECT_EQ(t[col].Cur(), Baht(10)) << col;
  // The tax stays in hand until it is remitted.
  // The group holds the tax alone: none of it is the school's to pay out.
  EXPECT_EQ(GroupCashLeft(src), Baht(10));
  EXPECT_EQ(journal::SumFundCashByWG(src), Money());
  // The receipt closes because the payment used all of its 1,000, even though the tax row in the
  // same group still holds cash.
  EXPECT_EQ(ReadRow(src)["SIT"].Text(), "-");
}

// The tax row needs three things together: cash, the tax option set and a text that is not blank.
// The first case keeps TFNo "1" from Entry and still gets its row, so TFNo does not decide it.
TEST_F(PaymentTest, TaxRowOnlyForCashWithATaxTyped) {
  struct C {
    const char* payBy;
    bool withTax;
    const char* tax;
    bool row;
  };
  for (const C& c : {C{"CSH", true, "15", true}, C{"CSH", true, " ", false}, C{"CSH", false, "10", false},
                     C{"BNKTF", true, "10", false}}) {
    SCOPED_TRACE(std::string(c.payBy) + " [" + c.tax + "]");
    PaymentEntry e = Entry("020101", c.payBy, "1000");
    e.WithTax = c.withTax;
    e.TaxText = c.tax;
    // Rows pile up over the cases, so each one measures the difference: two rows with tax, one
    // without.
    const int64_t before = CountRows();
    const int64_t pay = journal::RecordPayment(e);
    EXPECT_EQ(CountRows() - before, c.row ? 2 : 1);
    EXPECT_EQ(ReadRow(pay)["HUGX"].Text(), c.row ? "Y" : "");
    if (c.row) {
      EXPECT_EQ(ReadRow(pay + 1)["Amt"].Cur(), Baht(15));
    }
  }
}

TEST_F(PaymentTest, APaymentLandsWholeOrNotAtAll) {
  // A write that fails at the tax row, or at the charge on the cash row, leaves
  // neither the payment row nor anything else behind.
  struct C {
    const char* name;
    const char* trigger;
  };
  for (const C& c : {C{"tax row", "AFTER INSERT ON VORN02 WHEN NEW.FID = '020701'"},
                     C{"charge on the cash row", "AFTER UPDATE ON VORN02"}}) {
    SCOPED_TRACE(c.name);
    // Each pass starts from an empty table, so that the single row counted at the end can only be
    // the receipt.
    Exec("DELETE FROM VORN02");
    lastId_ = 0;
    const int64_t src = AddCashReceipt("020101", 1000);
    // Created after the receipt is stored, so that only RecordPayment can set it off. In SQLite,
    // RAISE(ABORT) undoes just the failing statement; removing the rows written before it takes a
    // transaction around the whole payment.
    Exec(std::string("CREATE TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    PaymentEntry e = Entry("020101", "CSH", "400");
    e.TFNo = "2";
    e.WithTax = true;
    e.TaxText = "4";
    e.Source = SourceOf(src, Baht(1000));
    EXPECT_ANY_THROW(journal::RecordPayment(e));
    // Has to go before the next pass, which creates a trigger of the same name.
    Exec("DROP TRIGGER refuse");
    EXPECT_EQ(CountRows(), 1);
    EXPECT_EQ(ReadRow(src)["JCsh"].Cur(), Money());
    EXPECT_EQ(ReadRow(src)["SIT"].Text(), "HND");
  }
}

// Each case changes a valid cash payment of 600 from a row with 1,000 left, then names the one
// verdict expected. Where several things are wrong at once, the case also fixes which of them is
// reported first.
TEST_F(PaymentTest, ChecksBeforeAnythingIsWritten) {
  struct C {
    const char* name;
    std::function<void(PaymentEntry&)> change;
    // The cash in hand overall and the cash of the payment's fund. The row's own cash left is part
    // of the entry's source.
    Money total, fund;
    PaymentCheck want;
  };
  const Money plenty = Baht(5000);
  const std::vector<C> cases = {
      {"ok", [](PaymentEntry&) {}, plenty, plenty, PaymentCheck::Ok},
      {"equal to every figure",
       [](PaymentEntry& e) {
         // Amount, row, fund and total are all 600: each limit may be reached exactly, and only
         // going above it is refused.
         e.Source->CashLeft = Baht(600);
         e.AmountText = "600";
       },
       Baht(600), Baht(600), PaymentCheck::Ok},
      {"empty amount", [](PaymentEntry& e) { e.AmountText = " "; }, plenty, plenty, PaymentCheck::Incomplete},
      {"zero amount", [](PaymentEntry& e) { e.AmountText = "0.00"; }, plenty, plenty, PaymentCheck::Incomplete},
      {"two points", [](PaymentEntry& e) { e.AmountText = "1.2.3"; }, plenty, plenty, PaymentCheck::BadAmount},
      // Still an amount, past the limit: the limit is what is told.
      {"twenty digits", [](PaymentEntry& e) { e.AmountText = "12345678901234567890"; }, plenty, plenty,
       PaymentCheck::AmountOutOfLimits},
      {"no number and no way of paying",
       [](PaymentEntry& e) {
         // Both the amount and the way of paying are wrong. Missing fields are reported before an
         // unreadable amount.
         e.AmountText = "1.2.3";
         e.TFNo.clear();
       },
       plenty, plenty, PaymentCheck::Incomplete},
      {"no way of paying", [](PaymentEntry& e) { e.TFNo.clear(); }, plenty, plenty, PaymentCheck::Incomplete},
      {"no item chosen", [](PaymentEntry& e) { e.MainGrp = e.SubGrp = e.ItemCode = ""; }, plenty, plenty,
       PaymentCheck::NoItem},
      {"no day picked", [](PaymentEntry& e) { e.DateText = " "; }, plenty, plenty, PaymentCheck::NoDate},
      {"first day of the year", [](PaymentEntry& e) { e.D8601 = 20201001; }, plenty, plenty, PaymentCheck::Ok},
      {"last day of the year", [](PaymentEntry& e) { e.D8601 = 20210930; }, plenty, plenty, PaymentCheck::Ok},
      {"day before the year", [](PaymentEntry& e) { e.D8601 = 20200930; }, plenty, plenty,
       PaymentCheck::DateOutsideYear},
      {"day after the year", [](PaymentEntry& e) { e.D8601 = 20211001; }, plenty, plenty,
       PaymentCheck::DateOutsideYear},
      {"transfer without account",
       [](PaymentEntry& e) {
         // The entry was built as cash, so BB_Id is still empty. A transfer without an account
         // counts as incomplete, while a cheque without one has its own verdict further down.
         e.PayBy = "BNKTF";
         e.TFNo = "4";
       },
       plenty, plenty, PaymentCheck::Incomplete},
      {"tax zero",
       [](PaymentEntry& e) {
         e.WithTax = true;
         e.TaxText = "0";
       },
       plenty, plenty, PaymentCheck::BadTax},
      {"tax above amount",
       [](PaymentEntry& e) {
         // One satang above the 600 paid. A tax equal to the amount is still accepted, as a later
         // case shows.
         e.WithTax = true;
         e.TaxText = "600.01";
       },
       plenty, plenty, PaymentCheck::BadTax},
      {"tax no number",
       [](PaymentEntry& e) {
         e.WithTax = true;
         e.TaxText = "สิบ";
       },
       plenty, plenty, PaymentCheck::BadTax},
      {"tax equal to amount",
       [](PaymentEntry& e) {
         e.WithTax = true;
         e.TaxText = "600";
       },
       plenty, plenty, PaymentCheck::Ok},
      {"above the cash on hand", [](PaymentEntry&) {}, Baht(599), plenty, PaymentCheck::NotEnoughCash},
      {"above the fund's cash", [](PaymentEntry&) {}, plenty, Baht(599), PaymentCheck::NotEnoughFundCash},
      {"above the row's cash left", [](PaymentEntry& e) { e.Source->CashLeft = Baht(599); }, plenty, plenty,
       PaymentCheck::NotEnoughLotCash},
      {"one satang above", [](PaymentEntry& e) { e.AmountText = "600.01"; }, Baht(600), plenty,
       PaymentCheck::NotEnoughCash},
      {"three decimals", [](PaymentEntry& e) { e.AmountText = "12.345"; }, plenty, plenty,
       PaymentCheck::AmountOutOfLimits},
      {"a tenth of a satang", [](PaymentEntry& e) { e.AmountText = "0.001"; }, plenty, plenty,
       PaymentCheck::AmountOutOfLimits},
      {"trailing zeros are two decimals", [](PaymentEntry& e) { e.AmountText = "600.000"; }, plenty, plenty,
       PaymentCheck::Ok},
      {"the largest cheque",
       [](PaymentEntry& e) {
         // The amount equals both the upper limit and the bank figures, so it passes. The cash
         // figures are zero and the source row has only 1,000 left, which shows that neither is
         // compared for a cheque.
         e.PayBy = "CHQ";
         e.TFNo = "3";
         e.BB_Id = "111-2";
         e.AmountText = "9,999,999,999.99";
       },
       Money(), Money(), PaymentCheck::Ok},
      {"a satang above the largest",
       [](PaymentEntry& e) {
         // No account is set here either, so the verdict also shows that the limit is checked
         // before the cheque's account.
         e.PayBy = "CHQ";
         e.TFNo = "3";
         e.AmountText = "10,000,000,000";
       },
       Money(), Money(), PaymentCheck::AmountOutOfLimits},
      {"tax of three decimals",
       [](PaymentEntry& e) {
         // Well below the 600 paid, so only the third decimal is at fault. That is reported as out
         // of limits and not as a bad tax.
         e.WithTax = true;
         e.TaxText = "6.505";
       },
       plenty, plenty, PaymentCheck::AmountOutOfLimits},
      {"cheque not compared with cash",
       [](PaymentEntry& e) {
         e.PayBy = "CHQ";
         e.TFNo = "3";
         e.BB_Id = "111-2";
       },
       Money(), Money(), PaymentCheck::Ok},
      // A cheque is drawn on an account: none chosen, nothing is paid.
      {"cheque without account",
       [](PaymentEntry& e) {
         e.PayBy = "CHQ";
         e.TFNo = "3";
         e.ChequeNo = "0012";
       },
       plenty, plenty, PaymentCheck::NoChequeAccount},
  };
  // The bank holds all a cheque may take; what the bank holds is checked below.
  const Money bank = *Money::Parse("9999999999.99");
  for (const C& c : cases) {
    PaymentEntry e = Entry("020101", "CSH", "600");
    // Set before the change runs, because some changes write through e.Source and need it to be
    // filled.
    e.Source = SourceOf(1, Baht(1000));
    c.change(e);
    // The figures go in by position: total cash, fund cash, the account, the kind's bank money,
    // and the kind's money in that account.
    EXPECT_EQ(journal::CheckPayment(e, {c.total, c.fund, bank, bank, bank}), c.want) << c.name;
  }
}

// Checks the three bank limits one at a time with figures given directly, then has BankMoneyOf
// work out the same figures from stored rows.
TEST_F(PaymentTest, ABankPaymentTakesOnlyMoneyThatLiesInItsAccount) {
  struct C {
    const char* name;
    Money account, kind, kindInAccount;
    PaymentCheck want;
  };
  const Money plenty = Baht(5000);
  for (const C& c : {C{"every figure enough", plenty, plenty, plenty, PaymentCheck::Ok},
                     C{"equal to every figure", Baht(600), Baht(600), Baht(600), PaymentCheck::Ok},
                     C{"above the account", Baht(599), plenty, plenty, PaymentCheck::NotEnoughInAccount},
                     C{"above the kind's bank money", plenty, Baht(599), plenty, PaymentCheck::NotEnoughFundBank},
                     C{"above the kind's money in the account", plenty, plenty, Baht(599),
                       PaymentCheck::NotEnoughFundBankInAccount}}) {
    // A cheque is drawn on its account as a transfer is.
    for (const char* payBy : {"BNKTF", "CHQ"}) {
      PaymentEntry e = Entry("020101", payBy, "600");
      e.BB_Id = "111-2";
      // No cash in hand: a bank payment is not compared with it.
      EXPECT_EQ(journal::CheckPayment(e, {Money(), Money(), c.account, c.kind, c.kindInAccount}), c.want)
          << c.name << " " << payBy;
    }
  }

  // The figures as the record button reads them: the kind's money in other
  // accounts is not this account's.
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(700)}, {"BB_Id", "111-2"}});
  // The three rows differ in kind or account so that each figure has its own sum: account 222-3
  // holds 300 + 900 = 1,200, kind 020101 holds 700 + 300 = 1,000, and only this row belongs to
  // both.
  AddRow({{"FID", "020101"}, {"SPAP", "BNK"}, {"BNK", Baht(300)}, {"BB_Id", "222-3"}});
  AddRow({{"FID", "020301"}, {"SPAP", "BNK"}, {"BNK", Baht(900)}, {"BB_Id", "222-3"}});
  PaymentEntry e = Entry("020101", "BNKTF", "600");
  e.BB_Id = "222-3";
  const journal::MoneyAvailable m = journal::BankMoneyOf(e);
  EXPECT_EQ(m.account, Baht(1200));
  EXPECT_EQ(m.fundBank, Baht(1000));
  EXPECT_EQ(m.fundBankInAccount, Baht(300));
  e.TFNo = "4";
  // The 600 fits within the account's 1,200 and the kind's 1,000, but not within the 300 of that
  // kind in the account, so only the combined figure stops it.
  EXPECT_EQ(journal::CheckPayment(e, m), PaymentCheck::NotEnoughFundBankInAccount);
}

// What a lot can give out on a day: none before it arrives, and never so much that
// a later day would be left below nothing.
TEST_F(PaymentTest, ALotGivesOutOnADayWhatItHoldsThenAndOnEveryLaterDay) {
  const int64_t wg = 40;
  // The lot's running balance is 5,000 from 1 October, 2,000 from 30 October and 2,500 from 5
  // November. The row in group wg + 1 must not count towards it.
  AddRow({{"WG", wg}, {"D8601", int64_t{20201001}}, {"SPAP", "CSH"}, {"HNDBal", Baht(5000)}});
  AddRow({{"WG", wg}, {"D8601", int64_t{20201030}}, {"SPAP", "CSH"}, {"HNDBal", Baht(-3000)}});
  AddRow({{"WG", wg}, {"D8601", int64_t{20201105}}, {"SPAP", "CSH"}, {"HNDBal", Baht(500)}});
  AddRow({{"WG", wg + 1}, {"D8601", int64_t{20201001}}, {"SPAP", "CSH"}, {"HNDBal", Baht(900)}});
  // The answer is the lowest balance from the day asked about onwards. On 26 October the lot holds
  // 5,000, but paying out more than 2,000 would leave 30 October below zero. From 5 November the
  // low point has passed and 2,500 is free.
  for (const auto& [day, want] : {std::pair{int64_t{20200930}, Baht(0)}, std::pair{int64_t{20201001}, Baht(2000)},
                                  std::pair{int64_t{20201026}, Baht(2000)}, std::pair{int64_t{20201030}, Baht(2000)},
                                  std::pair{int64_t{20201104}, Baht(2000)}, std::pair{int64_t{20201105}, Baht(2500)},
                                  std::pair{int64_t{20210930}, Baht(2500)}})
    EXPECT_EQ(GroupOwnCashFrom(wg, day).PlainText(), want.PlainText()) << day;
  // A group without rows gives zero and not an error.
  EXPECT_EQ(GroupOwnCashFrom(99, 20201026), Money());
}

TEST_F(PaymentTest, TextRules) {
  // Two prefixes share "BJ", a leading blank does not matter, and any other voucher tried here,
  // including an empty one, gives an empty code.
  for (const auto& [voucher, codeJ] : {std::pair{" บจ.12", "BJ"}, std::pair{"บส.3", "BJ"}, std::pair{" บค.4", "BK"},
                                       std::pair{"บก.28", ""}, std::pair{"", ""}})
    EXPECT_EQ(journal::CodeJOfVoucher(voucher), codeJ) << voucher;
  // The tax is one per cent and is not rounded: 12,345.67 gives 123.4567. CheckPayment refuses a
  // tax with a third decimal, so such a figure cannot be used as the tax text as it stands.
  for (const auto& [amount, tax] :
       {std::pair{Baht(1000), Baht(10)}, std::pair{*Money::Parse("12345.67"), *Money::Parse("123.4567")},
        std::pair{*Money::Parse("0.5"), *Money::Parse("0.005")}, std::pair{Money(), Money()}})
    EXPECT_EQ(journal::WithheldTaxOf(amount), tax) << amount.PlainText();
  // Takes the part after the colon and drops the blanks around it; a text that is empty stays
  // empty.
  EXPECT_EQ(journal::PlanNameOf("01   :   แผนงาน ก"), "แผนงาน ก");
  EXPECT_EQ(journal::PlanNameOf(""), "");
}

}  // namespace
}  // namespace journaltest
