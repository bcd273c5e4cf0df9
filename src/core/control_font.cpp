#include <vok/control_font.h>
#include <vok/manager.h>
#include <vok/paint_manager.h>

#include <algorithm>

#include "platform/gdi_font.h"

namespace Vok {

VControlFont::VControlFont(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                           int enabled, int response)
    : VControl(parent, id, rect, visible, enabled, response),
      title_(title),
      face_(Manager::GetFontName()),
      font_size_(Manager::GetFontWidth()) {}

VControlFont::~VControlFont() = default;

void VControlFont::SetTextFont(CString face) {
  face_ = face;
}
void VControlFont::SetTextColor(Gdiplus::Color color) {
  text_color_ = color;
}
void VControlFont::SetControlTitle(LPCWSTR text) {
  title_ = text;
}
CString VControlFont::GetControlTitle() {
  return title_;
}
void VControlFont::SetImageCount(int frames) {
  image_count_ = std::max(frames, 1);
}

int VControlFont::SetImage(UINT resource_id, CString resource_type, int frames) {
  return RepaintIf(TakeImage(resource_id, resource_type, frames));
}

int VControlFont::SetImage(LPCWSTR file, int frames) {
  return RepaintIf(TakeImage(file, frames));
}

int VControlFont::TakeImage(UINT resource_id, const CString& resource_type, int frames) {
  PaintManager* manager = GetManager();
  return manager &&
         TakeImage(manager->AddImgResInfo(resource_id, resource_type, frames, 1), frames);
}

int VControlFont::TakeImage(LPCWSTR file, int frames) {
  PaintManager* manager = GetManager();
  return manager && TakeImage(manager->AddImgResInfo(file, frames), frames);
}

int VControlFont::TakeImage(const ImgResInfo* record, int frames) {
  if (!record) {
    return 0;
  }
  image_ = record->strip;
  SetImageCount(frames);
  return 1;
}

int VControlFont::RepaintIf(int changed) {
  if (changed) {
    Repaint();
  }
  return changed;
}

void VControlFont::SetTitle(LPCWSTR text) {
  const detail::ControlPin pin(this);
  ClearGDIFont();
  SetControlTitle(text);
  Repaint();
}

void VControlFont::SetAlignment(UINT horizontal, UINT vertical) {
  const bool changed = horizontal != horizontal_alignment_ || vertical != vertical_alignment_;
  horizontal_alignment_ = horizontal;
  vertical_alignment_ = vertical;
  RepaintIf(changed);
}

void VControlFont::GetAlignment(UINT& horizontal, UINT& vertical) const {
  horizontal = horizontal_alignment_;
  vertical = vertical_alignment_;
}

void VControlFont::SetFont(LPCWSTR face, int size, Gdiplus::FontStyle style) {
  face_ = face;
  font_size_ = size;
  font_style_ = style;
}

HFONT VControlFont::GetGDIFont() {
  if (!gdi_font_) {
    gdi_font_ = MakeGdiFont(Manager::GetFontName(), font_size_, font_style_);
  }
  return gdi_font_.get();
}

Gdiplus::FontFamily* VControlFont::GetFontFamily(LPCWSTR face) {
  PaintManager* manager = GetManager();
  if (!manager) {
    return nullptr;
  }
  const Gdiplus::FontFamily* shared = manager->FindTempFont(face);
  font_family_.reset(shared ? shared->Clone() : nullptr);
  return font_family_.get();
}

}  // namespace Vok
