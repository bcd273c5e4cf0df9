#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/scrolling_panel.h>

#include <array>

namespace Vok {

namespace detail {
class Ink;
}

/// A row of a KeyDKSList.
struct DKS_LIST_ITEM {
  std::array<CString, 4> texts;
  int value = 0;
};

/// An entry of a KeyDKSCtrlEx, whose value boxes show `texts`.
struct DKS_LIST_ITEM_EX : DKS_LIST_ITEM {
  std::array<CString, 2> key_names = {};
  int type = 0;
  CString caption = {};
  int key = 0;  ///< What AddItem1 keeps unique.
};

namespace detail {

/// A scrolling list of saved bindings. An entry can be hit once it has been drawn. A release on one
/// selects it and notifies with (0, 0); the host then asks for the selected entry.
class VOK_API BindingList : public ScrollingPanel {
 public:
  /// A strip of two frames from the skin folder. Does not repaint.
  void SetEditDelIconFile(CString file);

  void DeleteItem(int index);
  void DeleteAllItems();

  /// Negative for none: -2 after DeleteAllItems, else -1.
  int GetSelectItem() const { return entries_.selected(); }
  /// The selected entry's value, or 0.
  int GetMacroValue() const;
  /// Also joins its texts with "+": for type 1 the first and whichever others are not empty, for
  /// type 3 the first two, for type 5 the first alone. Any other type leaves `text` as it is, and
  /// without a selection nothing is written.
  void GetMacroValue(int& value, CString& text) const;

 protected:
  /// Where entries lie, relative to the control's corner.
  struct VOK_API Grid {
    CRect EntryRect(int index) const;

    CRect first;  ///< Unscrolled.
    CSize pitch;
    int columns = 1;
    int count = 0;
    int offset = 0;
  };
  /// Draws the entry at `rect`, which is how far it reaches with a measuring ink.
  using DrawEntry =
      std::function<void(detail::Ink& ink, const DKS_LIST_ITEM_EX& entry, int index, CRect rect)>;

  using ScrollingPanel::ScrollingPanel;

  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int ContentHeight() const override;

  /// The first entry's rectangle, the pitch and the number of columns.
  virtual Grid Arrangement() const = 0;
  virtual int JoinType(const DKS_LIST_ITEM_EX& entry) const = 0;
  /// The notification for a release at `point` while the entry at `rect` is hovered.
  virtual UINT ReleaseCode(const CRect& rect, CPoint point) const = 0;
  /// Adds what else decides the look of an entry, besides its texts and whether it is hot.
  virtual void DescribeEntry(int /*index*/, Digest& /*look*/) const {}

  void Append(DKS_LIST_ITEM_EX entry);
  /// Renders the entries in view over `area`, the part of the window that the picture covers, with
  /// smoothed edges, and remembers where they are for the mouse. Entries whose look did not change
  /// since the last rendering are kept. `settings` digests all else that the picture shows.
  void PaintEntries(HDC dc, const CRect& area, Digest settings, const DrawEntry& draw);
  CRect HoveredRect() const { return drawn_.EntryRect(entries_.hover()); }
  /// A frame of the edit and delete strip, in the middle of `cell`.
  CRect ActionRect(const CRect& cell) const;

  ItemList<DKS_LIST_ITEM_EX> entries_;
  ImageStrip icons_;
  ImageStrip actions_;

 private:
  int HitTest(CPoint point) const;
  int RowCount() const;
  void Refresh();

  Grid drawn_;
};

}  // namespace detail

/// Macros or key combinations, one to a row: an icon, boxes with key names and two action icons.
/// After SetDragDrop(1) a row can be dragged onto an editor.
///
/// Sends NOTIFY_ROW_ICON2 for the left icon (the strip's first frame), NOTIFY_ROW_ICON for the
/// right one, and NOTIFY_CLICK for the rest of a row.
class VOK_API KeyDKSList : public detail::BindingList {
 public:
  KeyDKSList(VObject* parent, UINT id, CRect rect, int visible, int unused);

  int IsDragDrop() override { return drag_source_; }

  /// Type 1 shows four texts, type 3 two, and any other one. It is also the type by which
  /// GetMacroValue joins them. Neither of these repaints the list.
  void SetCtrlType(int type);
  void SetIconFile(CString file);

  void AddItem(CString text0, CString text1, CString text2, CString text3, int value);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  HBITMAP GetControlDropBitmap() override;

 private:
  Grid Arrangement() const override;
  int JoinType(const DKS_LIST_ITEM_EX&) const override { return type_; }
  UINT ReleaseCode(const CRect& rect, CPoint point) const override;
  CRect IconRect(const CRect& row, int frame) const;

  int type_ = 0;
};

/// Advanced keys (types 14 to 19) in as many 400-pixel columns as the width allows. Only a panel
/// creates it by name.
///
/// Sends NOTIFY_ROW_ICON for an entry's edit icon (the strip's second frame), and NOTIFY_CLICK for
/// the rest of it.
class VOK_API KeyDKSCtrlEx : public detail::BindingList {
 public:
  KeyDKSCtrlEx(VObject* parent, UINT id, CRect rect, int visible, int unused);

  /// A strip of six frames, one for each type. Does not repaint.
  void SetIconFile(CString file);

  /// One key and its values, of which type 14 shows four, 15 two and 16 one.
  void AddItem(CString text0, int type, CString text2, CString text3, CString text4, CString text5,
               int value);
  /// Two keys, with a caption for types 18 and 19. Does nothing if an entry has that `key` already;
  /// those from AddItem have 0.
  void AddItem1(CString text0, CString text1, int type, int key, CString caption, int value);
  /// Selects the first entry with that value, if there is one.
  void SetSelectValue(int value);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;

 private:
  Grid Arrangement() const override;
  int JoinType(const DKS_LIST_ITEM_EX& entry) const override { return entry.type; }
  UINT ReleaseCode(const CRect& rect, CPoint point) const override;
  void DescribeEntry(int index, detail::Digest& look) const override;
  CRect IconRect(const CRect& entry) const;
  CRect DrawingArea() const;

  bool on_icon_ = false;
};

}  // namespace Vok
