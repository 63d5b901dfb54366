/*
 * Holds values in memory and merges them with a JSON file. What load finds decides what later
 * calls do: save refuses after a failed read, loadOrCreate writes when there was no object, and
 * saveAndReadBack accepts only a full set of keys.
 */
#include "state/table.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace state {
namespace {

using nlohmann::json;

/// Encoding recurses, so what is nested deeper than this is cut off to spare the stack.
constexpr int deepestNesting = 100;

void prune(json& value, int levelsLeft) {
  if (!value.is_structured()) return;
  if (levelsLeft == 0) {
    value = nullptr;
    return;
  }
  for (json& member : value) prune(member, levelsLeft - 1);
}

/// Each takes the stored value if it is of the right type, and gives whether it was.
bool take(int& number, const json& stored) {
  if (!stored.is_number()) return false;
  const auto value = stored.get<double>();
  // The range is tested before the cast, which is undefined for a double that int cannot hold. 5.0
  // passes; 1.5 and -1e99 do not.
  if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max()) return false;
  number = static_cast<int>(value);
  return true;
}

bool take(std::string& text, const json& stored) {
  if (stored.is_string()) stored.get_to(text);
  return stored.is_string();
}

}  // namespace

Table::Table(engine::Documents& documents, std::string file, Values defaults)
    : documents_(&documents), file_(std::move(file)), values_(std::move(defaults)) {}

void Table::load() {
  const std::optional<std::string> text = documents_->loadValue(file_);
  json object = json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    found_ = text ? Found::NoObject : Found::Unreadable;
    return;
  }

  found_ = Found::AllKeys;
  for (auto& [key, value] : values_) {
    // A missing key is added here as null, which neither take accepts, so the old value stays; the
    // erase below removes it again.
    const json& stored = object[key];
    if (!std::visit([&](auto& held) { return take(held, stored); }, value)) {
      found_ = Found::SomeKeys;
    }
    object.erase(key);
  }
  prune(object, deepestNesting);
  foreign_ = object.dump();
}

void Table::loadOrCreate() {
  load();
  if (found_ == Found::NoObject) save();
}

void Table::catchUp() {
  const Values held = values_;
  load();
  // With 5 held and 3 in the file, load puts 3 and this brings back 5.
  for (auto& [key, value] : values_) value = std::max(value, held.at(key));
}

bool Table::save() const {
  if (found_ == Found::Unreadable) return false;
  json object = json::parse(foreign_);
  for (const auto& [key, value] : values_) {
    object[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  return documents_->saveValue(file_, object.dump());
}

void Table::saveAndReadBack() {
  if (!save()) return;
  // Reads into a copy, so a bad read back leaves this table as it was.
  Table stored = *this;
  stored.load();
  if (stored.found_ == Found::AllKeys) *this = std::move(stored);
}

}  // namespace state
