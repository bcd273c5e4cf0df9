#pragma once

#include <vok/control_font.h>

namespace Vok {

/// A label: its title on one line or wrapped, with an optional solid background, shadow and icon
/// (the first frame of its image). One part of the title, the mark, can have a colour of its own.
/// It starts disabled, so that the wheel passes it by, and sends no notifications.
class VOK_API VText : public VControlFont {
 public:
  VText(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible);

  /// These do not repaint.
  void EnableMultiLine(int enable) { multi_line_ = enable; }
  void EnableShadow(int enable) { shadow_ = enable; }
  /// Centres wrapped text vertically, whatever the vertical alignment.
  void EnableVCenter(int enable) { center_lines_ = enable; }
  /// Takes the colour only when `enable` changes too.
  void EnableTextBack(int enable, Gdiplus::Color color);

  /// The mark is the first exact match at or after the index `start`. A title in which it is found
  /// is drawn on one line at the top. These repaint when something changed.
  void SetMarkText(LPCWSTR mark) { SetMarkText(mark, mark_color_, mark_start_); }
  void SetMarkText(LPCWSTR mark, Gdiplus::Color color, int start);
  void SetMarkText(LPCWSTR title, LPCWSTR mark, Gdiplus::Color color, int start);
  void SetTitleMarkText(LPCWSTR title, LPCWSTR mark, int /*unused*/);

  /// A label does not scroll.
  int GetVirtualHeight() const { return 0; }

  /// A child's notification ends here.
  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlScroll(int, UINT, CPoint) override { return 1; }

 private:
  int FindMark() const;
  void DrawPlain(Gdiplus::Graphics& g, const detail::TextStyle& style, const CRect& layout) const;
  void DrawMarked(Gdiplus::Graphics& g, const detail::TextStyle& style, const CRect& layout,
                  int mark) const;

  int shadow_ = 0;
  int filled_ = 0;
  Gdiplus::Color back_color_ = 0xFF008000;
  Gdiplus::Color mark_color_ = 0xFFED801B;
  CString mark_;
  int mark_start_ = 0;
  int multi_line_ = 0;
  int center_lines_ = 0;
};

}  // namespace Vok
