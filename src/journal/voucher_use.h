#pragma once
// A voucher number is given to one document of the year only. A screen that takes
// a number typed or chosen asks here before it writes: the rows one document
// writes together share their number, so only numbers already in the journal are
// refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace journal {

// The number as compared: blanks dropped. Empty for a text that is no voucher
// number of a book ("บร.", "บค.", "บจ.", "บส.", "บย." followed by digits): a form's
// name ("บก.28"), an account ("บ/ช", "บช."), a prefix alone, "-" or "ยกมา".
std::string VoucherKey(const std::string& voucher);

// The number of a book (`book` with its dot, "บค.") as typed into a box that held
// the book alone: a bare number ("1") or the book without its dot ("บค1", "บค 1")
// is that book's number ("บค.1"); any other text is returned trimmed, unchanged.
std::string InBook(const std::string& typed, const std::string& book);

// Whether a row of the year other than those in `except` carries the number.
bool VoucherUsed(const std::string& voucher, const std::vector<int64_t>& except = {});

// The Thai refusal when the number is used already; nullopt when it may be used.
std::optional<std::string> VoucherRefusal(const std::string& voucher, const std::vector<int64_t>& except = {});

// An edit of row idNo: its own number stays free to keep; a number changed to one
// another row of the year carries is refused (the message; nullopt otherwise).
std::optional<std::string> ChangedVoucherRefusal(int64_t idNo, const std::string& voucher);

// Keeps the receipt-book number of the current year (BILL.LOT), adding the year's
// row when it has none; GetBillLot reads it back.
void SaveBillLot(const std::string& lot);

}  // namespace journal
