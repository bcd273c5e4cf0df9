#include <vok/string.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <span>

namespace Vok {
namespace {

constexpr size_t kNotFound = std::wstring_view::npos;
// Keeps the size of a block in bytes within an int.
constexpr size_t kMaxLength = 0x3FFFFF00;
constexpr wchar_t kWhiteSpace[] = L" \t\n\v\f\r\u3000";

struct Header {
  std::atomic<int> references;
  int length;
  int capacity;
};

Header& HeaderOf(wchar_t* text) {
  return reinterpret_cast<Header*>(text)[-1];
}

void Require(bool condition, HRESULT otherwise = E_INVALIDARG) {
  if (!condition) {
    throw CStringException(otherwise);
  }
}

void SetLength(wchar_t* text, size_t length) {
  HeaderOf(text).length = static_cast<int>(length);
  text[length] = L'\0';
}

// A new block that starts with `content`.
wchar_t* Allocate(std::wstring_view content, size_t capacity) {
  Require(capacity <= kMaxLength, E_OUTOFMEMORY);
  void* block = operator new(sizeof(Header) + (capacity + 1) * sizeof(wchar_t), std::nothrow);
  Require(block != nullptr, E_OUTOFMEMORY);
  auto* text = reinterpret_cast<wchar_t*>(new (block) Header{1, 0, static_cast<int>(capacity)} + 1);
  SetLength(text, content.copy(text, content.size()));
  return text;
}

void Release(wchar_t* text) {
  if (text && --HeaderOf(text).references == 0) {
    operator delete(&HeaderOf(text));
  }
}

bool IsWritable(wchar_t* text, size_t length) {
  return text && HeaderOf(text).references == 1 &&
         length <= static_cast<size_t>(HeaderOf(text).capacity);
}

int ToIndex(size_t position) {
  return position == kNotFound ? -1 : static_cast<int>(position);
}

}  // namespace

const char* CStringException::what() const noexcept {
  return m_hr == E_OUTOFMEMORY ? "CString: out of memory" : "CString: invalid argument";
}

CString::CString(LPCWSTR text, int length) {
  Require(length == 0 || (text && length > 0));
  AppendView({text, static_cast<size_t>(length)});
}

CString::CString(std::wstring_view text) {
  AppendView(text);
}

CString::CString(wchar_t character, int count) {
  Require(count >= 0);
  std::fill_n(GetBuffer(count), count, character);
  SetLength(text_, count);
}

CString::CString(const CString& other) noexcept : text_(other.text_) {
  if (text_) {
    ++HeaderOf(text_).references;
  }
}

CString::~CString() {
  Release(text_);
}

int CString::GetLength() const noexcept {
  return text_ ? HeaderOf(text_).length : 0;
}

wchar_t CString::GetAt(int index) const {
  Require(index >= 0 && index <= GetLength());
  return GetString()[index];
}

void CString::SetAt(int index, wchar_t character) {
  Require(index >= 0 && index < GetLength());
  GetBuffer()[index] = character;
}

int CString::Find(wchar_t character, int start) const noexcept {
  return start < 0 ? -1 : ToIndex(View().find(character, start));
}

int CString::Find(LPCWSTR text, int start) const noexcept {
  return start < 0 ? -1 : ToIndex(View().find(ViewOf(text), start));
}

int CString::FindOneOf(LPCWSTR characters) const noexcept {
  return ToIndex(View().find_first_of(ViewOf(characters)));
}

int CString::ReverseFind(wchar_t character) const noexcept {
  return ToIndex(View().rfind(character));
}

CString CString::Right(int count) const {
  return Mid(GetLength() - std::max(count, 0));
}

CString CString::Mid(int first, int count) const {
  return CString(View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0)));
}

int CString::CompareNoCase(LPCWSTR other) const noexcept {
  return CompareStringOrdinal(GetString(), GetLength(), ViewOf(other).data(), -1, TRUE) -
         CSTR_EQUAL;
}

int CString::Insert(int index, LPCWSTR text) {
  *this = Left(index) + text + Mid(index);
  return GetLength();
}

int CString::Delete(int index, int count) {
  *this = Left(index) + Mid(index).Mid(count);
  return GetLength();
}

int CString::Replace(LPCWSTR from, LPCWSTR to) {
  const std::wstring_view pattern = ViewOf(from);
  if (pattern.empty()) {
    return 0;
  }
  CString result;
  int count = 0;
  std::wstring_view rest = View();
  for (size_t at; (at = rest.find(pattern)) != kNotFound; ++count) {
    result.AppendView(rest.substr(0, at)).Append(to);
    rest.remove_prefix(at + pattern.size());
  }
  *this = result.AppendView(rest);
  return count;
}

int CString::Replace(wchar_t from, wchar_t to) {
  const int count = static_cast<int>(std::ranges::count(View(), from));
  if (count > 0) {
    std::ranges::replace(std::span(GetBuffer(), GetLength()), from, to);
  }
  return count;
}

int CString::Remove(wchar_t character) {
  const int count = static_cast<int>(std::ranges::count(View(), character));
  if (count > 0) {
    std::ranges::remove(std::span(GetBuffer(), GetLength()), character);
    SetLength(text_, GetLength() - count);
  }
  return count;
}

CString& CString::MakeUpper() {
  CharUpperBuffW(GetBuffer(), GetLength());
  return *this;
}

CString& CString::MakeLower() {
  CharLowerBuffW(GetBuffer(), GetLength());
  return *this;
}

CString& CString::TrimLeft(LPCWSTR characters) {
  const int first = ToIndex(View().find_first_not_of(characters ? characters : kWhiteSpace));
  return *this = first < 0 ? CString() : Mid(first);
}

CString& CString::TrimRight(LPCWSTR characters) {
  return *this = Left(ToIndex(View().find_last_not_of(characters ? characters : kWhiteSpace)) + 1);
}

// The functions with an underscore are the system's own, for which %s is a wide string.
void CString::FormatV(LPCWSTR format, va_list args) {
  Require(format != nullptr);
  va_list measured;
  va_copy(measured, args);
  const int length = _vscwprintf(format, measured);
  va_end(measured);
  Require(length >= 0);

  CString result;
  _vsnwprintf(result.GetBuffer(length), length + 1, format, args);
  result.ReleaseBuffer(length);
  *this = std::move(result);
}

CString CString::Print(LPCWSTR format, ...) {
  CString result;
  va_list args;
  va_start(args, format);
  result.FormatV(format, args);
  va_end(args);
  return result;
}

LPWSTR CString::GetBuffer(int length) {
  Require(length >= 0);
  length = std::max(length, GetLength());
  if (!IsWritable(text_, length)) {
    Release(std::exchange(text_, Allocate(View(), length)));
  }
  return text_;
}

void CString::ReleaseBuffer(int length) {
  wchar_t* text = GetBuffer();
  const int capacity = HeaderOf(text).capacity;
  if (length == -1) {
    length = static_cast<int>(std::find(text, text + capacity, L'\0') - text);
  }
  Require(length >= 0 && length <= capacity);
  SetLength(text, length);
}

CString& CString::AppendView(std::wstring_view text) {
  if (text.empty()) {
    return *this;
  }
  const size_t old_length = GetLength();
  const size_t length = old_length + text.size();
  CString previous;  // `text` may lie in the old block, which must outlast the copying.
  if (!IsWritable(text_, length)) {
    const size_t capacity = std::max(length, std::min(old_length * 3 / 2, kMaxLength));
    previous.text_ = std::exchange(text_, Allocate(View(), capacity));
  }
  text.copy(text_ + old_length, text.size());
  SetLength(text_, length);
  return *this;
}

}  // namespace Vok
