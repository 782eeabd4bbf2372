#pragma once

#include <QString>
#include <string>

namespace voz::gui {

// Turns a filter of "Description|*.Ext;*.Ext2" pairs into Qt's "Description (*.Ext *.ext)"
// list, one per ";;". Every pattern is offered in lower case too, since file names on Linux
// are case sensitive and files are saved with the lower-case default extension.
QString qtNameFilters(const std::string& filter);

// The suffix QFileDialog appends: "*.voz" or ".voz" give "voz".
QString qtDefaultSuffix(const std::string& defaultExt);

}  // namespace voz::gui
