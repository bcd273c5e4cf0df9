// The two checks that every test relies on, shown to fail when they should: the leak check of
// LeakCheckedTest, and the poisoning of freed memory that turns a use after free into a wrong
// value.
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <cstring>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

class LeakCheck : public LeakCheckedTest {
  void TestBody() override {}
};

TEST(TheChecks, FailATestThatLeaksAGdiObject) {
  LeakCheckedTest::SetStrict(true);
  HBRUSH leaked = nullptr;
  EXPECT_NONFATAL_FAILURE(
      {
        LeakCheck check;
        leaked = CreateSolidBrush(RGB(1, 2, 3));
      },
      "leaks 1 GDI object");
  ASSERT_NE(leaked, nullptr);
  DeleteObject(leaked);

  {
    // An object made and deleted again is no leak.
    LeakCheck check;
    DeleteObject(CreateSolidBrush(RGB(1, 2, 3)));
  }
  LeakCheckedTest::SetStrict(false);
}

// Counts the words of a block that hold the filler that the heap writes over freed memory.
int PoisonedWords(const volatile unsigned char* block, size_t size) {
  constexpr unsigned kFreedFiller = 0xFEEEFEEE;
  int count = 0;
  for (size_t offset = 0; offset + sizeof(unsigned) <= size; offset += sizeof(unsigned)) {
    unsigned word = 0;
    for (size_t byte = 0; byte < sizeof word; ++byte) {
      word |= unsigned{block[offset + byte]} << (8 * byte);
    }
    count += word == kFreedFiller;
  }
  return count;
}

TEST(TheChecks, FreedMemoryIsPoisoned) {
  constexpr size_t kSize = 256;
  // Called through pointers, so that the compiler cannot see the frees and reason about the reads.
  void* (*volatile allocate)(size_t) = std::malloc;
  void (*volatile release)(void*) = std::free;

  auto* block = static_cast<unsigned char*>(allocate(kSize));
  ASSERT_NE(block, nullptr);
  std::memset(block, 0, kSize);
  release(block);
  // A free block keeps its links at its ends; the rest of it must be filler.
  EXPECT_GE(PoisonedWords(block, kSize), int{kSize / sizeof(unsigned) / 2})
      << "run the tests with WINEDEBUG=warn+heap";
}

}  // namespace
}  // namespace Vok::test
