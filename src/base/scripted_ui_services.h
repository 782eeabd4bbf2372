#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/ui_services.h"

namespace voz {

// Dialogs answered from queued answers and recorded, for tests and for the command line.
// A dialog without a queued answer is cancelled (a message box answers with its first
// button).
class ScriptedUiServices final : public UiServices {
  public:
    struct Message {
        std::string caption;
        std::string text;
        MessageKind kind;
    };

    void answerMessage(Result result) { messageAnswers_.push_back(result); }
    void answerOpen(std::optional<std::string> path) { openAnswers_.push_back(std::move(path)); }
    void answerSave(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    void answerNumber(std::optional<int> number) { numberAnswers_.push_back(number); }

    Result messageBox(const std::string& caption, const std::string& text, MessageKind kind,
                      Buttons buttons) override;
    std::optional<std::string> openFileDialog(const FileDialog& dialog) override;
    std::optional<std::string> saveFileDialog(const FileDialog& dialog) override;
    std::optional<int> askNumber(const std::string& caption, const std::string& prompt,
                                 int initial) override;
    // Records the prompt, then answers as askNumber does, within the limits.
    std::optional<int> askLimitedNumber(const NumberDialog& dialog) override;

    // Every message shown, in order.
    const std::vector<Message>& messages() const { return messages_; }
    // Every file dialog opened, in order.
    const std::vector<FileDialog>& fileDialogs() const { return fileDialogs_; }
    // Every limited number prompt, in order.
    const std::vector<NumberDialog>& numberDialogs() const { return numberDialogs_; }

  private:
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers);

    std::deque<Result> messageAnswers_;
    std::deque<std::optional<std::string>> openAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    std::deque<std::optional<int>> numberAnswers_;
    std::vector<Message> messages_;
    std::vector<FileDialog> fileDialogs_;
    std::vector<NumberDialog> numberDialogs_;
};

}  // namespace voz
