/*
 * Makes temporary folders and test files. The writers first create the folders above the target,
 * then write and check the outcome with an EXPECT macro, so a failed write marks the test as
 * failed but lets it run on.
 */
#include "support/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/printers.h"

namespace Vok::test {
namespace {

namespace fs = std::filesystem;

CLSID PngEncoder() {
  UINT count = 0;
  UINT size = 0;
  Gdiplus::GetImageEncodersSize(&count, &size);
  // The byte size covers the codec records and the strings they point to, so it need not be a
  // multiple of the record size; the extra element makes up for the remainder. With 1000 bytes and
  // 104-byte records, 9 + 1 elements hold 1040.
  std::vector<Gdiplus::ImageCodecInfo> codecs(size / sizeof(Gdiplus::ImageCodecInfo) + 1);
  Gdiplus::GetImageEncoders(count, size, codecs.data());
  for (UINT i = 0; i < count; ++i) {
    if (CString(codecs[i].MimeType) == L"image/png") {
      return codecs[i].Clsid;
    }
  }
  return {};
}

void CreateFoldersFor(const CString& file) {
  fs::create_directories(fs::path(file.View()).parent_path());
}

}  // namespace

TempDir::TempDir() {
  static int serial = 0;
  const fs::path base = fs::temp_directory_path() / L"vok-\u952E\u76D8";
  // create_directory returns false for a folder that already exists, so the next serial is tried.
  // Other errors throw.
  do {
    path_.Format(L"%s-%lu-%d\\", base.c_str(), GetCurrentProcessId(), ++serial);
  } while (!fs::create_directory(path_.View()));
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_.View(), ignored);
}

std::vector<CString> TempDir::List() const {
  std::vector<CString> names;
  for (const auto& entry : fs::directory_iterator(path_.View())) {
    names.emplace_back(entry.path().filename().c_str());
  }
  std::ranges::sort(names);
  return names;
}

void WritePng(const CString& path, CSize size,
              const std::function<Gdiplus::ARGB(int x, int y)>& pixel) {
  std::vector<Gdiplus::ARGB> pixels;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      pixels.push_back(pixel(x, y));
    }
  }
  // The bitmap borrows the pixels instead of copying them, so the vector must outlive it. Rows are
  // packed: 3 pixels give a stride of 12 bytes.
  Gdiplus::Bitmap bitmap(size.cx, size.cy, size.cx * 4, PixelFormat32bppARGB,
                         reinterpret_cast<BYTE*>(pixels.data()));
  CreateFoldersFor(path);
  const CLSID encoder = PngEncoder();
  EXPECT_EQ(bitmap.Save(path, &encoder, nullptr), Gdiplus::Ok)
      << "Cannot write " << testing::PrintToString(path);
}

void WriteBytes(const CString& path, std::string_view content) {
  CreateFoldersFor(path);
  std::ofstream file(fs::path(path.View()), std::ios::binary);
  // The flush lets an error in the buffered write show in the check below.
  file << content << std::flush;
  EXPECT_TRUE(file.good()) << "Cannot write " << testing::PrintToString(path);
}

std::string ReadBytes(const CString& path) {
  std::ifstream file(fs::path(path.View()), std::ios::binary);
  EXPECT_TRUE(file.good()) << "Cannot read " << testing::PrintToString(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Vok::test
