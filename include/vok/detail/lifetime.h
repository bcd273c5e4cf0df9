// Knowing whether an object is still there after calling out to the host, which may do anything.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace Vok::detail {

/// True until the Lifetime it came from ends.
class LifeWatch {
 public:
  LifeWatch() = default;
  explicit operator bool() const { return alive_ && *alive_; }

 private:
  friend class Lifetime;
  explicit LifeWatch(std::shared_ptr<const std::atomic<bool>> alive) : alive_(std::move(alive)) {}

  std::shared_ptr<const std::atomic<bool>> alive_;
};

/// A member that ends with its object, or earlier on request.
class Lifetime {
 public:
  Lifetime() = default;
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  void End() { *alive_ = false; }
  bool ended() const { return !*alive_; }
  LifeWatch Watch() const { return LifeWatch(alive_); }

 private:
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

/// A pointer that turns null when its target goes. `T` has a `LifeWatch Watch() const`, as every
/// control, window and PaintManager does.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* target) : target_(target), watch_(target ? target->Watch() : LifeWatch()) {}

  T* get() const { return watch_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  LifeWatch watch_;
};

}  // namespace Vok::detail
