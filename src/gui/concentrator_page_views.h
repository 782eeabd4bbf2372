#pragma once

class QWidget;

namespace voz {
class TArchivePage;
class TConfigurationPage;
class TDevicePage;
class TPollPage;
}  // namespace voz

namespace voz::gui {

// The views of the concentrator window's pages, each bound to its page model.
QWidget* deviceView(TDevicePage& page, QWidget* parent);
QWidget* configurationView(TConfigurationPage& page, QWidget* parent);
QWidget* pollView(TPollPage& page, QWidget* parent);
QWidget* archiveView(TArchivePage& page, QWidget* parent);

}  // namespace voz::gui
