#pragma once

#include <vok/detail/surface.h>
#include <vok/string.h>

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace Vok {
class VObject;
}

namespace Vok::detail {

/// A 64-bit digest of everything that decides a look. Two looks with equal digests are taken to be
/// the same picture.
class VOK_API Digest {
 public:
  Digest() = default;
  template <class... T>
  explicit Digest(const T&... values) {
    (Add(values), ...);
  }

  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> Digest& Add(T value) {
    return AddWord(static_cast<std::uint64_t>(value));
  }
  template <class T>
  Digest& Add(const T* pointer) {
    return AddWord(reinterpret_cast<std::uintptr_t>(pointer));
  }
  Digest& Add(float value);
  Digest& Add(const CString& text);
  Digest& Add(const CRect& rect);
  Digest& Add(const Digest& other) { return AddWord(other.value_); }

  std::uint64_t value() const { return value_; }
  bool operator==(const Digest&) const = default;

 private:
  Digest& AddWord(std::uint64_t word);

  std::uint64_t value_ = 0x9E3779B97F4A7C15;
};

/// One item of a picture of many: all that drawing it may touch, in the picture's coordinates, and
/// the digest of its look.
struct ItemLook {
  CRect reach;
  Digest look;
};

/// What one rendering of a picture of items has to draw. A rendering of the whole draws all; else
/// only the items that meet a changed area need drawing, and the rest of the picture is kept.
class VOK_API ItemRedraw {
 public:
  bool whole() const { return whole_; }
  /// Whether the item of that index, in the order of the looks, has to be drawn. One whose reach is
  /// empty, such as an item out of view, never has.
  bool Draws(size_t index) const { return index < draws_.size() && draws_[index]; }
  /// Whether anything in `rect` has to be drawn.
  bool Meets(const CRect& rect) const;

  /// A rendering of the item `index` of `items` alone, with nothing else of the picture that
  /// depends on what changed. An index past the end draws no item.
  static ItemRedraw Only(size_t items, size_t index);

 private:
  friend class ItemPicture;

  bool whole_ = true;
  std::vector<CRect> changes_;
  std::vector<bool> draws_;
};

/// What a control that draws many items keeps between two renderings of its cached picture: a
/// digest of what lay beneath the control, and the looks that the picture shows. A new rendering
/// over the same backdrop, of the same size and settings and with the same items in the same
/// places, draws again only the items whose look changed, and whatever overlaps them, clipped to
/// where they lie.
///
/// It also keeps, in one surface of the picture's size, the last look that each changed item showed
/// before. An item that goes back to that look, among the same neighbours, is copied back instead
/// of drawn, so that a hover that leaves a row, or a key that is let go, costs no drawing.
class VOK_API ItemPicture {
 public:
  /// Has the next rendering draw the whole picture.
  void Forget();
  /// An empty list for the looks of the next rendering, whose storage lasts from one rendering to
  /// the next.
  std::vector<ItemLook>& NextLooks() {
    next_looks_.clear();
    return next_looks_;
  }

  /// Decides what the rendering of `picture` must draw over what lies at `area` of `dc`, and makes
  /// the picture ready for it: it copies back the items that return to an earlier look, and puts
  /// the backdrop back wherever something is to be drawn. `kept` says that the picture still holds
  /// the last rendering.
  const ItemRedraw& Plan(HDC dc, const CRect& area, Surface& picture, bool kept,
                         const Digest& settings, std::span<const ItemLook> looks);
  /// Whether the plan draws nothing at all, leaving the picture as it was or as it was copied.
  bool Unchanged() const { return !redraw_.whole_ && redraw_.changes_.empty(); }
  const std::vector<CRect>& changes() const { return redraw_.changes_; }

  /// Turns partial renderings off everywhere, so that every rendering draws the whole picture, or
  /// back on. For comparing the two.
  static void EnablePartial(bool enable);
  /// Turns off, or back on, the copying back of earlier looks, so that every item whose look
  /// changed is drawn. For measuring what drawing them costs.
  static void EnableReuse(bool enable);

  /// An item as an audit finds it. `outside` is empty when it stayed in its reach.
  struct Stray {
    const VObject* control;
    size_t index;   ///< In the order of the looks.
    CRect reach;    ///< In the picture's coordinates, cut to the picture.
    CRect outside;  ///< Around the pixels that it touched outside its reach.
  };
  using ReachAudit = std::function<void(const Stray&)>;
  /// While an audit is set, every rendering of a picture of items is followed by a rendering of
  /// each of its items that has a reach alone over empty pictures, and every pixel that differs
  /// from a rendering of no item at all must lie in that item's reach. `audit` hears of every item
  /// so drawn. For tests; an empty function ends the audit.
  static void AuditReaches(ReachAudit audit);
  static const ReachAudit& reach_audit();

 private:
  /// Where an old look is kept: what the item's reaches before and after the change cover in the
  /// picture, one rectangle or two, which may overlap but neither of which holds the other. These
  /// are exactly what the change draws over, so whatever meets the area meets a change.
  struct Area {
    CRect parts[2];

    bool IsEmpty() const { return parts[0].IsRectEmpty() && parts[1].IsRectEmpty(); }
    bool Meets(const CRect& rect) const;
    bool MeetsAnyOf(std::span<const CRect> rects) const;
    /// Whether `rect` lies in one of the parts.
    bool Covers(const CRect& rect) const;
  };
  /// An earlier look of an item, held in `earlier_` at `area`.
  ///
  /// A record is made only where no other item changes in the same rendering, and it goes as soon
  /// as anything is drawn over its area, or the backdrop, the settings or the number of items
  /// change, so the items that reach into it are always those it was kept among. Its area holds
  /// its reach in the picture, and no two records share a pixel.
  struct Earlier {
    size_t index;
    CRect reach;
    Area area;
    Digest look;  ///< The item's look.
  };

  /// Digests what lies at `area` of `dc`. Returns false where it cannot be read.
  static bool DigestBackdrop(HDC dc, const CRect& area, Digest& digest);
  /// Decides which changed items are copied back and which are drawn anew, and where. As soon as
  /// the changes pass `kMostChanges` rectangles or `kMostChangedPercent` of the picture, wherever
  /// they are added, it gives up and has the whole rendered.
  ///
  /// A look is copied back only where nothing is drawn. The items that this rules out are drawn
  /// anew, and looking for them takes one pass, since ruling one out rules out no other: what it
  /// draws lies in its own record's area, which holds both its reaches, and no other record meets
  /// that. So at worst the plan looks at each item once, and at each look to copy back once more,
  /// each time against at most `kMostChanges` + 2 rectangles.
  void FindChanges(std::span<const ItemLook> looks, const CRect& face);
  /// Where the old look of a changed item is kept: wherever it reached, and wherever its new look
  /// reaches, so that it can be copied back over either. These are also exactly the rectangles
  /// that the change draws over.
  Area KeptArea(std::span<const ItemLook> looks, size_t index, const CRect& face) const;
  /// The earlier look kept of that item, or null.
  Earlier* FindEarlier(size_t index);
  /// Has no earlier look for any of that many items.
  void ClearEarlier(size_t items);
  /// Holds `earlier` as the one earlier look of its item.
  void HoldEarlier(const Earlier& earlier);
  /// Lets go of each earlier look whose area meets something that is drawn.
  void DropEarlierDrawnOver();
  /// Keeps in `earlier_` what the picture shows at the item's area now, unless another changed
  /// item reaches into that area too: the look would be kept among neighbours that have gone, and
  /// whatever brings them back draws over it.
  void Keep(Surface& picture, size_t index, const Area& area);
  /// Copies an earlier look back into the pixels that the picture shows, and keeps the look it
  /// replaces.
  void Restore(std::span<std::uint32_t> shown, std::span<std::uint32_t> kept, Earlier& earlier);

  Digest backdrop_;
  Digest settings_;
  CSize size_;
  std::vector<ItemLook> looks_;
  std::vector<ItemLook> next_looks_;
  bool valid_ = false;
  ItemRedraw redraw_;
  /// For each rectangle of `redraw_.changes_`, the item whose change it is, or `kShared` where
  /// another's change lies in it as well.
  std::vector<size_t> change_owners_;
  static constexpr size_t kShared = static_cast<size_t>(-1);

  Surface earlier_;
  std::vector<Earlier> earlier_looks_;
  /// For each item, one more than the place of its record in `earlier_looks_`, or 0.
  std::vector<size_t> earlier_places_;
  /// An item whose look is drawn anew, and where its old look is kept.
  struct Keeping {
    size_t index;
    Area area;
  };
  std::vector<Keeping> to_keep_;
  std::vector<size_t> to_restore_;  // Items whose earlier look is copied back.
};

}  // namespace Vok::detail
