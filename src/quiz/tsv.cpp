#include "quiz/tsv.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace quiz {

std::vector<Row> readRows(const Table& table, std::initializer_list<std::string_view> columns) {
  std::string_view text = table.text;
  if (text.ends_with('\n')) text.remove_suffix(1);
  const auto lines = split(text, '\n');
  const auto header = split(lines.empty() ? "" : lines.front(), '\t');
  for (const std::string_view column : columns) {
    if (std::ranges::find(header, column) == header.end()) {
      throw std::runtime_error(
          located(table, 1, "there is no column \"" + std::string(column) + '"'));
    }
  }

  std::vector<Row> rows;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const auto fields = split(lines[line], '\t');
    if (fields.size() != header.size()) {
      throw std::runtime_error(located(table, line + 1,
                                       "the row has " + std::to_string(fields.size()) +
                                           " fields, the header " + std::to_string(header.size())));
    }
    Row& row = rows.emplace_back(Row{.line = line + 1});
    for (std::size_t i = 0; i < header.size(); ++i) row.fields[header[i]] = fields[i];
  }
  return rows;
}

std::string located(const Table& table, std::size_t line, std::string_view fault) {
  return std::string(table.name) + ", line " + std::to_string(line) + ": " + std::string(fault);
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
