#include <vok/keys/tachyon_ctrl.h>
#include <vok/manager.h>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr int kCoarseSpeed = 2;
constexpr int kCoarsePeriods = 10;
constexpr int kFinePeriods = 20;
constexpr int kWaveMargin = 30;
constexpr Gdiplus::ARGB kGridColor = 0xFF050505;

}  // namespace

TachyonCtrl::TachyonCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1), periods_(kCoarsePeriods) {}

void TachyonCtrl::SetTachyonSpeed(int speed) {
  periods_ = speed == kCoarseSpeed ? kCoarsePeriods : kFinePeriods;
  Repaint();
}

void TachyonCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    image_.StretchFrame(g, 0, face);

    const int step = face.Width() / periods_;
    const Gdiplus::Pen grid(kGridColor, 1);
    g.DrawRectangle(&grid, ToRect(Inset(face, 1)));
    for (int i = 1; i <= periods_; ++i) {
      g.DrawLine(&grid, i * step, 1, i * step, face.Height());
    }

    const Gdiplus::Pen wave(Manager::GetSelectColor(), 2);
    const int low = face.Height() - kWaveMargin;
    for (int i = 0; i < periods_; ++i) {
      const int y = i % 2 ? kWaveMargin : low;
      g.DrawLine(&wave, i * step, y, (i + 1) * step, y);
      if (i > 0) {
        g.DrawLine(&wave, i * step, kWaveMargin, i * step, low);
      }
    }
  });
}

}  // namespace Vok
