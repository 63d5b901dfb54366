/*
 * Keeps the app's documents, adverts and dice in memory, where a test can script what they return
 * and read what was asked of them.
 */
#pragma once

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace test {

/// What the app has asked of the services, in order.
using Log = std::vector<std::string>;

struct MemoryDocuments : engine::Documents {
  // A save is logged even if it fails, and a damaged one still returns true, so the caller can
  // learn of the damage only by reading back.
  bool saveValue(const std::string& name, std::string_view text) override {
    log.push_back("save " + name);
    if (writable) files[name] = damage.value_or(text);
    return writable;
  }
  std::optional<std::string> loadValue(const std::string& name) override {
    if (unreadable.contains(name)) return std::nullopt;
    return files.contains(name) ? files[name] : "";
  }

  // Throws if there is no such file or its text does not parse.
  nlohmann::json json(const std::string& name) const {
    return nlohmann::json::parse(files.at(name));
  }

  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;
  bool writable = true;
  std::optional<std::string_view> damage;  ///< What a save leaves in place of its text.
  Log log;
};

struct FakeBanner : engine::BannerAdverts {
  void setUp(std::string_view provider, std::string_view unit, Listener given) override {
    setUps.push_back(std::string(provider) + ' ' + std::string(unit));
    listener = std::move(given);
  }
  void show(engine::Point topLeft) override { shownAt = topLeft; }
  void hide() override { shownAt.reset(); }

  Log setUps;
  Listener listener;
  std::optional<engine::Point> shownAt;
};

// Writes to a log it does not own, which must outlive it; given the documents' log, it puts saves
// and adverts in one order.
struct FakeInterstitial : engine::InterstitialAdverts {
  explicit FakeInterstitial(Log& log) : log(log) {}

  void setUp(std::string_view publisherKey) override {
    log.push_back("set up " + std::string(publisherKey));
  }
  void enableCaching() override { log.emplace_back("cache"); }
  void show() override {
    log.emplace_back("interstitial");
    ++requests;
  }

  Log& log;
  int requests = 0;
};

/// Gives the scripted rolls, and after them seeded ones.
struct Dice {
  int operator()(int sides) {
    sidesAsked.push_back(sides);
    // The sides limit seeded rolls only; a scripted one is returned as it stands.
    if (script.empty()) return std::uniform_int_distribution(1, sides)(chance);
    const int roll = script.front();
    script.pop_front();
    return roll;
  }

  std::deque<int> script;
  std::vector<int> sidesAsked;
  // The fixed seed repeats the same rolls from run to run.
  std::mt19937 chance{1};
};

}  // namespace test
