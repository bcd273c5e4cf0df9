// A dialog with a button that closes it. Drag the window by any empty spot.
#include <vok/vok.h>

class HelloDialog : public Vok::VDialog {
 protected:
  void InitUI(Vok::CRect client) override {
    manager_.SetBackColor(RGB(25, 26, 26), RGB(63, 68, 64));

    client.DeflateRect(90, 72);
    auto* button = static_cast<Vok::VButton*>(
        CreateControl(L"VButton", kCloseId, client, L"Hello, and goodbye", TRUE, TRUE));
    button->SetImage(kButtonStrip, L"PNG", 4);
    button->SetTextColor(Gdiplus::Color::White);
  }

  LRESULT OnMessage(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kCloseId && code == Vok::NOTIFY_CLICK) {
      DoClose();
    }
    return 0;
  }

 private:
  static constexpr UINT kCloseId = 100;
  static constexpr UINT kButtonStrip = 1;  // In hello.rc.
};

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char*, int) {
  Vok::Manager::SetInstance(instance);
  Vok::Manager::InitGdiplus();
  {
    HelloDialog dialog;  // Must be gone before GDI+ is.
    dialog.Create(nullptr, L"Hello", WS_POPUP, WS_EX_APPWINDOW, {0, 0, 360, 180});
    dialog.CenterWindow(nullptr);
    dialog.ShowModal(SW_SHOW);
  }
  Vok::Manager::UnInitGdiplus();
  return 0;
}
