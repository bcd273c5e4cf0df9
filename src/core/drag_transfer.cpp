#include "core/drag_transfer.h"

#include <vok/drag_drop.h>

#include "core/dropped_picture.h"

namespace Vok {
namespace {

constexpr FORMATETC kBitmap{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
constexpr FORMATETC kDib{CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
constexpr FORMATETC kFiles{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
constexpr FORMATETC kMetafile{CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
constexpr FORMATETC kAcceptedFormats[] = {kBitmap, kDib, kFiles, kMetafile};

detail::UniqueBitmap CopyBitmap(HBITMAP bitmap) {
  return detail::UniqueBitmap(static_cast<HBITMAP>(OleDuplicateData(bitmap, CF_BITMAP, 0)));
}

HENHMETAFILE RecordMetafile(HWND window, HBITMAP picture, SIZE size) {
  const detail::WindowDC reference(window);
  const detail::UniqueDC source(CreateCompatibleDC(reference.get()));
  const detail::Selection selection(source.get(), picture);
  const HDC recorder = CreateEnhMetaFileW(reference.get(), nullptr, nullptr, nullptr);
  BitBlt(recorder, 0, 0, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
  return CloseEnhMetaFile(recorder);
}

// Takes `handle` over.
void Offer(IDataObject& data, FORMATETC format, HANDLE handle) {
  STGMEDIUM medium{};
  medium.tymed = format.tymed;
  medium.hGlobal = handle;
  if (handle && FAILED(data.SetData(&format, &medium, TRUE))) {
    ReleaseStgMedium(&medium);
  }
}

void GivePicture(HWND window, detail::UniqueBitmap picture) {
  if (picture) {
    const auto handle = reinterpret_cast<LPARAM>(picture.release());
    const LRESULT previous = SendMessageW(window, STM_SETIMAGE, IMAGE_BITMAP, handle);
    DeleteObject(reinterpret_cast<HGDIOBJ>(previous));
  }
}

}  // namespace

std::span<const FORMATETC> AcceptedDropFormats() {
  return kAcceptedFormats;
}

void DragPicture(HWND window, HBITMAP picture) {
  BITMAP info{};
  if (!GetObjectW(picture, sizeof(info), &info)) {
    return;
  }
  const SIZE size{info.bmWidth, info.bmHeight};

  const auto source = detail::MakeComObject<CIDropSource>();
  const auto data = detail::MakeComObject<CIDataObject>(source.get());
  Offer(*data, kBitmap, CopyBitmap(picture).release());
  Offer(*data, kMetafile, RecordMetafile(window, picture, size));

  CDragSourceHelper drag_image;
  const HBITMAP image = CopyBitmap(picture).release();
  if (FAILED(drag_image.InitializeFromBitmap(image, {size.cx / 2, size.cy / 2},
                                             {0, 0, size.cx, size.cy}, data.get(),
                                             GetSysColor(COLOR_WINDOW)))) {
    DeleteObject(image);
  }

  // The host hears of the drag from here on, so `picture` may be gone.
  if (RECT bounds; GetWindowRect(window, &bounds)) {
    ClipCursor(&bounds);
  }
  ReleaseCapture();
  DWORD effect = DROPEFFECT_NONE;
  DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  ClipCursor(nullptr);
}

bool DeliverDrop(HWND window, const FORMATETC& format, STGMEDIUM& medium) {
  if (!IsWindow(window)) {
    return true;
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(cursor.x, cursor.y));
  if (!IsWindow(window)) {
    return true;
  }
  PostMessageW(window, WM_CONTROLDROP, 0, 0);

  const auto holds = [&](const FORMATETC& known) {
    return format.cfFormat == known.cfFormat && medium.tymed == known.tymed && medium.hGlobal;
  };
  if (holds(kBitmap)) {
    if (GetObjectType(medium.hBitmap) != OBJ_BITMAP) {
      return true;  // The window would own whatever it is given, and delete it as a bitmap.
    }
    if (!medium.pUnkForRelease) {
      GivePicture(window, detail::UniqueBitmap(medium.hBitmap));
      return false;
    }
    GivePicture(window, CopyBitmap(medium.hBitmap));  // The source has only lent its own.
  } else if (holds(kDib)) {
    GivePicture(window, PictureFromDib(medium.hGlobal));
  } else if (holds(kFiles)) {
    GivePicture(window, PictureFromFirstFile(medium.hGlobal));
  } else if (holds(kMetafile)) {
    GivePicture(window, PictureFromMetafile(window, medium.hEnhMetaFile));
  }
  return true;
}

}  // namespace Vok
