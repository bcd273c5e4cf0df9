// What a window makes of the data that is dropped on it.
#include <vok/drag_drop.h>
#include <vok/manager.h>

#include <shlobj.h>

#include <cstring>
#include <string>

#include "platform/dib.h"
#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// The length is passed along with the pointer, because the structures are full of zero bytes at
// which a plain C string would end.
template <class T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& bytes, int times) {
  std::string all;
  while (times-- > 0) {
    all += bytes;
  }
  return all;
}

// The DIBs here are 4 x 2 pixels.
BITMAPINFOHEADER Header(int depth, void (*change)(BITMAPINFOHEADER&) = nullptr) {
  BITMAPINFOHEADER header = DibHeader(4, 2, depth);
  if (change) {
    change(header);
  }
  return header;
}

// The members of RGBQUAD run blue, green, red, reserved, so the 255 in third place is red.
const std::string kRedQuad = BytesOf(RGBQUAD{0, 0, 255, 0});
// Eight pixels of 4 bytes, 32 bytes in all, fill the 4 x 2 picture exactly.
const std::string kRedPixels = Repeat(kRedQuad, 8);
// Serves as a colour table of two entries: index 0 is black and index 1 is red, so a picture is
// red when each of its indices is 1.
const std::string kBlackThenRed = BytesOf(RGBQUAD{}) + kRedQuad;

// The offset says where the names begin, normally right behind the header. The names are copied as
// they are, so the caller adds the zero after each path and the further zero that ends the list.
std::string FileList(std::wstring_view names, DWORD offset = sizeof(DROPFILES)) {
  return BytesOf(DROPFILES{offset, {}, FALSE, TRUE}) +
         std::string(reinterpret_cast<const char*>(names.data()), names.size() * sizeof(wchar_t));
}

std::wstring Terminated(const CString& path) {
  return std::wstring(path.View()) + L'\0';
}

void WriteRedBitmap(const CString& path) {
  // The pixels start after 14 bytes of file header and 40 of info header, at 54. With 32 bytes of
  // pixels the whole file has 86.
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const BITMAPFILEHEADER file{0x4D42, offset + 32, 0, 0, offset};
  WriteBytes(path, BytesOf(file) + BytesOf(Header(32)) + kRedPixels);
}

// A red 41 x 21 box, with its header changed as another process might.
HENHMETAFILE RedMetafile(void (*change)(ENHMETAHEADER&)) {
  const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  const detail::UniqueBrush brush(CreateSolidBrush(kRed));
  FillRect(recorder, CRect(0, 0, 41, 21), brush.get());
  const HENHMETAFILE honest = CloseEnhMetaFile(recorder);
  // Called without a buffer, the function returns the size needed, which becomes the length of the
  // vector.
  std::vector<BYTE> bytes(GetEnhMetaFileBits(honest, 0, nullptr));
  GetEnhMetaFileBits(honest, bytes.size(), bytes.data());
  DeleteEnhMetaFile(honest);
  change(*reinterpret_cast<ENHMETAHEADER*>(bytes.data()));
  // This makes a second metafile from the changed bytes. The caller owns it, and the tests hand it
  // on to Drop.
  return SetEnhMetaFileBits(bytes.size(), bytes.data());
}

class DropTest : public ControlTest {
 protected:
  DropTest() {
    window.real_pointer = true;
    // Adding the result of a comparison counts the messages, so a second release or drop would
    // show as well as a missing one.
    window.on_message = [this](UINT message, WPARAM, LPARAM) {
      releases_ += message == WM_LBUTTONUP;
      drops_ += message == WM_CONTROLDROP;
    };
  }

  // Takes `handle` over, and returns whether the window was given a picture. Whatever the data, it
  // must hear of the release and the drop.
  bool Drop(CLIPFORMAT id, DWORD type, HANDLE handle) {
    FORMATETC format{id, nullptr, DVASPECT_CONTENT, -1, type};
    // The handle goes in through the first member of the union, whatever its real kind, since all
    // the handle members share the same storage.
    STGMEDIUM medium{type, {static_cast<HBITMAP>(handle)}, nullptr};
    const auto data = detail::MakeComObject<CIDataObject>(nullptr);
    // TRUE gives the medium to the data object, so the handle must not be freed here.
    data->SetData(&format, &medium, TRUE);

    const HBITMAP before = window.dropped_picture();
    IDropTarget& target = window.manager();
    DWORD effect = DROPEFFECT_COPY;
    // The calls come in the order OLE makes them, entering first and dropping second.
    target.DragEnter(data.get(), 0, {}, &effect);
    target.Drop(data.get(), 0, {}, &effect);
    PumpMessages();
    // The counters are read and reset in one go, because many tests drop several times and each
    // drop is checked by itself.
    EXPECT_EQ(std::exchange(releases_, 0), 1);
    EXPECT_EQ(std::exchange(drops_, 0), 1);
    // Refused data leaves the earlier picture in place, so a changed handle is the sign of
    // success, even when a picture was there before.
    return window.dropped_picture() != before;
  }

  bool Drop(CLIPFORMAT id, const std::string& bytes) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    // A moveable block has no fixed address until it is locked.
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return Drop(id, TYMED_HGLOBAL, block);
  }

  void ExpectRedPicture(CSize size) {
    const Screenshot picture(window.dropped_picture());
    EXPECT_EQ(picture.size(), size);
    // The colour is opaque red as ARGB, and the rectangle covers the whole picture.
    EXPECT_EQ(picture.CountOtherThan(CRect({}, size), 0xFFFF0000), 0);
  }

 private:
  int releases_ = 0;
  int drops_ = 0;
};

TEST_F(DropTest, ABitmapPassesToTheWindowAndTheOneItAnswersWithIsDeleted) {
  // The two bitmaps use the same eight pixels but differ in shape, 2 x 4 and 4 x 2, so the size at
  // the end tells which one the window holds.
  ASSERT_TRUE(Drop(CF_BITMAP, TYMED_GDI, CreateBitmap(2, 4, 1, 32, kRedPixels.data())));
  const HBITMAP first = window.dropped_picture();
  ASSERT_TRUE(Drop(CF_BITMAP, TYMED_GDI, CreateBitmap(4, 2, 1, 32, kRedPixels.data())));
  // GetObjectType answers 0 for a handle that no longer names an object, so the replaced bitmap
  // has been deleted.
  EXPECT_EQ(GetObjectType(first), 0u);
  ExpectRedPicture({4, 2});
}

TEST_F(DropTest, ABitmapThatTheSourceOnlyLendsIsCopied) {
  const detail::UniqueBitmap lent(CreateBitmap(4, 2, 1, 32, kRedPixels.data()));
  // A drop source stands in for the owner here because it is a COM object at hand; none of its
  // dragging is used.
  const auto lender = detail::MakeComObject<CIDropSource>();
  FORMATETC format{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
  // A non-null last member means that the owner releases the medium, so the receiver must not keep
  // the handle. If it did, the window would be left with a bitmap that this test deletes.
  STGMEDIUM medium{TYMED_GDI, {lent.get()}, lender.get()};
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_TRUE(window.manager().OnDrop(&format, medium, &effect));
  EXPECT_NE(window.dropped_picture(), lent.get());
  ExpectRedPicture({4, 2});
}

TEST_F(DropTest, ABitmapHandleThatIsNoBitmapIsRefused) {
  const auto lender = detail::MakeComObject<CIDropSource>();
  // The handle is tried both without an owner, when it would be the receiver's to free, and with
  // one.
  for (IUnknown* owner : {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(lender.get())}) {
    SCOPED_TRACE(owner ? "lent" : "given");
    const detail::UniqueBrush brush(CreateSolidBrush(kRed));
    FORMATETC format{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM medium{TYMED_GDI, {reinterpret_cast<HBITMAP>(brush.get())}, owner};
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_TRUE(window.manager().OnDrop(&format, medium, &effect))
        << "the medium stays the caller's";
    PumpMessages();
    EXPECT_EQ(window.dropped_picture(), nullptr);
    // Refusing must not delete the object either, since the return value left it with the caller.
    EXPECT_EQ(GetObjectType(brush.get()), static_cast<DWORD>(OBJ_BRUSH));
  }
}

TEST_F(DropTest, EveryLayoutOfADibIsReadAndNoneThatIsCutShort) {
  // Red takes the top 5 of 16 bits, green the next 6 and blue the last 5, so a pixel of 0xF800 is
  // full red.
  const std::string masks = BytesOf(std::array<DWORD, 3>{0xF800, 0x07E0, 0x001F});
  const std::string masked_pixels = Repeat(BytesOf(WORD{0xF800}), 8);
  // Rows are padded to 4 bytes. At 1 bit a row of 4 pixels needs half a byte but takes 4, so two
  // rows are 8 bytes, the same as at 8 bits. The core header has 12 bytes and a table of 3-byte
  // entries, which makes 26 bytes with its pixels.
  const std::pair<const char*, std::string> dibs[] = {
      {"32-bit", BytesOf(Header(32)) + kRedPixels},
      {"top-down", BytesOf(Header(32, [](auto& h) { h.biHeight = -2; })) + kRedPixels},
      {"1-bit", BytesOf(Header(1)) + kBlackThenRed + std::string(8, '\xFF')},
      {"short colour table",
       BytesOf(Header(8, [](auto& h) { h.biClrUsed = 2; })) + kBlackThenRed + std::string(8, '\1')},
      {"masks after the header",
       BytesOf(Header(16, [](auto& h) { h.biCompression = BI_BITFIELDS; })) + masks +
           masked_pixels},
      {"masks in the header", BytesOf(Header(16,
                                             [](auto& h) {
                                               h.biCompression = BI_BITFIELDS;
                                               // The larger header has 124 bytes: the 40 of the
                                               // basic one, 12 for the three masks and 72 zeros for
                                               // the rest. Here the masks are part of the header
                                               // and are not repeated after it.
                                               h.biSize = sizeof(BITMAPV5HEADER);
                                             })) +
                                  masks + std::string(72, '\0') + masked_pixels},
      {"run-length", BytesOf(Header(8,
                                    [](auto& h) {
                                      h.biCompression = BI_RLE8;
                                      h.biClrUsed = 2;
                                      // The stream is 4 pixels of index 1, an end of line, 4 more
                                      // pixels and an end of bitmap, each taking 2 bytes. Its
                                      // length has to be stated because it does not follow from
                                      // the width and height.
                                      h.biSizeImage = 8;
                                    })) +
                         kBlackThenRed + std::string("\4\1\0\0\4\1\0\1", 8)},
      {"core header", BytesOf(BITMAPCOREHEADER{sizeof(BITMAPCOREHEADER), 4, 2, 1, 1}) +
                          std::string("\0\0\0\0\0\xFF", 6) + std::string(8, '\xFF')},
  };
  for (const auto& [name, dib] : dibs) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Drop(CF_DIB, dib));
    ExpectRedPicture({4, 2});
    // The cuts take away the last byte of pixel data, then leave 20 bytes, which is less than a
    // full 40-byte header, and then 3, too few even for the field that holds the header's size.
    for (const size_t length : {dib.size() - 1, size_t{20}, size_t{3}}) {
      EXPECT_FALSE(Drop(CF_DIB, dib.substr(0, length))) << length << " bytes";
    }
  }
}

TEST_F(DropTest, ADibWhoseHeaderLiesIsRefused) {
  // The block really holds 40 bytes of header and 32 of pixels. Some lies ask for more than that,
  // such as 3000 rows of 16 bytes. Others aim at 32-bit arithmetic: a width of 0x40000001 times 4
  // bytes wraps round to 4, 0x40000000 colours times 4 wrap to 0, and LONG_MIN has no positive
  // counterpart.
  void (*const lies[])(BITMAPINFOHEADER&) = {
      [](auto& h) { h.biSize = 0xFFFFFFF0; },
      [](auto& h) { h.biWidth = 0; },
      [](auto& h) { h.biWidth = -4; },
      [](auto& h) { h.biWidth = 0x40000001; },
      [](auto& h) { h.biHeight = 3000; },
      [](auto& h) { h.biHeight = LONG_MIN; },
      [](auto& h) { h.biBitCount = 7; },
      [](auto& h) { h.biBitCount = 8; },
      [](auto& h) { h.biClrUsed = 0x40000000; },
      [](auto& h) { h.biCompression = BI_PNG; },
      [](auto& h) { h.biCompression = BI_BITFIELDS; },
  };
  for (const auto& lie : lies) {
    // The difference of the addresses is the index of the lie, which names the failing case.
    EXPECT_FALSE(Drop(CF_DIB, BytesOf(Header(32, lie)) + kRedPixels)) << "lie " << &lie - lies;
  }
}

TEST_F(DropTest, OnlyTheFirstFileIsLoaded) {
  const TempDir folder;
  WriteRedBitmap(folder.File(L"red.bmp"));
  WriteBytes(folder.File(L"text.bmp"), "not a bitmap");
  const std::wstring red = Terminated(folder.File(L"red.bmp"));
  const std::wstring text = Terminated(folder.File(L"text.bmp"));

  // The readable file in second place does not make up for the first one. The added zero ends the
  // list.
  EXPECT_FALSE(Drop(CF_HDROP, FileList(text + red + L'\0')));
  ASSERT_TRUE(Drop(CF_HDROP, FileList(red + text + L'\0')));
  ExpectRedPicture({4, 2});
}

TEST_F(DropTest, AFileListMayBeAnsi) {
  WriteRedBitmap(GetSkinPath() + L"dropped.bmp");
  char path[MAX_PATH];
  // With a length of -1 the terminator is converted and counted too, so one more zero below is
  // enough to end the list.
  const int length = WideCharToMultiByte(CP_ACP, 0, GetSkinPath() + L"dropped.bmp", -1, path,
                                         MAX_PATH, nullptr, nullptr);
  // The last member is FALSE, which announces names of one byte per unit in the system's code
  // page.
  const DROPFILES header{sizeof(DROPFILES), {}, FALSE, FALSE};
  ASSERT_TRUE(Drop(CF_HDROP, BytesOf(header) + std::string(path, length) + '\0'));
  ExpectRedPicture({4, 2});
}

TEST_F(DropTest, AMalformedFileListOrAnOverlongPathIsRefused) {
  const TempDir folder;
  WriteRedBitmap(folder.File(L"red.bmp"));
  const std::wstring path(folder.File(L"red.bmp").View());
  // No zero follows the path, so its end would have to be sought beyond the data.
  EXPECT_FALSE(Drop(CF_HDROP, FileList(path)));
  // The names are said to start far outside the block.
  EXPECT_FALSE(Drop(CF_HDROP, FileList(path + L'\0', 0xFFFFFFFF)));
  // Six bytes do not even hold the header.
  EXPECT_FALSE(Drop(CF_HDROP, FileList(L"").substr(0, 6)));

  // Repeated separators lengthen a path without changing the file it names.
  const auto padded = [&](size_t length) {
    // The separators go in before the last one, as many as are missing, so the result has exactly
    // the length asked for.
    return std::wstring(path).insert(path.rfind(L'\\'), length - path.size(), L'\\');
  };
  EXPECT_FALSE(Drop(CF_HDROP, FileList(padded(521) + L'\0')));
  // The path has 524 characters, and its first 520 name the real bitmap. Cutting it to fit would
  // load a file that was not dropped, so it must be refused.
  EXPECT_FALSE(Drop(CF_HDROP, FileList(padded(520) + L".txt" + L'\0')));
  EXPECT_TRUE(Drop(CF_HDROP, FileList(padded(520) + L'\0')));
}

TEST_F(DropTest, AMetafileIsPlayedUnlessItsSizeIsZeroOrAbsurd) {
  ASSERT_TRUE(Drop(CF_ENHMETAFILE, TYMED_ENHMF, RedMetafile([](auto&) {})));
  const Screenshot picture(window.dropped_picture());
  // The recorded bounds include their last pixel, so a box of 41 x 21 reaches from 0 to 40 and
  // from 0 to 20, and the picture takes the differences.
  EXPECT_EQ(picture.size(), CSize(40, 20));
  // The check stops two pixels short of the right and bottom edges.
  EXPECT_EQ(picture.CountOtherThan({0, 0, 38, 18}, 0xFFFF0000), 0);

  // The first two lies leave no width and a negative height, and the third asks for 20000 x 20000,
  // or 400 million pixels. The last two spoil the frame: one has no width, and the other is so
  // wide that the difference of its edges does not fit a LONG.
  void (*const lies[])(ENHMETAHEADER&) = {
      [](auto& h) { h.rclBounds.right = 0; },
      [](auto& h) { h.rclBounds.bottom = -1; },
      [](auto& h) { h.rclBounds.right = h.rclBounds.bottom = 20000; },
      [](auto& h) { h.rclFrame.right = h.rclFrame.left; },
      [](auto& h) {
        h.rclFrame = {LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX};
      },
  };
  for (const auto& lie : lies) {
    EXPECT_FALSE(Drop(CF_ENHMETAFILE, TYMED_ENHMF, RedMetafile(lie))) << "lie " << &lie - lies;
  }
}

}  // namespace
}  // namespace Vok::test
