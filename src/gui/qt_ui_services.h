/*
 * Adapts UiServices to Qt dialogs shown modally over a parent widget, which can be replaced after
 * construction and is not owned.
 */
#pragma once

#include "base/ui_services.h"

class QWidget;

namespace voz::gui {

// The form's dialogs as Qt dialogs over a parent window.
class QtUiServices final : public UiServices {
  public:
    explicit QtUiServices(QWidget* parent = nullptr) : parent_(parent) {}
    // Dialogs opened after this call use the new parent. A null parent leaves them with no owner
    // window.
    void setParent(QWidget* parent) { parent_ = parent; }

    Result messageBox(const std::string& caption, const std::string& text, MessageKind kind,
                      Buttons buttons) override;
    std::optional<std::string> openFileDialog(const FileDialog& dialog) override;
    std::optional<std::string> saveFileDialog(const FileDialog& dialog) override;
    std::optional<int> askNumber(const std::string& caption, const std::string& prompt,
                                 int initial) override;
    std::optional<int> askLimitedNumber(const NumberDialog& dialog) override;

  private:
    std::optional<std::string> fileDialog(const FileDialog& dialog, bool save);

    // Not owned; it must stay valid while any dialog can be opened.
    QWidget* parent_;
};

}  // namespace voz::gui
