#include "platform/file.h"

#include <vok/detail/handles.h>

#include <algorithm>
#include <atomic>

namespace Vok {
namespace {

struct CloseFile {
  void operator()(HANDLE file) const { CloseHandle(file); }
};
using UniqueFile = detail::UniqueHandle<HANDLE, CloseFile>;

UniqueFile OpenForWriting(const CString& path, DWORD disposition) {
  const HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A new, empty file in the folder of another. It is deleted again unless it has replaced that one.
class TemporaryFile {
 public:
  explicit TemporaryFile(const CString& target) : target_(target) {
    static std::atomic<unsigned> serial = 0;
    const CString folder =
        target.Left(std::max(target.ReverseFind(L'\\'), target.ReverseFind(L'/')) + 1);
    do {
      path_.Format(L"%s~%lx-%x.tmp", folder, GetCurrentProcessId(), ++serial);
      exists_ = OpenForWriting(path_, CREATE_NEW) != nullptr;
    } while (!exists_ && GetLastError() == ERROR_FILE_EXISTS);
  }
  ~TemporaryFile() {
    if (exists_) {
      MakeWritable();
      DeleteFileW(path_);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool exists() const { return exists_; }
  const CString& path() const { return path_; }

  bool ReplaceTarget() {
    MakeWritable();
    exists_ = !(Flush() && MoveFileExW(path_, target_, MOVEFILE_REPLACE_EXISTING));
    return !exists_;
  }

 private:
  // Copying a read-only file copies that attribute too.
  void MakeWritable() const { SetFileAttributesW(path_, FILE_ATTRIBUTE_ARCHIVE); }

  // Without this, a power cut could leave the new name on a file that has no content yet.
  bool Flush() const {
    const UniqueFile file = OpenForWriting(path_, OPEN_EXISTING);
    return file && FlushFileBuffers(file.get());
  }

  CString target_;
  CString path_;
  bool exists_ = false;
};

}  // namespace

bool SaveFileByPath(const CString& target, const std::function<bool(const CString&)>& write) {
  TemporaryFile temporary(target);
  return temporary.exists() && write(temporary.path()) && temporary.ReplaceTarget();
}

bool SaveFileInPieces(const CString& target, const std::function<bool(const AppendBytes&)>& write) {
  return SaveFileByPath(target, [&](const CString& temporary) {
    const UniqueFile file = OpenForWriting(temporary, OPEN_EXISTING);
    bool intact = file != nullptr;
    const auto append = [&](std::span<const std::byte> bytes) {
      DWORD written = 0;
      intact = intact &&
               WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                         nullptr) &&
               written == bytes.size();
      return intact;
    };
    return intact && write(append) && intact;
  });
}

bool SaveFile(const CString& target, std::span<const std::byte> content) {
  return SaveFileInPieces(target, [&](const AppendBytes& append) { return append(content); });
}

bool SaveFileCopy(const CString& target, const CString& source) {
  return SaveFileByPath(
      target, [&](const CString& temporary) { return CopyFileW(source, temporary, FALSE) != 0; });
}

}  // namespace Vok
