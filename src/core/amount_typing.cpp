#include "core/amount_typing.h"

#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/money.h"

namespace {
constexpr size_t kGroupedDigits = 10;
}

void FormatAmountWhileTyping(forms::TextBox& box, std::string& flag) {
  const std::string t = Trim(box.Text);
  const size_t n = Utf8Length(t);
  // Any point, not only one just typed: a loaded "12.34" keeps its satang, as
  // regrouping without decimals would round it.
  if (t.find('.') != std::string::npos) flag.assign(1, 'Y');
  // A whole number of digits and the commas put in between them: grouped up to
  // ten digits (the largest amount taken); longer, as typed, so that what shows
  // is the number the refusal speaks of and not a broken grouping.
  std::string digits;
  bool plain = !t.empty();
  for (char c : t) {
    if (c >= '0' && c <= '9') digits += c;
    else if (c != ',') plain = false;
  }
  if (flag != "Y" && plain && digits.size() > kGroupedDigits) {
    if (t != digits) box.Text = digits;
  } else if (n >= 4 && n <= 12 && flag != "Y") {
    // A text that is no number (a second point, a letter pasted in) stays as it is.
    if (std::optional<Money> m = Money::Parse(t)) box.Text = FormatNumberPattern(*m, "##,###,###");
  }
  const std::string now = Trim(box.Text);
  // The caret after the last character.
  if (!now.empty()) box.SelStart = static_cast<int>(Utf8Length(box.Text));
  else flag.clear();
}

bool AmountKeyAllowed(int key) { return key <= 26 || (key >= '0' && key <= '9') || key == '.'; }

void ReplacePrefilledOnTyping(forms::TextBox& box, bool& prefilled, int KeyAscii) {
  if (!prefilled || KeyAscii == 0) return;
  prefilled = false;
  // Backspace and the other control keys edit the text as it stands.
  if (KeyAscii <= 26) return;
  box.Text = "";
  box.SelStart = 0;
  box.SelLength = 0;
}
