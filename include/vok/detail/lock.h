#pragma once

#include <vok/base.h>

namespace Vok::detail {

/// A lock that its holder may take again.
class Lock {
 public:
  Lock() { InitializeCriticalSection(&section_); }
  ~Lock() { DeleteCriticalSection(&section_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  void Enter() const { EnterCriticalSection(&section_); }
  void Leave() const { LeaveCriticalSection(&section_); }

 private:
  mutable CRITICAL_SECTION section_;
};

/// Holds a lock for a scope.
class [[nodiscard]] Guard {
 public:
  explicit Guard(const Lock& lock) : lock_(lock) { lock_.Enter(); }
  ~Guard() { lock_.Leave(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  const Lock& lock_;
};

}  // namespace Vok::detail
