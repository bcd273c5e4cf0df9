/*
 * Loads whole files, and saves by writing a temporary file and moving it over the target. SaveFile
 * goes through SaveFileInPieces, whose TemporaryFile deletes itself in its destructor unless
 * ReplaceTarget succeeded, so each early exit cleans up.
 */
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

UniqueFile Open(const CString& path, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file =
      CreateFileW(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure with a value that isn't null, while the callers test for null.
  return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A new, empty file in the folder of another. It is deleted again unless it has replaced that one.
class TemporaryFile {
 public:
  explicit TemporaryFile(const CString& target) : target_(target) {
    static std::atomic<unsigned> serial = 0;
    // Keeps the last separator: `C:\a\b.txt` gives `C:\a\`. With no separator both searches return
    // -1 and the folder is empty, which means the current directory. Staying in the target's
    // folder lets the move be a rename.
    const CString folder =
        target.Left(std::max(target.ReverseFind(L'\\'), target.ReverseFind(L'/')) + 1);
    do {
      path_.Format(L"%s~%lx-%x.tmp", folder, GetCurrentProcessId(), ++serial);
      file_ = Open(path_, GENERIC_WRITE, 0, CREATE_NEW);
    } while (!file_ && GetLastError() == ERROR_FILE_EXISTS);
    exists_ = file_ != nullptr;
  }
  ~TemporaryFile() {
    // The file was opened without sharing, so it can't be deleted while this handle is open.
    file_.reset();
    if (exists_) {
      DeleteFileW(path_);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool exists() const { return exists_; }

  bool Append(std::span<const std::byte> bytes) {
    DWORD written = 0;
    return WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
  }

  bool ReplaceTarget() {
    // Without the flush, a power cut could leave the new name on a file that has no content yet.
    const bool flushed = FlushFileBuffers(file_.get());
    // The move, too, needs the handle closed.
    file_.reset();
    // Stays true after a failure, which leaves the deletion to the destructor.
    exists_ = !(flushed && MoveFileExW(path_, target_, MOVEFILE_REPLACE_EXISTING));
    return !exists_;
  }

 private:
  CString target_;
  CString path_;
  UniqueFile file_;
  bool exists_ = false;
};

}  // namespace

bool SaveFileInPieces(const CString& target, const std::function<bool(const AppendBytes&)>& write) {
  TemporaryFile temporary(target);
  bool intact = temporary.exists();
  const auto append = [&](std::span<const std::byte> bytes) {
    // After one failed piece no later one is written.
    intact = intact && temporary.Append(bytes);
    return intact;
  };
  // `intact` is read again after `write`, because the pieces change it.
  return intact && write(append) && intact && temporary.ReplaceTarget();
}

bool SaveFile(const CString& target, std::span<const std::byte> content) {
  return SaveFileInPieces(target, [&](const AppendBytes& append) { return append(content); });
}

std::vector<std::byte> LoadFile(const CString& path) {
  constexpr LONGLONG kLargest = 256 << 20;  // What a 32-bit host can still hope to allocate.
  // Others may read or delete the file meanwhile, but not open it for writing.
  const UniqueFile file =
      Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > kLargest) {
    return {};
  }
  // The limit is far below 4 GiB, so the low part is the whole size.
  std::vector<std::byte> content(size.LowPart);
  DWORD read = 0;
  if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return {};
  }
  return content;
}

}  // namespace Vok
