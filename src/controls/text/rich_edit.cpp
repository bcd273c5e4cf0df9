// VRichEdit: its life, layout, look and settings.
#include <vok/text/rich_edit.h>

#include "controls/text/text_host.h"
#include "core/drawing.h"
#include "core/text_style.h"
#include "platform/gdi_font.h"

namespace Vok {
namespace {

constexpr int kFrameCorner = 4;
constexpr int kGapBeforeBar = 10;

LONG WithBit(LONG style, LONG bit, int on) {
  return on ? style | bit : style & ~bit;
}

}  // namespace

VRichEdit::VRichEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int)
    : VPanel(parent, id, rect, visible), tip_(tip) {
  tab_stop_ = 1;
}

VRichEdit::~VRichEdit() = default;

CTxtWinHost* VRichEdit::host() const {
  return static_cast<CTxtWinHost*>(host_.get());
}

void VRichEdit::InitControl(PaintManager* manager) {
  if (!manager || std::exchange(initialised_, true)) {
    return;
  }
  VPanel::InitControl(manager);
  const CString text = title_;
  CREATESTRUCTW creation{};
  creation.style = style_;
  creation.lpszName = text;
  host_ = CTxtWinHost::Create(*this, creation);
  if (host_) {
    host()->SetMaxLength(limit_);
    Send(EM_SETLANGOPTIONS);
    SetEventMask(ENM_CHANGE | ENM_DROPFILES | ENM_LINK);
    host()->services().OnTxInPlaceActivate(nullptr);
    SetControlRect(GetRect());
  }
}

LRESULT VRichEdit::TxSendMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  if (!host_) {
    return 1;
  }
  const detail::ControlPin pin(this);
  LRESULT unwanted = 0;
  return host()->services().TxSendMessage(message, wparam, lparam, result ? result : &unwanted);
}

LONG VRichEdit::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  TxSendMessage(message, wparam, lparam, &result);
  return static_cast<LONG>(result);
}

LONG VRichEdit::Send(UINT message, WPARAM wparam, const void* data) {
  return Send(message, wparam, reinterpret_cast<LPARAM>(data));
}

int VRichEdit::OnTxViewChanged(BOOL) {
  return 1;
}

void VRichEdit::OnTxNotify(DWORD code, void*) {
  if (code == EN_CHANGE) {
    RememberText(GetTitle());
  }
}

void VRichEdit::RememberText(const CString& text) {
  if (std::exchange(title_, text).IsEmpty() != text.IsEmpty() && !tip_.IsEmpty()) {
    Repaint();
  }
}

CRect VRichEdit::Padded(CRect rect) const {
  rect.DeflateRect(padding_.left, padding_.top, padding_.right, padding_.bottom);
  return rect;
}

void VRichEdit::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  const bool has_bar = GetScrollVertical() && GetScrollVertical()->IsVisible();
  LayOutText(Padded(rect), has_bar ? bar_thickness_ + kGapBeforeBar : 0);
}

void VRichEdit::LayOutText(CRect area, int bar_room) {
  if (!host_) {
    return;
  }
  if (VScroll* bar = IsMultiLine() ? GetScrollVertical() : nullptr) {
    bar->SetRect({area.right - bar_thickness_, area.top, area.right, area.bottom});
    bar->SetRangeEx();
    area.right -= bar_room;
  }
  if (VScroll* bar = style_ & (WS_HSCROLL | ES_AUTOHSCROLL) ? GetScrollHorizontal() : nullptr) {
    bar->SetRect({area.left, area.bottom - bar_thickness_, area.right, area.bottom});
  }
  host()->SetClientRect(area);
}

void VRichEdit::DrawControl(HDC& dc, CRect paint) {
  DrawFace(dc, GetRect());
  DrawContent(dc, paint);
}

void VRichEdit::DrawFace(HDC dc, const CRect& area, UINT tip_alignment, int tip_drop,
                         bool with_tip) {
  if (!image_) {
    return;
  }
  PaintColumns(dc, area, detail::kLookCount, state_.look(),
               [&](Gdiplus::Graphics& g, int column, CRect cell) {
                 image_.DrawNineSlice(g, column, cell, kFrameCorner);
                 if (with_tip && title_.IsEmpty() && !tip_.IsEmpty()) {
                   detail::TextStyle(*this)
                       .Color(detail::kDisabledText)
                       .Align(DT_LEFT, tip_alignment)
                       .Draw(g, tip_, Moved(Padded(cell), 0, tip_drop));
                 }
               });
}

void VRichEdit::DrawContent(HDC dc, const CRect& paint) {
  const CRect area = host_ ? host()->client() : CRect();
  CRect update = area & paint;
  if (update.IsRectEmpty()) {
    return;
  }
  const detail::SavedDC saved(dc);
  IntersectClipRect(dc, update.left, update.top, update.right, update.bottom);
  const RECTL bounds{area.left, area.top, area.right, area.bottom};
  host()->services().TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr,
                            &update, nullptr, 0, TXTVIEW_ACTIVE);
}

void VRichEdit::SetControlWndVisible(int visible) {
  if (!visible && focused_) {
    SetControlFocus(0);
  }
}

void VRichEdit::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) == enabled) {
    return;
  }
  const detail::ControlPin pin(this);
  if (!enabled) {
    TakeKeyboard(false);
  }
  state_.Enable(enabled != 0);
  ApplyTextColor();
  RepaintCached();
}

void VRichEdit::SetTextColor(Gdiplus::Color color) {
  VControlFont::SetTextColor(color);
  text_rgb_ = ToColorRef(color);
  ApplyTextColor();
}

void VRichEdit::ApplyTextColor() {
  const PaintManager* manager = GetManager();
  if (host_) {
    host()->SetTextColor(enabled_ || !manager ? text_rgb_ : manager->GetDefaultEnabledColor());
  }
}

void VRichEdit::SetTextFont(CString face) {
  VControlFont::SetTextFont(face);
  SetFont();
}

void VRichEdit::SetFont() {
  SetFont(face_, font_size_, font_style_ & Gdiplus::FontStyleBold,
          font_style_ & Gdiplus::FontStyleUnderline, font_style_ & Gdiplus::FontStyleItalic);
}

void VRichEdit::SetFont(LPCWSTR face, int size, int bold, int underline, int italic) {
  if (host_) {
    host()->SetFont(DescribeGdiFont(face, size, FontStyleOf(bold, underline, italic)));
  }
}

HFONT VRichEdit::GetDefaultFont() const {
  return MakeGdiFont(face_, font_size_, font_style_).release();
}

void VRichEdit::SetTextPadding(RECT padding) {
  padding_ = padding;
  Repaint();
}

int VRichEdit::SetIconImage(LPCWSTR file, int frames) {
  PaintManager* manager = GetManager();
  const ImgResInfo* record = manager ? manager->AddImgResInfo(file, frames) : nullptr;
  if (!record) {
    return 0;
  }
  icon_ = record->strip;
  Repaint();
  return 1;
}

void VRichEdit::SetMultiLine(int multi_line) {
  style_ = WithBit(style_, ES_MULTILINE, multi_line);
}

void VRichEdit::SetRich(int rich) {
  rich_ = rich;
  SetProperty(TXTBIT_RICHTEXT, rich);
}

void VRichEdit::SetReadOnly(int read_only) {
  read_only_ = read_only;
  SetProperty(TXTBIT_READONLY, read_only);
}

void VRichEdit::SetWordWrap(int wrap) {
  word_wrap_ = wrap;
  SetProperty(TXTBIT_WORDWRAP, wrap);
}

void VRichEdit::SetPassword(int password) {
  password_ = password;
  style_ = WithBit(style_, ES_PASSWORD, password);
  SetProperty(TXTBIT_USEPASSWORD, password);
}

void VRichEdit::SetPassWordChar(wchar_t character) {
  password_char_ = character;
  if (style_ & ES_PASSWORD) {
    SetProperty(TXTBIT_USEPASSWORD, 1);
  }
}

void VRichEdit::SetProperty(DWORD bit, int on) {
  if (host_) {
    host()->SetProperty(bit, on != 0);
  }
}

void VRichEdit::SetLimitText(int characters) {
  limit_ = characters;
  if (host_) {
    host()->SetMaxLength(characters);
  }
}

IDropTarget* VRichEdit::GetTxDropTarget() {
  IDropTarget* target = nullptr;
  return host_ && SUCCEEDED(host()->services().TxGetDropTarget(&target)) ? target : nullptr;
}

}  // namespace Vok
