/*
 * Checks that saving a file either replaces the target completely or leaves it as it was, with no
 * other file left in the folder. Each test starts from a folder that holds one file with old
 * content, makes a save succeed or fail, and then compares both the content and the folder's
 * listing.
 */
#include "platform/file.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/printers.h"

namespace Vok::test {
namespace {

using testing::ElementsAre;

std::span<const std::byte> Bytes(std::string_view text) {
  return std::as_bytes(std::span(text));
}

class SaveFileTest : public testing::Test {
 protected:
  SaveFileTest() { WriteBytes(target, "old content"); }

  void ExpectOnlyTargetWith(std::string_view content) {
    EXPECT_EQ(ReadBytes(target), content);
    EXPECT_THAT(folder.List(), ElementsAre(L"target"));
  }

  TempDir folder;
  // Must be declared after folder, which it is initialized from.
  const CString target = folder.File(L"target");
};

TEST_F(SaveFileTest, TargetChangesOnlyOnceAllIsWritten) {
  EXPECT_TRUE(SaveFileInPieces(target, [&](const AppendBytes& append) {
    append(Bytes("n"));
    EXPECT_EQ(ReadBytes(target), "old content");
    // The target and the file that receives the pieces until the save is complete.
    EXPECT_EQ(folder.List().size(), 2u);
    return append(Bytes("ew"));
  }));
  ExpectOnlyTargetWith("new");
}

TEST_F(SaveFileTest, FailedWriterLeavesNoTrace) {
  EXPECT_FALSE(SaveFileInPieces(target, [](const AppendBytes& append) {
    append(Bytes("half"));
    return false;
  }));
  // The parent folder does not exist, so there is nowhere to write.
  EXPECT_FALSE(SaveFile(folder.File(L"missing\\target"), Bytes("new")));
  ExpectOnlyTargetWith("old content");
}

TEST_F(SaveFileTest, FailedWriteCountsEvenIfTheWriterIgnoresIt) {
  EXPECT_FALSE(SaveFileInPieces(target, [&](const AppendBytes& append) {
    // Sixteen bytes at a null address make this write fail. The writer ignores that and returns
    // true, yet the save must still report failure.
    append({static_cast<const std::byte*>(nullptr), 16});
    append(Bytes("the rest"));
    return true;
  }));
  ExpectOnlyTargetWith("old content");
}

TEST_F(SaveFileTest, TargetInUseIsKept) {
  // Sharing for reading alone denies others both writing and deleting, so the target cannot be
  // replaced while this handle is open.
  const HANDLE reader =
      CreateFileW(target, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(SaveFile(target, Bytes("new")));
  CloseHandle(reader);
  ExpectOnlyTargetWith("old content");
}

}  // namespace
}  // namespace Vok::test
