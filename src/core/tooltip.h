#pragma once

#include <vok/base.h>

namespace Vok::detail {

/// A window's system tooltip, made on first use, with one tool over the whole client area.
class Tooltip {
 public:
  Tooltip() = default;
  ~Tooltip();
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  /// Null before the first text, and once it has gone with its owner.
  HWND window() const;
  /// An empty text turns the tooltip off.
  void SetText(HWND owner, LPCWSTR text);
  void Relay(MSG& message) const;

 private:
  void Create(HWND owner);

  HWND window_ = nullptr;
};

}  // namespace Vok::detail
