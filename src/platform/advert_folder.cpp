/*
 * Stands in for advert services with images from local folders, which it puts into views as plain
 * objects. Both services draw on an AdvertFolder that lists its files once, at construction, and
 * goes round them. The banner reports each attempt to its listener, so setUp has to come before
 * show; the interstitial stays silent if it has no image.
 */
#include "platform/advert_folder.hpp"

#include <algorithm>
#include <limits>

#include "platform/assets.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::bannerHeight;
using engine::H;
using engine::W;

fs::path subfolder(const fs::path& adverts, const char* name) {
  // An empty path stays empty, or it would turn into a subfolder of the working directory.
  // Absolute, so that Assets::image does not look for the file among the game's own.
  return adverts.empty() ? adverts : fs::absolute(adverts / name);
}

/// The largest size of the same shape within `bounds`.
engine::Size fitted(engine::Size size, engine::Size bounds) {
  // The tighter side decides: 600x100 within 320x50 gives min(0.53, 0.5), so 300x50.
  const double scale = std::min(bounds.width / size.width, bounds.height / size.height);
  return {size.width * scale, size.height * scale};
}

}  // namespace

AdvertFolder::AdvertFolder(const fs::path& folder) {
  std::error_code ignored;
  // With the error code, a missing folder yields no entries instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) files_.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes the turns repeatable.
  std::ranges::sort(files_);
}

std::optional<AdvertFolder::Advert> AdvertFolder::next() {
  for (std::size_t tried = 0; tried < files_.size(); ++tried) {
    // The turn also moves past unreadable files, so the next call starts after the image returned
    // here.
    const fs::path& file = files_[turn_++ % files_.size()];
    if (const Owned<SDL_Surface> image{loadImage(file)}) {
      return Advert{file.string(), {static_cast<double>(image->w), static_cast<double>(image->h)}};
    }
  }
  return std::nullopt;
}

FolderBanner::FolderBanner(const fs::path& adverts, engine::View& overlay)
    : folder_(subfolder(adverts, "banner")), overlay_(overlay) {}

void FolderBanner::setUp(std::string_view /*provider*/, std::string_view /*unit*/,
                         Listener listener) {
  listener_ = std::move(listener);
}

void FolderBanner::show(engine::Point topLeft) {
  hide();
  const auto advert = folder_.next();
  if (!advert) {
    listener_({.response = "no banner image", .isError = true});
    return;
  }
  // Bounding the height by the advert's own keeps a small banner from being enlarged.
  const engine::Size size =
      fitted(advert->size, {W - topLeft.x, std::min(advert->size.height, bannerHeight)});
  overlay_.insert({.centre = {topLeft.x + size.width / 2, topLeft.y + size.height / 2},
                   .size = size,
                   .image = advert->image});
  listener_({.response = fs::path(advert->image).filename().string()});
}

FolderInterstitial::FolderInterstitial(const fs::path& adverts, engine::View& modal)
    : folder_(subfolder(adverts, "interstitial")), modal_(modal) {}

void FolderInterstitial::show() {
  if (!modal_.empty()) return;
  const auto advert = folder_.next();
  if (!advert) return;
  constexpr double everywhere = std::numeric_limits<double>::max();
  modal_.insert(
      {.centre = {W / 2, H / 2}, .size = fitted(advert->size, {W, H}), .image = advert->image});
  // Lies on top of the image and, having none itself, is invisible. Its handler destroys this very
  // object, which works because View::release calls a copy.
  modal_.insert({.size = {everywhere, everywhere},
                 .handler = [this](const engine::Object&) { modal_.clear(); }});
}

}  // namespace platform
