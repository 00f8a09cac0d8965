// Times the question the journal asks before it deletes a row (what goes with
// it, what it would leave below zero) and the deletion itself, undone, for a row
// of each kind of work a quarter into a busy fiscal year (30,000 journal rows
// written by the program's own writers), on the one-year file and on the same
// file grown to ten years. What a deletion costs must follow what it touches, not
// what the file holds: each must stay well under the limit on both files.
//
//   row_deletion [runs]   runs of each (default 5); the best is shown
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_file.h"
#include "journal/rowactions_cascade.h"
#include "platform/db/recordset.h"
#include "year_file.h"

namespace {

constexpr double kLimitMs = 100;

struct Undo {};

struct Kind {
  std::string name;
  int64_t idNo = 0;
};

// The first row a quarter into the year of each work code (and each branch of
// the code's) that the journal offers for deletion: later rows stand on it.
std::vector<Kind> RowsOfEachKind() {
  std::map<std::string, int64_t> byKind;
  {
    db::Connection cn;
    OpenReadConnection(cn);
    db::Recordset rs;
    rs.Open("SELECT Id_No FROM VORN02 WHERE FYear = ? AND ifnull(YM, '') <> 'Y' ORDER BY Id_No", cn,
            {mdMain::CurVornYear});
    std::vector<int64_t> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs["Id_No"].Int());
    rs.Close();
    cn.Close();
    for (size_t i = ids.size() / 4; i < ids.size() && byKind.size() < 40; ++i) {
      journal::StoredRow r;
      if (!journal::ReadStoredRow(ids[i], r)) continue;
      const journal::CascadeBranch* b = journal::BranchFor(r);
      if (!b) continue;
      const std::string kind = (r.WRKCode.empty() ? std::string("(payment)") : r.WRKCode) + " #" +
                               std::to_string(b - journal::CascadeBranches().data());
      if (byKind.count(kind) || !journal::CanDeleteRow(r)) continue;
      byKind[kind] = ids[i];
    }
  }
  std::vector<Kind> out;
  for (const auto& [k, id] : byKind) out.push_back({k, id});
  return out;
}

void Run(int years, int runs, bool& over) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("mt_bench_row_deletion_" + std::to_string(::getpid()) + "_" + std::to_string(years));
  bench::OpenYearFile(dir, years);
  std::printf("\n%d year%s, %lld journal rows in the file\n", years, years > 1 ? "s" : "",
              static_cast<long long>(bench::FileRows()));
  std::printf("%-18s %8s %6s %6s %6s %10s %10s\n", "row (branch)", "Id_No", "withIt", "below", "stand", "plan ms",
              "delete ms");
  for (const Kind& k : RowsOfEachKind()) {
    journal::DeletionPlan plan;
    const auto times = bench::BestInTurns(runs, {[&] { plan = journal::PlanRowDeletion(k.idNo); },
                                                 [&] {
                                                   try {
                                                     db::WriteScope scope;
                                                     journal::DeleteRowCascade(k.idNo);
                                                     throw Undo{};
                                                   } catch (const Undo&) {}
                                                 }});
    const bool slow = times[0].wall > kLimitMs || times[1].wall > kLimitMs;
    over = over || slow;
    std::printf("%-18s %8lld %6zu %6s %6zu %10.2f %10.2f%s\n", k.name.c_str(), static_cast<long long>(k.idNo),
                plan.withIt.size(), plan.leavesBelowZero ? "yes" : "no", plan.standingOn.size(), times[0].wall,
                times[1].wall, slow ? "  over the limit" : "");
  }
  db::Connection::ReleaseIdle();
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bool over = false;
  std::printf("the plan of a row's deletion and the deletion (undone), best of %d; limit %.0f ms\n", runs, kLimitMs);
  Run(1, runs, over);
  Run(10, runs, over);
  return over ? 1 : 0;
}
