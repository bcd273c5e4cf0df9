#pragma once

#include <vok/detail/lock.h>
#include <vok/geometry.h>

#include <memory>
#include <utility>
#include <vector>

namespace Vok::detail {

constexpr int kNoItem = -1;

/// The items of a list or picker, with the one under the pointer and the selected one. An item
/// keeps its address for as long as it is in the list, and an index that names no item is as good
/// as kNoItem.
///
/// Every operation takes the list's lock. Hold lock() yourself to keep an item from changing while
/// you use it, but never across a notification or a repaint request.
template <class Item>
class ItemList {
 public:
  const Lock& lock() const { return lock_; }

  int size() const {
    const Guard guard(lock_);
    return static_cast<int>(items_.size());
  }
  bool empty() const { return size() == 0; }
  bool Has(int index) const { return index >= 0 && index < size(); }

  /// Null for an index out of range.
  Item* At(int index) const {
    const Guard guard(lock_);
    return Has(index) ? items_[index].get() : nullptr;
  }

  /// A copy of an item's field, or an empty value for an index out of range.
  template <class Field>
  Field Get(int index, Field Item::*field) const {
    const Guard guard(lock_);
    return Has(index) ? items_[index].get()->*field : Field{};
  }

  /// Returns whether there is such an item.
  template <class Field>
  bool Set(int index, Field Item::*field, std::type_identity_t<Field> value) {
    const Guard guard(lock_);
    if (Has(index)) {
      items_[index].get()->*field = std::move(value);
    }
    return Has(index);
  }

  Item& Append(Item item) {
    const Guard guard(lock_);
    return *items_.emplace_back(std::make_unique<Item>(std::move(item)));
  }

  /// `index` runs up to size(). The hover and selected indexes stay as they are.
  bool Insert(int index, Item item) {
    const Guard guard(lock_);
    if (index < 0 || index > size()) {
      return false;
    }
    items_.insert(items_.begin() + index, std::make_unique<Item>(std::move(item)));
    return true;
  }

  /// Leaves nothing hovered or selected.
  bool Erase(int index) {
    const Guard guard(lock_);
    if (!Has(index)) {
      return false;
    }
    items_.erase(items_.begin() + index);
    hover_ = selected_ = kNoItem;
    return true;
  }

  void Clear() {
    const Guard guard(lock_);
    items_.clear();
    hover_ = selected_ = kNoItem;
  }

  /// Returns whether both are items, and not the same one.
  bool Swap(int a, int b) {
    const Guard guard(lock_);
    if (a == b || !Has(a) || !Has(b)) {
      return false;
    }
    std::swap(items_[a], items_[b]);
    return true;
  }

  /// The first item for which `matches(item)` holds, or kNoItem.
  template <class Predicate>
  int Find(const Predicate& matches) const {
    const Guard guard(lock_);
    for (int index = 0; index < size(); ++index) {
      if (matches(std::as_const(*items_[index]))) {
        return index;
      }
    }
    return kNoItem;
  }

  /// The first item whose `field` equals `value`, or kNoItem.
  template <class Field>
  int Find(Field Item::*field, const std::type_identity_t<Field>& value) const {
    return Find([&](const Item& item) { return item.*field == value; });
  }

  /// Calls `visit(item, index)` for every item, under the lock.
  template <class Visitor>
  void ForEach(const Visitor& visit) const {
    const Guard guard(lock_);
    for (int index = 0; index < size(); ++index) {
      visit(*items_[index], index);
    }
  }

  /// For items with a `rect`: the hovered item while it still holds the point, else the first one
  /// that does, else kNoItem.
  int HitTest(CPoint point) const {
    const Guard guard(lock_);
    const auto holds = [&](const Item& item) { return CRect(item.rect).PtInRect(point); };
    return Hovered() && holds(*Hovered()) ? hover_ : Find(holds);
  }

  int hover() const { return hover_; }
  int selected() const { return selected_; }
  Item* Hovered() const { return At(hover_); }
  Item* Selected() const { return At(selected_); }
  /// Hovered or selected.
  bool IsHot(int index) const { return index == hover_ || index == selected_; }
  /// These store any index and return whether it changed.
  bool SetHover(int index) { return std::exchange(hover_, index) != index; }
  bool Select(int index) { return std::exchange(selected_, index) != index; }
  /// Returns whether an item is hovered, and so now selected.
  bool SelectHovered() {
    const bool hovered = Has(hover_);
    if (hovered) {
      selected_ = hover_;
    }
    return hovered;
  }
  /// Selects the first item whose `field` equals `value`. Without one, the selection stays.
  template <class Field>
  void SelectFirst(Field Item::*field, const std::type_identity_t<Field>& value) {
    if (const int index = Find(field, value); index != kNoItem) {
      selected_ = index;
    }
  }

 private:
  Lock lock_;
  std::vector<std::unique_ptr<Item>> items_;
  int hover_ = kNoItem;
  int selected_ = kNoItem;
};

}  // namespace Vok::detail
