#pragma once

#include <optional>

#include "app/banner.hpp"
#include "app/question_board.hpp"
#include "app/screen.hpp"
#include "quiz/picture_attempt.hpp"

namespace app {

/// Any of the picture levels: its five questions, and then the panel with the result.
class PictureLevelScreen : public Screen {
 public:
  PictureLevelScreen(Context& context, const quiz::PictureLevel& level)
      : Screen(context), level_(level) {}

 private:
  void create() override;
  void show() override;
  void hide() override { banner_.hide(); }
  void navigate(const Object& button) override;

  void answer(quiz::Answer answer);
  void finish();
  std::string nextScene() const;

  const quiz::PictureLevel& level_;
  Banner banner_{context};
  QuestionBoard board_{view, context.gl, [this](quiz::Answer given) { answer(given); }};
  std::optional<quiz::PictureAttempt> attempt_;
};

}  // namespace app
