// VTabCtrl: the strip and the slide from one page to the next.
#include <vok/paint_manager.h>
#include <vok/text/tab_ctrl.h>

#include "core/control_window.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

// The columns of the cached picture. A horizontal strip has one look for hover and selection.
enum TabLook { kPlainTab, kHoverTab, kSelectedTab };

constexpr Gdiplus::ARGB kHighlight = 0xFFF7F7F7;
constexpr int kImageLeft = 10;
constexpr int kTextLeft = 40;

constexpr UINT kSlideTimer = 100;
constexpr UINT kSlidePeriodMs = 30;
constexpr int kSlideSteps = 10;

}  // namespace

CRect VTabCtrl::StripRect() const {
  CRect strip = GetRect();
  if (IsVertical()) {
    strip.right = strip.left + padding_.left + column_width_;
  } else {
    strip.bottom = strip.top + padding_.top + strip_height_;
  }
  return strip & GetRect();
}

void VTabCtrl::DrawControl(HDC& dc, CRect) {
  const CRect strip = StripRect();
  const int selected_look = IsVertical() ? kSelectedTab : kHoverTab;
  PaintColumns(dc, strip, selected_look + 1, kPlainTab,
               [&](Gdiplus::Graphics& g, int look, CRect column) {
                 g.SetClip(ToRect(column));
                 for (const Tab& tab : tabs_) {
                   if (Meet(tab.info.rect, strip)) {
                     DrawTab(g, tab, look, tab.info.rect - strip.TopLeft() + column.TopLeft());
                   }
                 }
               });

  const auto show = [&](int index, int look) {
    const CRect cell = Has(index) ? tabs_[index].info.rect & strip : CRect();
    if (picture_ && !cell.IsRectEmpty()) {
      picture_.CopyTo(dc, cell, ToLocal(cell.TopLeft()) + CSize(look * strip.Width(), 0));
    }
  };
  show(hover_, kHoverTab);
  show(selection_, selected_look);
}

void VTabCtrl::DrawTab(Gdiplus::Graphics& g, const Tab& tab, int look, const CRect& cell) const {
  if (IsVertical()) {
    tab.image.StretchFrame(g, look, cell);
    return;
  }
  g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
  if (look == kHoverTab) {
    Fill(g, cell, kHighlight);
  }
  tab.image.DrawFrame(g, 0, AtLeftMiddle(tab.image.frame_size(), Moved(cell, kImageLeft, 0)));
  const CRect layout(cell.left + kTextLeft, cell.top, cell.right, cell.bottom);
  if (!layout.IsRectEmpty()) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    detail::TextStyle(*this)
        .Hint(Gdiplus::TextRenderingHintAntiAlias)
        .Align(DT_LEFT, DT_VCENTER)
        .Draw(g, tab.info.text, layout);
  }
}

void VTabCtrl::StartSlide() {
  EndSlide();
  PaintManager* manager = GetManager();
  if (slides_ && manager && Has(previous_) && previous_ != selection_) {
    slid_ = 0;
    running_ = manager->SetTimer(this, kSlideTimer, kSlidePeriodMs);
  }
}

void VTabCtrl::EndSlide() {
  if (!running_.exchange(0)) {
    return;
  }
  if (PaintManager* manager = GetManager()) {
    manager->KillTimer(this, kSlideTimer);
  }
  animation_.Reset();
  RepaintCached();
}

int VTabCtrl::OnControlTimer() {
  // The tick passes through on its way to the pages, and must not free a picture that is in use.
  if (!running_ || !IsOnWindowThread(*this)) {
    return 0;
  }
  const int length = IsVertical() ? GetRect().Height() : GetRect().Width();
  slid_ += std::max(length / kSlideSteps, 1);
  UpdateControl(slide_rect_, 0, 0);
  if (slid_ >= length) {
    EndSlide();
  }
  return 1;
}

int VTabCtrl::DrawSubControls(HDC& dc, CRect paint) {
  if (!running_) {
    return VControlFont::DrawSubControls(dc, paint);
  }
  const CRect rect = GetRect();
  CRect area = rect;
  if (IsVertical()) {
    area.left += StripRect().Width();
  } else {
    area.top += StripRect().Height();
  }
  // Only the paint that starts the slide is sure to cover all that lies under the pages.
  if (animation_.size() != area.Size() && animation_.Resize(area.Size())) {
    animation_.CopyFrom(dc, area);
  }
  const detail::Surface sheet(area.Size());
  if (!animation_ || !sheet) {
    return 1;
  }
  SetViewportOrgEx(sheet.dc(), -area.left, -area.top, nullptr);

  const int direction = selection_ > previous_ ? 1 : -1;
  const auto draw = [&](int index, int distance) {
    animation_.CopyTo(sheet.dc(), area);
    if (const detail::ControlPin page(PageOf(index)); page) {
      HDC target = sheet.dc();
      const int visible = page->IsVisible();
      page->SetVisible(1, 0);
      page->Draw(target, area);
      page->SetVisible(visible, 0);
    }
    const CSize shift =
        IsVertical() ? CSize(0, direction * distance) : CSize(direction * distance, 0);
    const CRect seen = (area + shift) & area;
    sheet.CopyTo(dc, seen, seen.TopLeft() - shift);
  };
  draw(previous_, -slid_);
  draw(selection_, (IsVertical() ? rect.Height() : rect.Width()) - slid_);
  return 1;
}

}  // namespace Vok
