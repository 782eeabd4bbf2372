/*
 * Answers each dialog from its own queue of scripted answers, oldest first, and records the
 * message boxes, file dialogs and limited number prompts it was asked for so tests can check them
 * afterwards. An empty queue gives no answer, which callers read as a cancel.
 */
#include "base/scripted_ui_services.h"

namespace voz {

// Takes the oldest queued answer; an empty queue gives nullopt, the same as a queued cancel.
template <typename T>
std::optional<T> ScriptedUiServices::next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

UiServices::Result ScriptedUiServices::messageBox(const std::string& caption,
                                                  const std::string& text, MessageKind kind,
                                                  Buttons buttons) {
    messages_.push_back({caption, text, kind});
    if (!messageAnswers_.empty()) {
        const Result result = messageAnswers_.front();
        messageAnswers_.pop_front();
        return result;
    }
    // Without a queued answer, Ok and OkCancel give Ok and the Yes/No kinds give Yes, so the first
    // button wins.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Result::Ok : Result::Yes;
}

std::optional<std::string> ScriptedUiServices::openFileDialog(const FileDialog& dialog) {
    fileDialogs_.push_back(dialog);
    return next(openAnswers_);
}

std::optional<std::string> ScriptedUiServices::saveFileDialog(const FileDialog& dialog) {
    fileDialogs_.push_back(dialog);
    return next(saveAnswers_);
}

// Caption, prompt and initial value are neither recorded nor used; only the number queue decides.
std::optional<int> ScriptedUiServices::askNumber(const std::string&, const std::string&, int) {
    return next(numberAnswers_);
}

std::optional<int> ScriptedUiServices::askLimitedNumber(const NumberDialog& dialog) {
    numberDialogs_.push_back(dialog);
    // The base version calls askNumber, so the answer comes from the number queue and is clamped:
    // a queued 500 with limits 1..99 gives 99.
    return UiServices::askLimitedNumber(dialog);
}

}  // namespace voz
