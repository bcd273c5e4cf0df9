#pragma once

#include <vok/basic/show_mode.h>
#include <vok/detail/button_base.h>

namespace Vok {
namespace detail {

/// Gives a control a show mode, and images of its own in place of those of the window's cache.
template <class Base>
class PictureBase : public Base {
 public:
  /// Loads from the host's resources or the skin folder. A failure returns 0 and leaves no image.
  int SetImage(UINT resource_id, CString resource_type, int frames) override {
    return OwnImage(ImageStrip::FromHost(resource_id, resource_type, frames));
  }
  int SetImage(LPCWSTR file, int frames) override {
    return OwnImage(ImageStrip::FromSkin(file, frames));
  }

  /// `corner` is for SHOW_MODE_FRAME. Repaints, and returns 1, if the picture changes.
  int SetShowMode(enumShowMode mode, int corner) {
    const bool changed = placement_.SetMode(mode, corner);
    if (changed) {
      this->Repaint();
    }
    return changed;
  }
  /// Switches to SHOW_MODE_MARGINS. Returns 1.
  int SetShowModeMID(int left, int top, int right, int bottom) {
    placement_.SetMargins({left, top, right, bottom});
    this->Repaint();
    return 1;
  }

 protected:
  template <class... Arguments>
  explicit PictureBase(Arguments... arguments) : Base(arguments...) {
    this->image_count_ = 1;
  }

  void DrawPlaced(Gdiplus::Graphics& g, const ImageStrip& strip, const CRect& face) const {
    placement_.Draw(g, strip, face.Size(), this->horizontal_alignment_, this->vertical_alignment_);
  }

  Placement placement_;

 private:
  int OwnImage(const ImageStrip& strip) {
    this->image_ = strip;
    this->image_count_ = strip.frames();
    return static_cast<bool>(strip);
  }
};

}  // namespace detail

/// An image, placed by its show mode. Sends no notifications.
class VOK_API VPicture : public detail::PictureBase<VControlFont> {
 public:
  VPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// These repaint. A failure returns 0 and leaves the control empty.
  int SetImage(UINT resource_id, CString resource_type, int frames) override;
  int SetImage(LPCWSTR file, int frames) override;
  /// The part of the image that SHOW_MODE_PART shows. Does not repaint.
  void SetCustomRect(CRect part) { placement_.part = part; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
};

/// A photo, placed by the show mode, under a frame: the second frame of the strip of SetImage,
/// stretched with 12-pixel corners. It looks the same in every state, and setting either image does
/// not repaint.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API CPhotoFrame : public detail::PictureBase<detail::ButtonBase> {
 public:
  CPhotoFrame(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Despite the name, these load the photo. A failure returns 0 and leaves none.
  int SetPhotoFrame(UINT resource_id, CString resource_type, int frames);
  int SetPhotoFrame(LPCWSTR file, int frames);

 protected:
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;
  int ColumnCount() const override { return 1; }
  int ShownColumn() const override { return 0; }

 private:
  detail::ImageStrip photo_;
};

}  // namespace Vok
