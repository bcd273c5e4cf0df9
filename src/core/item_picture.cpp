#include <vok/detail/item_picture.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

#include "core/drawing.h"

namespace Vok::detail {
namespace {

// Past these a partial rendering saves too little to be worth the clipping.
constexpr size_t kMostChanges = 24;
constexpr int kMostChangedPercent = 50;

std::atomic<bool> partial_enabled{true};
std::atomic<bool> reuse_enabled{true};

ItemPicture::ReachAudit& reach_audit_storage() {
  static ItemPicture::ReachAudit audit;
  return audit;
}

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

/// A digest of many pixels, at nearly the speed of reading them. Each of four independent lanes
/// takes four pixels at a time with one multiplication, so that the multiplications overlap. Both
/// factors depend on the lane, so that no fixed run of pixels can make a factor zero and wipe out
/// what the lane took before.
class PixelDigest {
 public:
  void Add(std::span<const std::uint32_t> row) {
    size_t i = 0;
    for (; i + 16 <= row.size(); i += 16) {
      for (size_t lane = 0; lane < 4; ++lane) {
        std::uint64_t words[2];
        std::memcpy(words, &row[i + 4 * lane], sizeof words);
        std::uint64_t& value = lanes_[lane];
        value = Fold(value ^ words[0], std::rotl(value, 32) ^ words[1] ^ kKeys[lane]);
      }
    }
    for (; i < row.size(); ++i) {
      lanes_[0] = Fold(lanes_[0] ^ row[i], std::rotl(lanes_[0], 32) ^ kKeys[0]);
    }
  }

  Digest value() const { return Digest(lanes_[0], lanes_[1], lanes_[2], lanes_[3]); }

 private:
  static constexpr std::uint64_t kKeys[4] = {0xE7037ED1A0B428DB, 0x8EBC6AF09C88C6E3,
                                             0x589965CC75374CC3, 0x1D8E4E27C47D124F};

  /// The two halves of the full product, folded together.
  static std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
    const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
    const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
    const std::uint64_t low = a_low * b_low, middle_a = a_high * b_low, middle_b = a_low * b_high;
    const std::uint64_t carry =
        ((low >> 32) + (middle_a & 0xFFFFFFFF) + (middle_b & 0xFFFFFFFF)) >> 32;
    const std::uint64_t high = a_high * b_high + (middle_a >> 32) + (middle_b >> 32) + carry;
    return (a * b) ^ high;
#endif
  }

  std::uint64_t lanes_[4] = {0x9E3779B97F4A7C15, 0xBF58476D1CE4E5B9, 0x94D049BB133111EB,
                             0xD6E8FEB86659FD93};
};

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

ItemRedraw ItemRedraw::Only(size_t items, size_t index) {
  ItemRedraw redraw;
  redraw.whole_ = false;
  redraw.draws_.assign(items, false);
  if (index < items) {
    redraw.draws_[index] = true;
  }
  return redraw;
}

void ItemPicture::AuditReaches(ReachAudit audit) {
  reach_audit_storage() = std::move(audit);
}

const ItemPicture::ReachAudit& ItemPicture::reach_audit() {
  return reach_audit_storage();
}

void ItemPicture::Forget() {
  valid_ = false;
}

void ItemPicture::EnablePartial(bool enable) {
  partial_enabled = enable;
}

void ItemPicture::EnableReuse(bool enable) {
  reuse_enabled = enable;
}

const ItemRedraw& ItemPicture::Plan(HDC dc, const CRect& area, Surface& picture, bool kept,
                                    const Digest& settings, std::span<const ItemLook> looks) {
  const CRect face(CPoint(), area.Size());
  Digest backdrop;
  const bool readable = DigestBackdrop(dc, area, backdrop);
  // The earlier looks hold for as long as what they were drawn over and with does, and for as
  // long as every change of the items is seen.
  const bool same_ground = valid_ && readable && backdrop == backdrop_ && settings == settings_ &&
                           looks.size() == looks_.size() && size_ == face.Size();
  if (!same_ground || !kept || !reuse_enabled) {
    ClearEarlier(looks.size());
  }
  redraw_.whole_ = !(partial_enabled && same_ground && kept);
  redraw_.changes_.clear();
  redraw_.draws_.clear();
  change_owners_.clear();
  to_keep_.clear();
  to_restore_.clear();
  if (same_ground && kept) {
    FindChanges(looks, face);
  }
  redraw_.draws_.resize(looks.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    redraw_.draws_[i] = !looks[i].reach.IsRectEmpty() && redraw_.Meets(looks[i].reach);
  }

  // Looks are copied back and old looks kept before anything is drawn. Nothing that is drawn meets
  // a look that is copied back, and each old look is kept where its item is drawn, so neither
  // disturbs the other. Drawn anew, every changed item still leaves its old look behind, and one
  // that is copied back has it swapped in. Any other record that the drawing meets goes.
  if (!to_restore_.empty() && earlier_) {
    const std::span<std::uint32_t> shown = picture.Pixels();
    const std::span<std::uint32_t> held = earlier_.Pixels();
    for (size_t index : to_restore_) {
      Restore(shown, held, *FindEarlier(index));
    }
  }
  DropEarlierDrawnOver();
  for (const Keeping& keeping : to_keep_) {
    Keep(picture, keeping.index, keeping.area);
  }
  if (redraw_.whole_) {
    valid_ = readable;
    picture.CopyFrom(dc, area);
    redraw_.changes_.clear();
  } else {
    // What lies beneath the control now is the backdrop that the digest vouches for.
    for (const CRect& change : redraw_.changes_) {
      picture.CopyFrom(dc, change + area.TopLeft(), change.TopLeft());
    }
  }
  backdrop_ = backdrop;
  settings_ = settings;
  size_ = face.Size();
  looks_.assign(looks.begin(), looks.end());
  return redraw_;
}

void ItemPicture::FindChanges(std::span<const ItemLook> looks, const CRect& face) {
  std::vector<CRect>& changes = redraw_.changes_;
  std::int64_t changed_area = 0;
  const auto add = [&](const CRect& reach, size_t owner) {
    const CRect change = reach & face;
    if (change.IsRectEmpty()) {
      return;
    }
    for (size_t i = 0; i < changes.size(); ++i) {
      if ((changes[i] & change) == change) {
        if (change_owners_[i] != owner) {
          change_owners_[i] = kShared;
        }
        return;
      }
    }
    changes.push_back(change);
    change_owners_.push_back(owner);
    changed_area += AreaOf(change);
  };
  // The old look goes wherever it reached, and the new one comes wherever it reaches. Where reuse
  // is off there is nothing to keep, and no earlier look to find.
  const auto draw_anew = [&](size_t index) {
    add(looks_[index].reach, index);
    add(looks[index].reach, index);
    if (reuse_enabled) {
      to_keep_.push_back({index, KeptArea(looks, index, face)});
    }
    return changes.size() <= kMostChanges &&
           changed_area * 100 <= AreaOf(face) * kMostChangedPercent;
  };
  // Past the limits, the items not looked at yet may have changed anywhere, so no earlier look can
  // be vouched for.
  const auto give_up = [&] {
    redraw_.whole_ = true;
    to_keep_.clear();
    to_restore_.clear();
    ClearEarlier(looks.size());
  };

  for (size_t i = 0; i < looks.size(); ++i) {
    const ItemLook& was = looks_[i];
    const ItemLook& now = looks[i];
    if (was.reach == now.reach && was.look == now.look) {
      continue;
    }
    // An earlier look is copied back only over an area that holds both the old and the new.
    const Earlier* earlier = FindEarlier(i);
    if (earlier && earlier->reach == now.reach && earlier->look == now.look &&
        earlier->area.Covers(was.reach & face)) {
      to_restore_.push_back(i);
    } else if (!draw_anew(i)) {
      give_up();
      return;
    }
  }

  // A look is copied back only where nothing is drawn, since what is drawn there is no longer what
  // it was kept among. What an item so ruled out draws lies in its own record's area, which no
  // other record meets, so this one pass finds them all.
  size_t restored = 0;
  for (size_t i = 0; i < to_restore_.size(); ++i) {
    const size_t index = to_restore_[i];
    const Area& area = FindEarlier(index)->area;
    if (!area.MeetsAnyOf(changes)) {
      to_restore_[restored++] = index;
    } else if (!draw_anew(index)) {
      give_up();
      return;
    }
  }
  to_restore_.resize(restored);
}

bool ItemPicture::Area::Meets(const CRect& rect) const {
  return Vok::Meet(parts[0], rect) || Vok::Meet(parts[1], rect);
}

bool ItemPicture::Area::MeetsAnyOf(std::span<const CRect> rects) const {
  return std::ranges::any_of(rects, [&](const CRect& rect) { return Meets(rect); });
}

bool ItemPicture::Area::Covers(const CRect& rect) const {
  // Where an item still has a record, it shows at one of the two places, or nowhere in the area.
  return rect.IsRectEmpty() ||
         std::ranges::any_of(parts, [&](const CRect& part) { return (part & rect) == rect; });
}

ItemPicture::Area ItemPicture::KeptArea(std::span<const ItemLook> looks, size_t index,
                                        const CRect& face) const {
  Area area{{looks_[index].reach & face, looks[index].reach & face}};
  // One part that holds the other is enough.
  for (int i = 0; i < 2; ++i) {
    CRect& part = area.parts[i];
    const CRect& other = area.parts[1 - i];
    if (!part.IsRectEmpty() && (part & other) == part) {
      part = CRect();
    }
  }
  return area;
}

ItemPicture::Earlier* ItemPicture::FindEarlier(size_t index) {
  const size_t place = index < earlier_places_.size() ? earlier_places_[index] : 0;
  return place ? &earlier_looks_[place - 1] : nullptr;
}

void ItemPicture::ClearEarlier(size_t items) {
  earlier_looks_.clear();
  earlier_places_.assign(items, 0);
}

void ItemPicture::HoldEarlier(const Earlier& earlier) {
  if (Earlier* held = FindEarlier(earlier.index)) {
    *held = earlier;
  } else {
    earlier_looks_.push_back(earlier);
    earlier_places_[earlier.index] = earlier_looks_.size();
  }
}

void ItemPicture::DropEarlierDrawnOver() {
  const std::vector<CRect>& changes = redraw_.changes_;
  for (size_t i = 0; i < earlier_looks_.size();) {
    const Area& area = earlier_looks_[i].area;
    if (!area.MeetsAnyOf(changes)) {
      ++i;
      continue;
    }
    earlier_places_[earlier_looks_[i].index] = 0;
    if (i + 1 < earlier_looks_.size()) {
      earlier_looks_[i] = earlier_looks_.back();
      earlier_places_[earlier_looks_[i].index] = i + 1;
    }
    earlier_looks_.pop_back();
  }
}

void ItemPicture::Keep(Surface& picture, size_t index, const Area& area) {
  const std::vector<CRect>& changes = redraw_.changes_;
  if (area.IsEmpty()) {
    return;
  }
  for (size_t i = 0; i < changes.size(); ++i) {
    if (change_owners_[i] != index && area.Meets(changes[i])) {
      return;
    }
  }
  if (!earlier_.Resize(size_)) {
    return;
  }
  for (const CRect& part : area.parts) {
    if (!part.IsRectEmpty()) {
      earlier_.CopyFrom(picture.dc(), part, part.TopLeft());
    }
  }
  const ItemLook& look = looks_[index];
  HoldEarlier({index, look.reach, area, look.look});
}

void ItemPicture::Restore(std::span<std::uint32_t> shown, std::span<std::uint32_t> kept,
                          Earlier& earlier) {
  const auto swap_span = [&](size_t row, int left, int right) {
    std::swap_ranges(shown.begin() + row + left, shown.begin() + row + right,
                     kept.begin() + row + left);
  };
  const CRect(&parts)[2] = earlier.area.parts;
  const int top = std::min(parts[0].IsRectEmpty() ? INT_MAX : parts[0].top,
                           parts[1].IsRectEmpty() ? INT_MAX : parts[1].top);
  const int bottom = std::max(parts[0].bottom, parts[1].bottom);
  for (int y = top; y < bottom; ++y) {
    const size_t row = static_cast<size_t>(size_.cy - 1 - y) * size_.cx;
    // The parts of the row that each part covers, swapped once each where they overlap.
    std::pair<int, int> spans[2];
    int count = 0;
    for (const CRect& part : parts) {
      if (!part.IsRectEmpty() && y >= part.top && y < part.bottom) {
        spans[count++] = {part.left, part.right};
      }
    }
    if (count == 2 && spans[0].first <= spans[1].second && spans[1].first <= spans[0].second) {
      spans[0] = {std::min(spans[0].first, spans[1].first),
                  std::max(spans[0].second, spans[1].second)};
      count = 1;
    }
    for (int i = 0; i < count; ++i) {
      swap_span(row, spans[i].first, spans[i].second);
    }
  }
  earlier.reach = looks_[earlier.index].reach;
  earlier.look = looks_[earlier.index].look;
}

bool ItemPicture::DigestBackdrop(HDC dc, const CRect& area, Digest& digest) {
  DIBSECTION dib{};
  CPoint offset;
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  if (!bitmap || GetObjectW(bitmap, sizeof dib, &dib) != sizeof dib || !dib.dsBm.bmBits ||
      dib.dsBm.bmBitsPixel != 32 || !DeviceOffset(dc, offset)) {
    return false;
  }
  GdiFlush();
  const int height = dib.dsBm.bmHeight;
  const CRect on_bitmap = area + offset;
  const CRect shown = on_bitmap & CRect(0, 0, dib.dsBm.bmWidth, height);
  // Which part is shown decides as much as what it shows.
  digest.Add(shown - on_bitmap.TopLeft());
  const auto* bits = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
  const size_t stride = dib.dsBm.bmWidthBytes / sizeof(std::uint32_t);
  const bool bottom_up = dib.dsBmih.biHeight > 0;
  PixelDigest pixels;
  for (int y = shown.top; y < shown.bottom; ++y) {
    pixels.Add({bits + (bottom_up ? height - 1 - y : y) * stride + shown.left,
                static_cast<size_t>(shown.Width())});
  }
  digest.Add(pixels.value());
  return true;
}

}  // namespace Vok::detail
