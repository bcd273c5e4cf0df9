// The connected devices, their batteries and a mouse's DPI stages.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::CString;

// Presents a small table of devices as a list, as pictures and with sample batteries and DPI
// stages. The table kDevices feeds both the list and the pictures, and the list ids equal the
// table's indexes. A click on the list leads through OnNotify to ShowChosen, which uses the
// selected id to look the name up again. Build creates the list and the text area before it calls
// ShowChosen for the first time.
struct Device {
  // Builds the image path from the kind, not the name, so both keyboards share their pictures. A
  // lit mouse gives device\mouse_lit.png below the skin path, which must end in a separator.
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
    // The DPI stages have ids too, but their notifications are ignored here.
    if (id == kListId && code == Vok::NOTIFY_CLICK) {
      ShowChosen();
    }
  }

  void Pose(Camera& camera) override {
    camera.Click(Middle(kStageId + 2));
    // With three devices the middle of the list falls on the second, whose id is 1.
    camera.Click(Middle(list_));
    Require(list_->GetSelectDevice() == 1, "picking a device");
  }

 private:
  // kStageId comes last because it opens a run of six ids, one per stage; a new id placed after it
  // would collide with the second stage.
  enum : UINT { kListId = kFirstId, kStageId };

  void Build() override {
    AddList(AddCard(Columns(0, 8, 0, 230), L"CDeviceList"));
    AddBatteries(AddCard(Columns(8, 4, 0, 107), L"BatteryCtrl"));
    AddTextAreas(AddCard(Columns(8, 4, 123, 107), L"CTextArea"));
    AddPictures(AddCard(Columns(0, 12, 246, 246), L"CDeviceCtrl"));
    AddStages(AddCard(Columns(0, 12, 508), L"DPIControl"));
    ShowChosen();
  }

  void AddList(const CRect& area) {
    list_ = CreateInPanel<Vok::CDeviceList>(L"CDeviceList", kListId, At(area, 8, 0, 644, 170));
    // Ids count up from 0 in table order. ShowChosen depends on this, so skipping or reordering
    // entries here would show the wrong name.
    for (int id = 0; const Device& device : kDevices) {
      list_->AddDevice(device.name, id++, device.Picture(false), device.Picture(true));
    }
    list_->SetAllDeviceState(1);
  }

  void AddBatteries(const CRect& area) {
    // Pairs of level and charging flag. The last repeats 20 with charging on, to set the two looks
    // side by side.
    constexpr int kReadings[][2] = {{100, 0}, {65, 0}, {20, 0}, {20, 1}};
    for (int x = 0; const auto& [level, charging] : kReadings) {
      // The charging battery is 80 wide, more than the step of 74, so it fits only as the last: it
      // spans 222 to 302.
      auto* battery =
          Create<Vok::BatteryCtrl>(L"BatteryCtrl", kNoId, At(area, x, 8, charging ? 80 : 56, 24));
      Skinned(battery, L"device\\battery.png", 1);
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
    // One flag chooses both the lit picture and the control's status, so the two cannot disagree.
    // The control is returned for callers that adjust it further.
    const auto add = [&](CRect rect, const Device& device, bool available, const wchar_t* caption) {
      auto* picture = Create<Vok::CDeviceCtrl>(L"CDeviceCtrl", kNoId, rect);
      picture->SetTitle(device.name);
      Skinned(picture, device.Picture(available), 1);
      picture->SetDeviceStatus(available);
      AddCaptionBelow(rect, caption);
      return picture;
    };
    add(At(area, 0, 0, 240, 146), kDevices[0], true, L"Available");
    add(At(area, 256, 0, 240, 146), kDevices[1], false, L"Not available");
    auto* card = add(At(area, 548, 0, 460, 146), kDevices[2], true, L"Wide card");
    // Replaces the picture that add has just set with one made for the wide card.
    Skinned(card, Vok::GetSkinPath() + L"device\\keyboard_card.png", 1);
    card->SetBackColor(0x14FFFFFF);
    card->SetShowMode(1);
  }

  void AddStages(const CRect& area) {
    for (int index = 0; index < 6; ++index) {
      // Stages are 176 apart and 128 wide, so the sixth ends at 5 * 176 + 128 = 1008.
      auto* stage = Add<Vok::DPIControl>(kStageId + index, At(area, index * 176, 0, 128, 60), TRUE);
      Skinned(stage, L"device\\dpi.png", 2);
      stage->SetTextColor(kText);
      stage->SetTitle(CString::Formatted(L"Stage %d", index + 1));
      // Each shift doubles the value: 400, 800, 1600 and so on up to 400 << 5 = 12800.
      stage->SetDPIValue(400 << index);
      stage->SetColor(Rgb(kSwatches[index]));
      stage->SetCheck(index == 0);
    }
  }

  // The selection indexes the table directly, so it has to be 0, 1 or 2; a list with nothing
  // selected is not handled.
  void ShowChosen() { chosen_->SetTitle(kDevices[list_->GetSelectDevice()].name); }

  Vok::CDeviceList* list_ = nullptr;
  Vok::CTextArea* chosen_ = nullptr;
};

const ListedPage<DevicesPage> kPage({
    .section = kDevicesSection,
    .order = 1,
    .name = L"devices",
    .title = L"Devices",
    .description = L"Pick a device, read its battery and choose the current DPI stage.",
    .glyph = glyph::kMouse,
});

}  // namespace
}  // namespace gallery
