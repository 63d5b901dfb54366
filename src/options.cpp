/*
 * Builds the options from system defaults, the environment and the command line. readOptions first
 * fills in an Options, and the parser then writes over its fields through references. A request
 * for help gives an empty result, while other parse errors reach the caller as exceptions.
 */
#include "options.hpp"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "platform/system.hpp"

namespace {

void readSize(Options& options, const std::string& size) {
  const auto sensible = [](int length) { return length >= 16 && length <= 8192; };
  std::istringstream words(size);
  char by = 0;
  words >> options.width >> by >> options.height;
  // eof() refuses anything after the height: 1280x720 passes, but 1280x720p leaves the p unread.
  // fail() catches a missing or overflowing number.
  if (words.fail() || !words.eof() || by != 'x' || !sensible(options.width) ||
      !sensible(options.height)) {
    throw CLI::ValidationError("--size", '"' + size + "\" is not WxH with both from 16 to 8192");
  }
}

}  // namespace

std::optional<Options> readOptions(int argc, char** argv) {
  // Filled in before the options are declared, because the help texts quote the folder and the
  // platform name as defaults.
  Options options{
      .documents = platform::userDataFolder() / "carquiz",
      .platformName = platform::systemName(),
      .advertSettings = {.bannerProvider = platform::environment("CARQUIZ_BANNER_PROVIDER"),
                         .bannerUnit = platform::environment("CARQUIZ_BANNER_UNIT"),
                         .publisherKey = platform::environment("CARQUIZ_PUBLISHER_KEY")}};

  CLI::App cli("A picture quiz about car models.", "carquiz");
  cli.add_option("--documents", options.documents,
                 "Where progress is kept (" + options.documents.string() + ')')
      ->option_text("DIR");
  // std::ref lets readSize write to this very Options; bind_front would otherwise store a copy.
  cli.add_option_function<std::string>("--size", std::bind_front(readSize, std::ref(options)),
                                       "The size of the window (1280x720)")
      ->option_text("WxH");
  cli.add_option("--platform", options.platformName,
                 "With Android, Escape is the back key (" + options.platformName + ')')
      ->option_text("NAME");
  cli.add_option("--adverts", options.adverts,
                 "Shows the images in DIR/banner and DIR/interstitial as adverts")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  cli.footer(
      "The advert services are set up from CARQUIZ_BANNER_PROVIDER, CARQUIZ_BANNER_UNIT and\n"
      "CARQUIZ_PUBLISHER_KEY in the environment.");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return std::nullopt;
  }
  return options;
}
