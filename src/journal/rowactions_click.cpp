/*
 * Turns what a click on the journal grid finds (cell text, a marker, a row's codes) into values
 * and a description of the screen to open, and paints the current row. FollowUpFor picks by switch
 * and EditorFor by a static table; neither opens anything, and nullopt means there is no screen.
 * The painting functions work through the grid's own current cell, so they move Row and Col as
 * they go.
 */
#include "journal/rowactions_click.h"

#include <vector>

#include "journal/rowactions_vouchers.h"

namespace journal {

int64_t CellNumber(const std::string& text) { return LeadingNumber(text); }

Money CellAmount(const std::string& text) { return Money::Parse(text).value_or(Money()); }

// NumFakZn and RubKuunZn share one screen and differ by sub-menu code; the other markers leave
// that code unchanged. With no default case, a compiler can warn when a new MarkerKind is not
// handled.
std::optional<FollowUpOpen> FollowUpFor(MarkerKind k, const std::string& name) {
  switch (k) {
    case MarkerKind::WDW: return FollowUpOpen{"frmUG_WDW", "ถอน " + name, std::nullopt};
    case MarkerKind::SAVCHQ: return FollowUpOpen{"frmUG_CHQSV", "นำเช็ค " + name + "ฝากเข้า บ/ช ", std::nullopt};
    case MarkerKind::NumSongTAX: return FollowUpOpen{"frmUG_TAX_NamSong", "นำส่งภาษีเงินได้ หัก ณ ที่จ่าย", std::nullopt};
    case MarkerKind::NumSongPUB:
      return FollowUpOpen{"frmUG_PUB_NamSong", "นำส่งเงินได้แผ่นดิน (" + name + ")", std::nullopt};
    case MarkerKind::Kuun: return FollowUpOpen{"frmUG_Kuun", "ส่งคืนเงินยืม (" + name + ")", std::nullopt};
    case MarkerKind::NumFakZn:
      return FollowUpOpen{"frmUG_PraKun_Fak_Kuun", "นำเงินประกัน (" + name + ")ฝาก สพท.", "NumFakZn"};
    case MarkerKind::RubKuunZn:
      return FollowUpOpen{"frmUG_PraKun_Fak_Kuun", "รับคืนเงินประกัน (" + name + ")", "RubKuunZn"};
    case MarkerKind::None: break;
  }
  return std::nullopt;
}

namespace {

struct EditorRule {
  std::vector<const char*> codes;
  const char* screen;
  const char* subMenu;  // nullptr: none; "*": the row's work code
  EditExtra extra;
};

const std::vector<EditorRule>& EditorRules() {
  static const std::vector<EditorRule> rules = {
      {{"TAXR"}, "frmEDIT_TAX_Rub_Jai", "Rub", EditExtra::None},
      {{"TAXJ"}, "frmEDIT_TAX_Rub_Jai", "Jai", EditExtra::None},
      {{"SSDR", "RCHQ", "INCMR", "PUBR"}, "frmEDIT_RUB", nullptr, EditExtra::None},
      {{"SSDJ", "INCMJ", "PUBJ"}, "frmEDIT_Jai", nullptr, EditExtra::None},
      {{"SVCHQ"}, "frmEDIT_CHQSV", nullptr, EditExtra::None},
      {{"SVCSH"}, "frmEDIT_CSHSV", nullptr, EditExtra::None},
      {{"YMM"}, "frmEDIT_Yuum", "Yuum", EditExtra::None},
      {{"KNN"}, "frmEDIT_Kuun", "Kuun", EditExtra::None},
      {{"RB1", "RB2", "FK1", "FK2", "KN1", "KN2"}, "frmEDIT_PraKun", "*", EditExtra::None},
      {{"INTR"}, "frmEDIT_INTRUB", nullptr, EditExtra::Interest},
      {{"WDW"}, "frmEDIT_WDW", nullptr, EditExtra::Withdrawal},
  };
  return rules;
}

}  // namespace

std::optional<EditorOpen> EditorFor(const std::string& workCode, const std::string& ym) {
  // A row brought forward is edited where it was entered, whatever its code.
  if (ym == "Y") return EditorOpen{"frmEDIT_YokMa", workCode, EditExtra::OpeningBalance};
  // Each code stands in a single rule, so the order of the table does not affect the result.
  for (const EditorRule& r : EditorRules())
    for (const char* c : r.codes)
      if (workCode == c) {
        std::optional<std::string> sub;
        // The null test must come before the pointer is made into a std::string. FK1 has "*" and
        // hands over "FK1" itself; TAXJ hands over the fixed "Jai".
        if (r.subMenu) sub = std::string(r.subMenu) == "*" ? workCode : std::string(r.subMenu);
        return EditorOpen{r.screen, sub, r.extra};
      }
  return std::nullopt;
}

void ClearRowColours(forms::FlexGrid& grid) {
  const int rows = grid.Rows;
  for (int r = 0; r < rows; ++r) {
    grid.Row = r;
    for (int c = 1; c <= 6; ++c) {
      grid.Col = c;
      grid.CellBackColor = kWindowColour;
    }
  }
}

void HighlightGridRow(forms::FlexGrid& grid) {
  if (grid.Rows <= 0) return;
  // Kept because ClearRowColours leaves Row on the last row, which would then be the one
  // highlighted.
  const int current = grid.Row;
  ClearRowColours(grid);
  grid.Row = current;
  for (int c = 1; c <= 6; ++c) {
    grid.Col = c;
    grid.CellBackColor = kHighlightColour;
  }
}

}  // namespace journal
