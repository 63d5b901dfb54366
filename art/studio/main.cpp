#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "inspection.hpp"
#include "stage.hpp"

namespace {

/// How many bytes the UTF-8 character at the front of `text` takes, or 0 if it is not one.
std::size_t characterSize(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  std::size_t size = 0;
  if (lead < 0x80) size = 1;
  if (lead >= 0xc2 && lead < 0xe0) size = 2;
  if (lead >= 0xe0 && lead < 0xf0) size = 3;
  if (lead >= 0xf0 && lead < 0xf5) size = 4;
  if (size == 0 || size > text.size()) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    if ((byte(i) & 0xc0U) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF are not characters either.
  const unsigned second = size > 1 ? byte(1) : 0;
  const bool stray = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
                     (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90);
  return stray ? 0 : size;
}

/// The message as one line of readable UTF-8: a line break or tab becomes a space, and any other
/// control character or a byte that is not part of a character an escape such as \xff.
std::string oneLine(std::string_view message) {
  std::string line;
  while (!message.empty()) {
    const std::size_t size = characterSize(message);
    const auto byte = static_cast<unsigned char>(message.front());
    if (size > 1 || (size == 1 && byte >= 0x20 && byte != 0x7f)) {
      line += message.substr(0, size);
    } else if (byte == '\n' || byte == '\r' || byte == '\t') {
      line += ' ';
    } else {
      std::array<char, 5> escape{};
      std::snprintf(escape.data(), escape.size(), "\\x%02x", byte);
      line += escape.data();
    }
    message.remove_prefix(std::max<std::size_t>(size, 1));
  }
  return line;
}

/// Refuses in the one line that a build shows for a failed step.
int refuse(const std::string& message) {
  std::cerr << oneLine(message) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path drawing;
  try {
    std::filesystem::path image;
    int scale = 1;
    int look = 1;
    bool facingRight = false;

    CLI::App cli("Turns a drawing into a JPEG or PNG file.");
    cli.require_subcommand(1);
    CLI::App* lit = cli.add_subcommand("car", "Light a car and stand it in its backdrop");
    CLI::App* plain = cli.add_subcommand("plain", "Render an ordinary SVG file as it is");
    for (CLI::App* command : {lit, plain}) {
      command->add_option("drawing", drawing)->required();
      command->add_option("image", image)->required();
    }
    plain->add_option("--scale", scale)->check(CLI::Range(1, 16));
    lit->add_option("--look", look, "Which of the drawing's colours and backdrops");
    lit->add_flag("--facing-right", facingRight);
    try {
      cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      return error.get_exit_code() == 0 ? cli.exit(error)
                                        : refuse(std::string("studio: ") + error.what());
    }

    if (*plain) {
      studio::convert(drawing, image, scale);
      return 0;
    }
    if (look < 1) throw std::runtime_error("the looks are counted from 1");
    const std::filesystem::path art = ART_FOLDER;
    const studio::Car car = studio::buildCar(drawing, look, art / "parts");
    inspect(car);
    const studio::Picture picture = photograph(car, art / "backdrops");
    save(facingRight ? mirrored(picture) : picture, image);
  } catch (const std::exception& error) {
    return refuse(drawing.string() + ": " + error.what());
  }
}
