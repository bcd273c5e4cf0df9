// VTabCtrl in both directions, with pages that slide.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::VTabCtrl;

struct Topic {
  const wchar_t* name;
  const wchar_t* text;
  const wchar_t* action;
};

constexpr Topic kTopics[] = {
    {L"Keyboard", L"Actuation at 1.2 mm, with rapid trigger on W, A, S and D.", L"Calibrate keys"},
    {L"Mouse", L"1,600 DPI in four stages, reported 4,000 times a second.", L"Edit stages"},
    {L"Lighting", L"A slow wave from left to right, at 60% brightness.", L"Choose effect"},
};

class TabsPage : public Page {
 public:
  void Pose(Camera& camera) override {
    camera.Click(column_->GetItemInfo(1)->rect.CenterPoint());
    Require(column_->GetSelectItem() == 1, "clicking a tab");
    camera.Wait(600);
    camera.Hover(column_->GetItemInfo(2)->rect.CenterPoint());
  }

  /// Stops a slide of each control on its way.
  void ShootMore(Camera& camera) override {
    for (VTabCtrl* tabs : {row_, column_}) {
      tabs->SetSelectItem(2);
      window().GetPaintManager()->KillTimer(tabs);
      for (int step = 0; step < (tabs == row_ ? 1 : 7); ++step) {
        tabs->OnTimer();
      }
    }
    camera.Shoot(L"slide");
  }

 private:
  static constexpr int kRowHeight = 40;
  static constexpr int kColumnWidth = 56;

  void Build() override {
    const CRect top = AddCard(At(0, 0, kPageWidth, 312), L"VTabCtrl, horizontal");
    // The highlight of a horizontal tab is always near white, so its strip wants a light ground.
    Add<Block>(At(top, 0, 0, top.Width(), kRowHeight), 0xFFD5D9D6);
    row_ = Create<VTabCtrl>(L"VTabCtrl", kFirstId, top);
    row_->SetTextColor(kIdle);
    row_->SetTabCtrlHeight(kRowHeight);
    AddTabs(*row_, {top.left, top.top + kRowHeight, top.right, top.bottom}, L"img_tab_%d.png", 1,
            140);

    const CRect side = AddCard(At(0, 328, kPageWidth, 312), L"VTabCtrl, vertical");
    column_ = Create<VTabCtrl>(L"VTabCtrl", kFirstId + 1, side);
    column_->SetTabType(Vok::TAB_TYPE_VERTICAL);
    column_->SetTabCtrlHeight(kColumnWidth);
    AddTabs(*column_, {side.left + kColumnWidth, side.top, side.right, side.bottom},
            L"img_side_tab_%d.png", 3, kColumnWidth);
  }

  static void AddTabs(VTabCtrl& tabs, const CRect& area, const wchar_t* images, int frames,
                      int width) {
    for (int index = 0; const Topic& topic : kTopics) {
      auto* page = static_cast<Vok::VPanel*>(tabs.CreatePanel(L"VTabLayout", kNoId, area));
      const auto add_label = [&](int y, const wchar_t* text, int size, Gdiplus::ARGB color) {
        auto* label = new Label(page, At(area, 24, y, 600, 32), text, size, color);
        page->GetControls()->push_back(label);
        label->SetManager(page->GetManager());
      };
      add_label(20, topic.name, kTitleFont, kText);
      add_label(56, topic.text, kBodyFont, kTextMuted);
      auto* button = static_cast<Vok::VButton*>(page->CreateControl(
          L"VButton", kNoId, At(area, 24, 108, 152, kControlHeight), topic.action, TRUE, TRUE));
      button->SetTextColor(kText);
      Require(button->SetImage(L"btn_accent.png", kStateCount), "loading a button's strip");
      tabs.InsertItem(index, topic.name, Vok::CString::Formatted(images, index), page, frames,
                      width);
      ++index;
    }
    tabs.SetSelectItem(0);
    tabs.EnableAnimateChangeTab(TRUE);
    tabs.SetUpdataRect(area);
  }

  VTabCtrl* row_ = nullptr;
  VTabCtrl* column_ = nullptr;
};

const ListedPage<TabsPage> kPage({
    .order = 240,
    .name = L"tabs",
    .title = L"Tabs",
    .description = L"Each tab shows a VTabLayout page, and the pages slide when another is chosen.",
    .glyph = glyph::kFolder,
});

}  // namespace
}  // namespace gallery
