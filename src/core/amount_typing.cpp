#include "core/amount_typing.h"

#include "core/mdMyFunction.h"
#include "core/textcodec.h"
#include "platform/db/money.h"

void FormatAmountWhileTyping(forms::TextBox& box, std::string& flag) {
  const std::string t = Trim(box.Text);
  const size_t n = Utf8Length(t);
  if (!t.empty() && t.back() == '.') flag.assign(1, 'Y');
  // A text holding a point (an amount loaded with its satang) is kept as it is:
  // regrouping without decimals would round it.
  if (n >= 4 && n <= 12 && flag != "Y" && t.find('.') == std::string::npos) {
    // A text that is no number (a second point, a letter pasted in) stays as it is.
    if (std::optional<Money> m = Money::Parse(t)) box.Text = FormatNumberPattern(*m, "##,###,###");
  }
  const std::string now = Trim(box.Text);
  // The caret after the last character.
  if (!now.empty()) box.SelStart = static_cast<int>(Utf8Length(box.Text));
  else flag.clear();
}
