#pragma once
// Stand-ins for the screens that open the chart pickers: each records which of
// its timers fired, so a test sees exactly which hand-back a picker chose.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/database.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/forms/runtime.h"
#include "support/program_test.h"

namespace charttest {

class StubOpener : public forms::Form {
 public:
  StubOpener(const std::string& name, const std::vector<std::string>& timers, std::vector<std::string>* fired)
      : forms::Form(name) {
    for (const std::string& t : timers) {
      timers_.push_back(std::make_unique<forms::Timer>(this, t.c_str()));
      forms::Timer* tm = timers_.back().get();
      tm->Interval = 100;
      tm->onTimer = [tm, fired, tag = name + "." + t] {
        fired->push_back(tag);
        tm->Enabled = false;
      };
    }
  }

 private:
  std::vector<std::unique_ptr<forms::Timer>> timers_;
};

// Every opener the pickers and editors report to, with their timers.
inline const std::map<std::string, std::vector<std::string>>& OpenerTimers() {
  static const std::map<std::string, std::vector<std::string>> m = {
      {"frmMain_RubJai",
       {"tmrPrepairDataRub", "tmrSelectVornItemRub", "tmrSelectVornItemJai", "tmrNoActionRub", "tmrNoActionJai"}},
      {"frmYokMa", {"tmrSelectVornItem", "tmrNotSelectVornType"}},
      {"frmEDIT_YokMa", {"tmrSelectVornItem", "tmrNotSelectVornType"}},
      {"frmYuum", {"tmrSelectVornItem"}},
      {"frmEDIT_Yuum", {"tmrSelectVornItem"}},
      {"frmBankTrans", {"tmrBNKTransferTo"}},
      {"frmPraKun", {}},
  };
  return m;
}

class ChartTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetUp_Openers();
  }
  // Puts the stand-ins behind the openers' names (again after a run reset).
  void SetUp_Openers() {
    for (const auto& [name, timers] : OpenerTimers()) {
      auto* log = &fired;
      std::string n = name;
      std::vector<std::string> t = timers;
      forms::OverrideForm(n, [n, t, log] { return std::make_unique<StubOpener>(n, t, log); });
    }
  }

  void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Connection cn;
    OpenWriteConnection(cn);
    cn.Execute(sql, params);
    cn.Close();
  }
  // One column of the FDB (or another chart table) row with that code; "<none>" when no row.
  std::string ChartField(const std::string& idNo, const std::string& column, const std::string& table = "FDB") {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT * FROM " + table + " WHERE Id_No = ?", cn, {idNo});
    std::string v = rs.Eof() ? "<none>" : rs[column].Text();
    rs.Close();
    cn.Close();
    return v;
  }
  void AddChartRow(const std::string& table, const std::string& sub, const std::string& code, int odr,
                   const std::string& name, const std::string& catr = "INCM", const std::string& rkn = "INCMN",
                   const std::string& sbcatr = "INCM") {
    Exec("INSERT INTO " + table +
             " (MainGrp, SubGrp, ItemCode, Odr, Id_No, FinGrp, FinType, CATR, SBCATR, RKN, Name, "
             "sName, FName) VALUES ('02', ?, ?, ?, ?, 'เงินนอกงบประมาณ', 'เงินรายได้สถานศึกษา', ?, ?, ?, ?, ?, ?)",
         {sub, code, odr, "02" + sub + code, catr, sbcatr, rkn, name, name, name});
  }
  // Runs the timers that a closed picker switched on.
  void Deliver() { h.Advance(2000); }

  std::vector<std::string> fired;
};

}  // namespace charttest
