#pragma once

#include <vok/control_font.h>
#include <vok/detail/menu_window.h>

#include <optional>
#include <vector>

namespace Vok {

class MenuWnd;

/// A row of a MenuWnd: a title that is outlined while it is hovered, pressed or checked.
///
/// A plain item sends NOTIFY_CLICK (0, 0). A checkable one, which only a derived class can make,
/// sends NOTIFY_KEY_CHECK (the check before the click, 1) when it is pressed and takes its new
/// check on the release.
class VOK_API MenuItem : public VControlFont {
 public:
  MenuItem(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible = 1, int enabled = 1);
  /// Closes the item's popup menu.
  ~MenuItem() override;

  LPCWSTR GetClassNameW() const override;
  void SetControlEnabled(int enabled) override;

  int GetCheck() const { return check_; }
  /// Checks an item that is checkable and enabled, and returns its check; 0 if it is not checkable.
  int SetCheck(int check);
  /// Checks any item.
  void SetControlCheck(int check);
  int IsHover() const { return state_ == State::kHover; }
  /// A separator is laid out as a narrow gap.
  int IsSeparator() const { return separator_; }
  void SetSeparator(int separator) { separator_ = separator; }
  void SetFrameWidth(int width) { frame_width_ = width; }

  /// A click toggles an item without a group name, and only ever checks one that has it. Items do
  /// not uncheck each other.
  CString GetGroupName() const { return group_name_; }
  void SetGroupName(CString name) { group_name_ = name; }
  int ResetGroupCheck() { return 1; }
  CString GetGroupValue() const { return {}; }
  CString GetValue() const { return value_; }

  /// The item does not own its popup menu and never shows it.
  int IsPopup() const { return popup_; }
  MenuWnd* GetPopupMenu() const { return popup_menu_.get(); }
  void SetPopupMenu(MenuWnd* menu);
  MenuWnd* GetParentMenu() const { return nullptr; }
  void ShowPopupMenu() {}

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  int checkable_ = 0;
  int popup_ = 0;
  int frame_width_ = 0;
  CString value_;

 private:
  friend class MenuWnd;

  enum class State { kNormal, kHover, kDown, kDisabled, kCheckedHover, kCheckedDisabled };

  static int ColumnOf(State state);
  State CheckState() const { return check_ ? State::kDown : State::kNormal; }
  State HoverState() const { return checkable_ && check_ ? State::kCheckedHover : State::kHover; }
  /// Repaints, and returns 1, if the state is a new one.
  int ChangeState(State state);

  State state_ = State::kNormal;
  int check_ = 0;
  bool held_ = false;
  int separator_ = 0;
  detail::WeakPtr<MenuWnd> popup_menu_;
  int text_indent_ = 30;
  CString group_name_ = L"Menu Group";
};

/// A popup menu: a column of MenuItems in a window that fits them.
///
/// Add the items, call Create, then ShowWindow. A click on an item posts the message given to
/// Create to the owner, with the item's id in lParam, and closes the menu, as does activating
/// another window. The object outlives its window, and its owner deletes it.
class VOK_API MenuWnd : public detail::MenuWindow {
 public:
  explicit MenuWnd(VObject* parent = nullptr);

  /// Applies what the SetItem operations have recorded, and lays the items out.
  void InitUI(CRect client) override;

  /// Creates the hidden window with its top-left corner at a point of the screen. Returns whether
  /// there is a window.
  int Create(HWND owner, CPoint point, UINT message);
  /// The same with a width, and a background from the host's "PNG" resources or the skin folder.
  int Create(HWND owner, CPoint point, UINT message, UINT back_resource_id, int back_border,
             int width, enumBackMode mode = BACK_MODE_FRAME);
  int Create(HWND owner, CPoint point, UINT message, CString back_file, int back_border, int width,
             enumBackMode mode = BACK_MODE_FRAME);

  /// Append an item, widening the menu for a long text. They always return -1, not an index. The
  /// icon is loaded into the item but not drawn; the last two arguments are unused.
  int AddMenu(CString text, UINT id, int icon_resource_id = -1, int = 0, int = 0);
  int AddMenu(CString text, UINT id, CString icon_file, int = 0, int = 0);
  int AddSeparator(UINT id = static_cast<UINT>(-1), CString icon_file = L"");

  /// Record a change to the item titled `key`. It takes effect when the window is next created.
  /// SetItemVisible can only hide an item: a record of 1 leaves it as it is.
  void SetItemTitle(CString key, CString title);
  void SetItemVisible(CString key, int visible);
  void SetItemEnable(CString key, int enable);
  void SetItemCheck(CString key, int check);

  /// Lays the items out from top to bottom and fits the window to them.
  void SetMenuPoint();
  /// Posts the menu's message with these parameters; NOTIFY_CLICK also closes the menu.
  LRESULT SendMessageToParent(UINT id, UINT code, WPARAM wparam, LPARAM lparam);

 protected:
  CString face_;
  int font_size_ = 12;
  Gdiplus::FontStyle font_style_ = Gdiplus::FontStyleRegular;
  int indent_ = 5;
  int item_height_ = 30;
  int width_ = 300;
  int top_margin_ = 12;
  int bottom_margin_ = 6;

 private:
  struct ItemChange {
    CString key;
    CString title{};
    std::optional<int> visible{};
    std::optional<int> enable{};
    std::optional<int> check{};
  };

  MenuItem* AppendItem(const CString& text, UINT id);
  MenuItem* AppendTextItem(const CString& text, UINT id);
  MenuItem* FindItem(const CString& title);
  void ApplyChanges();
  /// Places a control at `y` if it is a row, and returns the height it takes.
  int PlaceRow(VControl& control, int y) const;

  std::vector<ItemChange> changes_;
};

}  // namespace Vok
