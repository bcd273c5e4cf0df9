// A hover in a grid or a column of choices draws again the two items whose look changed.
#include <string>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

/// A window that shows one control of class `T` over the whole of it.
template <class T>
class ChoiceWindow : public Dialog {
 public:
  explicit ChoiceWindow(CSize size)
      : Dialog(size), control_(new T(this, 100, CRect(CPoint(), size), 1, 1)) {
    GetControls()->push_back(control_);
    control_->SetManager(GetPaintManager());
  }

  T& control() { return *control_; }

  /// Shows the control, and requires that moving the pointer between the two points paints.
  void Start(CPoint first, CPoint second) {
    points_[0] = first;
    points_[1] = second;
    Repaint();
    RequirePaints(GetSafeHwnd(), first, [&] {
      HoverNext();
      UpdateWindow(GetSafeHwnd());
    });
  }

  /// Moves the pointer to the other point.
  void HoverNext() {
    const CPoint point = points_[on_second_ = !on_second_];
    SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  }

  Result AgainstFullRender() {
    return CompareWithFullRender(GetSafeHwnd(), [&] { HoverNext(); });
  }

 private:
  T* control_;
  CPoint points_[2];
  bool on_second_ = false;
};

std::wstring Numbered(const wchar_t* name, int i) {
  return name + std::to_wstring(i);
}

const Benchmark kColorView(
    "ColorView of 48 swatches: the pointer moves to the next swatch, against a full render",
    kNoLimit, [] {
      ChoiceWindow<Vok::ColorView> window({240, 182});
      window.control().InitColorView();
      window.Start({22, 21}, {50, 21});
      return window.AgainstFullRender();
    });

const Benchmark kValueList(
    "KeyValueList of 91 tiles at 850 x 480: the pointer moves to the next tile, against a full "
    "render",
    kNoLimit, [] {
      ChoiceWindow<Vok::KeyValueList> window({850, 480});
      for (int i = 0; i < 91; ++i) {
        window.control().AddKeyInfo(i, Numbered(L"Value ", i).c_str(), L"");
      }
      window.Start({30, 30}, {95, 30});
      return window.AgainstFullRender();
    });

const Benchmark kTypeTab(
    "KeyTypeTab of 8 tabs: the pointer moves to the next tab, against a full render", kNoLimit, [] {
      ChoiceWindow<Vok::KeyTypeTab> window({150, 300});
      for (int i = 0; i < 8; ++i) {
        window.control().AddKeyType(Numbered(L"Type ", i).c_str(), i);
      }
      window.Start({75, 54}, {75, 90});
      return window.AgainstFullRender();
    });

const Benchmark kLayers(
    "KeyLayerCtrl of 8 layers: the pointer moves to the next layer, against a full render",
    kNoLimit, [] {
      ChoiceWindow<Vok::KeyLayerCtrl> window({150, 230});
      for (int i = 0; i < 8; ++i) {
        window.control().AddKeyLayer(Numbered(L"Layer ", i).c_str(), i);
      }
      window.Start({75, 42}, {75, 70});
      return window.AgainstFullRender();
    });

const Benchmark kDksEditor(
    "KeyDKSCtrl: the pointer moves to the next key slot, against a full render", kNoLimit, [] {
      ChoiceWindow<Vok::KeyDKSCtrl> window({400, 262});
      window.control().InitItem();
      window.control().SetItemState(16, 0x0FF);
      for (int slot = 0; slot < 4; ++slot) {
        window.control().SetItemValue(slot, L"Ctrl", 0, 0);
      }
      window.Start({25, 90}, {25, 140});
      return window.AgainstFullRender();
    });

}  // namespace
}  // namespace bench
