// VControl: drawing, the cached picture and repaint requests.
#include <vok/control.h>
#include <vok/paint_manager.h>

#include "core/control_tree.h"
#include "core/drawing.h"

namespace Vok {

void VControl::Draw(HDC& dc, CRect paint) {
  // Children past the control's edges are drawn wherever they meet the paint.
  if (!visible_ || !Meet(detail::ControlTree::Extent(*this), paint)) {
    return;
  }
  const CRect rect = GetRect();
  for (VControl* area : children_.areas.Walk()) {
    if (Meet(area->GetRect(), rect)) {
      area->Draw(dc, paint);
    }
  }
  if (Meet(rect, paint)) {
    DrawOwnPicture(dc, paint, rect);
  }
  DrawSubControls(dc, paint);
}

void VControl::DrawOwnPicture(HDC& dc, const CRect& paint, const CRect& rect) {
  const bool was_stale = !picture_valid_;
  const unsigned renders_before = renders_;
  DrawControl(dc, paint);
  if (renders_ != renders_before) {
    draws_directly_ = false;
    // The tick can mark a control stale in the middle of a paint that covers only a part of it.
    // The rest of its backdrop was not drawn, so the picture will not do for later.
    if ((rect & paint) != rect) {
      picture_valid_ = 0;
    }
  } else if (was_stale) {
    draws_directly_ = true;
  }
}

int VControl::DrawSubControls(HDC& dc, CRect paint) {
  for (VControl* child : children_.controls.Walk()) {
    child->Draw(dc, paint);
  }
  return 1;
}

void VControl::PaintCached(HDC dc, const CRect& area, const RenderFace& render) {
  PaintColumns(dc, area, 1, 0, [&](Gdiplus::Graphics& g, int, CRect face) { render(g, face); });
}

void VControl::PaintColumns(HDC dc, int columns, int shown, const RenderColumn& render) {
  PaintColumns(dc, GetRect(), columns, shown, render);
}

void VControl::PaintColumns(HDC dc, const CRect& area, int columns, int shown,
                            const RenderColumn& render) {
  const int width = area.Width();
  if (area.IsRectEmpty() || columns < 1 || width > INT_MAX / columns) {
    return;
  }
  const CSize size(columns * width, area.Height());
  if (!picture_valid_ || picture_.size() != size) {
    UpdateMemDC(dc, size.cx, size.cy);
    for (int column = 0; picture_ && column < columns; ++column) {
      const CRect cell = RectAt(column * width, 0, width, size.cy);
      picture_.CopyFrom(dc, area, cell.TopLeft());
      Gdiplus::Graphics g(picture_.dc());
      render(g, column, cell);
    }
  }
  if (picture_) {
    picture_.CopyTo(dc, area, {shown * width, 0});
  }
}

void VControl::PaintItems(HDC dc, const CRect& area, const detail::Digest& settings,
                          std::span<const detail::ItemLook> looks, const RenderItems& render) {
  if (area.IsRectEmpty()) {
    return;
  }
  if (!picture_valid_ || picture_.size() != area.Size()) {
    // Another way of painting may have used the picture since.
    const bool kept = picture_.size() == area.Size() && renders_ == items_rendering_;
    UpdateMemDC(dc, area.Width(), area.Height());
    items_rendering_ = renders_;
    if (!picture_) {
      return;
    }
    const detail::ItemRedraw& redraw =
        item_picture_.Plan(dc, area, picture_, kept, settings, looks);
    if (!item_picture_.Unchanged()) {
      const CRect face(CPoint(), area.Size());
      detail::UniqueRegion clip;
      if (!redraw.whole()) {
        clip.reset(CreateRectRgn(0, 0, 0, 0));
        for (const CRect& change : item_picture_.changes()) {
          const detail::UniqueRegion part(CreateRectRgnIndirect(&change));
          CombineRgn(clip.get(), clip.get(), part.get(), RGN_OR);
        }
        SelectClipRgn(picture_.dc(), clip.get());
      }
      {
        Gdiplus::Graphics g(picture_.dc());
        if (clip) {
          const Gdiplus::Region region(clip.get());
          g.SetClip(&region);
        }
        render(g, face, redraw);
      }
      if (clip) {
        SelectClipRgn(picture_.dc(), nullptr);
      }
    }
    if (detail::ItemPicture::reach_audit()) {
      AuditReaches(area.Size(), looks, render);
    }
  }
  picture_.CopyTo(dc, area);
}

void VControl::AuditReaches(CSize size, std::span<const detail::ItemLook> looks,
                            const RenderItems& render) const {
  // Drawn over two grounds, an item shows on at least one of them wherever it touches.
  constexpr std::uint32_t kGrounds[] = {0x00000000, 0xFFFFFFFF};
  const CRect face(CPoint(), size);
  detail::Surface scratch(size);
  if (!scratch) {
    return;
  }
  const auto draw = [&](std::uint32_t ground, const detail::ItemRedraw& redraw) {
    const std::span<std::uint32_t> pixels = scratch.Pixels();
    std::fill(pixels.begin(), pixels.end(), ground);
    Gdiplus::Graphics g(scratch.dc());
    render(g, face, redraw);
  };
  for (const std::uint32_t ground : kGrounds) {
    draw(ground, detail::ItemRedraw::Only(looks.size(), looks.size()));
    const std::vector<std::uint32_t> none(scratch.Pixels().begin(), scratch.Pixels().end());
    for (size_t index = 0; index < looks.size(); ++index) {
      // An item without a reach is never drawn, whatever its drawing would touch.
      if (looks[index].reach.IsRectEmpty()) {
        continue;
      }
      draw(ground, detail::ItemRedraw::Only(looks.size(), index));
      const CRect reach = looks[index].reach & face;
      const std::span<const std::uint32_t> alone = scratch.Pixels();
      CRect outside;
      for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
          const size_t at = static_cast<size_t>(size.cy - 1 - y) * size.cx + x;
          if (alone[at] != none[at] && !reach.PtInRect({x, y})) {
            outside |= CRect(x, y, x + 1, y + 1);
          }
        }
      }
      detail::ItemPicture::reach_audit()({this, index, reach, outside});
    }
  }
}

void VControl::UpdateMemDC(HDC&, int width, int height) {
  picture_valid_ = 1;
  ++renders_;
  picture_.Resize({width, height});
}

void VControl::UpdateAnimateDC(HDC&, int width, int height) {
  animation_valid_ = 1;
  animation_.Reset();
  animation_.Resize({width, height});
}

void VControl::SetUpdate(int valid, DWORD param) {
  picture_valid_ = valid;
  const CRect rect = GetRect();
  for (const detail::ControlList* list : {&children_.areas, &children_.controls}) {
    for (VControl* child : list->Walk()) {
      if (Meet(child->GetRect(), rect)) {
        child->SetUpdate(valid, param);
      }
    }
  }
}

void VControl::UpdateControl(int erase, int force) {
  UpdateControl(GetRect(), force, erase);
}

void VControl::UpdateControl(CRect rect, int force, int erase) {
  detail::ControlTree::NoteVisibility(*this);
  VObject* parent = GetParantObject();
  if (parent && (visible_ || force)) {
    const detail::ControlPin pin(this);
    parent->OnControlUpdate(rect, erase, this);
  }
}

int VControl::ShowState(bool changed) {
  if (changed) {
    RepaintCached();
  }
  return changed;
}

void VControl::UpdateAControl(int stale, int force) {
  if (visible_ || force) {
    animation_valid_ = !stale;
    UpdateControl(0, 1);
  }
}

void VControl::InvalidateRect(const RECT*, int erase) {
  if (PaintManager* manager = GetManager()) {
    manager->InvalidateRect(GetRect(), erase);
  }
}

}  // namespace Vok
