#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services.hpp"

namespace state {

/// Numbers and texts by key, kept in one file as a JSON object. Every key of the defaults always
/// holds a value of its default's type, whatever the file says; other keys are carried along.
class Table {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>>;

  /// Starts with the defaults, and does not touch the file yet.
  Table(engine::Documents& documents, std::string file, Values defaults);

  /// Takes whatever sound values the file holds.
  void load();
  /// Loads the file, or writes it if it is missing or holds no JSON object.
  void loadOrCreate();
  /// Raises each number to the file's, if that is higher. The file may have been out of reach at
  /// the start, or another copy of the game may have written it since.
  void catchUp();
  /// Refuses if the last load could not read the file: what it holds would be lost unseen.
  bool save() const;
  /// Keeps what is in memory unless the save works and the file reads back with every key.
  void saveAndReadBack();

  int number(const std::string& key) const { return std::get<int>(values_.at(key)); }
  const std::string& text(const std::string& key) const {
    return std::get<std::string>(values_.at(key));
  }
  void set(const std::string& key, int number) { values_.at(key) = number; }

 private:
  enum class Found { Unreadable, NoObject, SomeKeys, AllKeys };

  engine::Documents* documents_;
  std::string file_;
  Values values_;
  Found found_ = Found::NoObject;  ///< By the last load.
  std::string foreign_ = "{}";     ///< The members of the file that mean nothing to us, as JSON.
};

}  // namespace state
