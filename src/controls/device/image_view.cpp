// ImageView: layers, the mouse, the slide show and drawing.
#include <vok/device/image_view.h>

#include <cstdlib>

#include "controls/device/aspect_fit.h"
#include "controls/device/picture_file.h"
#include "core/cursor.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::Guard;

constexpr size_t kMaxStrokePoints = 500;
constexpr int kStrokeStep = 6;  // The pointer must move farther than this to count.
constexpr int kDragStep = 2;
constexpr int kWheelStep = 2;
constexpr int kMinWheelSize = 6;
constexpr int kMaxWheelSize = 60;

constexpr float kTextPadding = 6;
constexpr Gdiplus::ARGB kSelectionColor = 0xFF06B025;
constexpr float kSelectionWidth = 3;
constexpr Gdiplus::ARGB kGridColor = 0xC8646464;
constexpr int kGridPitch = 10;

void DrawGrid(Gdiplus::Graphics& g, CSize size) {
  Gdiplus::Pen pen(kGridColor, 1);
  pen.SetDashStyle(Gdiplus::DashStyleDashDot);
  for (int x = 0; x < size.cx; x += kGridPitch) {
    g.DrawLine(&pen, x, 0, x, static_cast<int>(size.cy));
  }
  for (int y = 0; y < size.cy; y += kGridPitch) {
    g.DrawLine(&pen, 0, y, static_cast<int>(size.cx), y);
  }
}

void DrawStroke(Gdiplus::Graphics& g, const std::vector<CPoint>& points, CPoint origin,
                Gdiplus::Color color, int width) {
  if (points.size() < 2) {
    return;
  }
  std::vector<Gdiplus::Point> curve;
  for (const CPoint& point : points) {
    curve.emplace_back(point.x - origin.x, point.y - origin.y);
  }
  const Gdiplus::Pen pen(color, static_cast<float>(width));
  g.DrawCurve(&pen, curve.data(), static_cast<int>(curve.size()));
}

// Keeps the rendering hint of `g`.
detail::TextStyle LayerStyle(const VControlFont& view, const Gdiplus::Graphics& g) {
  return detail::TextStyle(view).Align(DT_LEFT, DT_VCENTER).Hint(g.GetTextRenderingHint());
}

// Returns the box that the text was drawn in.
CRect DrawPaddedText(Gdiplus::Graphics& g, const detail::TextStyle& style, const CString& text,
                     CPoint at) {
  Gdiplus::RectF bounds;
  g.MeasureString(text, text.GetLength(), &style.font(),
                  Gdiplus::PointF(static_cast<float>(at.x), static_cast<float>(at.y)),
                  &style.format(), &bounds);
  const CRect box = RectAt(at.x, at.y, static_cast<int>(bounds.Width + kTextPadding),
                           static_cast<int>(bounds.Height + kTextPadding));
  style.Draw(g, text, box);
  return box;
}

}  // namespace

ImageView::ImageView(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {}

void ImageView::SetColorValue(COLORREF color) {
  color_ = color;
  layers_.Set(layers_.selected(), &ImageEditItem::color, Opaque(color));
  FinishEdit();
}

void ImageView::SetFontSize(int size) {
  font_size_ = size;
  if (ImageEditItem* layer = layers_.Selected(); layer && layer->is_text) {
    layer->size = size;
  }
  Repaint();
}

void ImageView::AddText(CString text) {
  const CRect rect = GetRect();
  layers_.Append({.is_text = true,
                  .color = Opaque(color_),
                  .size = font_size_,
                  .text = text,
                  .at = rect.TopLeft() + CSize(rect.Width() / 2, rect.Height() / 2)});
  FinishEdit();
}

void ImageView::AddImage(CString) {
  mode_ = kImageMode;
  Repaint();
}

void ImageView::SetShowGridLine(int show) {
  grid_ = show;
  Repaint();
}

void ImageView::ClearCurEdit() {
  layers_.Clear();
  FinishEdit();
}

void ImageView::RecoverCurEdit() {
  layers_.Erase(layers_.size() - 1);
  FinishEdit();
}

void ImageView::FinishEdit() {
  dirty_ = false;
  Repaint();
  SaveCurrentImage();
}

int ImageView::OnControlMouseMove(UINT flags, CPoint point) {
  if (preview_) {
    return 0;
  }
  if (!Contains(point)) {
    ShowArrowPointer();
  } else if ((flags & MK_LBUTTON) && mode_ == kSelectMode) {
    DragText(point);
  } else if ((flags & MK_LBUTTON) && IsStrokeMode()) {
    ExtendStroke(point);
  }
  return 0;
}

void ImageView::DragText(CPoint point) {
  if (!FartherThan(kDragStep, point, last_point_)) {
    return;
  }
  dirty_ = true;
  if (ImageEditItem* layer = layers_.Selected()) {
    const CRect rect = GetRect();
    const CPoint to = layer->at + (point - last_point_);
    layer->at = {std::clamp(to.x, rect.left, rect.right), std::clamp(to.y, rect.top, rect.bottom)};
  }
  last_point_ = point;
  Repaint();
}

void ImageView::ExtendStroke(CPoint point) {
  ImageEditItem* layer = layers_.Selected();
  if (!layer || !FartherThan(kStrokeStep, point, last_point_)) {
    return;
  }
  dirty_ = true;
  if (layer->points.size() < kMaxStrokePoints) {
    layer->points.push_back(point);
  }
  last_point_ = point;
  Repaint();
}

void ImageView::BeginStroke(CPoint point) {
  layers_.Select(layers_.size());
  layers_.Append({.color = Opaque(mode_ == kEraserMode ? ShownColor(point) : color_),
                  .size = pen_size_,
                  .points = {point}});
}

// From the cached picture: the DC of a layered window does not hold what the window shows.
COLORREF ImageView::ShownColor(CPoint point) const {
  const CPoint local = ToLocal(point);
  const COLORREF color = GetPixel(picture_.dc(), local.x, local.y);
  return color == CLR_INVALID ? RGB(0, 0, 0) : color;
}

int ImageView::OnControlLButtonDown(UINT, CPoint point) {
  if (preview_) {
    return 0;
  }
  if (mode_ == kSelectMode) {
    layers_.Select(
        layers_.Find([&](const ImageEditItem& layer) { return layer.rect.PtInRect(point); }));
  } else if (IsStrokeMode()) {
    BeginStroke(point);
  } else {
    return 1;
  }
  // Also a press beside every text, which takes the frame off the one that was selected.
  last_point_ = point;
  Repaint();
  return 1;
}

int ImageView::OnControlLButtonUp(UINT, CPoint) {
  if (preview_) {
    return 0;
  }
  if (dirty_) {
    FinishEdit();
  } else {
    Repaint();
  }
  return 0;
}

int ImageView::OnControlRButtonUp(UINT, CPoint point) {
  if (!preview_ && Contains(point)) {
    Notify(NOTIFY_RCLICK);
  }
  return 0;
}

int ImageView::OnControlScroll(int, UINT down, CPoint) {
  if (preview_) {
    return 0;
  }
  if (ImageEditItem* layer = layers_.Selected()) {
    const int size = Saturate(std::int64_t{layer->size} + (down == 1 ? -kWheelStep : kWheelStep));
    layer->size = std::clamp(size, kMinWheelSize, kMaxWheelSize);
    FinishEdit();
  } else {
    Repaint();
  }
  return 1;
}

int ImageView::AddString(CString path, int delay, int) {
  slides_.Append({path, LoadDecoded(path), delay});
  return 1;
}

int ImageView::DeleteAllItems() {
  slides_.Clear();
  return 1;
}

void ImageView::SetImagePreviewMode(bool preview) {
  const Guard guard(slides_.lock());
  preview_ = preview;
  slide_count_ = slides_.size();
  slide_ = 0;
  slide_shown_at_ = GetTickCount();
}

int ImageView::OnControlTimer() {
  if (!visible_ || !preview_) {
    return 0;
  }
  {
    const Guard guard(slides_.lock());
    const PreviewFrame* slide = slides_.At(slide_);
    const DWORD now = GetTickCount();
    if (!slide || slide->delay >= std::int64_t{now - slide_shown_at_}) {
      return 0;
    }
    slide_ = slide_ + 1 < slide_count_ ? slide_ + 1 : 0;
    slide_shown_at_ = now;
  }
  Repaint();
  return 1;
}

CRect ImageView::GetImageRect(int width, int height, CRect box) {
  return AspectFit({width, height}, box);
}

void ImageView::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    std::ranges::fill(picture_.Pixels(), Gdiplus::Color::Black);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);

    const detail::ImageStrip picture = [&] {
      const Guard guard(slides_.lock());
      return preview_ ? slides_.Get(slide_, &PreviewFrame::picture) : image_;
    }();
    picture.StretchWhole(g, GetImageRect(picture.width(), picture.height(), face));
    if (!preview_) {
      DrawLayer(g, GetRect(), 1);
    }
    if (grid_) {
      DrawGrid(g, face.Size());
    }
  });
}

void ImageView::DrawLayer(Gdiplus::Graphics& g, CRect origin, int show_selection) {
  const detail::TextStyle style = LayerStyle(*this, g);
  layers_.ForEach([&](ImageEditItem& layer, int index) {
    if (!layer.is_text) {
      DrawStroke(g, layer.points, origin.TopLeft(), layer.color, layer.size);
    } else if (!layer.text.IsEmpty()) {
      const CRect box = DrawPaddedText(g, style.Size(layer.size).Color(layer.color), layer.text,
                                       layer.at - origin.TopLeft());
      layer.rect = box + origin.TopLeft();
      if (show_selection && index == layers_.selected()) {
        Outline(g, box, kSelectionColor, kSelectionWidth);
      }
    }
  });
}

void ImageView::DrawLayer2(Gdiplus::Graphics& g, CRect target, int) {
  const CRect rect = GetRect();
  const int fitted_width = AspectFit(target.Size(), rect).Width();
  const detail::TextStyle style = LayerStyle(*this, g);
  layers_.ForEach([&](const ImageEditItem& layer, int) {
    if (!layer.is_text) {
      DrawStroke(g, layer.points, target.TopLeft(), layer.color, layer.size);
    } else if (!layer.text.IsEmpty() && fitted_width > 0) {
      const int size = Scale(layer.size, target.Width(), fitted_width);
      const CPoint local = ToLocal(layer.at);
      DrawPaddedText(g, style.Size(size).Color(layer.color), layer.text,
                     {Scale(local.x, target.Width(), rect.Width()),
                      Scale(local.y, target.Height(), rect.Height())});
    }
  });
}

}  // namespace Vok
