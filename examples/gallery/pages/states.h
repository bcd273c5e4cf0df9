// For pages that show a control in all of its states at once.
#pragma once

#include "theme.h"

namespace gallery {

constexpr const wchar_t* kStateNames[kStateCount] = {L"Normal", L"Hover", L"Down", L"Disabled"};

/// Puts a button into a State and keeps the real mouse from changing it.
inline void Hold(Vok::VControl& button, int state) {
  const Vok::CPoint center = button.GetRect().CenterPoint();
  if (state == kStateHover) {
    button.OnMouseMove(0, center);
  } else if (state == kStateDown) {
    button.OnLButtonDown(MK_LBUTTON, center);
  }
  button.SetEnabled(state != kStateDisabled);
  button.SetRresponse(FALSE);
}

}  // namespace gallery
