// The columns a receipt or payment rewrite assigns, by the loaded and the chosen
// form: what a later column assignment leaves as the row's value.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/mdMain.h"
#include "journal/payment_edit.h"
#include "journal/receipt_edit.h"
#include "journal/row_editor_frame.h"

namespace {

using journal::ReceiptColumns;
using Want = std::map<std::string, std::optional<db::Value>>;  // nullopt: not written

// The last assignment to a column wins: the scan runs to the end of the list instead of stopping
// at the first match, so a column set early by a general rule and again by a narrower one yields
// the second value. Nullopt comes back only when no entry names the column, which is different
// from a column written as zero or as empty text.
std::optional<db::Value> Final(const ReceiptColumns& c, const std::string& column) {
  std::optional<db::Value> v;
  for (const auto& [k, val] : c)
    if (k == column) v = val;
  return v;
}

// Checks only the columns named in `want`; a column the rewrite assigns but the table leaves out
// passes unnoticed, so a column that must stay untouched has to be listed with kNot. The function
// returns void because ASSERT_TRUE needs that to leave it.
void ExpectColumns(const ReceiptColumns& c, const Want& want, const std::string& label) {
  for (const auto& [col, v] : want) {
    const auto got = Final(c, col);
    if (!v) {
      EXPECT_FALSE(got.has_value()) << label << ": " << col << " written as " << got->Text();
    } else {
      // Guards the dereferences below. A failure returns from this helper only: the remaining
      // columns of this case are skipped, and the caller's loop goes on with the next case.
      ASSERT_TRUE(got.has_value()) << label << ": " << col << " not written";
      // The expected value's type picks the comparison. Text is compared as text, everything else
      // through Cur(), so a whole number such as the D8601 day is also compared as money.
      if (v->IsText()) EXPECT_EQ(got->Text(), v->Text()) << label << ": " << col;
      else EXPECT_EQ(got->Cur(), v->Cur()) << label << ": " << col;
    }
  }
}

// The amount Receipt() puts in each edit, so a table entry of A means the whole 1,500 baht went
// into that column.
const Money A = Money::FromBaht(1500);
// Zero that must be written, clearing what the column held before. It is not interchangeable with
// kNot, which demands that the stored value be left alone.
const Money Z;
const std::nullopt_t kNot = std::nullopt;

// Builds an edit whose row, day, text and amount are fixed, so that differences between cases come
// from the two forms and from what a test sets afterwards. The cheque number and the moved-on flag
// are not set here.
journal::ReceiptEdit Receipt(const std::string& loaded, const std::string& chosen) {
  journal::ReceiptEdit e;
  e.idNo = 7;
  e.d8601 = 20210115;
  e.month = "01";
  e.dateText = "15 ม.ค. 64";
  e.ref = "บร.1/5";
  e.itemText = "รับเงินอุดหนุน";
  e.amount = A;
  e.loadedForm = loaded;
  e.moneyForm = chosen;
  // Only CSH, BNK and CHQ get a number here. INT gets an empty one, yet its case expects TFNo "4",
  // so that value has to come from the function under test.
  e.optionNo = chosen == "CSH" ? "1" : chosen == "BNK" ? "2" : chosen == "CHQ" ? "3" : "";
  e.mainGrp = "02";
  return e;
}

// The stored row behind every receipt case. The values are positional, so their order must follow
// the struct's fields. The account number and name come back in the CSH to BNK case, as BB_Id,
// BB_Nm and inside the Rem text.
journal::StoredReceipt SubsidyRow() {
  return {"R", "SSDY", "HEADP", "01", "01", "123-4-56789-0", "ออมทรัพย์โรงเรียน", "SSD"};
}

TEST(ReceiptEditColumns, LoadedFormTimesChosenForm) {
  struct Case {
    const char* loaded;
    const char* chosen;
    const char* chequeNo;
    Want want;
  };
  // Equal forms leave most state columns unwritten, while a changed form writes them and also
  // empties the old form's money. From CHQ to CSH, for instance, CHQ becomes zero while CSH and
  // HNDBal become 1,500, so the amount does not stay in both places.
  const Case cases[] = {
      // Saved in its loaded form: the tables as they stand.
      {"CSH",
       "CSH",
       "",
       {{"SPAP", db::Value("CSH")},
        {"SIT", kNot},
        {"Status", kNot},
        {"STEPCODE", db::Value("REV")},
        {"JBLev", kNot},
        {"CSHT", db::Value("Y")},
        {"CSH", A},
        {"FLWCSH", A},
        {"HNDBal", A},
        {"BNK", Z},
        {"CHQ", Z},
        {"TrnIN", db::Value("CSH")},
        {"TFNo", db::Value("1")},
        {"CSHB_SD", db::Value("L")},
        {"WRKCode", kNot},
        {"Rem", kNot},
        {"JCsh", kNot}}},
      // A bank receipt stays in the bank with its remark.
      {"BNK",
       "BNK",
       "",
       {{"SPAP", db::Value("BNK")},
        {"SIT", kNot},
        {"Rem", kNot},
        {"STEPCODE", db::Value("SAV")},
        {"JBLev", db::Value("S")},
        {"BT", db::Value("Y")},
        {"BNK", A},
        {"FLWBNK", A},
        {"CSH", Z},
        {"HNDBal", Z},
        {"CSHT", db::Value("")},
        {"TFNo", db::Value("2")}}},
      {"CHQ",
       "CHQ",
       "4455",
       {{"SPAP", db::Value("CHQ")},
        {"SIT", db::Value("CHQ")},
        {"STEPCODE", db::Value("RCHQ")},
        {"JBLev", db::Value("R")},
        {"QT", db::Value("Y")},
        {"CHQ", A},
        {"CSH", Z},
        {"CHQ_No", db::Value("4455")},
        {"Rem", db::Value("เช็ค No. 4455")},
        {"Rem1", db::Value("เช็ค No. 4455")},
        {"TFNo", db::Value("3")}}},
      {"CHQ", "CHQ", "", {{"Rem", db::Value("เช็ค")}, {"Rem1", db::Value("เช็ค")}, {"CHQ_No", db::Value("")}}},
      // Interest saved without a choice keeps its state and its bank money.
      {"INT",
       "INT",
       "",
       {{"SPAP", kNot},
        {"SIT", kNot},
        {"STEPCODE", kNot},
        {"TFNo", db::Value("4")},
        {"BNK", A},
        {"FLWBNK", A},
        {"AMTR", A},
        {"CSHT", db::Value("")},
        {"QT", db::Value("")},
        {"CSH", Z},
        {"CHQ", Z}}},
      // A changed form takes the whole state of a new receipt of that form.
      {"CSH",
       "CHQ",
       "9001",
       {{"SPAP", db::Value("CHQ")},
        {"SIT", db::Value("CHQ")},
        {"Status", db::Value("ROR")},
        {"SPAP1", db::Value("CHQ")},
        {"SIT1", db::Value("CHQ")},
        {"Status1", db::Value("ROR")},
        {"WRKCode", db::Value("RCHQ")},
        {"STEPCODE", db::Value("RCHQ")},
        {"CHQ", A},
        {"CSH", Z},
        {"FLWCSH", Z},
        {"HNDBal", Z},
        {"CSHT", db::Value("")},
        {"Rem", db::Value("เช็ค No. 9001")}}},
      {"CHQ",
       "CSH",
       "",
       {{"SPAP", db::Value("CSH")},
        {"SIT", db::Value("HND")},
        {"Status", db::Value("HND")},
        {"SIT1", db::Value("HND")},
        {"Status1", db::Value("HND")},
        {"WRKCode", db::Value("SSDR")},
        {"STEPCODE", db::Value("REV")},
        {"CHQ", Z},
        {"QT", db::Value("")},
        {"CSH", A},
        {"HNDBal", A},
        {"JCsh", Z}}},
      {"CSH",
       "BNK",
       "",
       {{"SPAP", db::Value("BNK")},
        {"SIT", db::Value("BNK")},
        {"Status", db::Value("")},
        {"BB_Id", db::Value("123-4-56789-0")},
        {"BB_Nm", db::Value("ออมทรัพย์โรงเรียน")},
        {"Rem", db::Value("บ/ช ออมทรัพย์โรงเรียน เลขที่ 123-4-56789-0")},
        {"BNK", A},
        {"CSH", Z},
        {"HNDBal", Z},
        {"WRKCode", db::Value("SSDR")}}},
      {"INT", "CSH", "", {{"SPAP", db::Value("CSH")}, {"SIT", db::Value("HND")}, {"CSH", A}, {"BNK", Z}}},
  };
  for (const Case& c : cases) {
    // A fresh edit for each case, so no cheque number carries over from the one before.
    journal::ReceiptEdit e = Receipt(c.loaded, c.chosen);
    e.chequeNo = c.chequeNo;
    ExpectColumns(journal::ReceiptEditColumns(e, SubsidyRow()), c.want, std::string(c.loaded) + ">" + c.chosen);
  }
}

// Loaded and chosen form are the same in each case, which leaves the group, the voucher reference
// and the moved-on flag to explain the differences.
TEST(ReceiptEditColumns, ItemGroupVoucherBookAndKeptMoney) {
  struct Case {
    const char* label;
    const char* mainGrp;
    const char* ref;
    const char* form;
    bool movedOn;
    Want want;
  };
  // The reference's prefix selects CodeJ: บร. gives BR, บส. gives BJ, บค. gives BK, and บก. leaves
  // the column alone. Group 02 puts the 1,500 in AMTR and zeroes AMTJ; group 03 zeroes AMTR and
  // does not touch AMTJ.
  const Case cases[] = {
      {"02", "02", "บร.1/5", "CSH", false, {{"AMTR", A}, {"AMTJ", Z}, {"CodeJ", db::Value("BR")}}},
      {"03", "03", "บส.4", "CSH", false, {{"AMTR", Z}, {"AMTJ", kNot}, {"CodeJ", db::Value("BJ")}}},
      {"03 bank", "03", "บค.2", "BNK", false, {{"AMTR", Z}, {"CodeJ", db::Value("BK")}}},
      {"other book", "02", "บก.28", "CSH", false, {{"CodeJ", kNot}}},
      // No money columns of its own: its money stays as stored.
      {"DOC",
       "02",
       "บร.1/5",
       "DOC",
       false,
       {{"Amt", kNot},
        {"CSH", kNot},
        {"AMTR", kNot},
        {"SPAP", kNot},
        {"Item", db::Value("รับเงินอุดหนุน")},
        {"D8601", db::Value(int64_t{20210115})}}},
      // Money carried on: the state the later rows left stays.
      {"moved on",
       "02",
       "บร.1/5",
       "CHQ",
       true,
       {{"SIT", kNot}, {"Status", kNot}, {"STEPCODE", kNot}, {"JBLev", kNot}, {"CHQ", A}}},
  };
  for (const Case& c : cases) {
    journal::ReceiptEdit e = Receipt(c.form, c.form);
    e.mainGrp = c.mainGrp;
    e.ref = c.ref;
    e.moneyMovedOn = c.movedOn;
    ExpectColumns(journal::ReceiptEditColumns(e, SubsidyRow()), c.want, c.label);
  }
}

// Moving a receipt to another day rewrites its date columns but none of those that order it or tie
// it to other rows.
TEST(ReceiptEditColumns, DateColumnsFollowTheNewDay) {
  journal::ReceiptEdit e = Receipt("CSH", "CSH");
  e.d8601 = 20201110;
  e.month = "11";
  const ReceiptColumns c = journal::ReceiptEditColumns(e, SubsidyRow());
  ExpectColumns(c,
                {{"D8601", db::Value(int64_t{20201110})},
                 {"Mnth", db::Value("11")},
                 {"Odr", kNot},
                 {"FID", kNot},
                 {"LinkID", kNot},
                 {"WG", kNot}},
                "November");
  // Month 11 becomes 2, as in a count that starts with October. It is read as an integer here
  // because ExpectColumns would compare it as money.
  EXPECT_EQ(Final(c, "iMnth")->Int(), 2);
}

// An empty `set` stands for the transfer: the column set stays empty while the form becomes BTNF.
// `avail` is the cash the source group has for this payment, and its relation to `amount` matters
// to the cash cases.
journal::PaymentEdit Payment(const std::string& set, Money amount, Money avail) {
  journal::PaymentEdit e;
  e.idNo = 9;
  e.d8601 = 20210120;
  e.month = "01";
  e.dateText = "20 ม.ค. 64";
  e.voucher = "บจ.3";
  e.itemText = "ค่าวัสดุ";
  e.amount = amount;
  e.columnSet = set;
  e.moneyForm = set.empty() ? "BTNF" : set;
  e.optionNo = set == "CSH" ? "1" : set == "CHQ" ? "3" : "";
  e.mainGrp = "02";
  e.srcCashAvail = avail;
  return e;
}

// Money leaving is written negative in the cash and bank columns, while AMTJ keeps the positive
// amount: a cash payment of 300 gives CSH, FLWCSH and HNDBal -300 but AMTJ 300.
TEST(PaymentEditColumns, ByColumnSet) {
  const Money B3 = Money::FromBaht(300), B5 = Money::FromBaht(500);
  struct Case {
    const char* label;
    journal::PaymentEdit e;
    journal::StoredPayment stored;
    Want want;
  };
  // The variants are finished before the table is built, because each Case holds its own copy of
  // the edit and later changes would not reach it.
  journal::PaymentEdit taxed = Payment("CSH", B3, B3);
  taxed.taxMark = true;
  taxed.optionNo = "2";
  journal::PaymentEdit cheque = Payment("CHQ", B5, B3);
  cheque.chequeNo = "77";
  journal::PaymentEdit group03 = Payment("CSH", B3, B3);
  group03.mainGrp = "03";
  group03.voucher = "บก.1";
  // Paying 300 out of 300 leaves SIT "-", while 300 out of 500 leaves "JAI". The stored row
  // matters too: the same 500 cheque writes BNK as zero over an empty row, but -500 over one that
  // carries an account number. The row stored with SND keeps its STEPCODE and RKN.
  const Case cases[] = {
      {"cash, all the group's cash",
       Payment("CSH", B3, B3),
       {},
       {{"SIT", db::Value("-")},
        {"Status", db::Value("-")},
        {"SPAP", db::Value("CSH")},
        {"TrnOUT", db::Value("CSH")},
        {"TFNo", db::Value("1")},
        {"CSH", -B3},
        {"FLWCSH", -B3},
        {"HNDBal", -B3},
        {"CHQ", Z},
        {"RKN", db::Value("CSHJ")},
        {"STEPCODE", db::Value("CSHJ")},
        {"HUGX", db::Value("")},
        {"CSHT", db::Value("Y")},
        {"CodeJ", db::Value("BJ")},
        {"AMTJ", B3},
        {"AMTR", Z},
        {"CHQ_No", kNot}}},
      {"cash, part of it", Payment("CSH", B3, B5), {}, {{"SIT", db::Value("JAI")}}},
      {"cash with tax", taxed, {}, {{"HUGX", db::Value("Y")}, {"TFNo", db::Value("2")}}},
      {"cheque",
       cheque,
       {},
       {{"SPAP", db::Value("CHQ")},
        {"SIT", db::Value("-")},
        {"STEPCODE", db::Value("CHQJ")},
        {"CSHT", db::Value("")},
        {"CSH", Z},
        {"CHQ", kNot},
        {"FLWCSH", kNot},
        {"HNDBal", kNot},
        {"RKN", kNot},
        {"HUGX", kNot},
        {"CHQ_No", db::Value("77")},
        {"Rem", db::Value("เช็คเลขที่  77")},
        {"BNK", Z}}},
      {"cheque drawn on an account",
       cheque,
       {"CHQJ", B5, Z, 0, "020101", "111-1-11111-1"},
       {{"BNK", -B5}, {"FLWBNK", -B5}, {"CHQ", kNot}, {"CSH", Z}, {"HNDBal", kNot}}},
      {"transfer",
       Payment("", B5, B5),
       {},
       {{"SPAP", db::Value("BTNF")}, {"TFNo", db::Value("")}, {"BNK", -B5}, {"FLWBNK", -B5}, {"CSH", kNot}}},
      {"group 03, other book", group03, {}, {{"AMTR", kNot}, {"AMTJ", kNot}, {"CodeJ", kNot}}},
      {"remittance",
       Payment("CSH", B3, B3),
       {"SND", B3, -B3, 4, "", ""},
       {{"STEPCODE", kNot}, {"RKN", kNot}, {"CSH", -B3}, {"STEP", db::Value("4")}}},
  };
  for (const Case& c : cases) ExpectColumns(journal::PaymentEditColumns(c.e, c.stored), c.want, c.label);
}

// A payment's HNDBal is stored negative, so the group's present cash already lacks it. Subtracting
// it gives the limit: 200 - (-300) = 500. With no cash left the limit is 300, so the payment can
// still be saved at its own amount.
TEST(PaymentEditColumns, PayableIsTheGroupsCashWithThePaymentGivenBack) {
  journal::StoredPayment p;
  p.HNDBal = -Money::FromBaht(300);
  EXPECT_EQ(journal::PayableUpTo(Money::FromBaht(200), p), Money::FromBaht(500));
  EXPECT_EQ(journal::PayableUpTo(Money(), p), Money::FromBaht(300));
}

// Only acceptance is checked, not the parsed amount. A thousands comma and satang pass; zero,
// empty text, a second point, a minus sign or trailing letters give no value.
TEST(RowEditorChecks, AmountsAboveZeroOnly) {
  const std::pair<const char*, bool> cases[] = {{"1,500", true},  {"0.50", true}, {"0", false},  {"", false},
                                                {"1.2.3", false}, {"-5", false},  {"12a", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(journal::PositiveAmount(text).has_value(), ok) << text;
}

}  // namespace
