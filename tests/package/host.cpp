// A host that has only the installed package. It derives from every exported class, which needs
// each of its virtuals from the DLL, then constructs and calls it. Exits with 0 when all is well.
#include <vok/vok.h>

#include <cstdio>
#include <typeinfo>

using namespace Vok;

// The host's own names, which none of the library's may make ambiguous.
struct Ink {
  int drops = 3;
};
struct TextStyle {
  int size = 12;
};

namespace {

// Counts failed checks in the whole run; main returns it as the exit code.
int failures = 0;

void Check(bool holds, const char* what) {
  if (!holds) {
    std::printf("Failed: %s\n", what);
    ++failures;
  }
}

// The inherited constructors let the templates below pass any argument list straight to Base.
// Since nothing is overridden here, the vtable built in the host refers to Base's own virtuals.
template <class Base>
struct Derived : Base {
  using Base::Base;
};

/// Gives the two abstract controls something to draw.
template <class Base>
struct Drawn : Base {
  using Base::Base;
  // Base is a template parameter, so this-> is needed for the compiler to look up PaintCached in
  // it.
  void DrawControl(HDC& dc, CRect) override {
    this->PaintCached(dc, [](Gdiplus::Graphics& g, CRect) { g.Clear(Gdiplus::Color::Teal); });
  }
};

// Finds a constructor by trial: first with a text after the rectangle, then without one, then both
// again with one more 1 at the end. UseControl starts with a single 1, so the lists tried end in
// 1, then 1, 1, then 1, 1, 1. If the third fits neither form, the static_assert stops the build.
template <class Control, class... Rest>
VControl* Construct(VObject* parent, Rest... rest) {
  const CRect rect(10, 10, 210, 110);
  if constexpr (requires { Control(parent, 7, rect, L"", rest...); }) {
    return new Control(parent, 7, rect, L"Host", rest...);
  } else if constexpr (requires { Control(parent, 7, rect, rest...); }) {
    return new Control(parent, 7, rect, rest...);
  } else {
    static_assert(sizeof...(Rest) < 3, "no public constructor");
    return Construct<Control>(parent, rest..., 1);
  }
}

// Construct gives every control the id 7, so the lookup must find the one just added. The control
// is taken out at the end because the next one uses the same id in the same dialog.
template <class Control>
void UseControl(VDialog& dialog) {
  VControl* control = Construct<Derived<Control>>(&dialog, 1);
  control->SetManager(dialog.GetPaintManager());
  dialog.GetControls()->push_back(control);
  control->SetRect(20, 20, 200, 100);
  // Sends any pending WM_PAINT at once instead of waiting for a message loop, which this program
  // does not run.
  UpdateWindow(dialog.GetSafeHwnd());
  control->OnMouseMove(0, {30, 30});
  // The dynamic_cast also needs the type information of Control to work across the DLL boundary.
  Check(dynamic_cast<Control*>(dialog.GetControl(7)) == control, typeid(Control).name());
  dialog.GetPaintManager()->RemoveControl(control);
}

// The comma fold runs left to right, so one control is finished before the next is made.
template <class... Controls>
void UseControls(VDialog& dialog) {
  (UseControl<Controls>(dialog), ...);
}

// Create and DestroyWindow are called through VWindow, so that overloads declared in a derived
// class cannot hide them. The && skips DestroyWindow when Create has failed.
template <class Window, class... Arguments>
void UseWindow(Arguments... arguments) {
  Derived<Window> window(arguments...);
  VWindow& base = window;
  Check(base.Create(nullptr, L"Host", WS_POPUP, 0, {0, 0, 100, 100}) && base.DestroyWindow(),
        typeid(Window).name());
}

// Expects a new object to start with a count of 0: AddRef then gives 1, and the matching Release
// gives 0. There is no delete here; the reference count is the only thing that ends the object's
// use.
template <class Object, class... Arguments>
void UseComObject(Arguments... arguments) {
  auto* object = new Derived<Object>(arguments...);
  Check(object->AddRef() == 1 && object->Release() == 0, typeid(Object).name());
}

struct Target : CIDropTarget {
  bool OnDrop(FORMATETC*, STGMEDIUM&, DWORD*) override { return true; }
  void OnDragOver(POINTL) override {}
};

// The timer is stopped in this destructor, while the object is still a Clock. Once the destructor
// has finished, a tick would no longer reach the override below. The using-declaration keeps other
// overloads of OnVTimer visible, which the override would otherwise hide.
struct Clock : VTimer {
  ~Clock() { KillTimer(); }
  using VTimer::OnVTimer;
  void OnVTimer(UINT) override {}
};

void UseControlsAndWindows() {
  Derived<VDialog> dialog;
  dialog.Create(nullptr, L"Host", WS_POPUP | WS_VISIBLE, 0, {0, 0, 320, 200});
  // The two abstract controls go in wrapped in Drawn, which supplies the DrawControl they lack.
  UseControls<Drawn<VControl>, Drawn<VControlFont>, VPanel, VScroll, CScrollVertical,
              CScrollHorizontal, MenuItem>(dialog);
  UseControls<CArea, CCheckButton, CColorButton, CColorPalette, CColorSelect, CGifPicture,
              CHelpButton, CIconButton, CImageButton, CPhotoFrame, CRadioButton, CRoundArea,
              CSelectButton, CSliderPicture, CSwitchButton, CTextButton, CTimerButton,
              CirclePalette, ColorView, DownloadButton, KeyLayerButton, TextCheckButton,
              UpgradeButton, VButton, VEdit, VImageButton, VLevelCtrl, VPalette, VPicture,
              VProgress, VSlider, VSpinButton, VText>(dialog);
  UseControls<CKeyTestCtrl, KeyDKSCtrl, KeyDKSCtrlEx, KeyDKSList, KeyFuncControl, KeyFuncControl2,
              KeyFuncCtrl, KeyFuncType, KeyFuncValue, KeyLayerCtrl, KeyMTCtrl, KeyMenuFuncType,
              KeySOCDCtrl, KeyStrokeCtrl, KeyTypeTab, KeyValueList, KeyboardCtrl, KeyboardTestCtrl,
              TachyonCtrl>(dialog);
  UseControls<CColorCombo, CComboBoxList, CLogonEdit, CSpinButton, VComboBox, VComboBox2, VEditEx,
              VListBox, VListBoxEx, VRichEdit, VTabCtrl, VTabLayout>(dialog);
  UseControls<BatteryCtrl, CDeviceCtrl, CDeviceList, CRecordList, CTextArea, DPIControl, ImageView,
              ProfileList>(dialog);
  dialog.DestroyWindow();

  UseWindow<VWindow>();
  UseWindow<VPopupWnd>();
  UseWindow<VAirBladder>();
  UseWindow<LoadingWnd>();
  UseWindow<CKeyboardTips>();
  UseWindow<KBToolTips>();
  // The menus get the address of the dialog object, which outlives them although its window is
  // already destroyed.
  UseWindow<MenuWnd>(&dialog);
  UseWindow<MenuExWnd>(&dialog);
  UseWindow<KeyMenuWnd>(&dialog);
}

void UseTheRest() {
  UseComObject<Target>();
  UseComObject<CIDropSource>();
  UseComObject<CIDataObject>(nullptr);
  UseComObject<CEnumFormatEtc>(std::vector<FORMATETC>());
  // Constructing and destroying it is the whole test.
  const Derived<CDragSourceHelper> drag_image;

  Check(!Derived<VObject>().IsClass(L"VObject"), "VObject");
  Check(!Derived<PaintManager>().GetPaintWnd(), "PaintManager");
  // Reads a static data member too, so data as well as functions must be reachable from the host.
  Check(Derived<VShadow>().SetSize(5) && !VShadow::s_bHasInit, "VShadow");
  // The temporary Clock lives until the end of the whole statement, so its timer is still set when
  // m_uAccuracy is read.
  Check(Clock().SetTimer(1000, L"", FALSE) && VTimer::m_uAccuracy > 0, "VTimer");
  Check(Derived<VImageList>().GetImageCount() == 0, "VImageList");
  // A 4 by 4 item in a 10 by 10 space: centred gives x = (10 - 4) / 2 = 3, and bottom gives y = 10
  // - 4 = 6.
  Check(VRender::GetOriginPoint(10, 10, 4, 4, DT_CENTER, DT_BOTTOM) == CPoint(3, 6), "VRender");
  // Written directly and read back through the getter, so both must use the same variable.
  Manager::m_fontwidth = 18;
  Check(Manager::GetFontWidth() == 18, "Manager");
  Check(CString::Formatted(L"%s%d", L"K", 1) == L"K1", "CString");
  Check(Ink().drops == 3 && TextStyle().size == 12, "the host's own names");
}

}  // namespace

// GDI+ has to run before the first control is made and until the last is gone. The dialog and the
// windows are locals of the functions called in between, so they are destroyed before
// UnInitGdiplus.
int main() {
  Manager::SetInstance(GetModuleHandleW(nullptr));
  Manager::InitGdiplus();
  UseControlsAndWindows();
  UseTheRest();
  Manager::UnInitGdiplus();
  std::printf("host: %d failures\n", failures);
  return failures;
}
