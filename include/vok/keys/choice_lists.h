// Three short lists that do not scroll. An item takes the mouse once it has been drawn.
#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_list.h>

namespace Vok {

namespace detail {
class Ink;
}

namespace detail {

/// A list in which the release of a click selects the item under the pointer.
class VOK_API ChoiceList : public VControlFont {
 public:
  /// Leaves index 0 selected, so the next item to be added is.
  void ClearAllItems();
  /// Repaints, also for an index out of range.
  void SetItemText(int index, CString text);

 protected:
  struct Choice {
    CString text;
    int value = 0;
    ImageStrip icon{};
    CRect rect{};  ///< Where it was last drawn, in control coordinates.
  };

  ChoiceList(VObject* parent, UINT id, CRect rect, int visible, int enabled, int selected);

  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  /// Tells the parent of the item that a release at `point` has just selected.
  virtual void NotifyChoice(CPoint point);

  /// Returns the new item's index, and does not repaint.
  int Add(Choice choice);
  /// Keeps the selection if no item has the value.
  void SelectValue(int value);
  /// Where an item goes, in control coordinates, and whether it is drawn there.
  struct Placement {
    CRect rect;
    bool shown = false;
  };
  /// Called for the items in order.
  using PlaceChoice = std::function<Placement(const Choice& choice, int index)>;
  /// Draws an item placed at `rect`, all of it through `ink`.
  using DrawChoice =
      std::function<void(detail::Ink& ink, const Choice& choice, const CRect& rect, bool marked)>;

  /// Renders the items that `place` shows, each by `draw`, and gives every item its rectangle.
  /// Items whose look did not change since the last rendering are kept. An item reaches wherever
  /// `draw` draws it, and `settings` digests all else that its look depends on. `smooth` draws
  /// every item with smoothed edges.
  void PaintChoices(HDC dc, const Digest& settings, bool smooth, const PlaceChoice& place,
                    const DrawChoice& draw);
  /// Places the items in rows of `row_height`, each as wide as the control.
  PlaceChoice Rows(int row_height) const;

  ItemList<Choice> items_;

 private:
  std::vector<Placement> placed_;
};

}  // namespace detail

/// A column of category tabs, 36 pixels each. A click sends NOTIFY_CLICK (index, 0).
class VOK_API KeyTypeTab : public detail::ChoiceList {
 public:
  KeyTypeTab(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Returns the tab's index, and does not repaint.
  int AddKeyType(CString text, int value) { return Add({text, value}); }
  /// Stores any index.
  void SetSelectKeyType(int index);
  int GetSelectItem() const { return items_.selected(); }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
};

/// A grid of 60-pixel tiles, in which one named "Reset" ends its row. A click sends NOTIFY_CLICK
/// (index, 0). It is a drag source; on WM_CONTROLDROP the host reads the tile with GetCurValue.
/// A press selects the tile under it at once, for a drag to carry; the list shows that at the
/// release.
class VOK_API KeyValueList : public detail::ChoiceList {
 public:
  KeyValueList(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Returns the tile's index, and does not repaint. The skin image is loaded but not drawn.
  int AddKeyInfo(int value, CString name, CString image);
  /// -1 selects nothing; a value that no tile has changes nothing.
  void SetSelectKeyValue(int value);
  /// With nothing selected these write nothing, and the first returns 0xFFFFFFFF.
  unsigned long GetSelectKeyValue(CString& name) const;
  void GetCurValue(int& value, CString& name) const;

  /// The look of a tile.
  void DrawRectange(Gdiplus::Graphics& g, float x, float y, float width, float height,
                    Gdiplus::Color border, Gdiplus::Color fill, bool corner);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  /// Selects the tile under the pointer.
  HBITMAP GetControlDropBitmap() override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  bool selection_unshown_ = false;
};

/// A column of key layers, 28 pixels each. A click sends NOTIFY_CLICK (index, layer id).
class VOK_API KeyLayerCtrl : public detail::ChoiceList {
 public:
  KeyLayerCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Returns the row's index, and does not repaint.
  int AddKeyLayer(CString text, int id) { return Add({text, id}); }
  /// An id that no row has changes nothing.
  void SetSelectKeyLayer(int id) { SelectValue(id); }
  /// -1 for none.
  int GetSelectKeyLayerID() const;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  void NotifyChoice(CPoint point) override;
};

}  // namespace Vok
