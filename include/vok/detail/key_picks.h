#pragma once

#include <vok/keys/key_info.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vok {

/// A key picked for an advanced function.
struct ADVKEY_PICK {
  int slot;  ///< 0 for the function's first key, 1 for its second.
  int key_code;
};

namespace detail {

/// The keys picked for the advanced function that is being edited, and the rules of picking.
class KeyPicks {
 public:
  enum Outcome { kRefused, kAdded, kReplacedAll, kRemoved };

  /// Applies a press on `key` while a function of `type` is edited. Checking the keys to match is
  /// up to the caller.
  Outcome Press(int type, const KEY_INFO& key) {
    if (IsAdvancedKeyType(key.func_type)) {
      // Such a key can be looked at, but not given a second function.
      if (IsAdvancedKeyType(type)) {
        return kRefused;
      }
      picks_.push_back({0, key.key_code});
      return kAdded;
    }
    if (IsOneKeyType(type)) {
      Clear();
      picks_.push_back({0, key.key_code});
      return kReplacedAll;
    }
    if (!IsAdvancedKeyType(type)) {
      return kRefused;
    }
    if (key.checked) {
      next_slot_ = Remove(key.key_code);
      return kRemoved;
    }
    if (next_slot_ == 0 || (next_slot_ == 1 && size() < 2)) {
      picks_.push_back({next_slot_, key.key_code});
      next_slot_ = 1;
      return kAdded;
    }
    return kRefused;
  }

  /// Returns 0 when no pick is left, else the slot set free, or -1 for a key that was not picked.
  int Remove(int code) {
    int slot = -1;
    const auto pick = std::ranges::find(picks_, code, &ADVKEY_PICK::key_code);
    if (pick != picks_.end()) {
      slot = pick->slot;
      picks_.erase(pick);
    }
    return picks_.empty() ? 0 : slot;
  }

  void Clear() {
    picks_.clear();
    next_slot_ = 0;
  }

  int size() const { return static_cast<int>(picks_.size()); }

  /// The key of slot 0 in the low half and the other one in the high half; 0 for more than two.
  int Packed() const {
    if (size() < 1 || size() > 2) {
      return 0;
    }
    const std::uint32_t first = picks_[0].key_code & 0xFFFF;
    const std::uint32_t second = size() == 2 ? picks_[1].key_code & 0xFFFF : 0;
    return static_cast<int>(picks_[0].slot == 0 ? second << 16 | first : first << 16 | second);
  }

 private:
  std::vector<ADVKEY_PICK> picks_;
  int next_slot_ = 0;
};

}  // namespace detail
}  // namespace Vok
