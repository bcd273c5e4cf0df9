#include <vok/drag_drop.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

namespace Vok {
namespace {

// No exception may cross a COM interface.
template <class Action>
HRESULT CatchOutOfMemory(Action action) {
  try {
    action();
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

LPOLESTR CopyTaskString(LPCOLESTR text) {
  const size_t bytes = (std::wcslen(text) + 1) * sizeof(OLECHAR);
  void* copy = CoTaskMemAlloc(bytes);
  return static_cast<LPOLESTR>(copy ? std::memcpy(copy, text, bytes) : nullptr);
}

// The "owner" of a file that is only lent. Releasing a file medium that names none deletes the
// file.
class FileLender final : public detail::ComObject<IUnknown> {
 public:
  static IUnknown* Get() {
    static const auto lender = detail::MakeComObject<FileLender>();
    return lender.get();
  }
};

}  // namespace

CIDataObject::CIDataObject(CIDropSource*) {}

CIDataObject::~CIDataObject() {
  for (Entry& entry : entries_) {
    ReleaseStgMedium(&entry.medium);
  }
}

bool CIDataObject::CopyMedium(STGMEDIUM* copy, const STGMEDIUM* source, const FORMATETC* format) {
  *copy = {};
  IUnknown* owner = source->pUnkForRelease;
  switch (source->tymed) {
    case TYMED_HGLOBAL:
    case TYMED_GDI:
    case TYMED_MFPICT:
    case TYMED_ENHMF:
      // OleDuplicateData is not documented to know enhanced metafiles.
      copy->hGlobal = source->tymed == TYMED_ENHMF
                          ? CopyEnhMetaFileW(source->hEnhMetaFile, nullptr)
                          : OleDuplicateData(source->hGlobal, format->cfFormat, 0);
      if (!copy->hGlobal) {
        return false;
      }
      owner = nullptr;  // The source's owner knows nothing of the duplicate and would not free it.
      break;
    case TYMED_FILE:
      copy->lpszFileName = source->lpszFileName ? CopyTaskString(source->lpszFileName) : nullptr;
      if (!copy->lpszFileName) {
        return false;
      }
      owner = owner ? owner : FileLender::Get();
      break;
    case TYMED_ISTREAM:
      copy->pstm = source->pstm ? detail::Retain(source->pstm).release() : nullptr;
      break;
    case TYMED_ISTORAGE:
      copy->pstg = source->pstg ? detail::Retain(source->pstg).release() : nullptr;
      break;
  }
  copy->tymed = source->tymed;
  copy->pUnkForRelease = owner ? detail::Retain(owner).release() : nullptr;
  return true;
}

HRESULT CIDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) {
    return E_INVALIDARG;
  }
  *medium = {};
  for (const Entry& entry : entries_) {
    if ((format->tymed & entry.format.tymed) && format->dwAspect == entry.format.dwAspect &&
        format->cfFormat == entry.format.cfFormat) {
      return CopyMedium(medium, &entry.medium, &entry.format) ? S_OK : E_OUTOFMEMORY;
    }
  }
  return DV_E_FORMATETC;
}

HRESULT CIDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) {
  return E_NOTIMPL;
}

HRESULT CIDataObject::QueryGetData(FORMATETC* format) {
  if (!format) {
    return E_INVALIDARG;
  }
  if (!(format->dwAspect & DVASPECT_CONTENT)) {
    return DV_E_DVASPECT;
  }
  HRESULT verdict = DV_E_TYMED;
  for (const Entry& entry : entries_) {
    const bool same_medium = format->tymed & entry.format.tymed;
    if (same_medium && format->cfFormat == entry.format.cfFormat) {
      return S_OK;
    }
    verdict = same_medium ? DV_E_CLIPFORMAT : DV_E_TYMED;
  }
  return verdict;
}

HRESULT CIDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) {
  if (!canonical) {
    return E_INVALIDARG;
  }
  canonical->ptd = nullptr;  // The caller frees it.
  return DATA_S_SAMEFORMATETC;
}

HRESULT CIDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) {
  if (!format || !medium) {
    return E_INVALIDARG;
  }
  Entry entry{*format, *medium};
  if (!release && !CopyMedium(&entry.medium, medium, format)) {
    return E_OUTOFMEMORY;
  }
  const HRESULT result = CatchOutOfMemory([&] { entries_.push_back(entry); });
  if (FAILED(result) && !release) {
    ReleaseStgMedium(&entry.medium);
  }
  return result;
}

HRESULT CIDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
  if (!formats) {
    return E_POINTER;
  }
  *formats = nullptr;
  if (direction != DATADIR_GET) {
    return E_NOTIMPL;
  }
  return CatchOutOfMemory([&] {
    std::vector<FORMATETC> list(entries_.size());
    std::ranges::transform(entries_, list.begin(), &Entry::format);
    *formats = detail::MakeComObject<CEnumFormatEtc>(list).release();
  });
}

HRESULT CIDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CIDataObject::DUnadvise(DWORD) {
  return E_NOTIMPL;
}

HRESULT CIDataObject::EnumDAdvise(IEnumSTATDATA**) {
  return OLE_E_ADVISENOTSUPPORTED;
}

CEnumFormatEtc::CEnumFormatEtc(const std::vector<FORMATETC>& formats) : formats_(formats) {}

CEnumFormatEtc::CEnumFormatEtc(const std::vector<FORMATETC*>& formats) {
  for (const FORMATETC* format : formats) {
    formats_.push_back(*format);
  }
}

HRESULT CEnumFormatEtc::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  if (fetched) {
    *fetched = 0;
  }
  if (count == 0 || !formats || (!fetched && count != 1)) {
    return S_FALSE;
  }
  const auto copied = static_cast<ULONG>(std::min<size_t>(count, formats_.size() - next_));
  std::copy_n(formats_.data() + next_, copied, formats);
  next_ += copied;
  if (fetched) {
    *fetched = copied;
  }
  return copied == count ? S_OK : S_FALSE;
}

HRESULT CEnumFormatEtc::Skip(ULONG count) {
  if (count >= formats_.size() - next_) {
    return S_FALSE;
  }
  next_ += count;
  return S_OK;
}

HRESULT CEnumFormatEtc::Reset() {
  next_ = 0;
  return S_OK;
}

HRESULT CEnumFormatEtc::Clone(IEnumFORMATETC** clone) {
  if (!clone) {
    return E_POINTER;
  }
  *clone = nullptr;
  return CatchOutOfMemory([&] {
    auto copy = detail::MakeComObject<CEnumFormatEtc>(formats_);
    copy->next_ = next_;
    *clone = copy.release();
  });
}

}  // namespace Vok
