#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/services.hpp"
#include "engine/view.hpp"

// Both advert services take their images from a folder. A folder needs no credentials, so the
// provider, unit and key that they are set up with go unused.

namespace platform {

/// The images of one folder, handed out in turn.
class AdvertFolder {
 public:
  struct Advert {
    std::string image;
    engine::Size size;
  };

  /// An empty path stands for a folder without images.
  explicit AdvertFolder(const std::filesystem::path& folder);

  /// Passes over files that are no images; none if all are.
  std::optional<Advert> next();

 private:
  std::vector<std::filesystem::path> files_;
  std::size_t turn_ = 0;
};

class FolderBanner : public engine::BannerAdverts {
 public:
  /// Shows the images of `adverts`/banner in `overlay`.
  FolderBanner(const std::filesystem::path& adverts, engine::View& overlay);

  void setUp(std::string_view provider, std::string_view unit, Listener listener) override;
  void show(engine::Point topLeft) override;
  void hide() override { overlay_.clear(); }

 private:
  AdvertFolder folder_;
  engine::View& overlay_;
  Listener listener_;
};

class FolderInterstitial : public engine::InterstitialAdverts {
 public:
  /// Shows the images of `adverts`/interstitial in `modal`, each until it is tapped.
  FolderInterstitial(const std::filesystem::path& adverts, engine::View& modal);

  void setUp(std::string_view /*publisherKey*/) override {}
  /// The images are on the disk already.
  void enableCaching() override {}
  void show() override;

 private:
  AdvertFolder folder_;
  engine::View& modal_;
};

}  // namespace platform
