#pragma once
// Digit grouping of an amount box while the user types: "1234" becomes "1,234"
// as it is typed; once the box holds a point (typed or set) it is left alone
// until it is emptied. Every screen with an amount box wires its box's Change to this, with
// one flag per screen (boxes of one screen share it):
//
//   txtDataEntryJai[4].onChange = [this] {
//     FormatAmountWhileTyping(txtDataEntryJai[4], AmountPointTyped);
//   };
#include <string>

#include "platform/forms/controls.h"

// flag: "Y" once the box holds a point, "" again when the box is emptied.
void FormatAmountWhileTyping(forms::TextBox& box, std::string& flag);

// The keys an amount box takes: digits, the point and the control keys (Enter,
// Backspace). Anything else, a Thai character among them, is dropped.
bool AmountKeyAllowed(int key);

// A box the screen filled in for the user (an offered year, the rest of an
// amount): the first character typed replaces the whole text instead of being
// added to it. Call from the box's KeyPress with the key that will go in;
// `prefilled` is the screen's flag, set where it fills the box.
void ReplacePrefilledOnTyping(forms::TextBox& box, bool& prefilled, int KeyAscii);
