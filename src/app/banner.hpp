#pragma once

#include "app/context.hpp"

namespace app {

/// A screen's hold on the banner advert. Making it sets the service up.
class Banner {
 public:
  explicit Banner(Context& context);

  void show();
  void hide() { service_.hide(); }

 private:
  engine::BannerAdverts& service_;
};

}  // namespace app
