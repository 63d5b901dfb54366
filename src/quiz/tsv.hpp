#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

/// A tab-separated table, with a header line that names its columns.
struct Table {
  std::string_view name;  ///< Where it comes from, for messages.
  std::string_view text;
};

/// A line of a table: its fields by the names in the header. They point into the table's text.
/// The readers of a field throw, naming the column and the rule, if it breaks the rule.
struct Row {
  std::size_t line = 0;  ///< Counted from 1, the header being line 1.
  std::map<std::string_view, std::string_view> fields;

  std::string_view operator[](std::string_view column) const { return fields.at(column); }
  /// A whole number.
  int number(std::string_view column) const;
  /// One of the words that the column takes.
  std::string_view word(std::string_view column,
                        std::initializer_list<std::string_view> words) const;
  /// The items of a list, which stand between single blanks; none for an empty field.
  std::vector<std::string_view> list(std::string_view column) const;
};

/// The rows of a table that has at least these columns. Throws, naming the table and the line, if
/// the header lacks one or a row does not fit it.
std::vector<Row> readRows(const Table& table, std::initializer_list<std::string_view> columns);

/// Calls `read` with each row, and puts the table and the line before the message of what it
/// throws.
void forEachRow(const Table& table, const std::vector<Row>& rows, auto read);

/// The characters that the rules of the fields are made of.
inline constexpr std::string_view digits = "0123456789";
inline constexpr std::string_view smallLetters = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Whether the text is not empty and holds only these characters.
bool isMadeOf(std::string_view text, std::initializer_list<std::string_view> kinds);

/// "content/pools.tsv, line 4: " and a fault.
std::string located(const Table& table, std::size_t line, std::string_view fault);

/// Throws unless the text is a whole number.
int toNumber(std::string_view text);

/// The characters of a UTF-8 text, each as its bytes, or nothing if it is not valid UTF-8.
std::optional<std::vector<std::string_view>> characters(std::string_view text);

/// The text in double quotes, with each control character and each byte that is not UTF-8 written
/// as \xNN and each other character beyond ASCII but é as \uNNNN: so a message that quotes a field
/// stays one line, and shows a blank or a letter that only looks like one for what it is.
std::string quoted(std::string_view text);

void forEachRow(const Table& table, const std::vector<Row>& rows, auto read) {
  for (const Row& row : rows) {
    try {
      read(row);
    } catch (const std::exception& fault) {
      throw std::runtime_error(located(table, row.line, fault.what()));
    }
  }
}

}  // namespace quiz
