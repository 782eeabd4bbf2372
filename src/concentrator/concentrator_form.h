#pragma once

#include <optional>
#include <string_view>

#include "base/event_loop.h"
#include "base/page_control.h"
#include "base/settings_store.h"
#include "base/ui_services.h"
#include "concentrator/archive_page.h"
#include "concentrator/configuration_page.h"
#include "concentrator/connection_bar.h"
#include "concentrator/device_page.h"
#include "concentrator/poll_page.h"
#include "terminal/form_placement.h"

namespace voz {

// The concentrator window without its view: the connection bar and the pages, which talk to
// one concentrator on the main window's port through the bar.
class TConcentratorForm {
  public:
    static constexpr std::string_view Caption = "Концентратор";
    // Its settings live in the main window's store under this group.
    static constexpr std::string_view Section = "ConcentratorForm";

    TConcentratorForm(EventLoop& loop, UiServices& ui, TCustomPort* port, LineUse& line,
                      TDevicePage::NowFunction now = NowDateTime);

    TConnectionBar Bar;
    PageControl Pages;  // "Устройство", "Конфигурация", "Архив", "Опрос"
    TDevicePage DevicePage;
    TConfigurationPage ConfigurationPage;
    TArchivePage ArchivePage;
    TPollPage PollPage;

    // Restores the bar, the last page and the poll period, and answers the placement.
    std::optional<FormPlacement> LoadSettings(SettingsStore& store);
    void SaveSettings(SettingsStore& store, const FormPlacement& placement) const;

  private:
    UiServices& ui_;
};

}  // namespace voz
