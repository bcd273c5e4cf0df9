// The lists of functions that a host offers for a key. A press selects an entry, and an entry takes
// the mouse once it has been drawn. They start enabled, whatever their constructors are told.
#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/scrolling_panel.h>

namespace Vok {

namespace detail {
class Ink;
}

struct FUNC_ITEM {
  CString text;
  CString description;  ///< Only a card has one.
  int data = 0;
  detail::ImageStrip icon;
  CRect rect;  ///< Where it was last drawn, in control coordinates.
};

namespace detail {

/// The entries of a function list and their response to the mouse: the second base of each list.
class VOK_API FuncList {
 public:
  void ClearList();
  /// Selects the first entry with this data; keeps the selection if there is none.
  void SetCurData(int data);
  /// These two return 0 if there is no such entry.
  int GetItemData(int index) const { return items_.Get(index, &FUNC_ITEM::data); }
  int GetCurData() const { return GetItemData(items_.selected()); }
  /// Stores any index.
  void SetSelectItem(int index);
  int GetSelectItem() const { return items_.selected(); }
  /// Returns whether there is such an entry, and does not repaint.
  int SetItemText(int index, CString text) { return items_.Set(index, &FUNC_ITEM::text, text); }
  CString GetItemText(int index) const { return items_.Get(index, &FUNC_ITEM::text); }

 protected:
  explicit FuncList(VControl& control) : control_(control) {}
  ~FuncList() = default;

  void Append(const CString& text, const CString& description, int data, const CString& icon_file);
  int TrackHover(CPoint point);
  int PressHovered(CPoint point);
  /// Sends NOTIFY_CLICK with these parameters if the release is one on an entry.
  int ClickHovered(CPoint point, WPARAM wparam, LPARAM lparam);

  struct Grid {
    CSize item;
    CSize gap;
    int offset;
    CRect caption;  ///< Within an entry.
  };
  /// Lays the grid out for a rendering of `face` and describes its entries in `looks`, and returns
  /// the digest of all else that the rendering shows. Hold the lock of items_ until it is drawn.
  Digest PlanGrid(const CRect& face, const Grid& grid, const detail::TextStyle& text,
                  std::vector<ItemLook>& looks);
  /// Draws what `redraw` asks for of the planned grid.
  void DrawGrid(Gdiplus::Graphics& g, const ItemRedraw& redraw, const Grid& grid,
                const detail::TextStyle& text);
  /// Draws all of an entry of the grid, placed at `place`, through `ink`.
  void DrawEntry(detail::Ink& ink, const FUNC_ITEM& item, int index, const CRect& place,
                 const Grid& grid, const detail::TextStyle& caption) const;
  /// The look of an entry, other than its place.
  Digest Describe(int index, const FUNC_ITEM& item) const;
  /// Gives each entry the place that the planned rendering gives it, where it is then hit.
  void TakePlaces();

  ItemList<FUNC_ITEM> items_;
  // The places of the entries in the rendering that is planned.
  std::vector<CRect> places_;
  /// Part of every picture's settings: new entries may take the addresses of the icons of the old.
  int clearings_ = 0;

 private:
  void Redraw() { control_.UpdateControl(1, 0); }

  VControl& control_;
};

}  // namespace detail

/// A scrolling grid of function types, each an icon above a caption. A click sends NOTIFY_CLICK
/// (0, selected index).
class VOK_API KeyFuncType : public detail::ScrollingPanel, public detail::FuncList {
 public:
  KeyFuncType(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// These three do not repaint. The icon is a file of the skin folder.
  void AddItem(CString text, int data, CString icon_file) { Append(text, {}, data, icon_file); }
  void SetWitdhAndHeight(int width, int height) { item_size_ = {width, height}; }
  void SetItemSplit(int horizontal, int vertical) { gap_ = {horizontal, vertical}; }
  /// The height of the whole grid, which the control does not work out itself. The scroll bar
  /// follows it at the next SetRect. Entries below it are drawn all the same, where the control
  /// reaches them.
  void SetAllItemHeight(int height);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT, CPoint point) override { return TrackHover(point); }
  int OnControlLButtonDown(UINT, CPoint point) override { return PressHovered(point); }
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  /// Takes the wheel also when the grid fits.
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  int ContentHeight() const override { return content_height_; }

 private:
  CSize item_size_{80, 70};
  CSize gap_{10, 10};
  int content_height_ = 0;
};

/// A grid of function values, 80 x 36 each. A click sends NOTIFY_CLICK (0, selected index). It is a
/// drag source; on WM_CONTROLDROP the host reads the entry with GetCurValue.
class VOK_API KeyFuncValue : public VControlFont, public detail::FuncList {
 public:
  KeyFuncValue(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Repaints the new rectangle.
  void SetControlRect(CRect rect) override;
  /// Selects the entry under the pointer.
  HBITMAP GetControlDropBitmap() override;

  /// Does not repaint. The icon is a file of the skin folder.
  void AddItem(CString text, int data, CString icon_file) { Append(text, {}, data, icon_file); }
  /// Writes nothing if no entry is selected.
  void GetCurValue(int& data, CString& text) const;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT, CPoint point) override { return TrackHover(point); }
  int OnControlLButtonDown(UINT, CPoint point) override { return PressHovered(point); }
  int OnControlLButtonUp(UINT flags, CPoint point) override;
};

/// A column of cards, 70 pixels each, in colours of their own for a dark background. A click sends
/// NOTIFY_CLICK (data of the card under the pointer, 0).
class VOK_API KeyMenuFuncType : public VControlFont, public detail::FuncList {
 public:
  KeyMenuFuncType(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Does not repaint. The icon is a file of the skin folder.
  void AddItem(CString title, CString description, int data, CString icon_file) {
    Append(title, description, data, icon_file);
  }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT, CPoint point) override { return TrackHover(point); }
  int OnControlLButtonDown(UINT, CPoint point) override { return PressHovered(point); }
  int OnControlLButtonUp(UINT flags, CPoint point) override;
};

}  // namespace Vok
