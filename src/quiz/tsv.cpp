/*
 * Turns tab-separated text into rows, with faults that name the place. readRows checks the header
 * and the shape of the lines; the readers of Row check a field's meaning when it is asked for.
 * Rows, lists and characters are views into the text they came from, which must outlive them.
 * characters and quoted share one UTF-8 decoder, but the first gives up at a bad byte where the
 * second shows it and goes on.
 */
#include "quiz/tsv.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace quiz {
namespace {

/// The pieces between the separators; none for the empty text.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // A start equal to the size still yields a piece, the empty one after a closing separator: "a\t"
  // gives "a" at 0 and "" at 2, and the next start, 3, ends the loop.
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Without the cast, the bytes from 0x80 up would be negative where char is signed, and count as
// control characters.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

/// A byte as \\xNN or a character as \\uNNNN.
std::string escaped(std::uint32_t value, bool isByte) {
  std::ostringstream text;
  // The width is a minimum: a tab gives \x09, and U+1F600 keeps all its five digits.
  text << (isByte ? "\\x" : "\\u") << std::uppercase << std::hex << std::setfill('0')
       << std::setw(isByte ? 2 : 4) << value;
  return text.str();
}

/// Whether a character is shown as it is in a message: those that are plainly themselves.
bool isPlain(std::string_view character) {
  return character == "\u00e9" || (character.size() == 1 && !isControl(character.front()));
}

std::string plural(std::size_t count, const std::string& thing) {
  return std::to_string(count) + ' ' + thing + (count == 1 ? "" : "s");
}

/// The length of the UTF-8 character at the start of the text, or 0 if none begins there.
std::size_t characterLength(std::string_view text, char32_t& character) {
  // The text must not be empty, since its first byte is read at once. The character is meaningful
  // only with a length other than 0.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t least = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, least = 0x80, character = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, least = 0x800, character = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, least = 0x10000, character = lead & 0x07;
  } else {
    return 0;
  }
  // Keeps the loop from reading past the end of a text that is cut off inside a character.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    // Each further byte adds six bits: for é, 0xc3 leaves 3, and 0xa9 makes it 3 * 64 + 0x29 =
    // 0xe9.
    character = character << 6 | (byte(i) & 0x3f);
  }
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  // Refuses spellings longer than needed: 0xe0 0x80 0x80 decodes to 0, below the 0x800 that three
  // bytes start from.
  return character < least || character > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

int Row::number(std::string_view column) const {
  // A column that the row lacks throws std::out_of_range, which is not a runtime_error and so
  // passes through unchanged.
  try {
    return toNumber((*this)[column]);
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(std::string(column) + ' ' + fault.what());
  }
}

std::string_view Row::word(std::string_view column,
                           std::initializer_list<std::string_view> words) const {
  const std::string_view field = (*this)[column];
  if (std::ranges::find(words, field) != words.end()) return field;
  std::string choice;
  for (const std::string_view word : words) {
    choice += (choice.empty() ? "" : " or ") + std::string(word);
  }
  throw std::runtime_error(std::string(column) + " is " + quoted(field) + ", not " + choice);
}

std::vector<std::string_view> Row::list(std::string_view column) const {
  const std::string_view field = (*this)[column];
  const auto fault = [&](std::string_view what) {
    return std::runtime_error(std::string(column) + ' ' + quoted(field) + ' ' + std::string(what));
  };
  // With these three ruled out, split can give no empty item; an empty field passes them all and
  // gives an empty list.
  if (field.starts_with(' ')) throw fault("begins with a blank");
  if (field.ends_with(' ')) throw fault("ends with a blank");
  if (field.find("  ") != std::string_view::npos) throw fault("has a doubled blank");
  return split(field, ' ');
}

std::vector<Row> readRows(const Table& table, std::initializer_list<std::string_view> columns) {
  std::string_view text = table.text;
  // Takes off one line end, so a second one at the end of the text is still reported as an empty
  // line.
  if (text.ends_with('\n')) text.remove_suffix(1);
  const auto lines = split(text, '\n');
  const auto header = split(lines.empty() ? "" : lines.front(), '\t');
  for (const std::string_view column : columns) {
    const auto count = std::ranges::count(header, column);
    if (count == 1) continue;
    std::string among;
    for (const std::string_view name : header) among += (among.empty() ? "" : ", ") + quoted(name);
    throw std::runtime_error(
        located(table, 1,
                (count == 0 ? "there is no column " : "there is more than one column ") +
                    quoted(column) + " among " + among));
  }

  std::vector<Row> rows;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const auto fault = [&](const std::string& what) {
      return std::runtime_error(located(table, line + 1, what));
    };
    if (lines[line].empty()) throw fault("the line is empty");
    const auto fields = split(lines[line], '\t');
    if (fields.size() != header.size()) {
      throw fault("the row has " + plural(fields.size(), "field") + ", the header " +
                  std::to_string(header.size()));
    }
    Row& row = rows.emplace_back(Row{.line = line + 1});
    for (std::size_t i = 0; i < header.size(); ++i) {
      // A carriage return before the line end stays in the last field and is caught here.
      if (std::ranges::any_of(fields[i], isControl)) {
        throw fault(std::string(header[i]) + ' ' + quoted(fields[i]) +
                    " holds a control character");
      }
      row.fields[header[i]] = fields[i];
    }
  }
  return rows;
}

bool isMadeOf(std::string_view text, std::initializer_list<std::string_view> kinds) {
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return std::ranges::any_of(
        kinds, [&](std::string_view kind) { return kind.find(c) != std::string_view::npos; });
  });
}

std::string located(const Table& table, std::size_t line, std::string_view fault) {
  return std::string(table.name) + ", line " + std::to_string(line) + ": " + std::string(fault);
}

int toNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Tested first, as the next condition would also catch it and say that it is not a number.
  if (error == std::errc::result_out_of_range) {
    throw std::runtime_error(quoted(text) + " is out of range");
  }
  // from_chars stops at the first byte that does not fit, so "12a" is caught by where it stopped.
  // It takes a minus sign, but no plus and no leading blank.
  if (error != std::errc{} || stop != end) {
    throw std::runtime_error(quoted(text) + " is not a number");
  }
  return number;
}

std::optional<std::vector<std::string_view>> characters(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = characterLength(text, character);
    if (length == 0) return std::nullopt;
    pieces.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return pieces;
}

std::string quoted(std::string_view text) {
  std::string result = "\"";
  while (!text.empty()) {
    char32_t character = 0;
    const std::size_t length = characterLength(text, character);
    if (length == 0) {
      result += escaped(static_cast<unsigned char>(text.front()), true);
      // Moves on by a single byte, so that a valid character right after a bad byte is still
      // shown.
      text.remove_prefix(1);
      continue;
    }
    const std::string_view shown = text.substr(0, length);
    result += isPlain(shown) ? std::string(shown) : escaped(character, length == 1);
    text.remove_prefix(length);
  }
  return result + '"';
}

}  // namespace quiz
