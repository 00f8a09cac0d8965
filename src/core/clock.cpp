/*
 * Now() answers from the innermost living ScopedClock through one shared pointer, else from the
 * system.
 */
#include "core/clock.h"

#include <ctime>

namespace core {
namespace {
const ClockReading* g_set = nullptr;
}  // namespace

ClockReading Now() {
  if (g_set) return *g_set;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm holds March 2021 as year 121, month 2.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

ScopedClock::ScopedClock(const ClockReading& at) : at_(at), before_(g_set) { g_set = &at_; }

// Scopes must end in reverse order, or g_set is left pointing into a destroyed one.
ScopedClock::~ScopedClock() { g_set = before_; }

}  // namespace core
