/*
 * Exercises the OLE drag-and-drop classes without a real drag, by calling their COM methods in the
 * order OLE would. DataWith fills a data object, the fixture's target receives it through
 * DragEnter and Drop, and the formats dropped are collected in a vector. The other cases cover
 * reference counts, the source's decision to go on or stop, and who must release a copied medium.
 * They run on a leak-checking fixture, so who owns each handle matters throughout.
 */
#include <vok/drag_drop.h>

#include <gmock/gmock.h>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

using detail::MakeComObject;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DWORD kAnyEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

FORMATETC Format(CLIPFORMAT format, DWORD medium = TYMED_HGLOBAL) {
  return {format, nullptr, DVASPECT_CONTENT, -1, medium};
}

STGMEDIUM Medium(DWORD type, HANDLE handle, IUnknown* owner = nullptr) {
  // The handle fields of STGMEDIUM share one union, so setting hGlobal also serves for a bitmap,
  // stream or file name. A non-null owner is released in place of the handle itself.
  STGMEDIUM medium{};
  medium.tymed = type;
  medium.hGlobal = handle;
  medium.pUnkForRelease = owner;
  return medium;
}

ULONG References(IUnknown& object) {
  // COM offers no way to read the count, but Release returns what is left, so this pair reports it
  // unchanged.
  object.AddRef();
  return object.Release();
}

// Offers each format as a small bitmap or block of memory.
detail::ComPtr<CIDataObject> DataWith(std::initializer_list<CLIPFORMAT> formats) {
  auto data = MakeComObject<CIDataObject>(nullptr);
  for (const CLIPFORMAT id : formats) {
    STGMEDIUM medium = id == CF_BITMAP ? Medium(TYMED_GDI, CreateBitmap(2, 2, 1, 32, nullptr))
                                       : Medium(TYMED_HGLOBAL, GlobalAlloc(GHND, 8));
    FORMATETC format = Format(id, medium.tymed);
    // TRUE hands the medium over to the data object, so nothing is freed here.
    EXPECT_EQ(data->SetData(&format, &medium, TRUE), S_OK);
  }
  return data;
}

class RecordingTarget : public CIDropTarget {
 public:
  explicit RecordingTarget(std::vector<CLIPFORMAT>& drops) : drops_(drops) {
    // The order of registration is the order of preference: the bitmap wins over text even when
    // the data lists text first.
    AddSuportedFormat(Format(CF_BITMAP, TYMED_GDI));
    AddSuportedFormat(Format(CF_TEXT));
  }
  bool OnDrop(FORMATETC* format, STGMEDIUM& /*medium*/, DWORD* /*effect*/) override {
    drops_.push_back(format->cfFormat);
    return true;
  }
  void OnDragOver(POINTL /*screen_point*/) override {}

 private:
  std::vector<CLIPFORMAT>& drops_;
};

class DragDropTest : public LeakCheckedTest {
 protected:
  DWORD Enter(IDataObject& data, DWORD keys = 0, DWORD effect = kAnyEffect) {
    // The effect goes in as what the source allows and comes back as what the target chose.
    EXPECT_EQ(target->DragEnter(&data, keys, {}, &effect), S_OK);
    return effect;
  }
  DWORD Drop(IDataObject& data) {
    DWORD effect = kAnyEffect;
    EXPECT_EQ(target->Drop(&data, 0, {}, &effect), S_OK);
    return effect;
  }

  // Declared before the target, which keeps a reference to it, so the vector is destroyed after
  // the target.
  std::vector<CLIPFORMAT> drops;
  detail::ComPtr<RecordingTarget> target = MakeComObject<RecordingTarget>(drops);
};

TEST_F(DragDropTest, AnObjectLivesUntilItsLastReferenceGoes) {
  struct WatchedSource : CIDropSource {
    detail::Lifetime lifetime;
  };
  auto* source = new WatchedSource;
  const detail::LifeWatch alive = source->lifetime.Watch();
  // Starting from a non-null pointer shows that a failed query resets it to null.
  void* found = source;
  EXPECT_EQ(source->QueryInterface(IID_IDropTarget, &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(source->QueryInterface(IID_IUnknown, &found), S_OK);
  EXPECT_EQ(source->QueryInterface(IID_IDropSource, &found), S_OK);
  // A new object starts with no references. The two successful queries make it 2, so this leaves 1
  // and the next Release destroys the object.
  EXPECT_EQ(source->Release(), 1u);
  ASSERT_TRUE(alive);
  EXPECT_EQ(static_cast<IDropSource*>(found)->Release(), 0u);
  EXPECT_FALSE(alive);
}

TEST_F(DragDropTest, TheEffectFollowsTheKeysWithinWhatTheSourceAllows) {
  // Without modifier keys the choice falls from copy to move to link, whichever is allowed first.
  // A modifier asks for one effect only: Ctrl with just move allowed gives none.
  const struct {
    DWORD keys, allowed, effect;
  } cases[] = {
      {MK_LBUTTON, kAnyEffect, DROPEFFECT_COPY},
      {0, DROPEFFECT_MOVE | DROPEFFECT_LINK, DROPEFFECT_MOVE},
      {0, DROPEFFECT_LINK, DROPEFFECT_LINK},
      {0, DROPEFFECT_NONE, DROPEFFECT_NONE},
      {MK_CONTROL, kAnyEffect, DROPEFFECT_COPY},
      {MK_CONTROL, DROPEFFECT_MOVE, DROPEFFECT_NONE},
      {MK_SHIFT | MK_LBUTTON, kAnyEffect, DROPEFFECT_MOVE},
      {MK_SHIFT | MK_CONTROL, kAnyEffect, DROPEFFECT_LINK},
  };
  const auto data = DataWith({CF_TEXT});
  for (const auto& [keys, allowed, effect] : cases) {
    EXPECT_EQ(Enter(*data, keys, allowed), effect) << "keys " << keys << ", allowed " << allowed;
  }
}

TEST_F(DragDropTest, TheFirstAcceptedFormatIsDroppedAndTheSourceHearsOfNoEffect) {
  const auto data = DataWith({CF_TEXT, CF_BITMAP});
  Enter(*data);
  // OnDrop returned true, yet the effect written back is still DROPEFFECT_NONE.
  EXPECT_EQ(Drop(*data), DWORD{DROPEFFECT_NONE});
  Drop(*data);  // The first drop ended the drag.
  EXPECT_THAT(drops, ElementsAre(CF_BITMAP));
}

TEST_F(DragDropTest, ForeignDataAndADragThatLeftAreNotDropped) {
  const auto foreign = DataWith({CF_WAVE});
  EXPECT_EQ(Enter(*foreign), DWORD{DROPEFFECT_NONE});
  // A refused drag may still reach Drop, which must succeed without calling OnDrop. The same goes
  // for a drop after DragLeave.
  Drop(*foreign);

  const auto text = DataWith({CF_TEXT});
  Enter(*text);
  target->DragLeave();
  Drop(*text);
  EXPECT_THAT(drops, IsEmpty());

  DWORD effect = kAnyEffect;
  EXPECT_EQ(target->DragEnter(nullptr, 0, {}, &effect), E_INVALIDARG);
  EXPECT_EQ(target->Drop(nullptr, 0, {}, &effect), E_INVALIDARG);
}

TEST_F(DragDropTest, ADragEndsOnEscapeOrWhenBothButtonsAreUp) {
  const auto source = MakeComObject<CIDropSource>();
  EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
  EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_RBUTTON), S_OK);
  // No button is down here either, so Escape must be tested before the buttons; otherwise this
  // would count as a drop.
  EXPECT_EQ(source->QueryContinueDrag(TRUE, 0), DRAGDROP_S_CANCEL);
  EXPECT_FALSE(source->IsDropped());
  EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_SHIFT), DRAGDROP_S_DROP);
  EXPECT_TRUE(source->IsDropped());
}

TEST_F(DragDropTest, AQuerySaysWhyDataIsNotOffered) {
  const auto data = DataWith({CF_TEXT, CF_BITMAP});
  const auto query = [&](FORMATETC format) { return data->QueryGetData(&format); };
  EXPECT_EQ(query(Format(CF_TEXT, TYMED_HGLOBAL | TYMED_ISTREAM)), S_OK);
  // The answers fit a check of aspect, then medium, then format, with the last entry's reason
  // reported. The bitmap is last: TYMED_GDI passes its medium check and fails on the format, while
  // TYMED_HGLOBAL already fails on the medium.
  EXPECT_EQ(query(Format(CF_DIB, TYMED_GDI)), DV_E_CLIPFORMAT);
  EXPECT_EQ(query(Format(CF_DIB, TYMED_HGLOBAL)), DV_E_TYMED);
  EXPECT_EQ(query({CF_TEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}), DV_E_DVASPECT);

  FORMATETC absent = Format(CF_DIB);
  STGMEDIUM medium{};
  EXPECT_EQ(data->GetData(&absent, &medium), DV_E_FORMATETC);
}

TEST_F(DragDropTest, EveryCopyOfALentBitmapHasOneOwner) {
  const auto lender = MakeComObject<CIDropSource>();
  const detail::UniqueBitmap bitmap(CreateBitmap(2, 2, 1, 32, nullptr));
  FORMATETC format = Format(CF_BITMAP, TYMED_GDI);
  STGMEDIUM lent = Medium(TYMED_GDI, bitmap.get(), lender.get());
  STGMEDIUM copy{};
  {
    const auto data = DataWith({});
    // FALSE leaves the bitmap with the lender, so the data object has to keep a copy of its own.
    ASSERT_EQ(data->SetData(&format, &lent, FALSE), S_OK);
    ASSERT_EQ(data->GetData(&format, &copy), S_OK);
  }
  // Kept aside because releasing the medium clears it. The copy outlives the data object, is
  // deleted by its own release and leaves the lent bitmap alone.
  const HBITMAP received = copy.hBitmap;
  EXPECT_EQ(GetObjectType(received), DWORD{OBJ_BITMAP});
  ReleaseStgMedium(&copy);
  EXPECT_EQ(GetObjectType(received), 0u);
  EXPECT_EQ(GetObjectType(bitmap.get()), DWORD{OBJ_BITMAP});
  EXPECT_EQ(References(*lender), 1u);
}

TEST_F(DragDropTest, ReleasingACopyLeavesASharedStreamOrFileAlone) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, path);
  // The unique number 0 makes Windows create the file, so there is a real one that a wrong release
  // could delete.
  ASSERT_NE(GetTempFileNameW(path, L"vok", 0, path), 0u);

  for (const STGMEDIUM& shared : {Medium(TYMED_ISTREAM, stream), Medium(TYMED_FILE, path)}) {
    const FORMATETC format = Format(CF_TEXT, shared.tymed);
    STGMEDIUM copy{};
    ASSERT_TRUE(CIDataObject::CopyMedium(&copy, &shared, &format));
    if (copy.tymed == TYMED_FILE) {
      EXPECT_STREQ(copy.lpszFileName, path);
    }
    ReleaseStgMedium(&copy);
  }
  // A result of 0 shows that the copy gave back exactly the reference it took.
  EXPECT_EQ(stream->Release(), 0u);
  EXPECT_TRUE(DeleteFileW(path));
}

TEST_F(DragDropTest, FormatsAreEnumeratedInOrderAndAClonePicksUpThere) {
  IEnumFORMATETC* raw = nullptr;
  // The data object is gone after this statement, so the enumerator must not depend on it.
  ASSERT_EQ(DataWith({CF_TEXT, CF_BITMAP, CF_WAVE})->EnumFormatEtc(DATADIR_GET, &raw), S_OK);
  const detail::ComPtr<IEnumFORMATETC> formats(raw);
  FORMATETC found[3] = {};
  ULONG count = 0;

  // A null count is accepted only when one item is asked for, and the refusal does not move the
  // position.
  EXPECT_EQ(formats->Next(2, found, nullptr), S_FALSE);
  // Skipping exactly to the end is refused too and leaves the position at 0, so the next call
  // moves it to 1.
  EXPECT_EQ(formats->Skip(3), S_FALSE);
  EXPECT_EQ(formats->Skip(1), S_OK);
  // Added to position 1 this would wrap round to 0, so it must be refused, not computed.
  EXPECT_EQ(formats->Skip(ULONG_MAX), S_FALSE);
  ASSERT_EQ(formats->Clone(&raw), S_OK);
  const detail::ComPtr<IEnumFORMATETC> clone(raw);

  // Resetting the original does not touch the clone, which still stands at 1 and has two formats
  // left.
  formats->Reset();
  EXPECT_EQ(formats->Next(1, found, nullptr), S_OK);
  EXPECT_EQ(found[0].cfFormat, CF_TEXT);

  EXPECT_EQ(clone->Next(3, found, &count), S_FALSE);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(found[0].cfFormat, CF_BITMAP);
  EXPECT_EQ(found[1].cfFormat, CF_WAVE);
  EXPECT_EQ(clone->Next(1, found, &count), S_FALSE);
  EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace Vok::test
