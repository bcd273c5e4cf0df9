// A picker or a list costs the tiles that are in view.
#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

// Every window here has this size, so the number of items is what differs between a long list and
// a short one.
constexpr CSize kView(850, 280);

class PickerWindow : public Dialog {
 public:
  PickerWindow() : Dialog(kView) {}

  // The control covers the whole view. The cast is unchecked, so `class_name` must name the class
  // given as `Control`.
  template <class Control>
  Control* Fill(const wchar_t* class_name) {
    return static_cast<Control*>(CreateControl(class_name, 100, CRect(CPoint(), kView)));
  }

  /// Moves the pointer from one of the first two rows to the other, and paints.
  void Hover() {
    // Alternates between y = 100 and y = 20, starting with 100, so that each call leaves one tile
    // and enters another.
    on_second_ = !on_second_;
    ::SendMessageW(GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(20, on_second_ ? 100 : 20));
    UpdateWindow(GetSafeHwnd());
  }
  void RequireHoverPaints() {
    Repaint();
    // The point lies in the first row, which the pointer either enters or leaves on every call, so
    // it is affected both ways.
    RequirePaints(GetSafeHwnd(), {20, 20}, [&] { Hover(); });
  }

 private:
  bool on_second_ = false;
};

void AddTypes(PickerWindow& window, int count) {
  auto* types = window.Fill<Vok::KeyFuncType>(L"KeyFuncType");
  for (int i = 0; i < count; ++i) {
    types->AddItem(L"Function", i, L"");
  }
  window.RequireHoverPaints();
}

const Benchmark kManyTypes("Hovering in a grid of 5,000 function types, against 50", 1.5, [] {
  PickerWindow many;
  AddTypes(many, 5000);
  PickerWindow few;
  AddTypes(few, 50);
  return Compare([&] { many.Hover(); }, [&] { few.Hover(); });
});

const Benchmark kKeyboardHover("Hovering in the keyboard picker, against drawing all its keys",
                               0.25, [] {
                                 PickerWindow window;
                                 auto* picker =
                                     window.Fill<Vok::KeyFuncControl2>(L"KeyFuncControl2");
                                 picker->InitItemInfo();
                                 window.RequireHoverPaints();
                                 Gdiplus::ARGB ink = 0xFF3F4440;
                                 const auto draw_all = [&] {
                                   // Flipping the lowest bit switches between 0xFF3F4441 and
                                   // 0xFF3F4440, so each call sets a colour other than the current
                                   // one, though the eye cannot tell them apart. The hover that
                                   // follows is the same as in the subject, so the two differ by
                                   // the colour change alone.
                                   picker->SetTextColor(ink ^= 1);
                                   window.Hover();
                                 };
                                 return Compare([&] { window.Hover(); }, draw_all);
                               });

}  // namespace
}  // namespace bench
