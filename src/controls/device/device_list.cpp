#include <vok/device/device.h>
#include <vok/manager.h>
#include <vok/render.h>

#include "controls/device/aspect_fit.h"
#include "controls/device/picture_file.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr int kCardWidth = 200;
constexpr int kCardGap = 20;
constexpr int kPlateMargin = 3;
constexpr float kPlateRadius = 12;
constexpr float kPlateBorder = 2;
constexpr Gdiplus::ARGB kPlateColor = 0xC80F171D;
constexpr int kPictureMargin = 8;
constexpr int kNameHeight = 30;
constexpr int kRowsPerNotch = 10;

}  // namespace

CDeviceList::CDeviceList(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ScrollingPanel(parent, id, rect, visible) {
  enabled_ = enabled;
  devices_.Select(0);
}

int CDeviceList::AddDevice(CString name, int device_id, CString picture_path,
                           CString highlight_path) {
  devices_.Append({name, device_id, 0, LoadDecoded(picture_path), LoadDecoded(highlight_path), {}});
  Repaint();
  return devices_.size() - 1;
}

void CDeviceList::ClearList() {
  devices_.Clear();
  ForgetItems();
  devices_.Select(0);
  Repaint();
}

int CDeviceList::GetDeviceState(int device_id) const {
  return devices_.Get(devices_.Find(&DeviceItem::id, device_id), &DeviceItem::state);
}

void CDeviceList::SetDeviceState(int device_id, int state) {
  devices_.Set(devices_.Find(&DeviceItem::id, device_id), &DeviceItem::state, state);
  Repaint();
}

void CDeviceList::SetAllDeviceState(int state) {
  devices_.ForEach([&](DeviceItem& device, int) { device.state = state; });
  Repaint();
}

void CDeviceList::SetSelectDevice(int device_id) {
  const int wanted = devices_.Find(
      [&](const DeviceItem& device) { return device.id == device_id && device.IsShown(); });
  devices_.Select(wanted != detail::kNoItem ? wanted
                                            : devices_.Find(std::mem_fn(&DeviceItem::IsShown)));
  Repaint();
}

int CDeviceList::GetSelectDevice() {
  if (!devices_.empty() && devices_.selected() < 0) {
    devices_.Select(0);
  }
  return devices_.Get(devices_.selected(), &DeviceItem::id);
}

CRect CDeviceList::GetImageRect(int width, int height, CRect box) {
  return AspectFit({width, height}, box);
}

int CDeviceList::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const auto holds = [local = ToLocal(point)](const DeviceItem& device) {
    return device.IsShown() && device.rect.PtInRect(local);
  };
  if (devices_.SetHover(Contains(point) ? devices_.Find(holds) : detail::kNoItem)) {
    Repaint();
  }
  return 1;
}

int CDeviceList::OnControlLButtonUp(UINT, CPoint) {
  if (!enabled_) {
    return 0;
  }
  const int card = devices_.hover();
  if (devices_.Has(card) && devices_.Select(card)) {
    Repaint();
  }
  if (devices_.Get(card, &DeviceItem::state) > 0) {
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

int CDeviceList::OnControlScroll(int, UINT down, CPoint) {
  if (RowsHeight(devices_.size(), kCardWidth) <= GetRect().Width()) {
    return 0;
  }
  VScroll* bar = GetScrollHorizontal();
  if (bar && bar->ScrollRow(down == 1 ? kRowsPerNotch : -kRowsPerNotch)) {
    Repaint();
  }
  return 1;
}

// Only the cards whose look changed are drawn again.
void CDeviceList::DrawControl(HDC& dc, CRect) {
  const detail::Guard guard(devices_.lock());
  const CRect face(CPoint(), GetRect().Size());
  detail::Digest settings(face.Width(), face.Height(), GetGDIFont(),
                          Manager::GetDownColor().GetValue());
  detail::TextStyle(*this).Describe(settings);
  cards_.clear();
  auto& looks = NewItemLooks();
  CRect card(0, 0, kCardWidth, face.Height() - font_size_);
  devices_.ForEach([&](const DeviceItem& device, int index) {
    cards_.push_back(device.IsShown() && Meet(card, face) ? card : CRect());
    if (!cards_.back().IsRectEmpty()) {
      const bool highlighted = devices_.IsHot(index);
      const detail::ImageStrip& picture = highlighted ? device.highlight : device.picture;
      detail::Ink ink;
      DrawCard(ink, device, card, highlighted);
      looks.push_back({ink.reach(), detail::Digest(highlighted, device.name, picture.image(),
                                                   picture.width(), picture.height())});
      card.OffsetRect(kCardWidth + kCardGap, 0);
    }
  });
  PaintItems(dc, settings, looks,
             [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
               g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
               detail::Ink ink(g);
               size_t drawn = 0;
               devices_.ForEach([&](DeviceItem& device, int index) {
                 device.rect = cards_[index];
                 if (!device.rect.IsRectEmpty() && redraw.Draws(drawn++)) {
                   DrawCard(ink, device, device.rect, devices_.IsHot(index));
                 }
               });
             });
}

void CDeviceList::DrawCard(detail::Ink& ink, const DeviceItem& device, const CRect& card,
                           bool highlighted) {
  ink.Rounded(Inset(card, kPlateMargin), kPlateRadius,
              highlighted ? Manager::GetDownColor() : kPlateColor, kPlateBorder, kPlateColor);

  const detail::ImageStrip& picture = highlighted ? device.highlight : device.picture;
  CRect place = AspectFit(picture.frame_size(), {card.left + kPictureMargin, kPictureMargin,
                                                 card.right - kPictureMargin, card.bottom});
  place.MoveToY(kPictureMargin);
  ink.StretchWhole(picture, place);

  const CRect name(card.left, card.bottom - kNameHeight, card.right, card.bottom);
  ink.GdiText(name, device.name, ToColorRef(text_color_), GetGDIFont(),
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS);
}

}  // namespace Vok
