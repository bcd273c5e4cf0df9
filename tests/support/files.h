// Files for tests to work on. A function that cannot do its job fails the test.
#pragma once

#include <vok/geometry.h>
#include <vok/string.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vok::test {

/// A new, empty folder that is deleted, with all in it, at the end of a scope. Its name is not
/// ASCII, like those of many users' folders.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// Ends with a backslash.
  const CString& path() const { return path_; }
  CString File(const CString& name) const { return path_ + name; }
  /// The names of what is in the folder, sorted.
  std::vector<CString> List() const;

 private:
  CString path_;
};

// Both writers create the folders on the way to the file.
void WritePng(const CString& path, CSize size,
              const std::function<Gdiplus::ARGB(int x, int y)>& pixel);
void WriteBytes(const CString& path, std::string_view content);

std::string ReadBytes(const CString& path);

}  // namespace Vok::test
