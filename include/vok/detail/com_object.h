#pragma once

#include <vok/detail/handles.h>

#include <utility>

namespace Vok::detail {

/// IUnknown for an object with one interface, used on one thread. The count starts at 0, so the
/// creator takes the first reference; releasing the last one deletes the object.
template <class Interface>
class ComObject : public Interface {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) {
      return E_POINTER;
    }
    if (id != __uuidof(IUnknown) && id != __uuidof(Interface)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = --references_;
    if (left == 0) {
      delete this;
    }
    return left;
  }

  virtual ~ComObject() = default;

 private:
  LONG references_ = 0;
};

/// Takes a new reference to `object`.
template <class T>
ComPtr<T> Retain(T* object) {
  object->AddRef();
  return ComPtr<T>(object);
}

/// Makes a ComObject and takes its first reference.
template <class T, class... Args>
ComPtr<T> MakeComObject(Args&&... args) {
  return Retain(new T(std::forward<Args>(args)...));
}

}  // namespace Vok::detail
