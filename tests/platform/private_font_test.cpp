/*
 * Loads the same font from the DLL's resource and from a file, and checks by measuring text that
 * each copy works without the other. Data that is no font must give null instead.
 */
#include <vok/detail/private_font.h>
#include <vok/render.h>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

using detail::PrivateFont;
using PrivateFontTest = LeakCheckedTest;

int TextWidth(const PrivateFont& font) {
  return VRender::GetTextBounds(
             Gdiplus::Font(font.family(), 14, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel),
             L"Actuation")
      .Width;
}

TEST_F(PrivateFontTest, TheEmbeddedFontLoadsFromMemoryAndFromAFileIndependently) {
  const HMODULE library = GetModuleHandleW(L"vok.dll");
  const HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(106), L"ttf");
  if (!resource) {
    GTEST_SKIP() << "built without VOK_TIP_FONT";
  }
  const TempDir folder;
  // The size is passed along because font data contains zero bytes, so it cannot be treated as a
  // terminated string.
  WriteBytes(folder.File(L"font.ttf"),
             {static_cast<const char*>(LockResource(LoadResource(library, resource))),
              SizeofResource(library, resource)});

  auto embedded = PrivateFont::FromResource(106);
  const auto from_file = PrivateFont::FromFile(folder.File(L"font.ttf"));
  ASSERT_TRUE(embedded && from_file);
  const int width = TextWidth(*embedded);
  EXPECT_GT(width, 40);
  // Frees the copy in memory first. Were the file's font to depend on it, the text would now be
  // measured in another font or not at all.
  embedded.reset();
  EXPECT_EQ(TextWidth(*from_file), width);
}

TEST_F(PrivateFontTest, WhatIsNotAFontGivesNull) {
  const TempDir folder;
  // The file exists and can be read, so it is the content that must be rejected.
  WriteBytes(folder.File(L"text.ttf"), std::string(500, 'x'));
  EXPECT_FALSE(PrivateFont::FromFile(folder.File(L"text.ttf")));
  EXPECT_FALSE(PrivateFont::FromFile(folder.File(L"missing.ttf")));
  EXPECT_FALSE(PrivateFont::FromResource(1));
}

}  // namespace
}  // namespace Vok::test
