#pragma once

#include <array>

/// Every amount by which the score of a timed attempt moves.
namespace quiz::score {

struct Stakes {
  int reward;   ///< For leaving the question, whatever the answer.
  int penalty;  ///< Taken off again if the answer was wrong.
};

/// By question. The penalties of questions 7, 8, 9 and 11 are meant to be under their rewards.
inline constexpr std::array<Stakes, 15> stakes{{
    {0, 1000},
    {1000, 1000},
    {1000, 1000},
    {1000, 1000},
    {1200, 1200},
    {1300, 1300},
    {1500, 1400},
    {1700, 1600},
    {1800, 1500},
    {1900, 1900},
    {2000, 1500},
    {2100, 2100},
    {2200, 2200},
    {2300, 2300},
    {2500, 2500},
}};

inline constexpr int atStart = 1000;
/// Stands in for the reward of a question that ends the attempt before the last.
inline constexpr int earlyFinishReward = 1000;
/// For each second that is left when the last question is answered.
inline constexpr int timeBonus = 100;

}  // namespace quiz::score
