#pragma once

#include <vector>

#include "concentrator/archive_table.h"
#include "concentrator/plot_series.h"

namespace voz {

// The points of one column over time, in time order (an archive that wrapped round is read
// out of it): one per record that has a time and a value; a record that failed its checks
// gives a point that is not good.
std::vector<PlotPoint> ColumnPoints(const std::vector<ArchiveEntry>& entries,
                                    const ArchiveColumn& column);

}  // namespace voz
