#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/images.hpp"
#include "app/start_up.hpp"
#include "options.hpp"
#include "platform/advert_folder.hpp"
#include "platform/documents_folder.hpp"
#include "platform/window.hpp"

namespace {

/// Ends every scene on the stage when it goes out of scope. The scenes hold references to the
/// context and the services, so they must end first.
class EndOfScenes {
 public:
  explicit EndOfScenes(engine::Stage& stage) : stage_(stage) {}
  EndOfScenes(const EndOfScenes&) = delete;
  EndOfScenes& operator=(const EndOfScenes&) = delete;
  ~EndOfScenes() { stage_.scenes = {}; }

 private:
  engine::Stage& stage_;
};

void play(const Options& options) {
  const auto assets = platform::Assets::ofThisProgram();
  for (const char* image : app::image::all) assets.expect(image);
  assets.expect(quiz::pictureFolder);
  platform::Window window("Car Quiz", options.width, options.height, assets);

  engine::Stage stage;
  platform::DocumentsFolder documents(options.documents);
  platform::FolderBanner banner(options.adverts, stage.overlay);
  platform::FolderInterstitial interstitial(options.adverts, stage.modal);
  std::mt19937 chance(std::random_device{}());
  engine::Services services{
      .documents = documents,
      .banner = banner,
      .interstitial = interstitial,
      .roll = [&](int n) { return std::uniform_int_distribution(1, n)(chance); },
      .console = std::cout,
      .platformName = options.platformName,
  };

  const auto context = app::startUp(stage, services, options.advertSettings);
  const EndOfScenes endOfScenes(stage);
  window.run(stage);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A console that has gone away must not end the game.
  try {
    if (const auto options = readOptions(argc, argv)) play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "carquiz: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
