#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace quiz {

/// A line of a table: its fields by the names in the header. They point into the table's text.
using Row = std::map<std::string_view, std::string_view>;

/// The rows of a tab-separated table. Throws if one does not fit the header.
std::vector<Row> readRows(std::string_view table);

/// The pieces between the separators; none for the empty text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Throws unless the text is a whole number.
int toNumber(std::string_view text);

}  // namespace quiz
