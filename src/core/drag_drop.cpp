#include <vok/drag_drop.h>

#include <shlobj.h>

#include <algorithm>

namespace Vok {
namespace {

template <class Interface>
detail::ComPtr<Interface> CreateDragImageHelper() {
  void* helper = nullptr;
  const HRESULT result = CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER,
                                          __uuidof(Interface), &helper);
  return detail::ComPtr<Interface>(SUCCEEDED(result) ? static_cast<Interface*>(helper) : nullptr);
}

DWORD ChooseEffect(DWORD key_state, DWORD allowed) {
  switch (key_state & (MK_CONTROL | MK_SHIFT)) {
    case MK_CONTROL | MK_SHIFT:
      return allowed & DROPEFFECT_LINK;
    case MK_CONTROL:
      return allowed & DROPEFFECT_COPY;
    case MK_SHIFT:
      return allowed & DROPEFFECT_MOVE;
  }
  for (const DWORD effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK}) {
    if (allowed & effect) {
      return effect;
    }
  }
  return DROPEFFECT_NONE;
}

// What OLE holds in place of a target whose life its references do not govern. It refuses every
// drag once the target has gone.
class DropTargetStandIn final : public detail::ComObject<IDropTarget> {
 public:
  DropTargetStandIn(IDropTarget& target, detail::LifeWatch alive)
      : target_(target), alive_(std::move(alive)) {}

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD key_state, POINTL point,
                                      DWORD* effect) override {
    return alive_ ? target_.DragEnter(data, key_state, point, effect) : Refuse(effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD key_state, POINTL point, DWORD* effect) override {
    return alive_ ? target_.DragOver(key_state, point, effect) : Refuse(effect);
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return alive_ ? target_.DragLeave() : S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD key_state, POINTL point,
                                 DWORD* effect) override {
    return alive_ ? target_.Drop(data, key_state, point, effect) : Refuse(effect);
  }

 private:
  static HRESULT Refuse(DWORD* effect) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }

  IDropTarget& target_;
  detail::LifeWatch alive_;
};

}  // namespace

CIDropTarget::CIDropTarget(HWND target)
    : drag_image_(CreateDragImageHelper<IDropTargetHelper>()), target_window_(target) {}

CIDropTarget::~CIDropTarget() {
  target_lifetime_.End();
  RevokeDropWindow();
}

bool CIDropTarget::RegisterDropWindow(HWND window) {
  RevokeDropWindow();
  const auto stand_in = detail::MakeComObject<DropTargetStandIn>(*this, target_lifetime_.Watch());
  if (FAILED(RegisterDragDrop(window, stand_in.get()))) {
    return false;
  }
  registered_window_ = window;
  return true;
}

void CIDropTarget::RevokeDropWindow() {
  if (dragged_format_) {
    CIDropTarget::DragLeave();  // Or the drag image would stay on the screen.
  }
  if (registered_window_) {
    RevokeDragDrop(std::exchange(registered_window_, nullptr));
  }
}

void CIDropTarget::AddSuportedFormat(const FORMATETC& format) {
  // A window that is created again registers its formats again.
  const auto same = [&](const FORMATETC& known) {
    return known.cfFormat == format.cfFormat && known.tymed == format.tymed &&
           known.dwAspect == format.dwAspect && known.lindex == format.lindex &&
           known.ptd == format.ptd;
  };
  if (std::ranges::none_of(accepted_formats_, same)) {
    accepted_formats_.push_back(format);
  }
}

bool CIDropTarget::QueryDrop(DWORD key_state, DWORD* effect) {
  *effect = dragged_format_ ? ChooseEffect(key_state, *effect) : DROPEFFECT_NONE;
  return *effect != DROPEFFECT_NONE;
}

HRESULT CIDropTarget::DragEnter(IDataObject* data, DWORD key_state, POINTL point, DWORD* effect) {
  if (!data) {
    return E_INVALIDARG;
  }
  // A call into another process's data object dispatches messages, which may destroy the target.
  const detail::LifeWatch alive = target_lifetime_.Watch();
  std::vector<FORMATETC> formats = accepted_formats_;
  if (drag_image_) {
    POINT at{point.x, point.y};
    detail::Retain(drag_image_.get())->DragEnter(target_window_, data, &at, *effect);
  }
  const auto offered = std::ranges::find_if(
      formats, [data](FORMATETC& format) { return data->QueryGetData(&format) == S_OK; });
  if (!alive) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  dragged_format_ = offered != formats.end() ? std::optional(*offered) : std::nullopt;
  QueryDrop(key_state, effect);
  return S_OK;
}

HRESULT CIDropTarget::DragOver(DWORD key_state, POINTL point, DWORD* effect) {
  const detail::LifeWatch alive = target_lifetime_.Watch();
  const DWORD allowed = *effect;
  QueryDrop(key_state, effect);
  if (drag_image_) {
    POINT at{point.x, point.y};
    detail::Retain(drag_image_.get())->DragOver(&at, allowed);
  }
  if (alive) {
    OnDragOver(point);
  }
  return S_OK;
}

HRESULT CIDropTarget::DragLeave() {
  dragged_format_.reset();
  if (drag_image_) {
    detail::Retain(drag_image_.get())->DragLeave();
  }
  return S_OK;
}

HRESULT CIDropTarget::Drop(IDataObject* data, DWORD key_state, POINTL point, DWORD* effect) {
  if (!data) {
    return E_INVALIDARG;
  }
  const detail::LifeWatch alive = target_lifetime_.Watch();
  if (drag_image_) {
    POINT at{point.x, point.y};
    detail::Retain(drag_image_.get())->Drop(data, &at, *effect);
  }
  if (alive && QueryDrop(key_state, effect)) {
    FORMATETC format = *dragged_format_;
    STGMEDIUM medium{};
    if (SUCCEEDED(data->GetData(&format, &medium)) && (!alive || OnDrop(&format, medium, effect))) {
      ReleaseStgMedium(&medium);
    }
  }
  if (alive) {
    dragged_format_.reset();
  }
  *effect = DROPEFFECT_NONE;
  return S_OK;
}

HRESULT CIDropSource::QueryContinueDrag(BOOL escape_pressed, DWORD key_state) {
  if (escape_pressed) {
    return DRAGDROP_S_CANCEL;
  }
  if (key_state & (MK_LBUTTON | MK_RBUTTON)) {
    return S_OK;
  }
  dropped_ = true;
  return DRAGDROP_S_DROP;
}

HRESULT CIDropSource::GiveFeedback(DWORD) {
  return DRAGDROP_S_USEDEFAULTCURSORS;
}

CDragSourceHelper::CDragSourceHelper() : drag_image_(CreateDragImageHelper<IDragSourceHelper>()) {}

CDragSourceHelper::~CDragSourceHelper() = default;

HRESULT CDragSourceHelper::InitializeFromBitmap(HBITMAP bitmap, const POINT& point,
                                                const RECT& rect, IDataObject* data,
                                                COLORREF color_key) {
  BITMAP info{};
  if (!drag_image_ || !GetObjectW(bitmap, sizeof(info), &info)) {
    return E_FAIL;
  }
  SHDRAGIMAGE image{.sizeDragImage = {info.bmWidth, info.bmHeight},
                    .ptOffset = {point.x - rect.left, point.y - rect.top},
                    .hbmpDragImage = bitmap,
                    .crColorKey = color_key};
  return drag_image_->InitializeFromBitmap(&image, data);
}

HRESULT CDragSourceHelper::InitializeFromWindow(HWND window, const POINT& point,
                                                IDataObject* data) {
  POINT at = point;
  return drag_image_ ? drag_image_->InitializeFromWindow(window, &at, data) : E_FAIL;
}

}  // namespace Vok
