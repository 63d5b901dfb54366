#pragma once

#include <functional>
#include <vector>

#include "app/widgets.hpp"
#include "quiz/attempt.hpp"

namespace app {

/// What the levels of both games show of an attempt: the header with its two counts, the car's
/// picture and the four answer buttons.
class QuestionBoard {
 public:
  using AnswerHandler = std::function<void(quiz::Answer)>;

  /// Where a question's picture lies in the stack: under its answer buttons, or over them.
  enum class Picture { Below, Above };

  QuestionBoard(engine::View& view, const state::Texts& gl, AnswerHandler onAnswer,
                Picture picture = Picture::Below)
      : view_(view), gl_(gl), onAnswer_(std::move(onAnswer)), picture_(picture) {}

  /// Must come before `show`.
  void insertHeader(Point mistakes, Point counter);
  /// Renews the counts, and puts the attempt's question in place of the one before.
  void show(const quiz::Attempt& attempt);

 private:
  engine::View& view_;
  const state::Texts& gl_;
  AnswerHandler onAnswer_;
  Picture picture_;
  engine::View::Id mistakesText_{}, counterText_{};
  std::vector<engine::View::Id> objects_;
};

/// Shows as a thin border about the question's picture.
Object pictureFrame();

}  // namespace app
