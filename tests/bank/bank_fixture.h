#pragma once
// A fresh database of fiscal year 2564 with accounts and journal rows for the
// bank screens, and stand-ins for the screens they notify.
#include <memory>
#include <string>
#include <vector>

#include "bank/bank_frame.h"
#include "core/calendar_picker.h"
#include "core/lookups.h"
#include "core/mdMain.h"
#include "journal/journal_fixture.h"
#include "platform/forms/forms.h"
#include "support/calendar_clicks.h"

namespace banktest {

using journaltest::Row;

// Every timer switched on in a stand-in screen, as "form.timer", in firing order.
inline std::vector<std::string>& NoticeLog() {
  static std::vector<std::string> log;
  return log;
}

class NoticeStub : public forms::Form {
 public:
  NoticeStub(const std::string& name, const std::vector<std::string>& timers) : forms::Form(name) {
    for (const std::string& t : timers) {
      timers_.push_back(std::make_unique<forms::Timer>(this, t.c_str()));
      forms::Timer* tmr = timers_.back().get();
      tmr->Interval = 100;
      tmr->onTimer = [this, tmr, name, t] {
        NoticeLog().push_back(name + "." + t);
        tmr->Enabled = false;
      };
    }
  }

 private:
  std::vector<std::unique_ptr<forms::Timer>> timers_;
};

inline void StubScreen(const std::string& name, std::vector<std::string> timers) {
  forms::OverrideForm(name, [name, timers] { return std::make_unique<NoticeStub>(name, timers); });
}

class BankTest : public journaltest::FreshDatabaseTest {
 protected:
  BankTest() : FreshDatabaseTest("mt_bank_") {}
  void SetUp() override {
    FreshDatabaseTest::SetUp();
    NoticeLog().clear();
  }

  void AddAccount(int no, const std::string& id, const std::string& name, const std::string& bank = "ธนาคารกรุงไทย",
                  const std::string& type = "ออมทรัพย์") {
    Insert("BookBank", {{"BB_No", no}, {"Bank", bank}, {"AType", "4"}, {"Acc", type}, {"BB_Id", id}, {"BB_Nm", name}});
  }
  // A journal row of a year with the columns given.
  void AddRow(const std::string& year, int64_t id, Row more) {
    Row r = {{"FYear", year}, {"Id_No", id}, {"FTran", "R"}, {"D8601", int64_t{20201005}}, {"TrnDate", "5 ต.ค. 63"}};
    for (auto& [k, v] : more) r[k] = v;
    Insert("VORN02", r);
  }
  std::string Text(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open(sql, cn, params);
    const std::string out = rs.Eof() || rs["V"].IsNull() ? "" : rs["V"].Text();
    rs.Close();
    cn.Close();
    return out;
  }
  int64_t Count(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Count(*) AS N FROM " + sql, cn, params);
    const int64_t n = rs["N"].Int();
    rs.Close();
    cn.Close();
    return n;
  }
  // A column of a 2564 journal row, as text.
  std::string Col(int64_t id, const std::string& col) {
    return Text("SELECT " + col + " AS V FROM VORN02 WHERE FYear = '2564' AND Id_No = ?", {id});
  }
  // Clicks the day of the month shown in the screen's calendar.
  void PickDay(bank::BankScreen& s, int day) { testsupport::ClickDay(s.cal, day); }
  std::vector<std::string> Column(const forms::FlexGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < g.Rows.get(); ++r) out.push_back(g.TextMatrix(r, col));
    return out;
  }
};

}  // namespace banktest
