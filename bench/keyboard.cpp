// The keyboard adds next to nothing to what GDI+ takes to draw its keys.
#include <string>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

constexpr int kKeys = 104;
constexpr int kColumns = 18;
constexpr CSize kKey(48, 52);
constexpr CSize kBoard(kColumns * 52, 6 * 56);

CRect KeyRect(int index) {
  return {CPoint(index % kColumns * 52, index / kColumns * 56), kKey};
}

std::wstring KeyName(int index) {
  return L"K" + std::to_wstring(index);
}

/// What the performance view shows of keys with rapid trigger, drawn with everything at hand.
class BareKeys {
 public:
  BareKeys() {
    centred_.SetAlignment(Gdiplus::StringAlignmentCenter);
    centred_.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  }

  void Draw() {
    Gdiplus::Graphics g(picture_.dc());
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    for (int i = 0; i < kKeys; ++i) {
      const int x = KeyRect(i).left;
      const int y = KeyRect(i).top;
      const auto text = [&](const wchar_t* string, const Gdiplus::Font& font, int left, int top,
                            int width, int height) {
        g.DrawString(string, -1, &font, Gdiplus::RectF(x + left, y + top, width, height), &centred_,
                     &ink_);
      };
      const int half = kKey.cx / 2;
      g.FillRectangle(&face_, x, y, kKey.cx, kKey.cy);
      g.DrawRectangle(&outline_, x + 1, y + 1, kKey.cx - 1, kKey.cy - 1);
      text(KeyName(i).c_str(), large_, 1, 1, kKey.cx, 15);
      text(L"0.36", medium_, 1, 12, kKey.cx, 16);
      text(L"0.020", small_, 1, 25, half, 16);
      text(L"0.050", small_, 1 + half, 25, half, 16);
      const int base = y + kKey.cy - 1;
      const Gdiplus::Point mark[] = {
          {x + half, base - 10}, {x + half - 10, base}, {x + half + 10, base}};
      g.FillPolygon(&ink_, mark, 3);
    }
  }

 private:
  static Gdiplus::Font FontOf(float size) {
    const Gdiplus::FontFamily family(Vok::Manager::GetFontName());
    return Gdiplus::Font(family.IsAvailable() ? &family : Gdiplus::FontFamily::GenericSansSerif(),
                         size, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  }

  Vok::detail::Surface picture_{kBoard};
  Gdiplus::Font large_ = FontOf(12);
  Gdiplus::Font medium_ = FontOf(10);
  Gdiplus::Font small_ = FontOf(8);
  Gdiplus::StringFormat centred_;
  Gdiplus::SolidBrush face_{0xFFE8E8E8};
  Gdiplus::SolidBrush ink_{0xFF3F4440};
  Gdiplus::Pen outline_{0xFF646464};
};

const Benchmark kKeyboard(
    "Keyboard of 104 keys in the performance view, against bare GDI+", 1.3, [] {
      Dialog window(kBoard);
      auto* keyboard = static_cast<Vok::KeyboardCtrl*>(
          window.CreateControl(L"KeyboardCtrl", 100, CRect(CPoint(), kBoard), L"", TRUE, TRUE));
      keyboard->SetWidthAndHeight(kBoard.cx, kBoard.cy);
      keyboard->SetKeyboardCtrlMode(Vok::KB_MODE_PERF);
      for (int i = 0; i < kKeys; ++i) {
        keyboard->AddKeyItem(KeyName(i).c_str(), L"", 100 + i, KeyRect(i), L"", 0);
      }
      const auto render = [&] {
        keyboard->SetKeyPerfInfo(1, 36, 2, 5);
        UpdateWindow(window.GetSafeHwnd());
      };
      render();
      RequirePaints(window.GetSafeHwnd(), KeyRect(kKeys - 1).CenterPoint(), render);
      BareKeys bare;
      return Compare(render, [&] { bare.Draw(); });
    });

}  // namespace
}  // namespace bench
