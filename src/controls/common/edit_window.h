#pragma once

#include "controls/common/native_edit.h"

namespace Vok {

/// The editor that a list lays over one of its rows. A list has no edit options, so this carries
/// its own. The list's title serves as the place for the text typed last. Losing the focus sends
/// nothing: the list decides when to commit.
class CEditWindow : public NativeEdit {
 public:
  ~CEditWindow() override { Discard(); }  // While the window's font still exists.

  /// Always returns 1.
  int SetEditColor(COLORREF back, COLORREF text);
  /// These two count when the window is created.
  void SetNumberOnly(int number_only) { number_only_ = number_only != 0; }
  void SetLimitText(int limit) { limit_ = limit; }
  /// Made on first use from the owner's font; null before there is an owner.
  HFONT GetEditFont();

 private:
  Options GetOptions() override;
  COLORREF BackColor() const override { return back_color_; }
  COLORREF TextColor() const override { return text_color_; }
  CString OwnerTitle() const override { return owner()->GetTitle(); }
  void StoreTitle(const CString& text) override { owner()->SetTitle(text); }

  bool number_only_ = false;
  int limit_ = kDefaultTextLimit;
  COLORREF back_color_ = 0xD2D2D2;
  COLORREF text_color_ = 0x000AFB;
  detail::UniqueFont font_;
};

}  // namespace Vok
