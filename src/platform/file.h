// Saving files without putting their old content at risk. Each save writes a temporary file
// beside the target and, only once that is complete, moves it over the target. After a failure the
// target is as it was and nothing else is left in its folder.
#pragma once

#include <vok/string.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Vok {

/// Adds bytes to the file being saved and returns whether they were written.
using AppendBytes = std::function<bool(std::span<const std::byte>)>;

/// For content that comes in pieces. A failed `append` fails the save, whatever `write` returns.
[[nodiscard]] bool SaveFileInPieces(const CString& target,
                                    const std::function<bool(const AppendBytes& append)>& write);

[[nodiscard]] bool SaveFile(const CString& target, std::span<const std::byte> content);

/// All of a file. Empty when it cannot be read to its end, or is larger than 256 MiB.
std::vector<std::byte> LoadFile(const CString& path);

}  // namespace Vok
