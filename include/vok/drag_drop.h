// The OLE objects behind drag and drop. All of them belong to the UI thread. Their reference counts
// start at 0: whoever makes one calls AddRef, and the last Release deletes it.
#pragma once

#include <vok/detail/com_object.h>
#include <vok/detail/lifetime.h>

#include <oleidl.h>

#include <optional>
#include <vector>

struct IDragSourceHelper;
struct IDropTargetHelper;

namespace Vok {

/// Posted to a window of controls as a drag moves over it. lParam is the point on the screen.
inline constexpr UINT WM_CONTROLDRAGOVER = WM_USER + 1001;

/// Posted to a window of controls on a drop, after it was sent WM_LBUTTONUP at the drop point.
///
/// The dropped picture, if it is a valid one, is sent to the window as STM_SETIMAGE. The window
/// owns that bitmap from then on, even if it ignores the message. Whichever bitmap it answers with
/// is deleted, so a window with no use for the picture answers with lParam.
inline constexpr UINT WM_CONTROLDROP = WM_USER + 1002;

/// Decides which drags a window accepts and shows their drag image. Needs COM to be running.
///
/// A target that is a member or a local must keep a reference to itself, as a PaintManager does.
class VOK_API CIDropTarget : public detail::ComObject<IDropTarget> {
 public:
  explicit CIDropTarget(HWND target = nullptr);

  /// Of the formats that a drag offers, the one added first is the one dropped. A format that is
  /// already in the list is not added again.
  void AddSuportedFormat(const FORMATETC& format);
  void SetTargetWnd(HWND target) { target_window_ = target; }

  /// Narrows `effect` from what the source allows to what a drop would do with these keys held.
  bool QueryDrop(DWORD key_state, DWORD* effect);

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD key_state, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD key_state, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  /// Always tells the source DROPEFFECT_NONE, so it never deletes what it gave.
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD key_state, POINTL point,
                                 DWORD* effect) override;

  ~CIDropTarget() override;

  /// Returns true to have `medium` released, false to keep it. May destroy the target.
  virtual bool OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD* effect) = 0;
  virtual void OnDragOver(POINTL screen_point) = 0;

 protected:
  /// Makes this the drop target of `window` in place of any earlier window. OLE is given a
  /// stand-in, so the target may be destroyed while a drag still refers to it.
  bool RegisterDropWindow(HWND window);
  /// Undoes RegisterDropWindow, as the destructor does. Call it before the window is gone.
  void RevokeDropWindow();

 private:
  detail::ComPtr<IDropTargetHelper> drag_image_;
  std::vector<FORMATETC> accepted_formats_;
  std::optional<FORMATETC> dragged_format_;  // Set while an acceptable drag is over the window.
  HWND target_window_;
  HWND registered_window_ = nullptr;
  detail::Lifetime target_lifetime_;
};

/// Ends a drag: with a drop when the mouse buttons are up, without one on Esc.
class VOK_API CIDropSource : public detail::ComObject<IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape_pressed, DWORD key_state) override;
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

  bool IsDropped() const { return dropped_; }

 private:
  bool dropped_ = false;
};

/// The data of a drag: a list of formats, each with a medium that the object owns.
class VOK_API CIDataObject : public detail::ComObject<IDataObject> {
 public:
  /// The data needs nothing from its `source`, which may be null.
  explicit CIDataObject(CIDropSource* source);
  ~CIDataObject() override;

  /// Gives the caller a copy of its own.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
  /// Appends the format, taking `medium` over if `release` is set and copying it otherwise.
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                    DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** connections) override;

  /// Fills `copy` with a medium that can be released independently of `source`: handles are
  /// duplicated; streams, storages and files are shared. Leaves it empty on failure.
  static bool CopyMedium(STGMEDIUM* copy, const STGMEDIUM* source, const FORMATETC* format);

 private:
  struct Entry {
    FORMATETC format;
    STGMEDIUM medium;
  };
  std::vector<Entry> entries_;
};

/// Walks its own copy of a list of formats.
class VOK_API CEnumFormatEtc : public detail::ComObject<IEnumFORMATETC> {
 public:
  explicit CEnumFormatEtc(const std::vector<FORMATETC>& formats);
  explicit CEnumFormatEtc(const std::vector<FORMATETC*>& formats);

  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  /// Stays where it is, and returns S_FALSE, unless a format would be left after skipping.
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** clone) override;

 private:
  std::vector<FORMATETC> formats_;
  size_t next_ = 0;
};

/// Attaches the shell's drag image to the data of a drag. Where the shell has none to offer, both
/// operations return E_FAIL.
class VOK_API CDragSourceHelper {
 public:
  CDragSourceHelper();
  virtual ~CDragSourceHelper();

  /// Hangs `bitmap` under the cursor as if it filled `rect` and was grabbed at `point`. The shell
  /// owns the bitmap after a success; after a failure it is still the caller's.
  HRESULT InitializeFromBitmap(HBITMAP bitmap, const POINT& point, const RECT& rect,
                               IDataObject* data, COLORREF color_key);
  HRESULT InitializeFromWindow(HWND window, const POINT& point, IDataObject* data);

 private:
  detail::ComPtr<IDragSourceHelper> drag_image_;
};

}  // namespace Vok
