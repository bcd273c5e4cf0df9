// A keyboard under test and a grid of function types draw again only what changed.
#include <string>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

const Benchmark kKeyState(
    "Keyboard under test, 104 keys: one key's state, against a full render", 0.1, [] {
      Dialog window(kBoard);
      auto* keyboard = static_cast<Vok::KeyboardTestCtrl*>(
          window.CreateControl(L"KeyboardTestCtrl", 100, CRect(CPoint(), kBoard), L"", TRUE, TRUE));
      keyboard->SetWidthAndHeight(kBoard.cx, kBoard.cy);
      for (int i = 0; i < kKeys; ++i) {
        keyboard->AddKeyItem((L"K" + std::to_wstring(i)).c_str(), i, L"", KeyRect(i));
      }
      window.Repaint();
      int state = 0;
      const auto test = [&] { keyboard->SetKeyState(50, state = state % 2 + 1); };
      // The key's corner mark turns from red to green and back.
      const CRect key = KeyRect(50);
      return CompareWithFullRender(window.GetSafeHwnd(), CPoint(key.right - 3, key.top + 3), test);
    });

const Benchmark kTypeHover(
    "Function types at 850 x 480: the hover moves to another entry, against a full render", 0.25,
    [] {
      constexpr CSize kView(850, 480);
      Dialog window(kView);
      auto* types = static_cast<Vok::KeyFuncType*>(
          window.CreateControl(L"KeyFuncType", 100, CRect(CPoint(), kView), L"", TRUE, TRUE));
      for (int i = 0; i < 60; ++i) {
        types->AddItem(L"Function", i, L"");
      }
      window.Repaint();
      bool on_second = false;
      const auto hover = [&] {
        on_second = !on_second;
        const CPoint point(on_second ? 130 : 40, 40);
        SendMessageW(window.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
      };
      return CompareWithFullRender(window.GetSafeHwnd(), {40, 40}, hover);
    });

}  // namespace
}  // namespace bench
