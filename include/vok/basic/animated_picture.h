// Pictures that move with their window's tick, which the host starts (SetVTimer) and adds them to
// (AddVTimer). They send no notifications.
#pragma once

#include <vok/basic/picture.h>
#include <vok/detail/lock.h>

namespace Vok {

enum SLIDER_MODE : int {
  SLIDER_MODE_LEFT_TO_RIGHT = 1,
  SLIDER_MODE_TOP_TO_BOTTOM = 2,
  SLIDER_MODE_RIGHT_TO_LEFT = 3,
};

/// A picture that slides in over a light background, by a hundredth of its size a tick and at least
/// a pixel. It hides itself whenever it is painted while not running, so call SetVisible as well as
/// SetRun. SetImage does not repaint.
class VOK_API CSliderPicture : public detail::PictureBase<VControlFont> {
 public:
  CSliderPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Starts from the edge or stops, unless the control is disabled. Returns whether it runs.
  int SetRun(int run, SLIDER_MODE mode);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;

 private:
  struct Slide {
    SLIDER_MODE mode = SLIDER_MODE_LEFT_TO_RIGHT;
    int shown = 0;  // How many pixels of the picture have come in.
  };

  void DrawSlide(HDC dc, Slide slide);

  detail::Lock lock_;  // Guards slide_, and running_ with it.
  Slide slide_;
};

/// Plays an animated GIF, stretched over the control, at five ticks a frame whatever the file says.
class VOK_API CGifPicture : public VControlFont {
 public:
  CGifPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  using VControlFont::SetImage;
  /// Takes a skin file from the window's cache. Always returns 0: ask IsAnimate instead.
  int SetImage(LPCWSTR file, int /*frames*/) override;
  int IsAnimate() const { return frame_count_ > 1; }

  /// Shows `frame` and plays on from it, or stops there. Returns 0 for a still image.
  int SetRunState(int run, int frame);
  /// Plays while the pointer rests on the control, and starts over whenever it moves.
  void SetMouseMoveActive(bool active) { plays_on_hover_ = active; }

  /// These select a frame in the cached image, for whatever else draws it. The control itself goes
  /// on showing its own frame.
  void SelectActiveFrame(int frame);
  void ActiveNextFrame();

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;

 private:
  std::atomic<int> frame_count_ = 0;
  std::atomic<int> shown_frame_ = 0;
  std::atomic<int> ticks_ = 0;
  int stepped_frame_ = 0;
  bool plays_on_hover_ = false;
};

}  // namespace Vok
