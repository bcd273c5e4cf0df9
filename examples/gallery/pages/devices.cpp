// The connected devices, their batteries and a mouse's DPI stages.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::CString;

struct Device {
  CString Picture(bool lit) const {
    return CString::Formatted(L"%sdevice\\%s%s.png", Vok::GetSkinPath(), kind, lit ? L"_lit" : L"");
  }

  const wchar_t* name;
  const wchar_t* kind;
};

constexpr Device kDevices[] = {{L"Analog keyboard", L"keyboard"},
                               {L"Wireless mouse", L"mouse"},
                               {L"Travel keyboard", L"keyboard"}};

class DevicesPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kListId && code == Vok::NOTIFY_CLICK) {
      ShowChosen();
    }
  }

  void Pose(Camera& camera) override {
    camera.Click(window().GetControl(kStageId + 2)->GetRect().CenterPoint());
    camera.Click(list_->GetRect().CenterPoint());
    Require(list_->GetSelectDevice() == 1, "picking a device");
  }

 private:
  enum : UINT { kListId = kFirstId, kStageId };
  static constexpr int kWide = 2 * kThirdWidth + kGap;

  void Build() override {
    AddList(AddCard(At(0, 0, kWide, 230), L"CDeviceList"));
    AddBatteries(AddCard(At(kWide + kGap, 0, kThirdWidth, 107), L"BatteryCtrl"));
    AddTextAreas(AddCard(At(kWide + kGap, 123, kThirdWidth, 107), L"CTextArea"));
    AddPictures(AddCard(At(0, 246, kPageWidth, 236), L"CDeviceCtrl"));
    AddStages(AddCard(At(0, 498, kPageWidth, 142), L"DPIControl"));
    ShowChosen();
  }

  void AddList(const CRect& area) {
    list_ = CreateInPanel<Vok::CDeviceList>(L"CDeviceList", kListId, At(area, 8, 0, 644, 170));
    for (int id = 0; const Device& device : kDevices) {
      list_->AddDevice(device.name, id++, device.Picture(false), device.Picture(true));
    }
    list_->SetAllDeviceState(1);
  }

  void AddBatteries(const CRect& area) {
    constexpr int kReadings[][2] = {{100, 0}, {65, 0}, {20, 0}, {20, 1}};
    for (int x = 0; const auto& [level, charging] : kReadings) {
      auto* battery =
          Create<Vok::BatteryCtrl>(L"BatteryCtrl", kNoId, At(area, x, 8, charging ? 80 : 56, 24));
      Require(battery->SetImage(L"device\\battery.png", 1), "loading the battery");
      battery->SetBatteryIcon(L"device\\battery_fill.png", L"device\\charging.png");
      battery->SetFontWidth(kCaptionFont);
      battery->SetBatteryInfo(level, charging);
      x += 74;
    }
  }

  void AddTextAreas(const CRect& area) {
    chosen_ = Create<Vok::CTextArea>(L"CTextArea", kNoId, At(area, 0, 4, 172, kControlHeight));
    chosen_->SetTransparent(0, 0, Rgb(kAccentWash));
    chosen_->SetFrame(TRUE, kAccent, 0);
    Create<Vok::CTextArea>(L"CTextArea", kNoId, At(area, 184, 4, 120, kControlHeight), L"1000 Hz")
        ->SetTransparent(0, 0, Rgb(kLine));
  }

  void AddPictures(const CRect& area) {
    const auto add = [&](CRect rect, const Device& device, bool available, const wchar_t* caption) {
      auto* picture = Create<Vok::CDeviceCtrl>(L"CDeviceCtrl", kNoId, rect);
      picture->SetTitle(device.name);
      Require(picture->SetImage(device.Picture(available), 1), "loading a device's picture");
      picture->SetDeviceStatus(available);
      AddCaptionBelow(rect, caption);
      return picture;
    };
    add(At(area, 0, 0, 240, 146), kDevices[0], true, L"Available");
    add(At(area, 256, 0, 240, 146), kDevices[1], false, L"Not available");
    auto* card = add(At(area, 548, 0, 460, 146), kDevices[2], true, L"Wide card");
    card->SetBackColor(0x14FFFFFF);
    card->SetShowMode(1);
  }

  void AddStages(const CRect& area) {
    constexpr Gdiplus::ARGB kLeds[] = {kDanger, 0xFFF2A33C, 0xFF3FBF6F,
                                       kAccent, 0xFF9A6BF2, kWhite};
    for (int index = 0; index < std::ssize(kLeds); ++index) {
      auto* stage = Add<Vok::DPIControl>(kStageId + index, At(area, index * 176, 0, 128, 60), TRUE);
      Require(stage->SetImage(L"device\\dpi.png", 2), "loading a stage's plate");
      stage->SetTextColor(kText);
      stage->SetTitle(CString::Formatted(L"Stage %d", index + 1));
      stage->SetDPIValue(400 << index);
      stage->SetColor(Rgb(kLeds[index]));
      stage->SetCheck(index == 0);
    }
  }

  void ShowChosen() { chosen_->SetTitle(kDevices[list_->GetSelectDevice()].name); }

  Vok::CDeviceList* list_ = nullptr;
  Vok::CTextArea* chosen_ = nullptr;
};

const ListedPage<DevicesPage> kPage({
    .order = 400,
    .name = L"devices",
    .title = L"Devices",
    .description = L"Pick a device, read its battery and choose the current DPI stage.",
    .glyph = glyph::kMouse,
});

}  // namespace
}  // namespace gallery
