/*
 * Keeps the list of pages sorted by section and order while they register themselves.
 */
#include "page.h"

#include <algorithm>
#include <utility>

namespace gallery {
namespace {

// Built on the first call, so pages that register during static initialization find it whichever
// source file comes first.
std::vector<PageEntry>& Entries() {
  static std::vector<PageEntry> entries;
  return entries;
}

}  // namespace

Vok::CString PageEntry::IconFile(bool current) const {
  return Vok::CString::Formatted(L"pages\\%s%s.png", info.name, current ? L"_current" : L"");
}

const std::vector<PageEntry>& Pages() {
  return Entries();
}

void RegisterPage(const PageEntry& entry) {
  const auto order = [](const PageEntry& page) {
    return std::pair(page.info.section, page.info.order);
  };
  Entries().insert(std::ranges::upper_bound(Entries(), order(entry), {}, order), entry);
}

}  // namespace gallery
