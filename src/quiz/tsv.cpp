#include "quiz/tsv.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace quiz {

std::vector<Row> readRows(std::string_view table) {
  if (table.ends_with('\n')) table.remove_suffix(1);
  const auto lines = split(table, '\n');
  const auto header = split(lines.at(0), '\t');

  std::vector<Row> rows;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const auto fields = split(lines[line], '\t');
    if (fields.size() != header.size()) {
      throw std::runtime_error("this row does not fit its header: " + std::string(lines[line]));
    }
    Row& row = rows.emplace_back();
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = fields[i];
  }
  return rows;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

int toNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) {
    throw std::runtime_error('"' + std::string(text) + "\" is not a number");
  }
  return number;
}

}  // namespace quiz
