#pragma once

#include <functional>
#include <vector>

#include "app/widgets.hpp"
#include "quiz/question.hpp"

namespace app {

/// The car's picture and the four answer buttons, as the levels of both games show them.
class QuestionBoard {
 public:
  using AnswerHandler = std::function<void(quiz::Answer)>;

  QuestionBoard(engine::View& view, AnswerHandler onAnswer)
      : view_(view), onAnswer_(std::move(onAnswer)) {}

  /// Shows the question in place of the one before.
  void ask(const quiz::Question& question);

 private:
  engine::View& view_;
  AnswerHandler onAnswer_;
  std::vector<engine::View::Id> objects_;
};

/// Shows as a thin border about the question's picture.
Object pictureFrame();
Object headerBar();

}  // namespace app
