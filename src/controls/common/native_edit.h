// The system edit window that lies over a windowless control while its text is being edited.
#pragma once

#include <vok/control_font.h>
#include <vok/window.h>

namespace Vok {

inline constexpr int kDefaultTextLimit = 120;
/// The back colour that leaves an edit window's colours to the system.
inline constexpr COLORREF kSystemEditColors = 0xFFFFFFFF;

/// The height of a field's one line of text.
constexpr int EditLineHeight(int font_size) {
  return font_size == 10 ? 14 : font_size == 12 ? 18 : font_size;
}

/// A superclassed "Edit": a child of its owner's window, or a popup over it when that is layered.
/// It keeps the owner's title equal to what is typed, and sends NOTIFY_EDIT_CHANGED (0, 0) in the
/// owner's name for each change.
///
/// The owner holds it in a unique_ptr. The window goes with the object; when it goes first, with
/// its parent, the next Open makes another. Opening and hiding move the keyboard focus and so can
/// reach the host: call them with the owner pinned.
class NativeEdit : public VWindow {
 public:
  ~NativeEdit() override;

  LPCWSTR GetWindowClassName() const override { return L"ZKEditWindow"; }
  LPCWSTR GetSuperClassName() const override { return L"Edit"; }
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDestroyMessage(HWND window) override;

  /// Creates the window over `rect`, focused and with the owner's title selected. Rectangles are in
  /// the client coordinates of the owner's window; an empty one stands for a band across the owner.
  void Init(VControlFont* owner, CRect rect);
  /// Creates the window or moves it to `rect`, and shows `text` in it with the focus and the caret
  /// at the end.
  void Open(VControlFont* owner, CRect rect, CString text);
  void Place(CRect rect);
  void Hide() { ShowWindow(SW_HIDE); }

  bool IsOpen() const { return (GetStyle() & WS_VISIBLE) != 0; }
  CString Text() const;

 protected:
  /// What is fixed when the window is created.
  struct Options {
    HFONT font = nullptr;  ///< Must outlive the window.
    int limit = kDefaultTextLimit;
    bool multi_line = false;
    bool password = false;
    wchar_t password_char = detail::kDefaultPasswordChar;
    bool read_only = false;
    bool number_only = false;
    int band_offset = 1;  ///< How far below the owner's middle the default band lies.
  };

  virtual Options GetOptions() = 0;
  virtual COLORREF BackColor() const = 0;
  virtual COLORREF TextColor() const = 0;
  virtual CString OwnerTitle() const = 0;
  virtual void StoreTitle(const CString& text) = 0;

  /// Not null while one of the five above runs.
  VControlFont* owner() const { return owner_.get(); }
  /// Destroys the window without a word to the owner.
  void Discard();

 private:
  bool IsLayered() const;
  CRect ToParent(const CRect& rect) const;
  void OnEditChange();
  LRESULT OnColorRequest(HDC dc);

  detail::WeakPtr<VControlFont> owner_;
  detail::UniqueBrush brush_;
  COLORREF brush_color_ = kSystemEditColors;
  bool initialised_ = false;
};

/// The edit window of a control that edits its own title, and has GetEditBKColor, GetEditTextColor,
/// GetTitleEx and SetEditText. A derived class adds GetOptions.
template <class Field>
class FieldEdit : public NativeEdit {
 public:
  /// Takes the text into the title, hides the window and sends NOTIFY_EDIT_END (0, 0), if open.
  void Commit() {
    const detail::ControlPin pin(owner());
    if (!pin || !IsOpen()) {
      return;
    }
    if (const CString text = Text(); text != OwnerTitle()) {
      StoreTitle(text);
      pin->UpdateControl(1, 0);
    }
    Hide();
    pin->SendMessageW(NOTIFY_EDIT_END, 0, 0);
  }

 protected:
  Field* field() const { return static_cast<Field*>(owner()); }

  COLORREF BackColor() const override { return field()->GetEditBKColor(); }
  COLORREF TextColor() const override { return field()->GetEditTextColor(); }
  CString OwnerTitle() const override { return field()->GetTitleEx(); }
  void StoreTitle(const CString& text) override { field()->SetEditText(text); }
};

}  // namespace Vok
