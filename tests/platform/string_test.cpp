/*
 * Checks the string class on its edge cases: null and embedded terminators, copies that must stay
 * independent, arguments that point into the string itself, and indexes outside it. Searching and
 * slicing accept such indexes, while access to a single character outside the text throws a
 * CStringException with an HRESULT.
 */
#include <vok/string.h>

#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "support/printers.h"

namespace Vok::test {
namespace {

// A %s in a C-style variadic call reads one pointer, so an object passed there must be exactly
// that large.
static_assert(sizeof(CString) == sizeof(void*));

// A null pointer must act as the empty string in construction, appending and both comparisons.
TEST(StringTest, NullIsTheEmptyString) {
  const LPCWSTR null = nullptr;
  CString text = null;
  text += null;
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_STREQ(text, L"");
  EXPECT_EQ(text, null);
  EXPECT_EQ(text.CompareNoCase(null), 0);
}

TEST(StringTest, ACharacterCanBeReplacedByATerminator) {
  const CString original = L"Pictures|*.png|";
  CString filter = original;
  EXPECT_EQ(filter.Replace(L'|', L'\0'), 2);
  // The length is given because the literal holds terminators: 8 characters, a terminator, 5
  // characters and a terminator make 15.
  EXPECT_EQ(filter, CString(L"Pictures\0*.png\0", 15));
  EXPECT_EQ(original, L"Pictures|*.png|");
  EXPECT_EQ(filter.Remove(L'\0'), 2);
  EXPECT_EQ(filter, L"Pictures*.png");
}

TEST(StringTest, ChangingACopyLeavesTheOriginal) {
  // Each change is paired with the text it must leave. The start text has 6 characters, so Insert
  // at 99 is clamped to the end and returns the new length 8, and Delete from 2 returns the
  // remaining 2. Replacing an empty text changes nothing, and TrimLeft gets the string itself as
  // its set of characters.
  const std::pair<void (*)(CString&), LPCWSTR> cases[] = {
      {[](CString& s) { s += L'!'; }, L" aXb X!"},
      {[](CString& s) { s.SetAt(0, L'_'); }, L"_aXb X"},
      {[](CString& s) { s.MakeUpper(); }, L" AXB X"},
      {[](CString& s) { s.MakeLower(); }, L" axb x"},
      {[](CString& s) { s.Trim(); }, L"aXb X"},
      {[](CString& s) { s.Trim(L"X "); }, L"aXb"},
      {[](CString& s) { s.TrimLeft(s); }, L""},
      {[](CString& s) { EXPECT_EQ(s.Replace(L"X", L"XX"), 2); }, L" aXXb XX"},
      {[](CString& s) { EXPECT_EQ(s.Replace(L"", L"?"), 0); }, L" aXb X"},
      {[](CString& s) { EXPECT_EQ(s.Remove(L' '), 2); }, L"aXbX"},
      {[](CString& s) { EXPECT_EQ(s.Insert(99, L"yz"), 8); }, L" aXb Xyz"},
      {[](CString& s) { EXPECT_EQ(s.Delete(2, INT_MAX), 2); }, L" a"},
      {[](CString& s) { s.ReleaseBuffer(3); }, L" aX"},
      {[](CString& s) { s.Empty(); }, L""},
  };
  CString original;
  lstrcpyW(original.GetBuffer(20), L" aXb X");  // Spare room invites a change in place.
  original.ReleaseBuffer();
  for (const auto& [change, expected] : cases) {
    CString copy = original;
    change(copy);
    EXPECT_EQ(copy, expected);
    // Reads up to the terminator, so it also shows that the change left one in the right place.
    EXPECT_STREQ(copy, expected);
    // Stops at the first damage, since every later case copies the same original.
    ASSERT_EQ(original, L" aXb X");
  }
}

TEST(StringTest, AStringMayBeItsOwnArgument) {
  CString text = L"ab";
  // The text grows to abab, then gains its own tail from index 3, giving ababb. Each argument
  // points into the buffer being changed, so it must be read before that buffer is overwritten or
  // freed.
  text += text;
  text += text.GetString() + 3;
  text.Format(L"%s-%s", text, text.GetString());
  EXPECT_EQ(text, L"ababb-ababb");
  text = text.GetString() + 6;
  EXPECT_EQ(L'<' + text + L">", L"<ababb>");
}

TEST(StringTest, FormatsWideTextOfAnyLength) {
  CString text;
  // In a wide format, %S takes narrow text, here "usb". The number 10 becomes 0a through %02x.
  text.Format(L"%s %S %0.2fmm %02x %d%%", L"\u952E\u76D8", "usb", 3.4f, 10, -5);
  EXPECT_EQ(text, L"\u952E\u76D8 usb 3.40mm 0a -5%");
  // Far longer than a typical fixed buffer, so the space must follow the length of the result.
  const CString long_text(L'x', 5000);
  text.Format(L"%s", long_text);
  text.AppendFormat(L"%c", L'!');
  EXPECT_EQ(text, long_text + L"!");
}

TEST(StringTest, SearchesAndSlicesStayInBounds) {
  const CString text = L"a.b.c";
  EXPECT_EQ(text.Find(L'.', 2), 3);
  EXPECT_EQ(text.Find(L"b."), 2);
  EXPECT_EQ(text.Find(L"a", 99), -1);
  EXPECT_EQ(text.Find(L'a', -1), -1);
  EXPECT_EQ(text.ReverseFind(L'.'), 3);
  // The answer is the first position that holds any of the characters: b at 2 comes before c at 4,
  // whatever their order in the set.
  EXPECT_EQ(text.FindOneOf(L"cb"), 2);
  EXPECT_EQ(text.Left(-1) + text.Right(-1) + text.Mid(99), L"");
  EXPECT_EQ(text.Left(2) + text.Right(2), L"a..c");
  EXPECT_EQ(text.Right(99), text);
  // Start plus count would overflow an int here, so the count must be limited without adding the
  // two.
  EXPECT_EQ(text.Mid(2, INT_MAX), L"b.c");
}

TEST(StringTest, ComparesContent) {
  const CString text = L"\u00C4b";
  // An array with equal content at another address, so comparing pointers would give the wrong
  // answer.
  const wchar_t same[] = L"\u00C4b";
  EXPECT_TRUE(same == text);
  EXPECT_TRUE(text != L"\u00E4B");
  // Ignoring case must also work for letters outside ASCII.
  EXPECT_EQ(text.CompareNoCase(L"\u00E4B"), 0);
  EXPECT_LT(text.CompareNoCase(L"\u00E4C"), 0);
  EXPECT_LT(text, text + L"a");
  EXPECT_GT(text.Compare(L"z"), 0);
}

TEST(StringTest, FailuresReachTheHostAsExceptions) {
  // The text has 2 characters, so SetAt at 2 would overwrite the terminator and GetAt at 3 would
  // read past it.
  const std::pair<void (*)(), HRESULT> cases[] = {
      {[] { CString(L"ab").GetAt(3); }, E_INVALIDARG},
      {[] { CString(L"ab").SetAt(2, L'c'); }, E_INVALIDARG},
      {[] { CString(L"ab").ReleaseBuffer(3); }, E_INVALIDARG},
      {[] { CString(L"ab", -1); }, E_INVALIDARG},
      {[] { CString().Format(nullptr); }, E_INVALIDARG},
      {[] { CString().GetBuffer(INT_MAX); }, E_OUTOFMEMORY},
  };
  for (const auto& [fail, expected] : cases) {
    // Stays S_OK if nothing is thrown, which then fails the comparison.
    HRESULT caught = S_OK;
    try {
      fail();
    } catch (const CStringException& failure) {
      caught = failure.m_hr;
    }
    EXPECT_EQ(caught, expected);
  }
}

// Both threads make and destroy copies of one string at once. If copies share a reference count,
// it must be atomic, or updates get lost and the text is freed too early or leaked.
TEST(StringTest, ThreadsMayCopyOneString) {
  const CString shared = L"shared";
  const auto copy_often = [&] {
    for (int i = 0; i < 100'000; ++i) {
      const CString copy = shared;
    }
  };
  std::thread other(copy_often);
  copy_often();
  other.join();
  EXPECT_EQ(shared, L"shared");
}

}  // namespace
}  // namespace Vok::test
