#include <vok/paint_manager.h>
#include <vok/render.h>
#include <vok/text/combo_box.h>

#include "controls/common/native_edit.h"
#include "core/drawing.h"
#include "core/text_style.h"
#include "platform/gdi_font.h"

namespace Vok {
namespace {

constexpr int kArrowStrip = 20;
constexpr int kTextInset = 3;

void ResetToFace(CRect& text_rect, const CRect& face, int right_margin) {
  if (!face.IsRectEmpty()) {
    text_rect = {kTextInset, kTextInset, face.Width() - right_margin, face.Height() - kTextInset};
  }
}

}  // namespace

class CEditWnd2 : public FieldEdit<VComboBox> {
 public:
  LPCWSTR GetWindowClassName() const override { return L"CEditWnd2"; }

 private:
  static constexpr int kLimit = 60;

  Options GetOptions() override { return {.font = field()->GetDefaultFont(), .limit = kLimit}; }
};

VComboBox::VComboBox(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ComboBase(parent, id, rect, visible, enabled) {}

VComboBox::~VComboBox() = default;

void VComboBox::SetControlRect(CRect rect) {
  ComboBase::SetControlRect(rect);
  ResetTextRect();
}

void VComboBox::ResetTextRect() {
  constexpr int kRightMargin = 26;
  ResetToFace(text_rect_, GetRect(), kRightMargin);
}

int VComboBox::SetShowModeMID(int left, int top, int right, int bottom) {
  margins_ = {left, top, right, bottom};
  Repaint();
  return 1;
}

void VComboBox::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kCorner = 6;
  constexpr int kArrowCap = 32;
  VRender::DrawImageFrameMID(g, image_.image(), cell, column * image_.frame_width(), 0,
                             image_.frame_width(), image_.height(), kCorner, kCorner, kArrowCap,
                             kCorner);
  cell.right -= kArrowStrip;
  FaceStyle(column)
      .Align(DT_LEFT, DT_VCENTER)
      .Flags(detail::TextStyle::kWrapped)
      .Draw(g, title_, cell);
}

int VComboBox::DropDownHeight(int items) const {
  constexpr int kMostRows = 4;
  constexpr int kPadding = 12;
  return std::min(items, kMostRows) * CComboBoxList::kRowHeight + kPadding;
}

LRESULT VComboBox::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  if (code == NOTIFY_POPUP_CLOSED) {
    closed_at_ = GetTickCount();
  }
  return ComboBase::OnMessage(id, code, wparam, lparam);
}

// The press takes the activation from the drop-down, which closes before the release arrives.
bool VComboBox::ClickOnlyCloses() {
  constexpr DWORD kJustClosedMs = 200;
  return std::exchange(open_at_press_, false) ||
         (closed_at_ && GetTickCount() - *closed_at_ < kJustClosedMs);
}

int VComboBox::OnControlLButtonDown(UINT flags, CPoint point) {
  open_at_press_ = IsDroppedDown();
  const int changed = ComboBase::OnControlLButtonDown(flags, point);
  if (enabled_ && Contains(point)) {
    HideEdit();
  }
  return changed;
}

int VComboBox::OnControlLButtonDblClk(UINT, CPoint point) {
  open_at_press_ = IsDroppedDown();
  if (GetTextRect().PtInRect(point)) {
    ShowEdit();
  }
  return 0;
}

int VComboBox::SetControlFocus(int focus) {
  if (!enabled_) {
    return 0;
  }
  if (!focus) {
    HideEdit();
  }
  return 1;
}

CRect VComboBox::CalcTextRect(int recompute) {
  constexpr int kRightMargin = 36;
  if (recompute || text_rect_.IsRectEmpty()) {
    const CRect face = GetRect();
    const int height = EditLineHeight(font_size_);
    const int top = face.top + (face.Height() - height) / 2;
    text_rect_ = {face.left + 1, top, face.right - kRightMargin, top + height};
  }
  return text_rect_;
}

void VComboBox::ShowEdit() {
  if (!edit_allowed_ || !enabled_) {
    return;
  }
  const detail::ControlPin pin(this);
  if (PaintManager* manager = GetManager()) {
    manager->SetFocusControl(this);  // Only the focus control hears of a press elsewhere.
  }
  if (!edit_) {
    edit_ = std::make_unique<CEditWnd2>();
  }
  edit_->Open(this, GetTextRect(), title_);
  if (edit_ && edit_->IsOpen()) {
    focused_ = 1;
    Notify(NOTIFY_EDIT_BEGIN);
  }
}

void VComboBox::HideEdit() {
  focused_ = 0;
  if (edit_) {
    edit_->Commit();
  }
}

// An open edit window gets the new title too, or closing it would bring the old one back.
void VComboBox::SetControlTitle(LPCWSTR text) {
  ComboBase::SetControlTitle(text);
  if (edit_ && edit_->IsOpen() && edit_->Text() != title_) {
    edit_->SetWindowTextW(CString(title_));
  }
}

void VComboBox::SetEditText(LPCWSTR text) {
  if (!text) {
    throw CStringException(E_INVALIDARG);
  }
  title_ = text;
}

CString VComboBox::GetEditText() const {
  return edit_ && edit_->IsOpen() ? edit_->Text() : title_;
}

COLORREF VComboBox::GetEditTextColor() const {
  return ToColorRef(text_color_);
}

HFONT VComboBox::GetDefaultFont() {
  if (!edit_font_) {
    edit_font_ = MakeGdiFont(face_, font_size_, font_style_);
  }
  return edit_font_.get();
}

void VComboBox::SetEditWindow(CEditWnd2* window) {
  if (window != edit_.get()) {
    edit_.reset(window);
  }
}

VComboBox2::VComboBox2(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ComboBase(parent, id, rect, visible, enabled) {
  ResetTextRect();
}

void VComboBox2::SetControlRect(CRect rect) {
  ComboBase::SetControlRect(rect);
  ResetTextRect();
}

void VComboBox2::ResetTextRect() {
  ResetToFace(text_rect_, GetRect(), kArrowStrip);
}

void VComboBox2::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  const CSize arrow = image_.frame_size();
  image_.DrawFrame(
      g, 0, {cell.right - (kArrowStrip - arrow.cx) / 2 - arrow.cx, (cell.Height() - arrow.cy) / 2});
  FaceStyle(column)
      .Align(horizontal_alignment_, DT_VCENTER)
      .Draw(g, title_, RectAt(cell.left + text_rect_.left, 0, text_rect_.Width(), cell.Height()));
}

// Less room than the rows take, so even a short list scrolls.
int VComboBox2::DropDownHeight(int items) const {
  constexpr int kMostItems = 5;
  constexpr int kRoomPerItem = 30;
  constexpr int kPadding = 6;
  return std::min(items, kMostItems) * kRoomPerItem + kPadding;
}

}  // namespace Vok
