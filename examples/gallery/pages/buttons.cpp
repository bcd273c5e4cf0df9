// The push buttons other than VButton, in their states and at work.
#include <functional>

#include "page.h"
#include "pages/states.h"

namespace gallery {
namespace {

using Vok::CRect;

// Shows the push buttons twice: in a grid with a column for each state, and in cards where they
// work. Build lays out the grid through AddRow, which calls a factory once per state and passes
// the result to Hold. The upgrade, download and countdown factories serve both places; the working
// copies get real ids, by which OnNotify tells their clicks apart. Pose clicks through the working
// copies and checks the progress they share in percent_.
class ButtonsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code != Vok::NOTIFY_CLICK) {
      return;
    }
    if (id == kUpgradeId) {
      upgrade_->SetUpgradeStatus(!upgrade_->GetUpgradeStatus());
    } else if (id == kDownloadId) {
      // The remainder makes the value wrap after 100: 0, 20, 40, 60, 80, 100, then 120 % 120 = 0.
      percent_ = (percent_ + 20) % 120;
      download_->SetDownloadProcess(percent_);
    } else if (id == kRestartId) {
      // Apply starts a different button, the countdown. A click from kCountdownId itself matches
      // no branch and changes nothing here.
      countdown_->SetRun(TRUE);
    }
  }

  void Pose(Camera& camera) override {
    // Three steps of 20 from 0 give the 60 required below, so the clicks must have been handled by
    // the time Click returns.
    for (int click = 0; click < 3; ++click) {
      camera.Click(Middle(download_));
    }
    Require(percent_ == 60, "advancing the download");
    // The countdown starts before the wait so that it can run during it, while the pointer rests
    // on the help button.
    camera.Click(Middle(kRestartId));
    camera.Hover(Middle(kHelpId));
    camera.Wait(1100);
  }

 private:
  enum : UINT { kUpgradeId = kFirstId, kDownloadId, kCountdownId, kRestartId, kHelpId, kToolId };
  static constexpr int kNameWidth = 232;
  // A pitch of 200 with cells of 168 leaves 32 between columns.
  static constexpr int kPitch = 200;
  static constexpr int kWidth = 168;

  void Build() override {
    // The captions and AddRow place themselves relative to states_, so it has to be set first.
    states_ = AddCard(Columns(0, 12, 0, 472), L"States");
    for (int state = 0; state < kStateCount; ++state) {
      AddCaption(At(states_, kNameWidth + state * kPitch, -8, kWidth, kCaptionHeight),
                 kStateNames[state])
          ->SetAlignment(DT_CENTER);
    }
    AddImageRows();
    AddTitledRows();
    AddWorkingButtons();
    AddBalloons();
  }

  // The factory receives the final rectangle and must return a control, since the result is
  // dereferenced at once. Returning the base pointer lets one signature serve buttons of different
  // classes.
  void AddRow(const wchar_t* name, Vok::CSize size,
              const std::function<Vok::VControl*(CRect)>& make) {
    // The counter moves the rows down in the order of the calls: the first sits at 20, the second
    // at 70, the eighth at 370. Another row needs 50 more in the card.
    const CRect row = At(states_, 0, 20 + 50 * rows_++, kNameWidth, 36);
    AddLabel(row, name);
    for (int state = 0; state < kStateCount; ++state) {
      // Centres the button under its caption. For a width of 34 the margin is (168 - 34) / 2 = 67,
      // so the second column starts at 232 + 200 + 67 = 499. That is beyond the row's own width;
      // the row serves only as an origin.
      const int x = kNameWidth + state * kPitch + (kWidth - size.cx) / 2;
      Hold(*make(At(row, x, (row.Height() - size.cy) / 2, size.cx, size.cy)), state);
    }
  }

  void AddImageRows() {
    AddRow(L"VImageButton", {34, 34}, [&](CRect rect) {
      auto* button = Create<Vok::VImageButton>(L"VImageButton", kNoId, rect);
      button->SetHoverColor(kLine, kOutline);
      button->SetDownColor(kAccentWash, kAccent);
      return Skinned(button, L"img_tool_edit.png", 1);
    });
    AddRow(L"CImageButton with a strip", {24, 24}, [&](CRect rect) {
      return Skinned(Create<Vok::CImageButton>(L"CImageButton", kNoId, rect), L"btn_refresh.png");
    });
    // The closing 1 tells Skinned that the file holds a single image; the strip in the row above
    // relies on the default count.
    AddRow(L"CImageButton with one image", {36, 36}, [&](CRect rect) {
      return Skinned(Create<Vok::CImageButton>(L"CImageButton", kNoId, rect),
                     L"img_tool_folder.png", 1);
    });
  }

  void AddTitledRows() {
    // The size takes the full cell width, so AddRow's horizontal margin becomes 0.
    const Vok::CSize size(kWidth, kControlHeight);
    AddRow(L"CTextButton", size, [&](CRect rect) {
      auto* link = Create<Vok::CTextButton>(L"CTextButton", kNoId, rect, L"Release notes");
      link->SetTextButtonColor(kText, kAccentBright, kAccent, kTextDisabled);
      link->SetAlignment(DT_CENTER);
      return link;
    });
    AddRow(L"CIconButton", size, [&](CRect rect) {
      auto* button = Create<Vok::CIconButton>(L"CIconButton", kNoId, rect, L"Import");
      Require(button->SetIconImage(L"img_tool_folder.png", 1), "loading an icon");
      return Skinned(button, L"btn_push.png");
    });
    AddRow(L"UpgradeButton", size, [&](CRect rect) { return AddUpgrade(kNoId, rect); });
    AddRow(L"DownloadButton", size, [&](CRect rect) { return AddDownload(kNoId, rect); });
    AddRow(L"CTimerButton", size, [&](CRect rect) { return AddCountdown(kNoId, rect); });
  }

  Vok::UpgradeButton* AddUpgrade(UINT id, CRect rect) {
    auto* button = CreateInPanel<Vok::UpgradeButton>(L"UpgradeButton", id, rect, L"Firmware");
    // The badge starts switched on, so the first click on the working copy turns it off.
    button->SetUpgradeStatus(TRUE);
    return Skinned(button, L"btn_push.png");
  }

  Vok::DownloadButton* AddDownload(UINT id, CRect rect) {
    return Skinned(CreateInPanel<Vok::DownloadButton>(L"DownloadButton", id, rect, L"Download"),
                   L"btn_download.png");
  }

  Vok::CTimerButton* AddCountdown(UINT id, CRect rect) {
    auto* button = Create<Vok::CTimerButton>(L"CTimerButton", id, rect, L"Revert");
    button->SetFrameSize(8);
    return Skinned(button, L"btn_push.png");
  }

  void AddWorkingButtons() {
    const CRect area = AddCard(Columns(0, 8, 488), L"Try them");
    // Creates the caption and returns the rectangle for the button above it. Slots are 168 apart
    // and 152 wide, which leaves 16 between buttons.
    const auto slot = [&](int index, const wchar_t* caption) {
      const CRect rect = At(area, index * 168, 16, 152, kControlHeight);
      AddCaptionBelow(rect, caption);
      return rect;
    };
    upgrade_ = AddUpgrade(kUpgradeId, slot(0, L"Toggles its badge"));
    download_ = AddDownload(kDownloadId, slot(1, L"Adds 20 percent"));
    AddButton(kRestartId, slot(2, L"Starts the countdown"), L"Apply", L"btn_accent.png");
    countdown_ = AddCountdown(kCountdownId, slot(3, L"Clicks itself at 0"));
    // The grid's countdown buttons get no such call; this is the one that Apply sets running.
    countdown_->AddVTimer();
  }

  void AddBalloons() {
    const CRect area = AddCard(Columns(8, 4, 488), L"Balloons");
    AddLabel(At(area, 0, 4, 110, 24), L"CImageButton");
    auto* tool =
        Create<Vok::CImageButton>(L"CImageButton", kToolId, At(area, 280, 4, 24, 24), L"Refresh");
    // Skinned hands back the button with its own type, so the balloon side can be set in the same
    // statement.
    Skinned(tool, L"btn_refresh.png")->SetAlrBladderMode(Vok::AIRBLADDER_MODE_LEFT);
    AddLabel(At(area, 0, 56, 110, 24), L"CHelpButton");
    // At 281 with a width of 22 the centre is 292, the same as for the button above at 280 with a
    // width of 24.
    Skinned(Create<Vok::CHelpButton>(L"CHelpButton", kHelpId, At(area, 281, 57, 22, 22),
                                     L"Saved on the device"),
            L"img_tool_help.png", 1);
  }

  CRect states_;
  int rows_ = 0;
  int percent_ = 0;
  // These three are set by AddWorkingButtons, and OnNotify uses them unchecked, so a click with
  // one of their ids must not come earlier.
  Vok::UpgradeButton* upgrade_ = nullptr;
  Vok::DownloadButton* download_ = nullptr;
  Vok::CTimerButton* countdown_ = nullptr;
};

const ListedPage<ButtonsPage> kPage({
    .section = kControlsSection,
    .order = 2,
    .name = L"buttons",
    .title = L"Buttons",
    .description =
        L"Push buttons with an image, a badge, a progress bar, a countdown or a balloon.",
    .glyph = glyph::kPlay,
});

}  // namespace
}  // namespace gallery
