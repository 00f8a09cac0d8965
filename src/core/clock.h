#pragma once
// The one reading of today's date and time. Every screen asks here, so a test
// sets the day it needs (a month end, a new fiscal year) with a ScopedClock
// instead of hoping the machine's date suits it.
//   core::ScopedClock at{{.year = 2021, .month = 3, .day = 15}};
//   core::Now().D8601();  // 20210315 until `at` goes
#include <cstdint>

namespace core {

struct ClockReading {
  int year = 0;   // Gregorian
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0, minute = 0, second = 0;

  int64_t D8601() const { return int64_t{year} * 10000 + month * 100 + day; }
};

// The local date and time, or the one a ScopedClock set.
ClockReading Now();

// While it lives, Now() reads `at`; the clock before it comes back when it
// goes (they nest).
class ScopedClock {
 public:
  explicit ScopedClock(const ClockReading& at);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  ClockReading at_;
  const ClockReading* before_;
};

}  // namespace core
