#pragma once

#include <vok/control.h>
#include <vok/detail/image_strip.h>

#include <memory>

namespace Vok {

namespace detail {
class TextStyle;
}
struct ImgResInfo;

namespace detail {
inline constexpr Gdiplus::ARGB kDisabledText = 0xFF808080;
inline constexpr wchar_t kDefaultPasswordChar = 0xA1F1;
}  // namespace detail

/// A control with a title, text settings and one image strip from its window's cache.
///
/// Horizontal alignment is DT_LEFT (0), DT_CENTER (1) or DT_RIGHT (2); vertical alignment is
/// DT_TOP (0), DT_VCENTER (4) or DT_BOTTOM (8). Text is always drawn in the face that Manager
/// names: a control's own face is only kept for the host to read.
class VOK_API VControlFont : public VControl {
 public:
  VControlFont(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled,
               int response);
  ~VControlFont() override;

  virtual void SetTextFont(CString face);
  /// Does not repaint.
  virtual void SetTextColor(Gdiplus::Color color);
  /// Takes an image of `frames` frames from the host's resources or from the skin folder. On
  /// failure returns 0 and keeps the image it had. Controls that name the same image share the
  /// frame width of the first to ask.
  virtual int SetImage(UINT resource_id, CString resource_type, int frames);
  virtual int SetImage(LPCWSTR file, int frames);

 protected:
  virtual void SetControlTitle(LPCWSTR text);
  virtual CString GetControlTitle();

 public:
  /// Repaints, also for the same text.
  void SetTitle(LPCWSTR text);
  CString GetTitle() { return GetControlTitle(); }

  /// These repaint when something changed.
  void SetAlignment(UINT horizontal) { SetAlignment(horizontal, vertical_alignment_); }
  void SetVAlignment(UINT vertical) { SetAlignment(horizontal_alignment_, vertical); }
  void SetAlignment(UINT horizontal, UINT vertical);
  void GetAlignment(UINT& horizontal, UINT& vertical) const;

  /// These only store. Sizes are in pixels.
  void SetFont(LPCWSTR face, int size, Gdiplus::FontStyle style);
  CString GetTextFont() const { return face_; }
  void SetFontWidth(int size) { font_size_ = size; }
  int GetFontWidth() const { return font_size_; }
  void SetFontStyle(Gdiplus::FontStyle style) { font_style_ = style; }
  Gdiplus::FontStyle GetFontStyle() const { return font_style_; }
  void SetTextRenderingHint(Gdiplus::TextRenderingHint hint) { text_hint_ = hint; }
  void SetImageCount(int frames);
  /// The size of one frame of the image.
  CSize GetImageSize() const { return image_.frame_size(); }
  /// Empty unless a derived control fills it.
  LPCWSTR GetImagePath() const { return image_path_; }

  /// The control's font for GDI, made on first use and kept until SetTitle or ClearGDIFont.
  HFONT GetGDIFont();
  void ClearGDIFont() { gdi_font_.reset(); }
  /// The family of Manager's face, or null when that is not available. It belongs to the control
  /// and lasts until the next call.
  Gdiplus::FontFamily* GetFontFamily(LPCWSTR face);

 protected:
  /// SetImage without the repaint.
  int TakeImage(UINT resource_id, const CString& resource_type, int frames);
  int TakeImage(LPCWSTR file, int frames);

  CString title_;
  CString face_;
  CString image_path_;
  int font_size_;
  Gdiplus::Color text_color_ = 0xFF3F4440;
  Gdiplus::FontStyle font_style_ = Gdiplus::FontStyleRegular;
  UINT horizontal_alignment_ = DT_LEFT;
  UINT vertical_alignment_ = DT_VCENTER;
  Gdiplus::TextRenderingHint text_hint_ = Gdiplus::TextRenderingHintAntiAlias;
  detail::ImageStrip image_;
  int image_count_ = 4;

 private:
  friend class detail::TextStyle;

  int TakeImage(const ImgResInfo* record, int frames);
  int RepaintIf(int changed);

  detail::UniqueFont gdi_font_;
  std::unique_ptr<Gdiplus::FontFamily> font_family_;
};

}  // namespace Vok
