#include <vok/detail/item_picture.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "core/drawing.h"

namespace Vok::detail {
namespace {

// Past these a partial rendering saves too little to be worth the clipping.
constexpr size_t kMostChanges = 24;
constexpr int kMostChangedPercent = 50;

std::atomic<bool> partial_enabled{true};

std::int64_t AreaOf(const CRect& rect) {
  return static_cast<std::int64_t>(rect.Width()) * rect.Height();
}

/// Where the DC's logical point (0, 0) lies on its bitmap, or nothing when it maps other than by a
/// plain shift.
bool DeviceOffset(HDC dc, CPoint& offset) {
  if (GetMapMode(dc) != MM_TEXT) {
    return false;
  }
  POINT viewport{};
  POINT window{};
  GetViewportOrgEx(dc, &viewport);
  GetWindowOrgEx(dc, &window);
  offset = {viewport.x - window.x, viewport.y - window.y};
  return true;
}

}  // namespace

Digest& Digest::AddWord(std::uint64_t word) {
  // Folds the word into the digest and mixes it as splitmix64 does, so that every input bit
  // reaches the whole digest.
  std::uint64_t z = value_ ^ (word + 0x9E3779B97F4A7C15 + (value_ << 6) + (value_ >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  value_ = z ^ (z >> 31);
  return *this;
}

Digest& Digest::Add(float value) {
  return AddWord(std::bit_cast<std::uint32_t>(value));
}

Digest& Digest::Add(const CString& text) {
  const std::wstring_view view = text.View();
  AddWord(view.size());
  for (size_t i = 0; i < view.size(); i += 4) {
    std::uint64_t word = 0;
    for (size_t j = i; j < std::min(view.size(), i + 4); ++j) {
      word = word << 16 | static_cast<std::uint16_t>(view[j]);
    }
    AddWord(word);
  }
  return *this;
}

Digest& Digest::Add(const CRect& rect) {
  return AddWord(static_cast<std::uint32_t>(rect.left) |
                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.top)) << 32)
      .AddWord(static_cast<std::uint32_t>(rect.right) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.bottom)) << 32);
}

bool ItemRedraw::Meets(const CRect& rect) const {
  return whole_ || std::ranges::any_of(
                       changes_, [&](const CRect& change) { return Vok::Meet(change, rect); });
}

void ItemPicture::Forget() {
  valid_ = false;
}

void ItemPicture::EnablePartial(bool enable) {
  partial_enabled = enable;
}

const ItemRedraw& ItemPicture::Plan(HDC dc, const CRect& area, Surface& picture, bool kept,
                                    const Digest& settings, std::span<const ItemLook> looks) {
  const CRect face(CPoint(), area.Size());
  redraw_.whole_ =
      !(partial_enabled && valid_ && kept && settings == settings_ &&
        looks.size() == looks_.size() && backdrop_.size() == face.Size() && SameBackdrop(dc, area));
  redraw_.changes_.clear();
  redraw_.draws_.clear();
  if (!redraw_.whole_) {
    FindChanges(looks, face);
  }
  redraw_.draws_.resize(looks.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    redraw_.draws_[i] = !looks[i].reach.IsRectEmpty() && redraw_.Meets(looks[i].reach);
  }

  if (redraw_.whole_) {
    valid_ = backdrop_.Resize(face.Size());
    backdrop_.CopyFrom(dc, area);
    picture.CopyFrom(dc, area);
  } else {
    for (const CRect& change : redraw_.changes_) {
      backdrop_.CopyTo(picture.dc(), change, change.TopLeft());
    }
  }
  settings_ = settings;
  looks_.assign(looks.begin(), looks.end());
  return redraw_;
}

void ItemPicture::FindChanges(std::span<const ItemLook> looks, const CRect& face) {
  std::vector<CRect>& changes = redraw_.changes_;
  std::int64_t changed_area = 0;
  const auto add = [&](const CRect& reach) {
    const CRect change = reach & face;
    if (change.IsRectEmpty() || std::ranges::any_of(changes, [&](const CRect& other) {
          return (other & change) == change;
        })) {
      return;
    }
    changes.push_back(change);
    changed_area += AreaOf(change);
  };
  for (size_t i = 0; i < looks.size(); ++i) {
    const ItemLook& was = looks_[i];
    const ItemLook& now = looks[i];
    if (was.reach != now.reach) {
      add(was.reach);
      add(now.reach);
    } else if (was.look != now.look) {
      add(now.reach);
    }
    if (changes.size() > kMostChanges || changed_area * 100 > AreaOf(face) * kMostChangedPercent) {
      redraw_.whole_ = true;
      changes.clear();
      return;
    }
  }
}

bool ItemPicture::SameBackdrop(HDC dc, const CRect& area) const {
  DIBSECTION dib{};
  CPoint offset;
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  if (!bitmap || GetObjectW(bitmap, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits ||
      dib.dsBm.bmBitsPixel != 32 || !DeviceOffset(dc, offset)) {
    return false;
  }
  const int height = dib.dsBm.bmHeight;
  const CRect on_bitmap = area + offset;
  const CRect shown = on_bitmap & CRect(0, 0, dib.dsBm.bmWidth, height);
  if (shown.IsRectEmpty()) {
    return true;
  }
  const auto* bits = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
  const size_t stride = dib.dsBm.bmWidthBytes / sizeof(std::uint32_t);
  const bool bottom_up = dib.dsBmih.biHeight > 0;
  const std::span<std::uint32_t> mine = backdrop_.Pixels();  // Flushes GDI as well.
  const int my_width = backdrop_.size().cx;
  const int my_height = backdrop_.size().cy;
  const size_t bytes = static_cast<size_t>(shown.Width()) * sizeof(std::uint32_t);
  for (int y = shown.top; y < shown.bottom; ++y) {
    const std::uint32_t* theirs = bits + (bottom_up ? height - 1 - y : y) * stride + shown.left;
    const std::uint32_t* ours =
        mine.data() + static_cast<size_t>(my_height - 1 - (y - on_bitmap.top)) * my_width +
        (shown.left - on_bitmap.left);
    if (std::memcmp(theirs, ours, bytes) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace Vok::detail
