#pragma once
// The inputs every entry screen is tried with (the journal's panels answer them
// the same way), and a runner that puts each through one field of a screen.
//
// An amount box drops every key but digits and the point, so a typed "-5" is 5
// and typed Thai digits leave it empty; pasted text reaches the record check
// whole. The record then either refuses with one Thai message and writes
// nothing, or stores exactly the amount the box shows.
//
//   testsupport::AmountField f;
//   f.name = "advance";
//   f.enter = [&]() -> forms::TextBox& { ...; return screen.txtDataEntry[4]; };
//   f.record = [&] { screen.imgBtnRecd.Click(); };
//   f.written = [&]() -> std::optional<Money> { ... };
//   testsupport::CheckAmountField(h, f);
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/journal_rules.h"
#include "platform/db/money.h"
#include "platform/forms/controls.h"
#include "platform/forms/headless.h"
#include "platform/forms/runtime.h"

namespace testsupport {

enum class Answer {
  Stored,     // written, exactly `stored`
  OverLimit,  // refused with the shared amount-limit message
  Refused,    // refused with the screen's own Thai message
};

struct AmountInput {
  const char* name;
  std::string text;
  bool typed;  // key by key; otherwise pasted, the text set at once
  Answer answer;
  Money stored;
};

inline const std::vector<AmountInput>& AmountInputs() {
  static const std::vector<AmountInput> inputs = {
      {"a plain amount", "1500", true, Answer::Stored, Money::FromBaht(1500)},
      {"satang", "12.34", true, Answer::Stored, Money::FromSatang(1234)},
      {"the largest amount", "9999999999.99", true, Answer::Stored, Money::FromSatang(999999999999)},
      {"zero", "0", true, Answer::Refused, Money()},
      {"a minus typed", "-5", true, Answer::Stored, Money::FromBaht(5)},
      {"a minus pasted", "-5", false, Answer::Refused, Money()},
      {"letters typed", "1a2b", true, Answer::Stored, Money::FromBaht(12)},
      {"letters pasted", "1a2b", false, Answer::Refused, Money()},
      {"three decimals", "12.345", true, Answer::OverLimit, Money()},
      {"a tenth of a satang", "0.015", true, Answer::OverLimit, Money()},
      {"ten thousand million", "10000000000", true, Answer::OverLimit, Money()},
      {"ten million million", "10000000000000", true, Answer::OverLimit, Money()},
      {"ten million million pasted", "10,000,000,000,000", false, Answer::OverLimit, Money()},
      // Past what a sum can hold: still the limit that is told, not "no number".
      {"seventeen nines typed", "99999999999999999", true, Answer::OverLimit, Money()},
      {"separators typed", "1,500.50", true, Answer::Stored, Money::FromSatang(150050)},
      {"separators pasted", "1,500.50", false, Answer::Stored, Money::FromSatang(150050)},
      {"Thai digits typed", "๑๒๓", true, Answer::Refused, Money()},
      {"Thai digits pasted", "๑๒๓", false, Answer::Refused, Money()},
      // Their low bytes are those of "1" and "2": they must not pass for digits.
      {"Thai vowels typed", "1ั5า", true, Answer::Stored, Money::FromBaht(15)},
      {"spaces around, pasted", "  75  ", false, Answer::Stored, Money::FromBaht(75)},
      {"spaces typed", "   ", true, Answer::Refused, Money()},
      {"a long pasted text", std::string(300, '9'), false, Answer::OverLimit, Money()},
      {"quotes typed", "'\"", true, Answer::Refused, Money()},
      {"a quote pasted", "5'", false, Answer::Refused, Money()},
      {"percent and underscore pasted", "5%_", false, Answer::Refused, Money()},
      {"a line break pasted", "12\r\n34", false, Answer::Refused, Money()},
      {"nothing", "", true, Answer::Refused, Money()},
  };
  return inputs;
}

// One amount box of one screen.
struct AmountField {
  std::string name;
  // Brings the screen up to its record button with everything else filled in
  // (from a fresh run) and returns the amount box, emptied.
  std::function<forms::TextBox&()> enter;
  std::function<void()> record;
  // The amount written by the record; nullopt when nothing was written.
  std::function<std::optional<Money>()> written;
  // The box takes 0, and may be left blank (an account's opening balance may be
  // nothing): both store 0.
  bool zeroStored = false;
  // What the user does after the amount, before the record (may be empty).
  std::function<void()> afterTyping = {};
};

inline bool HasThai(const std::string& s) {
  return s.find("\xE0\xB8") != std::string::npos || s.find("\xE0\xB9") != std::string::npos;
}

// A fresh run up to the box `enter` reaches, emptied, then `text` typed key by
// key or pasted at once.
inline forms::TextBox& EnterAfresh(forms::HeadlessDriver& h, const std::function<forms::TextBox&()>& enter,
                                   const std::string& text, bool typed) {
  forms::Runtime::Get().Reset();
  h.ClearBoxes();
  forms::TextBox& box = enter();
  box.Text = "";
  if (typed) {
    box.Focus();
    box.Type(text);
  } else {
    box.Text = text;
  }
  return box;
}

inline void CheckAmountField(forms::HeadlessDriver& h, const AmountField& f) {
  for (const AmountInput& in : AmountInputs()) {
    SCOPED_TRACE(f.name + ": " + in.name);
    forms::TextBox& box = EnterAfresh(h, f.enter, in.text, in.typed);
    const bool blank = box.Text->find_first_not_of(' ') == std::string::npos;
    // A whole number typed past the limit shows as typed, never half grouped.
    if (in.typed && in.answer == Answer::OverLimit && in.text.find_first_not_of("0123456789") == std::string::npos)
      EXPECT_EQ(box.Text.get(), in.text);
    if (f.afterTyping) f.afterTyping();
    h.ClearBoxes();
    f.record();
    Answer answer = in.answer;
    Money stored = in.stored;
    if (f.zeroStored && (in.text == "0" || blank)) answer = Answer::Stored;
    const std::optional<Money> written = f.written();
    if (answer == Answer::Stored) {
      EXPECT_TRUE(h.Boxes().empty()) << (h.Boxes().empty() ? "" : h.Boxes().back().prompt);
      EXPECT_EQ(written, std::optional<Money>(stored));
      continue;
    }
    EXPECT_EQ(written, std::nullopt);
    EXPECT_EQ(h.Boxes().size(), 1u);
    if (h.Boxes().empty()) continue;
    const std::string& prompt = h.Boxes().back().prompt;
    if (answer == Answer::OverLimit) {
      EXPECT_EQ(prompt, kAmountLimitMessage);
    } else {
      EXPECT_NE(prompt, kAmountLimitMessage);
      EXPECT_TRUE(HasThai(prompt)) << prompt;
    }
  }
}

// Texts a screen stores exactly as it shows them, blanks at the ends trimmed.
struct TextInput {
  const char* name;
  std::string text;
  bool typed;
  std::string stored;
};

inline const std::vector<TextInput>& TextInputs() {
  static const std::vector<TextInput> inputs = {
      {"quotes", "บร.'1\"", true, "บร.'1\""},
      {"percent", "50%", true, "50%"},
      {"underscore", "ก_ข", true, "ก_ข"},
      {"Thai digits", "บร.๑๒", true, "บร.๑๒"},
      {"spaces around", "  บร. 5  ", true, "บร. 5"},
      {"a long pasted text",
       [] {
         std::string s;
         for (int i = 0; i < 120; ++i) s += "ก";
         return s;
       }(),
       false,
       [] {
         std::string s;
         for (int i = 0; i < 120; ++i) s += "ก";
         return s;
       }()},
      {"a line break pasted", "บร.1\r\n2", false, "บร.1\r\n2"},
  };
  return inputs;
}

// One text box of one screen: `written` reads what the record stored.
struct TextField {
  std::string name;
  std::function<forms::TextBox&()> enter;
  std::function<void()> record;
  std::function<std::optional<std::string>()> written;
};

inline void CheckTextField(forms::HeadlessDriver& h, const TextField& f) {
  for (const TextInput& in : TextInputs()) {
    SCOPED_TRACE(f.name + ": " + in.name);
    EnterAfresh(h, f.enter, in.text, in.typed);
    h.ClearBoxes();
    f.record();
    EXPECT_TRUE(h.Boxes().empty()) << (h.Boxes().empty() ? "" : h.Boxes().back().prompt);
    EXPECT_EQ(f.written(), std::optional<std::string>(in.stored));
  }
}

}  // namespace testsupport
