#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/context.hpp"

/// What the command line and the environment ask for.
struct Options {
  std::filesystem::path documents;
  std::filesystem::path adverts;
  std::string platformName;
  int width = 1280;
  int height = 720;
  app::AdvertSettings advertSettings;
};

/// None if only the help was asked for, which it prints. Throws on a bad option.
std::optional<Options> readOptions(int argc, char** argv);
