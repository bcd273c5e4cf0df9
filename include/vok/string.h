#pragma once

#include <vok/base.h>

#include <compare>
#include <cstdarg>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vok {

/// What CString throws: E_OUTOFMEMORY, or E_INVALIDARG for a bad index, length or format.
class VOK_API CStringException : public std::exception {
 public:
  explicit CStringException(HRESULT result) noexcept : m_hr(result) {}
  const char* what() const noexcept override;
  operator HRESULT() const noexcept { return m_hr; }

  HRESULT m_hr;
};

/// A UTF-16 string, one pointer wide. Copies share their characters until one of them changes, so
/// passing by value is cheap, and different threads may use different copies. Wherever a LPCWSTR
/// is taken, null stands for the empty string.
class VOK_API CString {
 public:
  constexpr CString() noexcept = default;
  CString(LPCWSTR text) : CString(ViewOf(text)) {}
  CString(LPCWSTR text, int length);
  explicit CString(std::wstring_view text);
  explicit CString(wchar_t character, int count = 1);
  CString(const CString& other) noexcept;
  CString(CString&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  ~CString();

  CString& operator=(CString other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }

  /// Never null. Valid until the string changes.
  LPCWSTR GetString() const noexcept { return text_ ? text_ : L""; }
  operator LPCWSTR() const noexcept { return GetString(); }
  std::wstring_view View() const noexcept {
    return {GetString(), static_cast<size_t>(GetLength())};
  }

  int GetLength() const noexcept;
  bool IsEmpty() const noexcept { return GetLength() == 0; }
  void Empty() noexcept { *this = CString(); }

  /// The index GetLength() gives the terminator.
  wchar_t GetAt(int index) const;
  wchar_t operator[](int index) const { return GetAt(index); }
  void SetAt(int index, wchar_t character);

  // Searches return an index, or -1.
  int Find(wchar_t character, int start = 0) const noexcept;
  int Find(LPCWSTR text, int start = 0) const noexcept;
  int FindOneOf(LPCWSTR characters) const noexcept;
  int ReverseFind(wchar_t character) const noexcept;

  // Positions and counts are clamped to the string.
  CString Left(int count) const { return Mid(0, count); }
  CString Right(int count) const;
  CString Mid(int first) const { return Mid(first, GetLength()); }
  CString Mid(int first, int count) const;

  int Compare(LPCWSTR other) const noexcept { return View().compare(ViewOf(other)); }
  int CompareNoCase(LPCWSTR other) const noexcept;

  void Append(LPCWSTR text) { AppendView(ViewOf(text)); }
  void AppendChar(wchar_t character) { AppendView({&character, 1}); }
  /// Returns the new length.
  int Insert(int index, LPCWSTR text);
  /// Returns the new length.
  int Delete(int index, int count = 1);
  // These three return the number of occurrences.
  int Replace(LPCWSTR from, LPCWSTR to);
  int Replace(wchar_t from, wchar_t to);
  int Remove(wchar_t character);

  CString& MakeUpper();
  CString& MakeLower();
  // Without `characters`, these three remove white space.
  CString& Trim(LPCWSTR characters = nullptr) { return TrimRight(characters).TrimLeft(characters); }
  CString& TrimLeft(LPCWSTR characters = nullptr);
  CString& TrimRight(LPCWSTR characters = nullptr);

  /// Formats as the Windows printf family does: %s takes a wide string or a CString, and %S a
  /// narrow string. The string itself may be among the arguments.
  template <class... Args>
  void Format(LPCWSTR format, const Args&... args) {
    *this = Formatted(format, args...);
  }
  template <class... Args>
  void AppendFormat(LPCWSTR format, const Args&... args) {
    *this += Formatted(format, args...);
  }
  template <class... Args>
  [[nodiscard]] static CString Formatted(LPCWSTR format, const Args&... args) {
    return Print(format, PrintArgument(args)...);
  }
  void FormatV(LPCWSTR format, va_list args);

  /// Lends the characters for writing, with room for at least `length` and a terminator. Call
  /// ReleaseBuffer before any other use of the string, copying included.
  LPWSTR GetBuffer(int length = 0);
  /// Sets the length; -1 takes it from the first terminator.
  void ReleaseBuffer(int length = -1);

  CString& operator+=(const CString& text) { return AppendView(text.View()); }
  CString& operator+=(LPCWSTR text) { return AppendView(ViewOf(text)); }
  CString& operator+=(wchar_t character) { return AppendView({&character, 1}); }

  friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
  friend CString operator+(CString a, LPCWSTR b) { return std::move(a += b); }
  friend CString operator+(CString a, wchar_t b) { return std::move(a += b); }
  friend CString operator+(LPCWSTR a, const CString& b) { return CString(a) + b; }
  friend CString operator+(wchar_t a, const CString& b) { return CString(a) + b; }

  friend bool operator==(const CString& a, const CString& b) { return a.View() == b.View(); }
  friend bool operator==(const CString& a, LPCWSTR b) { return a.View() == ViewOf(b); }
  friend auto operator<=>(const CString& a, const CString& b) { return a.View() <=> b.View(); }
  friend auto operator<=>(const CString& a, LPCWSTR b) { return a.View() <=> ViewOf(b); }

 private:
  static std::wstring_view ViewOf(LPCWSTR text) noexcept { return text ? text : L""; }

  template <class T>
  static auto PrintArgument(const T& value) {
    if constexpr (std::is_base_of_v<CString, T>) {
      return value.GetString();
    } else {
      static_assert(std::is_scalar_v<std::decay_t<T>>, "Format takes numbers, pointers, CStrings");
      return value;
    }
  }
  static CString Print(LPCWSTR format, ...);

  CString& AppendView(std::wstring_view text);

  wchar_t* text_ = nullptr;  // Null, or the characters that follow a reference-counted header.
};

}  // namespace Vok
