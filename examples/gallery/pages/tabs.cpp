// VTabCtrl in both directions, with pages that slide.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::VTabCtrl;

// Shows the same three topics in two tab controls, one with its tabs in a row and one with them in
// a column. A Topic holds the texts and pictures of one page; AddTabs makes a panel for each topic
// in the table, and Describe fills it. Build differs between the two controls only in direction,
// sizes and tab images. Pose leaves the second tab of the column chosen, and ShootMore slides on
// from there.
struct Topic {
  const wchar_t* name;
  const wchar_t* text;
  const wchar_t* action;
  const wchar_t* picture;
  const wchar_t* options[3];
};

// A topic's position is also its tab index and the number in its image names. The scripts choose
// tabs 1 and 2, so they need at least three topics.
constexpr Topic kTopics[] = {
    {L"Keyboard",
     L"Actuation at 1.2 mm, with rapid trigger on W, A, S and D.",
     L"Calibrate keys",
     L"device\\keyboard_lit.png",
     {L"Rapid trigger", L"Windows key", L"Full rollover"}},
    {L"Mouse",
     L"1,600 DPI in four stages, reported 4,000 times a second.",
     L"Edit stages",
     L"device\\mouse_lit.png",
     {L"Motion sync", L"Angle snapping", L"Sleep when idle"}},
    {L"Lighting",
     L"A slow wave from left to right, at 60% brightness.",
     L"Choose effect",
     L"img_photo.png",
     {L"Backlight", L"Follow music", L"Dim on battery"}},
};

class TabsPage : public Page {
 public:
  void Pose(Camera& camera) override {
    camera.Click(column_->GetItemInfo(1)->rect.CenterPoint());
    Require(column_->GetSelectItem() == 1, "clicking a tab");
    // Lets the slide to the clicked tab finish before the pointer moves to the next one.
    camera.Wait(600);
    camera.Hover(column_->GetItemInfo(2)->rect.CenterPoint());
  }

  /// Stops a slide of each control on its way.
  void ShootMore(Camera& camera) override {
    for (VTabCtrl* tabs : {row_, column_}) {
      tabs->SetSelectItem(2);
      // Choosing the tab started a slide on a timer. With the timer stopped, only the direct
      // OnTimer calls move the pages, one step for the row and seven for the column, so the
      // picture is the same on each run.
      window().GetPaintManager()->KillTimer(tabs);
      for (int step = 0; step < (tabs == row_ ? 1 : 7); ++step) {
        tabs->OnTimer();
      }
    }
    camera.Shoot(L"slide");
  }

 private:
  // Used for the light ground, the strip and the top of the pages, which have to agree or the
  // pages would overlap the tabs.
  static constexpr int kRowHeight = 40;
  static constexpr int kColumnWidth = 56;

  void Build() override {
    const CRect top = AddCard(Columns(0, 12, 0, 332), L"VTabCtrl, horizontal");
    // The highlight of a horizontal tab is always near white, so its strip wants a light ground.
    Add<Block>(At(top, 0, 0, top.Width(), kRowHeight), kPaper);
    row_ = Create<VTabCtrl>(L"VTabCtrl", kFirstId, top);
    row_->SetTextColor(kInk);
    row_->SetTabCtrlHeight(kRowHeight);
    // The control itself has the whole card; its pages get what remains under the strip.
    AddTabs(*row_, {top.left, top.top + kRowHeight, top.right, top.bottom}, L"img_tab_%d.png", 1,
            140);

    const CRect side = AddCard(Columns(0, 12, 348), L"VTabCtrl, vertical");
    column_ = Create<VTabCtrl>(L"VTabCtrl", kFirstId + 1, side);
    column_->SetTabType(Vok::TAB_TYPE_VERTICAL);
    column_->SetTabCtrlHeight(kColumnWidth);
    AddTabs(*column_, {side.left + kColumnWidth, side.top, side.right, side.bottom},
            L"img_side_tab_%d.png", 3, kColumnWidth);
  }

  // Fills one control from kTopics. The images argument is a format with one %d, so the first tab
  // of the row loads img_tab_0.png.
  static void AddTabs(VTabCtrl& tabs, const CRect& area, const wchar_t* images, int frames,
                      int width) {
    for (int index = 0; const Topic& topic : kTopics) {
      auto* page = static_cast<Vok::VPanel*>(tabs.CreatePanel(L"VTabLayout", kNoId, area));
      // Keeps 24 free on either side of the page.
      Describe(topic, *page, Centered(area, area.Width() - 48, 184));
      tabs.InsertItem(index, topic.name, Vok::CString::Formatted(images, index), page, frames,
                      width);
      ++index;
    }
    // The first tab is chosen before animation is switched on, so the page opens without a slide.
    tabs.SetSelectItem(0);
    tabs.EnableAnimateChangeTab(TRUE);
    tabs.SetUpdataRect(area);
  }

  static void Describe(const Topic& topic, Vok::VPanel& page, const CRect& area) {
    // Builds into the panel instead of the window, so the controls come and go and slide with
    // their tab.
    Builder builder(page);
    const CRect stage = At(area, 0, 0, 228, area.Height());
    builder.AddPlate(stage, L"img_stage.png");
    Skinned(builder.Create<Vok::VPicture>(L"VPicture", kNoId, stage), topic.picture, 1)
        ->SetAlignment(DT_CENTER);

    builder.Add<Label>(At(area, 256, 20, 400, 32), topic.name, kTitleFont, kText);
    builder.Add<Label>(At(area, 256, 56, 420, 32), topic.text, kBodyFont, kTextMuted);
    builder.AddButton(kNoId, At(area, 258, 128, 152, kControlHeight), topic.action,
                      L"btn_accent.png");

    const CRect form = At(area, area.Width() - 160, 24, 160, 0);
    for (int row = 0; row < std::ssize(topic.options); ++row) {
      const CRect room = builder.AddFormRow(form, row, topic.options[row]);
      // The middle option of each topic starts switched off, the other two on.
      builder.AddSwitch(kNoId, Centered(room, 40, 28))->SetCheck(row != 1);
    }
  }

  VTabCtrl* row_ = nullptr;
  VTabCtrl* column_ = nullptr;
};

const ListedPage<TabsPage> kPage({
    .section = kTextSection,
    .order = 3,
    .name = L"tabs",
    .title = L"Tabs",
    .description = L"Each tab shows a VTabLayout page, and the pages slide when another is chosen.",
    .glyph = glyph::kFolder,
});

}  // namespace
}  // namespace gallery
