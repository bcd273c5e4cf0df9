// The keyboard adds next to nothing to what GDI+ takes to draw its keys.
#include <string>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

constexpr CSize kKey = KeyRect(0).Size();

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

/// A window that shows nothing but a keyboard of 104 keys in one mode.
class KeyboardWindow : public Dialog {
 public:
  explicit KeyboardWindow(int mode) : Dialog(kBoard) {
    keyboard_ = static_cast<Vok::KeyboardCtrl*>(
        CreateControl(L"KeyboardCtrl", 100, CRect(CPoint(), kBoard), L"", TRUE, TRUE));
    keyboard_->SetWidthAndHeight(kBoard.cx, kBoard.cy);
    keyboard_->SetKeyboardCtrlMode(mode);
    for (int i = 0; i < kKeys; ++i) {
      keyboard_->AddKeyItem(KeyName(i).c_str(), L"", kFirstCode + i, KeyRect(i), L"", 0);
    }
    keyboard_->SetKeyPerfInfo(1, 36, 2, 5);
    Repaint();
  }

  Vok::KeyboardCtrl& keyboard() { return *keyboard_; }

  /// Moves the pointer from one key to the next, and back the next time.
  void HoverNextKey() {
    const CPoint point = KeyRect(std::exchange(hovered_, hovered_ == 40 ? 41 : 40)).CenterPoint();
    SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  }

  static constexpr int kFirstCode = 100;

 private:
  Vok::KeyboardCtrl* keyboard_;
  int hovered_ = 40;
};

const Benchmark kKeyboard("Keyboard of 104 keys in the performance view, against bare GDI+", 1.3,
                          [] {
                            KeyboardWindow window(Vok::KB_MODE_PERF);
                            int actuation = 36;
                            const auto render = [&] {
                              // Every key changes, so that all of them are drawn again.
                              window.keyboard().SetKeyPerfInfo(1, actuation ^= 1, 2, 5);
                              UpdateWindow(window.GetSafeHwnd());
                            };
                            RequirePaints(window.GetSafeHwnd(), KeyRect(kKeys - 1).CenterPoint(),
                                          render);
                            BareKeys bare;
                            return Compare(render, [&] { bare.Draw(); });
                          });

const Benchmark kHoverInAssignment(
    "Keyboard of 104 keys, assignment view: the pointer moves to the next key, against a full "
    "render",
    0.1, [] {
      KeyboardWindow window(Vok::KB_MODE_CUSTOM);
      return CompareWithFullRender(window.GetSafeHwnd(), KeyRect(40).CenterPoint(),
                                   [&] { window.HoverNextKey(); });
    });

const Benchmark kHoverInPerformance(
    "Keyboard of 104 keys, performance view: the pointer moves to the next key, against a full "
    "render",
    0.1, [] {
      KeyboardWindow window(Vok::KB_MODE_PERF);
      window.keyboard().SetKeyCheck(KeyboardWindow::kFirstCode + 40, 1);
      return CompareWithFullRender(window.GetSafeHwnd(), KeyRect(40).CenterPoint(),
                                   [&] { window.HoverNextKey(); });
    });

const Benchmark kLiveTravel(
    "Keyboard of 104 keys, performance view: one key's live travel, against a full render", 0.1,
    [] {
      KeyboardWindow window(Vok::KB_MODE_PERF);
      int travel = 0;
      const auto press = [&] {
        window.keyboard().SetKeyActuation(KeyboardWindow::kFirstCode + 50,
                                          travel = (travel + 7) % 41);
      };
      return CompareWithFullRender(window.GetSafeHwnd(), KeyRect(50).TopLeft() + CPoint(5, 3),
                                   press);
    });

const Benchmark kLiveTravelOfAll(
    "Keyboard of 104 keys, performance view: the live travel of every key before one paint, "
    "against a full render",
    kNoLimit, [] {
      KeyboardWindow window(Vok::KB_MODE_PERF);
      int travel = 0;
      return CompareWithFullRender(window.GetSafeHwnd(), [&] {
        travel = (travel + 7) % 41;
        for (int i = 0; i < kKeys; ++i) {
          window.keyboard().SetKeyActuation(KeyboardWindow::kFirstCode + i, (travel + i) % 41);
        }
      });
    });

const Benchmark kTallDeadZones(
    "A key 20,000 px tall in the performance view, with large dead zones, against none", 2, [] {
      Dialog window(kBoard);
      auto* keyboard = static_cast<Vok::KeyboardCtrl*>(
          window.CreateControl(L"KeyboardCtrl", 100, CRect(CPoint(), kBoard), L"", TRUE, TRUE));
      keyboard->SetKeyboardCtrlMode(Vok::KB_MODE_PERF);
      keyboard->AddKeyItem(L"K", L"", 100, CRect(0, 0, 48, 20'000), L"", 0);
      Vok::KEY_INFO& key = *keyboard->GetKeyItems().front();
      key.top_deadzone = 50'000;
      key.bottom_deadzone = 50'000;
      const auto render = [&](int deadzone_state) {
        key.deadzone_state = deadzone_state;
        keyboard->UpdateControl(1, 0);
        UpdateWindow(window.GetSafeHwnd());
      };
      return Compare([&] { render(1); }, [&] { render(0); });
    });

}  // namespace
}  // namespace bench
