/*
 * Paints a text field from a skin image and text, and opens a native edit window over the text
 * area while the user types. title_ is the text shown when no window is open; ShowEdit hands it to
 * the window, and HideEdit commits the window. state_ gives the look of the frame and icon_state_
 * that of the optional icon, and the mouse handlers move both. text_rect_ is a cache that empties
 * when the control's rectangle changes, unless SetTextRect has fixed it.
 */
#include <vok/basic/edit.h>
#include <vok/render.h>

#include "controls/common/native_edit.h"
#include "core/drawing.h"
#include "platform/gdi_font.h"

namespace Vok {
namespace {

using detail::kDisabled;
using detail::kDown;
using detail::kHover;
using detail::kNormal;

constexpr Gdiplus::ARGB kTextColor = 0xFE050505;
constexpr int kFrameCorner = 4;
constexpr int kTextMargin = 6;
constexpr int kMultiLineMargin = 5;
constexpr int kIconMargin = 9;

}  // namespace

class CEditWnd : public FieldEdit<VEdit> {
 public:
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    // A zero from GetCharMessage swallows the character before the native edit sees it.
    if (message == WM_CHAR && field() && !field()->GetCharMessage()) {
      return 1;
    }
    // The host may destroy this window while it handles NOTIFY_EDIT_END, so the base class is
    // called only if the watch still reports it alive.
    const detail::LifeWatch alive = Watch();
    if (message == WM_KILLFOCUS && field()) {
      field()->SendMessageW(NOTIFY_EDIT_END, 0, 0);
    }
    return alive ? NativeEdit::OnWindowMessage(message, wparam, lparam) : 0;
  }

 private:
  Options GetOptions() override {
    VEdit& edit = *field();
    return {.font = edit.GetDefaultFont(),
            .limit = edit.GetLimitText(),
            .multi_line = edit.IsMultLineMode() != 0,
            .password = edit.IsPassWordMode() != 0,
            .password_char = edit.GetPassWordChar(),
            .read_only = edit.IsReadOnly() == 1,
            .number_only = edit.IsNumberOnly() != 0};
  }
};

VEdit::VEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1),
      tip_(tip),
      limit_(kDefaultTextLimit),
      password_char_(detail::kDefaultPasswordChar),
      state_(enabled != 0) {
  tab_stop_ = 1;
  text_color_ = kTextColor;
}

VEdit::~VEdit() = default;

COLORREF VEdit::GetEditTextColor() const {
  return ToColorRef(text_color_);
}

// Changes title_ alone: an open window and the painted picture keep the old text. Null throws,
// while an empty string is accepted and brings up the tip.
void VEdit::SetEditText(LPCWSTR text) {
  if (!text) {
    throw CStringException(E_INVALIDARG);
  }
  title_ = text;
}

CString VEdit::GetEditText() const {
  return GetEditHwnd() ? edit_->Text() : title_;
}

// The new text is compared with title_, not with what an open window holds, and equal text ends
// the call without a repaint.
void VEdit::SetControlTitle(LPCWSTR text) {
  const CString before = title_;
  SetEditText(text);
  if (title_ == before) {
    return;
  }
  if (edit_) {
    edit_->SetWindowTextW(CString(title_));
  }
  Repaint();
}

// Reading the title ends editing, as HideEdit commits the window and clears focused_. GetEditText
// reads the text without closing anything.
CString VEdit::GetControlTitle() {
  const detail::ControlPin pin(this);
  HideEdit();
  return title_;
}

HFONT VEdit::GetDefaultFont() {
  if (!edit_font_) {
    SetEditFont();
  }
  return edit_font_.get();
}

void VEdit::SetEditFont() {
  SetEditFont(face_, font_size_, font_style_ & Gdiplus::FontStyleBold,
              font_style_ & Gdiplus::FontStyleUnderline, font_style_ & Gdiplus::FontStyleItalic);
}

void VEdit::SetEditFont(LPCWSTR face, int size, int bold, int underline, int italic) {
  const int style = FontStyleOf(bold, underline, italic);
  // The old font lives until the end of this function, so the window has switched to the new one
  // before the old is deleted.
  const detail::UniqueFont old_font = std::exchange(edit_font_, MakeGdiFont(face, size, style));
  if (edit_) {
    edit_->SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(edit_font_.get()), TRUE);
    // Margins come after the font, because an edit control may set its own when the font changes.
    edit_->SendMessageW(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  }
}

void VEdit::SetTextRect(CRect rect) {
  text_rect_ = rect;
  text_rect_fixed_ = true;
}

CRect VEdit::GetTextRect() {
  return text_rect_fixed_ ? text_rect_ : CalcTextRect(1);
}

// With zero for recompute, a cached rectangle that isn't empty is returned as it is, which also
// keeps one fixed by SetTextRect. A single line is centred: in a control 30 high with a line
// height of 18, the top moves down by 6. A 16 wide icon covers 25 to 9 pixels from the right edge,
// and the text then ends 28 pixels from it.
CRect VEdit::CalcTextRect(int recompute) {
  if (!recompute && !text_rect_.IsRectEmpty()) {
    return text_rect_;
  }
  text_rect_ = GetRect();
  text_rect_.DeflateRect(kTextMargin, multi_line_ ? kMultiLineMargin : 0);
  if (!multi_line_) {
    text_rect_.top += (text_rect_.Height() - EditLineHeight(font_size_)) / 2;
    text_rect_.bottom = text_rect_.top + EditLineHeight(font_size_);
  }
  if (icon_) {
    text_rect_.right -= kTextMargin + icon_.frame_width();
  }
  return text_rect_;
}

void VEdit::SetControlRect(CRect rect) {
  // An empty rectangle marks the cache as stale. The comparison has to come before the base call,
  // which takes the new rectangle.
  if (rect != GetRect() && !text_rect_fixed_) {
    text_rect_.SetRectEmpty();
  }
  VControlFont::SetControlRect(rect);
}

int VEdit::SetIconImage(LPCWSTR file, int frames) {
  icon_ = detail::ImageStrip::FromSkin(file, frames);
  return static_cast<bool>(icon_);
}

CRect VEdit::IconRect() const {
  const CRect rect = GetRect();
  return RectAt(rect.right - kIconMargin - icon_.frame_width(),
                rect.top + (rect.Height() - icon_.height()) / 2, icon_.frame_width(),
                icon_.height());
}

void VEdit::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, detail::kLookCount, state_.look(),
               [&](Gdiplus::Graphics& g, int column, CRect cell) {
                 image_.DrawNineSlice(g, column, cell, kFrameCorner);
                 // GDI+ may hold drawing back, and the text below goes through GDI to the same
                 // picture. Without the flush the frame could land on top of the text.
                 g.Flush(Gdiplus::FlushIntentionSync);
                 DrawFaceText(column, cell);
               });
  // The icon has a look of its own, so it is drawn over the finished column and not as part of it.
  if (icon_) {
    Gdiplus::Graphics g(dc);
    icon_.DrawFrame(g, icon_state_.look(), IconRect().TopLeft());
  }
}

void VEdit::DrawFaceText(int column, const CRect& cell) {
  const bool show_tip = title_.IsEmpty();
  // An empty title shows the tip, even in password mode. A three-letter password becomes three
  // password characters.
  const CString text = show_tip    ? tip_
                       : password_ ? CString(password_char_, title_.GetLength())
                                   : title_;
  if (text.IsEmpty()) {
    return;
  }
  constexpr UINT kOneLine = DT_SINGLELINE | DT_WORD_ELLIPSIS;
  // Centred text is kept on one line even in multi-line mode.
  const UINT format = horizontal_alignment_ == DT_CENTER ? DT_CENTER | kOneLine
                      : multi_line_                      ? DT_WORDBREAK | DT_EDITCONTROL
                                                         : kOneLine;
  // Moves the text rectangle from window coordinates into the cell: with the control at x 100,
  // text at 106 and a cell at 200, the text starts at 206.
  CRect layout = CalcTextRect(0) - GetRect().TopLeft() + cell.TopLeft();
  VRender::DrawTextW(
      picture_.dc(), layout, text,
      show_tip || column == kDisabled ? ToColorRef(detail::kDisabledText) : GetEditTextColor(),
      GetDefaultFont(), format | DT_VCENTER | DT_NOPREFIX);
}

HWND VEdit::GetEditHwnd() const {
  return edit_ && edit_->IsOpen() ? edit_->GetSafeHwnd() : nullptr;
}

int VEdit::IsEditFocused() const {
  return GetEditHwnd() && GetEditHwnd() == GetFocus();
}

// Takes ownership of the window. Resetting to the pointer already held would delete the window and
// keep a dangling pointer, hence the test.
void VEdit::SetEditWindow(CEditWnd* window) {
  if (window != edit_.get()) {
    edit_.reset(window);
  }
}

void VEdit::ShowEdit() {
  if (read_only_ || !enabled_) {
    return;
  }
  // Opening the window and notifying can run other code, so the control is pinned, and edit_ is
  // tested again after Open.
  const detail::ControlPin pin(this);
  if (!edit_) {
    edit_ = std::make_unique<CEditWnd>();
  }
  edit_->Open(this, GetTextRect(), title_);
  // Without a window there is no editor, and a focused field would take its container's keys.
  if (edit_ && edit_->IsOpen()) {
    focused_ = 1;
    Notify(NOTIFY_EDIT_BEGIN);
  }
}

void VEdit::HideEdit() {
  focused_ = 0;
  if (edit_) {
    edit_->Commit();
  }
}

int VEdit::SetControlFocus(int focus) {
  if (!enabled_) {
    return 0;
  }
  const detail::ControlPin pin(this);
  const bool changed = state_.Set(focus ? kDown : kNormal);
  focus ? ShowEdit() : HideEdit();
  if (changed) {
    Repaint();
  }
  return changed;
}

void VEdit::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) != enabled) {
    ShowState(state_.Enable(enabled != 0));
  }
}

bool VEdit::SetLooks(detail::Look field, detail::Look icon) {
  const bool field_changed = state_.Set(field);
  // The icon is set first, and the field's result is already stored, so the short circuit can't
  // skip either change.
  return icon_state_.Set(icon) || field_changed;
}

int VEdit::OnControlMouseMove(UINT, CPoint point) {
  // While the field is down, moves are ignored, so hovering can't replace that look.
  if (!enabled_ || state_.down()) {
    return 0;
  }
  const bool inside = Contains(point);
  return ShowState(
      SetLooks(inside ? kHover : kNormal, inside && IconRect().PtInRect(point) ? kHover : kNormal));
}

int VEdit::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return 0;
  }
  const bool on_icon = IconRect().PtInRect(point);
  const bool changed = (on_icon ? icon_state_ : state_).Set(kDown);
  // Pressing the icon closes the editor, and pressing anywhere else in the field opens it.
  on_icon ? HideEdit() : ShowEdit();
  Notify(on_icon ? NOTIFY_SUB_ITEM : NOTIFY_PRESS);
  return ShowState(changed);
}

int VEdit::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  const bool on_icon = inside && IconRect().PtInRect(point);
  // Has to be read before SetLooks replaces the down look, or no click would be seen.
  const bool clicked = inside && state_.down();
  const bool changed = SetLooks(inside ? kHover : kNormal, on_icon ? kHover : kNormal);
  if (on_icon) {
    HideEdit();
    Notify(NOTIFY_EDIT_ICON);
  }
  ShowState(changed);
  if (clicked) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

int VEdit::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  if (!enabled_) {
    return 0;
  }
  // With the focus, a plain space stands for a press and a click; other keys go to the base class.
  if (focused_ && key == VK_SPACE && modifiers == 0) {
    Notify(NOTIFY_PRESS);
    Notify(NOTIFY_CLICK);
    return 1;
  }
  return VControlFont::OnControlKeyDown(key, repeat, modifiers);
}

}  // namespace Vok
