// A scrolled list of equally high rows, one of which can be retyped in place.
#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/item_picture.h>
#include <vok/detail/scrolling_panel.h>

#include <atomic>
#include <memory>
#include <vector>

namespace Vok {
class CEditWindow;
namespace detail {
class Ink;
}
}  // namespace Vok

namespace Vok::detail {

struct RowShape {
  int height = 0;
  int gap = 0;               ///< The pixels at the bottom of each row that belong to no row.
  bool reserve_bar = false;  ///< Keep the bar's strip free also while the bar is hidden.
  bool smooth = false;       ///< Draw the rows with smoothed edges.
};

/// The part of RowList that does not depend on what a row holds: geometry, hover and the editor.
///
/// The editor stays over its row while rows move or scroll, and is dropped without a word when its
/// row goes. Sends NOTIFY_EDIT_CHANGED (0, 0) while the user types, which also changes the list's
/// title, and NOTIFY_EDIT_END (0, row) when an edit has changed a row.
class VOK_API RowPanel : public ScrollingPanel {
 public:
  ~RowPanel() override;

  /// Losing the focus commits the edit.
  int SetControlFocus(int focus) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  /// Opens the editor on the selected row, after committing an edit of another row.
  void ShowEdit();
  /// Commits and hides the editor; without `force`, only if its row is not the selected one.
  void HideEdit(int force);
  /// The editor's place in window coordinates; empty while no row is being edited.
  void GetTextRect(CRect& rect) const;

 protected:
  RowPanel(VObject* parent, UINT id, CRect rect, int visible, RowShape shape);

  void DrawControl(HDC& dc, CRect paint) override;
  /// Tracks the hover row. Returns 1 while the pointer stays in it.
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  int ContentHeight() const override;

  /// Where the editor lies in a row. Both are in window coordinates.
  virtual CRect EditRect(const CRect& row) const { return row; }
  /// Sets the editor's options, once, before it is first shown.
  virtual void SetUpEditor(CEditWindow&) const {}

  /// In window coordinates, without the gap.
  CRect RowRect(int row) const;
  /// The row at a window point. There is none until the rows have been painted.
  int RowAt(CPoint point) const;
  /// Makes the row at the point the hover row. Repaints, and returns true, if that is a change.
  bool TrackHover(CPoint point);
  int editing_row() const { return editing_row_; }

  /// None of these three repaints.
  void SetRowHeight(int height);
  void ScrollToTop();
  void ScrollToEnd();

  int edit_enabled_ = 1;  ///< A list that clears it for good needs none of the editing hooks.

 private:
  template <class Item>
  friend class RowList;

  virtual int RowCount() const = 0;
  virtual int SelectedRow() const = 0;
  virtual int ExchangeHoverRow(int row) = 0;
  virtual const Lock& RowLock() const = 0;
  /// With the rows locked. Adds to the digest all that decides how the rows look and that belongs
  /// to no row: images, colours, modes. The text style, the row shape and the scroll offset are in
  /// already.
  virtual void DescribeRows(Digest&) const {}
  /// With the rows locked: a digest of all that decides the row's look, its hover, selection and
  /// editing included.
  virtual Digest LookOfRow(int row) const = 0;
  /// With the rows locked. Draws the row with `ink`, which paints or only measures, so that the
  /// row reaches exactly where it draws.
  virtual void InkRow(detail::Ink& ink, const detail::TextStyle& text, int row,
                      const CRect& rect) const = 0;
  /// Records the row's place. `band` is how far the first row in view is scrolled out of it.
  virtual void PlaceRow(int row, const CRect& rect, int band) = 0;
  virtual CString ReadRow(int row) const = 0;
  virtual bool WriteRow(int row, const CString& text) = 0;

  CRect RowArea() const;
  void RowInserted();
  void RowsChanged();
  void ScrollTo(int position);
  void Reveal(int row);
  /// Puts the editor over its row, or hides it if it has none.
  void FollowEdit();
  CRect VisibleTextRect() const;

  RowShape shape_;
  std::atomic<bool> painted_ = false;
  std::atomic<bool> awaits_paint_ = false;
  std::atomic<int> editing_row_ = kNoItem;
  std::unique_ptr<CEditWindow> editor_;
};

/// The base of the row lists. A derived class draws one row, says how a row is edited and handles
/// the buttons. It reads, selects and alters rows through items_, but adds, removes and reorders
/// them only through the operations here, which keep the editor on its row.
template <class Item>
class RowList : public RowPanel {
 protected:
  using RowPanel::RowPanel;

  /// Called for each row in view with the items locked, once with an ink that measures and, when
  /// the row is to be drawn, once with one that paints: everything the row shows goes through
  /// `ink`, and nothing else may depend on the kind of ink. `rect` is in control coordinates,
  /// without the gap; `text` is the control's style, anti-aliased, at the left and centred
  /// vertically.
  virtual void DrawRow(detail::Ink& ink, const detail::TextStyle& text, const Item& item, int row,
                       const CRect& rect) const = 0;
  /// A digest of what DrawRow draws that does not show in whether the row is hovered, selected or
  /// edited. Called as DrawRow is.
  virtual Digest RowLook(const Item& item, int row) const = 0;
  /// What the editor starts with.
  virtual CString EditText(const Item&) const { return {}; }
  /// Takes what was typed into the item, and returns whether that changed it.
  virtual bool CommitEdit(Item&, const CString& /*text*/) const { return false; }

  /// Inserts before a row, or appends for kNoItem, and repaints. Returns the index of the last
  /// row, or kNoItem for any other `index`.
  int InsertRow(int index, Item item) {
    {
      const Guard guard(items_.lock());
      if (index == kNoItem) {
        index = items_.size();
      } else if (!items_.Has(index)) {
        return kNoItem;
      }
      items_.Insert(index, std::move(item));
      editing_row_ += editing_row_ >= index;
    }
    RowInserted();
    return items_.size() - 1;
  }

  /// Leaves nothing hovered or selected, and repaints. Returns whether there was such a row.
  bool DeleteRow(int index) {
    {
      const Guard guard(items_.lock());
      if (!items_.Erase(index)) {
        return false;
      }
      editing_row_ = editing_row_ == index ? kNoItem : editing_row_ - (editing_row_ > index);
    }
    painted_ = false;
    ForgetItems();
    RowsChanged();
    return true;
  }

  void ClearRows() {
    {
      const Guard guard(items_.lock());
      items_.Clear();
      editing_row_ = kNoItem;
    }
    painted_ = false;
    ForgetItems();  // New rows may have their images where the old ones had theirs.
    RowsChanged();
  }

  /// Repaints only if one of the two is being edited.
  void SwapRows(int a, int b) {
    {
      const Guard guard(items_.lock());
      if (!items_.Swap(a, b) || (editing_row_ != a && editing_row_ != b)) {
        return;
      }
      editing_row_ = editing_row_ == a ? b : a;
    }
    RowsChanged();
  }

  /// Takes a row or kNoItem, and returns false for anything else. Repaints for a change.
  bool SelectRow(int index) {
    if (index != kNoItem && !items_.Has(index)) {
      return false;
    }
    if (items_.Select(index)) {
      Repaint();
    }
    return true;
  }

  ItemList<Item> items_;

 private:
  int RowCount() const final { return items_.size(); }
  int SelectedRow() const final { return items_.Selected() ? items_.selected() : kNoItem; }

  int ExchangeHoverRow(int row) final {
    const int before = items_.hover();
    items_.SetHover(row);
    return before;
  }

  const Lock& RowLock() const final { return items_.lock(); }

  Digest LookOfRow(int row) const final {
    const Item* item = items_.At(row);
    if (!item) {
      return {};
    }
    Digest look = RowLook(*item, row);
    look.Add(row == items_.hover()).Add(row == items_.selected()).Add(row == editing_row_);
    return look;
  }

  void InkRow(detail::Ink& ink, const detail::TextStyle& text, int row,
              const CRect& rect) const final {
    if (const Item* item = items_.At(row)) {
      DrawRow(ink, text, *item, row, rect);
    }
  }

  void PlaceRow(int row, const CRect& rect, int band) final {
    // Records that hosts can read show their place, counted from the first row in view.
    if constexpr (requires(Item item) { item.rect; }) {
      if (Item* item = items_.At(row)) {
        item->rect = rect + CPoint(0, band);
      }
    }
  }

  CString ReadRow(int row) const final {
    const Guard guard(items_.lock());
    return items_.Has(row) ? EditText(*items_.At(row)) : CString();
  }

  bool WriteRow(int row, const CString& text) final {
    const Guard guard(items_.lock());
    return items_.Has(row) && CommitEdit(*items_.At(row), text);
  }
};

}  // namespace Vok::detail
