#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include "inspection.hpp"
#include "stage.hpp"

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
    plain->add_option("--scale", scale)->check(CLI::PositiveNumber);
    lit->add_option("--look", look, "Which of the drawing's colours and backdrops");
    lit->add_flag("--facing-right", facingRight);
    try {
      cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      return cli.exit(error) == 0 ? 0 : 1;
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
    std::cerr << drawing.string() << ": " << error.what() << '\n';
    return 1;
  }
}
