#pragma once

#include <vok/detail/lock.h>
#include <vok/geometry.h>
#include <vok/string.h>

#include <memory>
#include <vector>

namespace Vok {

/// An entry of a VImageList: a horizontal strip of equal frames.
struct _V_IAMGELIST {
  Gdiplus::Image* image = nullptr;  ///< Owned by the list. Null when the file did not load.
  int frame_width = 0;
  int height = 0;
  int id = 0;
  int frame_count = 1;
  CString path;
};

/// A list of image strips, found by index or by id. Any thread may use it. The entries that it
/// hands out stay its own, and are valid until DelAllImages.
class VOK_API VImageList {
 public:
  VImageList();
  ~VImageList();

  /// Adds an entry even if the file does not load. `path` is used as it is, not looked for in the
  /// skin folder, and fewer than 1 frame counts as 1. An `index` of -1 appends and returns the new
  /// index. Any other inserts before that entry and returns -1, as a bad index or null path does.
  int InsertImage(int index, LPCWSTR path, int id, int frames);
  int AddImage(LPCWSTR path, int id, int frames);
  int DelAllImages();

  /// Stretches the first frame of an entry into `rect`.
  void DrawItemIcon(Gdiplus::Graphics& graphics, CRect rect, int index) const;
  /// The same with another frame, clamped to those that there are.
  void DrawItemIcon(Gdiplus::Graphics& graphics, CRect rect, int index, int frame) const;

  int GetImageCount() const;
  _V_IAMGELIST* GetItemImageData(int index) const;
  /// The first entry with this id, or null.
  _V_IAMGELIST* GetImageDataByID(int id) const;
  CString GetImagePath(int index) const;
  CString GetImagePathByID(int id) const;

  /// Keeps a size for the host; drawing does not use it.
  int SetDrawImgSize(int width, int height);
  CSize GetIconSize() const;

 private:
  struct Entry;

  std::vector<std::unique_ptr<Entry>> entries_;
  detail::Lock lock_;
  CSize icon_size_;
};

}  // namespace Vok
