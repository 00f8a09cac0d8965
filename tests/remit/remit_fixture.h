#pragma once
// Journals of withheld tax for the remittance tests: tax rows typed in the journal
// and tax rows withheld from payments, as the receipt and payment panels write them.
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMyFunction.h"
#include "journal/payment_fixture.h"
#include "support/calendar_clicks.h"

namespace remittest {

using journaltest::Baht;
using journaltest::Row;

class RemitTest : public journaltest::PaymentTest {
 protected:
  // A withheld-tax receipt typed in the journal, waiting; its Id_No.
  int64_t AddTypedTax(int64_t baht, int64_t d8601 = 20201010, Row more = {}) {
    const int64_t id = lastId_ + 1;
    Row r = {{"Id_No", id},
             {"D8601", d8601},
             {"TrnDate", "10 ต.ค. 63"},
             {"FTran", "R"},
             {"TrnType", "1"},
             {"MainGrp", "02"},
             {"SubGrp", "07"},
             {"ItemCode", "01"},
             {"FID", "020701"},
             {"CATR", "TAX"},
             {"SBCATR", "TAX"},
             {"RKN", "TAX"},
             {"WRKCode", "TAXR"},
             {"STEPCODE", "TAXR"},
             {"Item", "หักภาษี ณ ที่จ่าย"},
             {"Amt", Baht(baht)},
             {"CSH", Baht(baht)},
             {"FLWCSH", Baht(baht)},
             {"HNDBal", Baht(baht)},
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
             {"LinkID", id},
             {"WG", id},
             {"CBQID", int64_t{999}},
             {"YM", "N"}};
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
    return id;
  }
  // A payment of `baht` from cash row `cashId` with `tax` withheld: the payment
  // and its waiting tax row; the tax row's Id_No.
  int64_t AddPaymentWithTax(int64_t cashId, int64_t baht, int64_t tax, int64_t d8601 = 20201015) {
    const int64_t pay = lastId_ + 1;
    const Row cash = ReadRow(cashId);
    AddRow({{"Id_No", pay},          {"D8601", d8601},        {"FTran", "J"},      {"TrnType", "2"},
            {"WRKCode", "SSDJ"},     {"MainGrp", "02"},       {"SubGrp", "01"},    {"ItemCode", "03"},
            {"FID", "020103"},       {"CATR", "SSDY"},        {"Amt", Baht(baht)}, {"CSH", Baht(-baht)},
            {"FLWCSH", Baht(-baht)}, {"HNDBal", Baht(-baht)}, {"SPAP", "CSH"},     {"SIT", "-"},
            {"Status", "-"},         {"HUGX", "Y"},           {"SUBTRN", "HUGX"},  {"LinkID", cash.at("LinkID")},
            {"WG", cash.at("WG")},   {"CBQID", cashId},       {"CSHMJ", cashId},   {"YM", "N"}});
    return AddTypedTax(tax, d8601,
                       {{"HUGX", "Y"},
                        {"SUBTRN", "HUGX"},
                        {"Ref", "บก.28"},
                        {"LinkID", cash.at("LinkID")},
                        {"WG", cash.at("WG")},
                        {"CBQID", pay},
                        {"CSHMJ", pay}});
  }
  // State revenue received (cash in hand unless `more` says otherwise), waiting
  // for remittance; its Id_No.
  int64_t AddPub(int64_t baht, int64_t d8601, const std::string& fid, const std::string& rkn, Row more = {}) {
    const int64_t id = lastId_ + 1;
    Row r = {{"Id_No", id},
             {"D8601", d8601},
             {"TrnDate", "d" + std::to_string(d8601 % 100)},
             {"FTran", "R"},
             {"TrnType", "1"},
             {"MainGrp", fid.substr(0, 2)},
             {"SubGrp", fid.substr(2, 2)},
             {"ItemCode", fid.substr(4, 2)},
             {"FID", fid},
             {"CATR", "PUB"},
             {"SBCATR", "-"},
             {"RKN", rkn},
             {"WRKCode", "PUBR"},
             {"Item", "รับ " + fid},
             {"Amt", Baht(baht)},
             {"CSH", Baht(baht)},
             {"FLWCSH", Baht(baht)},
             {"HNDBal", Baht(baht)},
             {"SPAP", "CSH"},
             {"SIT", "HND"},
             {"Status", "ROR"},
             {"Rem", "รอนำส่ง รายได้แผ่นดิน"},
             {"SPAP1", "CSH"},
             {"SIT1", "HND"},
             {"Status1", "ROR"},
             {"STEP", "1"},
             {"STEPNOW", "1"},
             {"LinkID", id},
             {"WG", id},
             {"CBQID", int64_t{999}},
             {"YM", "N"}};
    for (auto& [k, v] : more) r[k] = v;
    AddRow(r);
    return id;
  }
  std::string Text(int64_t id, const char* col) {
    const Row r = ReadRow(id);
    const auto it = r.find(col);
    return it == r.end() || it->second.IsNull() ? std::string() : TrimStoredText(it->second.Text());
  }
  int64_t Int(int64_t id, const char* col) {
    const Row r = ReadRow(id);
    return r.at(col).IsNull() ? 0 : r.at(col).Int();
  }
  Money Cur(int64_t id, const char* col) {
    const Row r = ReadRow(id);
    return r.at(col).IsNull() ? Money() : r.at(col).Cur();
  }
  bool IsNull(int64_t id, const char* col) { return ReadRow(id).at(col).IsNull(); }
};

}  // namespace remittest

namespace remittest {

// Takes day d8601 in calendar `cal` as the user does: year, month, then the day.
inline void PickDay(core::CalendarPicker& cal, int64_t d8601) { testsupport::PickDate(cal, d8601); }

}  // namespace remittest
