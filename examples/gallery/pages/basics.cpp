// VButton in its states, and a VPanel with both of its scroll bars.
#include <string>

#include "page.h"
#include "pages/states.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;

/// A panel keeps the bars and the offset, and leaves drawing scrolled content to a derived class.
class TileSheet : public Vok::VPanel {
 public:
  TileSheet(Vok::VObject* parent, UINT id, CRect rect) : VPanel(parent, id, rect, TRUE) {
    // The content is 20 * 126 = 2520 by 12 * 74 = 888 pixels. The panel and its bars are told
    // separately, so these calls must agree.
    SetVirtualWidth(kColumns * kPitch.cx);
    SetVirtualHeight(kRows * kPitch.cy);
    GetScrollHorizontal()->SetScrollMaxRange(kColumns * kPitch.cx);
    GetScrollVertical()->SetScrollMaxRange(kRows * kPitch.cy);
    GetScrollHorizontal()->SetVisible(TRUE);
    GetScrollVertical()->SetVisible(TRUE);
  }

  int DrawSubControls(HDC& dc, CRect paint) override {
    return VControl::DrawSubControls(dc, paint);
  }

  /// A bar has moved.
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override {
    // The tiles are drawn at the bars' offset, so the picture has to be made anew when a bar
    // reports.
    Repaint();
    return VPanel::OnMessage(id, code, wparam, lparam);
  }

 protected:
  void DrawControl(HDC& dc, CRect /*paint*/) override {
    PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
      CPoint offset;
      // Starting from zero, the point comes back as the distance scrolled, which is then taken off
      // each tile's position.
      OnMousePointChange(offset);
      // Leaves the right and bottom 10 pixels to the bars; the clip stops tiles from running under
      // them.
      const Gdiplus::Rect view(0, 0, face.Width() - kBarRoom, face.Height() - kBarRoom);
      g.SetClip(view);
      g.SetTextRenderingHint(text_hint_);
      const Gdiplus::Font font(face_, kCaptionFont, font_style_, Gdiplus::UnitPixel);
      const Gdiplus::SolidBrush text(kTextMuted);
      const Gdiplus::SolidBrush fill(kIdle);
      for (int i = 0; i < kRows * kColumns; ++i) {
        // Tiles count along the row first: index 21 is column 1, row 1, at (126, 74) before
        // scrolling, and is named B2. Each is 10 pixels short of the pitch, which makes the gaps.
        const Gdiplus::Rect tile(i % kColumns * kPitch.cx - offset.x,
                                 i / kColumns * kPitch.cy - offset.y, kPitch.cx - kBarRoom,
                                 kPitch.cy - kBarRoom);
        if (tile.IntersectsWith(view)) {
          const auto name = wchar_t(L'A' + i % kColumns) + std::to_wstring(i / kColumns + 1);
          g.FillRectangle(&fill, tile);
          g.DrawString(name.c_str(), -1, &font, Gdiplus::PointF(tile.X + 8, tile.Y + 8), &text);
        }
      }
    });
  }

 private:
  static constexpr int kColumns = 20;
  static constexpr int kRows = 12;
  static constexpr SIZE kPitch = {126, 74};
  static constexpr int kBarRoom = 10;
};

class BasicsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kCountId && code == Vok::NOTIFY_CLICK) {
      ShowCount(count_ + 1);
    } else if (id == kResetId && code == Vok::NOTIFY_CLICK) {
      ShowCount(0);
    }
  }

  // The click leaves the count at 1, so the photograph shows Reset enabled. The drag starts 2
  // pixels above the sheet's bottom edge, inside the strip kept for the horizontal bar.
  void Pose(Camera& camera) override {
    camera.Click(Middle(kCountId));
    Require(count_ == 1, "clicking a button");

    const CRect sheet = window().GetControl(kSheetId)->GetRect();
    camera.Wheel(sheet.CenterPoint(), -12);
    camera.Drag({sheet.left + 20, sheet.bottom - 2}, {sheet.left + 220, sheet.bottom - 2});
  }

 private:
  enum : UINT { kCountId = kFirstId, kResetId, kSheetId };

  void Build() override {
    AddStates(AddCard(Columns(0, 8, 0, 212), L"VButton"));

    const CRect counter = AddCard(Columns(8, 4, 0, 212), L"Try it");
    count_label_ = AddFigure(counter, L"clicks");
    AddButton(kCountId, At(counter, 0, 120, 146, kControlHeight), L"Count", L"btn_accent.png");
    reset_ = AddButton(kResetId, At(counter, 158, 120, 146, kControlHeight), L"Reset");
    // Has to wait until count_label_ and reset_ exist, as ShowCount writes to both.
    ShowCount(0);

    Add<TileSheet>(kSheetId, AddCard(Columns(0, 12, 228),
                                     L"VPanel with CScrollVertical and CScrollHorizontal"));
  }

  void AddStates(const CRect& area) {
    constexpr const wchar_t* kStrips[][2] = {
        {L"btn_push.png", L"Standard"}, {L"btn_accent.png", L"Accent"}, {L"btn_flat.png", L"Flat"}};
    for (int state = 0; state < kStateCount; ++state) {
      // One column per state, 168 pixels apart; the strips go down it in steps of 44.
      CRect rect = At(area, state * 168, 0, 152, kControlHeight);
      for (const auto& [strip, title] : kStrips) {
        // Samples held in one state each. They share kNoId, which OnNotify does not look for.
        Hold(*AddButton(kNoId, rect, title, strip), state);
        rect.OffsetRect(0, 44);
      }
      AddCaptionBelow(At(area, state * 168, 0, 152, 128), kStateNames[state]);
    }
  }

  // Every change of the count goes through here, so number, label and Reset button stay in step.
  // Reset is disabled at 0, where it would change nothing.
  void ShowCount(int count) {
    count_ = count;
    count_label_->SetTitle(std::to_wstring(count).c_str());
    reset_->SetEnabled(count > 0);
  }

  int count_ = 0;
  Label* count_label_ = nullptr;
  Vok::VButton* reset_ = nullptr;
};

const ListedPage<BasicsPage> kPage({
    .section = kControlsSection,
    .order = 1,
    .name = L"basics",
    .title = L"Basics",
    .description = L"A push button takes its four looks from one strip; a panel scrolls by wheel, "
                   L"thumb or track.",
    .glyph = glyph::kButton,
});

}  // namespace
}  // namespace gallery
