#include <vok/detail/handles.h>
#include <vok/image_list.h>
#include <vok/render.h>

#include <algorithm>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr int kAppend = -1;

CString PathOf(const _V_IAMGELIST* entry) {
  return entry ? entry->path : CString();
}

}  // namespace

struct VImageList::Entry : _V_IAMGELIST {
  Entry(LPCWSTR file, int entry_id, int frames) : owner(VRender::LoadImageFromFile(file)) {
    image = owner.get();
    id = entry_id;
    frame_count = std::max(frames, 1);
    path = file;
    if (image) {
      frame_width = image->GetWidth() / frame_count;
      height = image->GetHeight();
    }
  }

  detail::UniqueImage owner;
};

VImageList::VImageList() = default;
VImageList::~VImageList() = default;

int VImageList::InsertImage(int index, LPCWSTR path, int id, int frames) {
  const detail::Guard guard(lock_);
  const int count = GetImageCount();
  if (!path || index < kAppend || index >= count) {
    return -1;
  }
  entries_.insert(entries_.begin() + (index == kAppend ? count : index),
                  std::make_unique<Entry>(path, id, frames));
  return index == kAppend ? count : -1;
}

int VImageList::AddImage(LPCWSTR path, int id, int frames) {
  return InsertImage(kAppend, path, id, frames);
}

int VImageList::DelAllImages() {
  const detail::Guard guard(lock_);
  entries_.clear();
  return 1;
}

void VImageList::DrawItemIcon(Gdiplus::Graphics& graphics, CRect rect, int index) const {
  DrawItemIcon(graphics, rect, index, 0);
}

void VImageList::DrawItemIcon(Gdiplus::Graphics& graphics, CRect rect, int index, int frame) const {
  const detail::Guard guard(lock_);
  const _V_IAMGELIST* entry = GetItemImageData(index);
  if (!entry || !entry->image) {
    return;
  }
  const int source_x = std::clamp(frame, 0, entry->frame_count - 1) * entry->frame_width;
  DrawImagePart(graphics, entry->image, RectAt(source_x, 0, entry->frame_width, entry->height),
                rect);
}

int VImageList::GetImageCount() const {
  const detail::Guard guard(lock_);
  return static_cast<int>(entries_.size());
}

_V_IAMGELIST* VImageList::GetItemImageData(int index) const {
  const detail::Guard guard(lock_);
  return index >= 0 && index < GetImageCount() ? entries_[index].get() : nullptr;
}

_V_IAMGELIST* VImageList::GetImageDataByID(int id) const {
  const detail::Guard guard(lock_);
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  return found == entries_.end() ? nullptr : found->get();
}

CString VImageList::GetImagePath(int index) const {
  const detail::Guard guard(lock_);
  return PathOf(GetItemImageData(index));
}

CString VImageList::GetImagePathByID(int id) const {
  const detail::Guard guard(lock_);
  return PathOf(GetImageDataByID(id));
}

int VImageList::SetDrawImgSize(int width, int height) {
  const detail::Guard guard(lock_);
  icon_size_ = {width, height};
  return 1;
}

CSize VImageList::GetIconSize() const {
  const detail::Guard guard(lock_);
  return icon_size_;
}

}  // namespace Vok
