/*
 * Keeps one question at a time in a view that belongs to its user. The header goes in once and has
 * its two texts rewritten, while the picture and the buttons are removed and inserted again for
 * each question. A press reaches the user's handler as a right or a wrong answer.
 */
#include "app/question_board.hpp"

namespace app {
namespace {

constexpr Point pictureCentre{W / 2 - W / 5, H / 2 + H / 18.5};

// Slots run from 0 at the top to 3 at the bottom, with y at about 182, 292, 402 and 512.
constexpr Point answerCentre(int slot) {
  return {W / 2 + W / 3.55, H / 2 - H / 4.05 + slot * H / 6.55};
}

}  // namespace

void QuestionBoard::insertHeader(Point mistakes, Point counter) {
  view_.insert(picture(image::headerBar, {W / 1.2, H / 7}, {W / 2 + W / 18, H / 10}));
  mistakesText_ = view_.insert(text({}, mistakes));
  counterText_ = view_.insert(text({}, counter));
}

void QuestionBoard::show(const quiz::Attempt& attempt) {
  view_[mistakesText_].label.text = gl_.mistakes + std::to_string(attempt.wrongAnswers());
  view_[counterText_].label.text = gl_.picture + outOf(attempt.counter(), attempt.questionCount());

  const quiz::Question& question = attempt.question();
  for (const auto id : objects_) view_.remove(id);
  objects_.clear();
  const auto insertPicture = [&] {
    objects_.push_back(view_.insert(picture(quiz::pictureFile(question.record.picture),
                                            {W * 4 / 7.4, W * 3 / 7.4}, pictureCentre)));
  };

  if (picture_ == Picture::Below) insertPicture();
  // The buttons go in from the third label on; they never overlap, so this decides nothing seen.
  for (const std::size_t i : {2, 3, 0, 1}) {
    // Label 0 is the right answer, and the layout gives the slot of each label. With a layout of
    // 2, 0, 3, 1 the right answer stands in slot 2, at a y of about 402.
    const auto answer = i == 0 ? quiz::Answer::Right : quiz::Answer::Wrong;
    // The handler points to this board, so the board must stay in place for as long as its buttons
    // can be pressed.
    objects_.push_back(view_.insert(
        button(image::textButton, {W / 2.64, H / 8}, answerCentre(question.layout.at(i)),
               raised(std::string(question.record.labels.at(i)), H / 27.5),
               {[this, answer](const Object&) { onAnswer_(answer); }})));
  }
  if (picture_ == Picture::Above) insertPicture();
}

// Goes in before the first question, so that the picture lies over it. It is about 9 units wider
// and 11 higher than the picture, which leaves a border of about 5.
Object pictureFrame() { return picture(image::panel, {W * 4 / 7.3, W * 3 / 7.25}, pictureCentre); }

}  // namespace app
