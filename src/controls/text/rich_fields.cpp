#include <vok/text/rich_fields.h>

#include <cwchar>

#include "controls/common/spin_arrows.h"
#include "controls/text/text_host.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr LONG kSingleLine = WS_HSCROLL | ES_AUTOHSCROLL;
constexpr int kLineHeight = 16;

constexpr int kButtonStrip = 15;

void CenterLine(CRect& padding, const CRect& rect) {
  padding.top = padding.bottom = rect.Height() / 2 - kLineHeight / 2;
}

}  // namespace

VEditEx::VEditEx(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled)
    : VRichEdit(parent, id, rect, tip, visible, enabled) {
  style_ = kSingleLine;
}

void VEditEx::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  if (host()) {
    CenterLine(padding_, rect);
    LayOutText(Padded(rect), bar_thickness_);
  }
}

void VEditEx::DrawControl(HDC& dc, CRect paint) {
  constexpr int kTipDrop = 2;
  DrawFace(dc, GetRect(), DT_VCENTER, kTipDrop);
  DrawContent(dc, paint);
}

CLogonEdit::CLogonEdit(VObject* parent, UINT id, CRect rect, LPCWSTR tip, int visible, int enabled)
    : VRichEdit(parent, id, rect, tip, visible, enabled) {
  style_ = kSingleLine;
  font_size_ = 16;
  padding_ = CRect(50, 16, 5, 5);
}

void CLogonEdit::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  if (host()) {
    padding_.top = 14;
    padding_.bottom = 5;
    LayOutText(Padded(rect), bar_thickness_);
  }
}

void CLogonEdit::DrawControl(HDC& dc, CRect paint) {
  constexpr Gdiplus::ARGB kGrey = 0xFE898989;
  constexpr CPoint kIconCorner(5, 16);
  constexpr CPoint kLabelCorner(2, 0);
  constexpr int kLabelSize = 9;
  constexpr int kPlaceholderSize = 14;
  constexpr int kTipMargins = 60;

  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    icon_.DrawFrame(g, 0, kIconCorner);
    const Gdiplus::Pen pen(kGrey);
    g.DrawLine(&pen, 0, face.Height() - 1, face.Width(), face.Height() - 1);

    const CRect area = Padded(face);
    const CPoint placeholder(area.left, area.top + (area.Height() - kLineHeight) / 2 + 1);
    const bool empty = title_.IsEmpty();
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    detail::TextStyle(*this)
        .Size(empty ? kPlaceholderSize : kLabelSize)
        .Color(kGrey)
        .Hint(Gdiplus::TextRenderingHintAntiAlias)
        .Align(DT_LEFT, DT_VCENTER)
        .Draw(g, tip_,
              CRect(empty ? placeholder : kLabelCorner,
                    CSize(face.Width() - kTipMargins, kLineHeight)));
  });
  DrawContent(dc, paint);
}

int CLogonEdit::OnControlMouseMove(UINT, CPoint) {
  return 0;
}

CSpinButton::CSpinButton(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VRichEdit(parent, id, rect, L"", visible, enabled) {
  style_ = kSingleLine | ES_NUMBER;
  text_color_ = 0xFE050505;
}

void CSpinButton::InitControl(PaintManager* manager) {
  if (!manager || initialised_) {
    return;
  }
  VRichEdit::InitControl(manager);
  up_ = MakeButton(spin::kUpId, spin::kUpImage);
  down_ = MakeButton(spin::kDownId, spin::kDownImage);
  SetControlRect(GetRect());
}

VControlFont* CSpinButton::MakeButton(UINT id, LPCWSTR image) {
  auto* button = dynamic_cast<VControlFont*>(CreateControl(L"CImageButton", id, {}, L"", 1, 1));
  if (button) {
    button->SetImage(image, detail::kLookCount);
  }
  return button;
}

void CSpinButton::SetControlRect(CRect rect) {
  constexpr int kButtonMargin = 4;
  PlaceScrollBars(rect);
  if (!host()) {
    return;
  }
  CenterLine(padding_, rect);
  CRect area = Padded(rect);
  area.right -= kButtonStrip;
  host()->SetClientRect(area);

  const int right = area.right - kButtonMargin;
  const int middle = rect.top + rect.Height() / 2;
  if (up_) {
    const CSize size = up_->GetImageSize();
    up_->SetRect(right - size.cx, middle - 1 - size.cy, size.cx, size.cy);
  }
  if (down_) {
    const CSize size = down_->GetImageSize();
    down_->SetRect(right - size.cx, middle + 1, size.cx, size.cy);
  }
}

void CSpinButton::SetControlEnabled(int enabled) {
  if (!enabled && focused_) {
    SetControlFocus(0);
  }
  enabled_ = enabled;
  for (const auto& button : {up_, down_}) {
    if (button) {
      button->SetEnabled(enabled);
    }
  }
}

void CSpinButton::DrawControl(HDC& dc, CRect paint) {
  CRect face = GetRect();
  face.right -= kButtonStrip;
  DrawFace(dc, face, DT_TOP, 0, false);  // A number field has no tip.
  DrawContent(dc, paint);
}

LRESULT CSpinButton::OnMessage(UINT id, UINT code, WPARAM, LPARAM) {
  if (!spin::IsArrowClick(id, code)) {
    return 0;
  }
  SetCurValue(spin::Stepped(value_, id == spin::kUpId, minimum_, maximum_));
  Notify(NOTIFY_VALUE_CHANGED);
  return 1;
}

void CSpinButton::OnTxNotify(DWORD code, void*) {
  if (code != EN_CHANGE || std::exchange(correcting_, true)) {
    return;
  }
  title_ = GetTitle();
  const long long typed = std::wcstoll(title_, nullptr, 10);
  const auto value =
      static_cast<int>(std::max<long long>(minimum_, std::min<long long>(typed, maximum_)));
  if (title_ == L"-" && minimum_ < 0) {
    value_ = value;  // The start of a negative number.
  } else {
    SetCurValue(value);
  }
  correcting_ = false;
}

void CSpinButton::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void CSpinButton::SetCurValue(int value) {
  value_ = value;
  const CString text = CString::Formatted(L"%d", value);
  if (text != title_) {
    SetTitle(text);
  }
}

}  // namespace Vok
