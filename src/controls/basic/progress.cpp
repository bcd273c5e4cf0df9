#include <vok/basic/progress.h>
#include <vok/paint_manager.h>
#include <vok/render.h>

#include "controls/basic/value_caption.h"
#include "core/drawing.h"
#include "core/text_style.h"
#include "platform/arithmetic.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kTextColor = 0xFF808080;
constexpr Gdiplus::ARGB kTrackColor = 0x64050505;
constexpr Gdiplus::ARGB kFillColor = 0xFFFFE100;
constexpr int kTicksPerStep = 3;
constexpr int kEndWidth = 12;
constexpr int kStripHeight = 14;
constexpr int kStripCorner = 2;
constexpr int kLineHeight = 3;
constexpr CSize kCaptionSize(60, 20);

const ImgResInfo* Load(PaintManager* manager, const CString& file) {
  return manager ? manager->AddImgResInfo(file, 1) : nullptr;
}

const ImgResInfo* Load(PaintManager* manager, UINT resource_id) {
  return manager ? manager->AddImgResInfo(resource_id, L"PNG", 1, 1) : nullptr;
}

void DrawWithEnds(Gdiplus::Graphics& g, const detail::ImageStrip& bar, const CRect& target) {
  VRender::DrawImageFrameMID(g, bar.image(), target, 0, 0, bar.frame_width(), bar.height(),
                             kEndWidth, 0, kEndWidth, 0);
}

}  // namespace

VProgress::VProgress(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  text_color_ = kTextColor;
  horizontal_alignment_ = DT_CENTER;
  image_count_ = 2;
}

bool VProgress::SetBackGroundImage(CString file) {
  return TakeBarImage(background_, Load(GetManager(), file));
}

bool VProgress::SetBackGroundImage(UINT resource_id) {
  return TakeBarImage(background_, Load(GetManager(), resource_id));
}

bool VProgress::SetForeGroundImage(CString file) {
  return TakeBarImage(foreground_, Load(GetManager(), file));
}

bool VProgress::SetForeGroundImage(UINT resource_id) {
  return TakeBarImage(foreground_, Load(GetManager(), resource_id));
}

bool VProgress::TakeBarImage(detail::ImageStrip& slot, const ImgResInfo* record) {
  if (record) {
    slot = record->strip;
    Repaint();
  }
  return record != nullptr;
}

int VProgress::SetProgress(int progress) {
  if (enabled_) {
    progress = std::min(progress, GetMaxProgress());
  }
  if (progress >= 0 && progress_.exchange(progress) != progress) {
    Repaint();
  }
  return progress_;
}

int VProgress::SetRun(int run, int progress) {
  if (enabled_) {
    const bool switched = running_.exchange(run) != run;
    const bool in_range = progress >= 0 && progress <= max_;
    if ((in_range && progress_.exchange(progress) != progress) || switched) {
      Repaint();
    }
  }
  return running_;
}

int VProgress::OnControlTimer() {
  int seen = progress_;  // Before running_, or the value that SetRun stops at could be stepped.
  if (!running_ || !visible_ || ++ticks_ < kTicksPerStep) {
    return 0;
  }
  ticks_ = 0;
  // A value that the host has set in the meantime wins over the step.
  progress_.compare_exchange_strong(seen, std::int64_t{seen} + 1 < max_ ? seen + 1 : 0);
  Repaint();
  return 1;
}

void VProgress::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    const int progress = progress_;
    const int max = max_;
    DrawBar(g, face, Scale(face.Width(), std::min(progress, max), max));
    if (show_text_) {
      const CRect layout({(face.Width() - kCaptionSize.cx) / 2, 0}, kCaptionSize);
      detail::TextStyle(*this).Centered().Draw(g, ValueCaption(title_, progress, max), layout);
    }
  });
}

void VProgress::DrawBar(Gdiplus::Graphics& g, const CRect& face, int filled) const {
  if (foreground_) {
    DrawWithEnds(g, background_, face);
    const CRect fill(0, 0, filled, face.bottom);
    if (filled < kEndWidth) {
      foreground_.StretchPart(g, {0, 0, filled, foreground_.height()}, fill);
    } else {
      DrawWithEnds(g, foreground_, fill);
    }
  } else if (image_) {
    image_.DrawNineSlice(g, 0, {0, 0, face.right, kStripHeight}, kStripCorner);
    if (filled > 0) {
      image_.DrawNineSlice(g, 1, {0, 0, filled, kStripHeight}, kStripCorner);
    }
  } else {
    const int y = face.Height() - 2;
    const Gdiplus::Pen track{Gdiplus::Color(kTrackColor)};
    g.DrawLine(&track, 1, y, face.Width(), y);
    Fill(g, {0, face.bottom - kLineHeight, filled, face.bottom}, kFillColor);
  }
}

}  // namespace Vok
