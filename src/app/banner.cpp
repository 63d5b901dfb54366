/*
 * Sets up the shared banner service with the app's advert settings and writes its events to the
 * console.
 */
#include "app/banner.hpp"

#include <ostream>

namespace app {
namespace {

void report(std::ostream& console, const engine::BannerEvent& event) {
  console << "Message from the ads library: \t" << event.response << '\n';
  if (event.isError) {
    console << "Error, no ad received\t" << event.response << '\n';
  } else {
    console << "Ah ha! Got one!\n";
  }
  console.flush();
}

}  // namespace

Banner::Banner(Context& context) : service_(context.services.banner) {
  // A stream cannot be copied, so the callback holds a reference, and the console must outlive it.
  service_.setUp(context.adverts.bannerProvider, context.adverts.bannerUnit,
                 std::bind_front(report, std::ref(context.services.console)));
}

void Banner::show() { service_.show({0, engine::H - engine::bannerHeight}); }

}  // namespace app
