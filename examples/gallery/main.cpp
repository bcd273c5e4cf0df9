// Every control of the library, a page per family, through the public API alone.
//
//   gallery [PAGE]                        opens the gallery
//   gallery --screenshots FOLDER [PAGE]   photographs every page, or one, and ends
#include <vok/vok.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "failure.h"
#include "gallery_window.h"
#include "skin/skin.h"

namespace gallery {
namespace {

/// The library's default face does not come with Windows.
void ChooseFont() {
  for (const wchar_t* face : {L"Segoe UI", L"Liberation Sans", L"DejaVu Sans", L"Tahoma"}) {
    if (Gdiplus::FontFamily(face).GetLastStatus() == Gdiplus::Ok) {
      Vok::Manager::SetFont(face, kBodyFont);
      return;
    }
  }
}

/// The page that the arguments name, or all pages when there are none.
std::span<const PageEntry> ChoosePages(std::span<const std::wstring_view> arguments) {
  if (arguments.empty()) {
    return Pages();
  }
  std::wstring names;
  for (const PageEntry& page : Pages()) {
    if (arguments.size() == 1 && arguments[0] == page.info.name) {
      return {&page, 1};
    }
    names = names + L" " + page.info.name;
  }
  throw std::invalid_argument("usage: gallery [--screenshots FOLDER] [PAGE]\npages:" +
                              std::string(names.begin(), names.end()));
}

void Photograph(GalleryWindow& window, const PageEntry& entry,
                const std::filesystem::path& folder) {
  if (Page* page = window.TurnTo(entry)) {
    window.BringToTop();
    Camera camera(window.GetSafeHwnd(), folder, entry.info.name);
    page->Pose(camera);
    camera.Shoot();
    page->ShootMore(camera);
  }
}

void Run(std::span<const std::wstring_view> arguments) {
  const bool screenshots = arguments.size() >= 2 && arguments[0] == L"--screenshots";
  const auto pages = ChoosePages(arguments.subspan(screenshots ? 2 : 0));
  ChooseFont();
  Skin::Update();

  GalleryWindow window;
  window.Open();
  if (screenshots) {
    std::filesystem::create_directories(arguments[1]);
    for (const PageEntry& entry : pages) {
      Attempt([&] { Photograph(window, entry, arguments[1]); });
    }
  } else {
    window.TurnTo(pages.front());
    Vok::Manager::MessageLoop();
  }
}

}  // namespace
}  // namespace gallery

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t*, int) {
  Vok::Manager::SetInstance(instance);
  Vok::Manager::InitGdiplus();
  gallery::Attempt(
      [] { gallery::Run(std::vector<std::wstring_view>(__wargv + 1, __wargv + __argc)); });
  Vok::Manager::UnInitGdiplus();
  std::printf("gallery: %d failures\n", gallery::failure_count);
  return gallery::failure_count == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
