// A failure is printed at once and decides the exit code, but the gallery carries on.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

namespace gallery {

inline int failure_count = 0;

inline void ReportFailure(const std::string& what) {
  ++failure_count;
  std::fprintf(stderr, "gallery: %s\n", what.c_str());
}

/// Reports what `work` throws, which must not unwind through a window procedure.
template <class Work>
bool Attempt(const Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportFailure(error.what());
    return false;
  }
}

}  // namespace gallery
