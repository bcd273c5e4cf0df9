#pragma once

#include <vok/detail/handles.h>
#include <vok/geometry.h>
#include <vok/string.h>

#include <memory>

namespace Vok::detail {

/// An image of equally wide frames side by side. Copies share the image. An empty strip, which is
/// what a failed load gives, measures 0 x 0 and draws nothing.
class VOK_API ImageStrip {
 public:
  ImageStrip() = default;
  /// `image` may be null. A frame count below 1 counts as 1.
  explicit ImageStrip(UniqueImage image, int frames = 1);

  /// Loads a file of the skin folder, past the window's cache.
  static ImageStrip FromSkin(const CString& file, int frames = 1);
  static ImageStrip FromFile(const CString& path, int frames = 1);
  static ImageStrip FromResource(UINT id, const CString& type, HINSTANCE module, int frames = 1);
  /// Loads a resource of the module that Manager names.
  static ImageStrip FromHost(UINT id, const CString& type, int frames = 1);

  explicit operator bool() const { return image_ != nullptr; }
  Gdiplus::Image* image() const { return image_.get(); }
  int frames() const { return frames_; }
  int width() const { return size_.cx; }
  int height() const { return size_.cy; }
  int frame_width() const { return size_.cx / frames_; }
  CSize frame_size() const { return {frame_width(), height()}; }

  /// The frames in time of an animated GIF, as opposed to those side by side.
  int CountAnimationFrames() const;
  /// Applies to every copy of the strip.
  void SelectAnimationFrame(int frame) const;

  /// A frame at its own size.
  void DrawFrame(Gdiplus::Graphics& g, int frame, CPoint at) const;
  /// A frame stretched over `target`.
  void StretchFrame(Gdiplus::Graphics& g, int frame, const CRect& target) const;
  /// A frame stretched over `target` with its corners kept.
  void DrawNineSlice(Gdiplus::Graphics& g, int frame, const CRect& target, int corner) const;
  /// All of the image stretched over `target`.
  void StretchWhole(Gdiplus::Graphics& g, const CRect& target) const;
  /// Any part of the image stretched over `target`.
  void StretchPart(Gdiplus::Graphics& g, const CRect& source, const CRect& target) const;

 private:
  std::shared_ptr<Gdiplus::Image> image_;
  CSize size_;
  int frames_ = 1;
};

}  // namespace Vok::detail
