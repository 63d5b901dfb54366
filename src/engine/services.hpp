#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace engine {

/// The files that outlive a run. Failures are silent.
class Documents {
 public:
  virtual ~Documents() = default;

  /// Replaces the file's content, wholly or not at all, and gives whether it did.
  virtual bool saveValue(const std::string& name, std::string_view text) = 0;
  /// The file's content: the empty text if it is missing, and none if it is there but unreadable.
  virtual std::optional<std::string> loadValue(const std::string& name) = 0;
};

struct BannerEvent {
  std::string response;
  bool isError = false;
};

/// The strip along the bottom of the screen that a banner may take, at the most.
inline constexpr double bannerHeight = H / 11;

class BannerAdverts {
 public:
  using Listener = std::function<void(const BannerEvent&)>;

  virtual ~BannerAdverts() = default;

  virtual void setUp(std::string_view provider, std::string_view unit, Listener listener) = 0;
  virtual void show(Point topLeft) = 0;
  virtual void hide() = 0;
};

class InterstitialAdverts {
 public:
  virtual ~InterstitialAdverts() = default;

  virtual void setUp(std::string_view publisherKey) = 0;
  virtual void enableCaching() = 0;
  virtual void show() = 0;
};

/// The device that the app runs on, as far as the app can see it.
struct Services {
  Documents& documents;
  BannerAdverts& banner;
  InterstitialAdverts& interstitial;
  /// Draws a whole number from 1 to n, each as likely as the next.
  std::function<int(int n)> roll;
  std::ostream& console;
  std::string platformName;
  /// From 0, silent, to 1.
  double masterVolume = 1;
};

}  // namespace engine
