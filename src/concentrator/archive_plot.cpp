/*
 * Turns archive entries into plot points for one column, skipping records with a zero time or a
 * blank value; the stable sort keeps records with equal times in the order they were read.
 */
#include "concentrator/archive_plot.h"

#include <algorithm>

namespace voz {

std::vector<PlotPoint> ColumnPoints(const std::vector<ArchiveEntry>& entries,
                                    const ArchiveColumn& column) {
    std::vector<PlotPoint> points;
    points.reserve(entries.size());
    for (const ArchiveEntry& e : entries) {
        if (e.Record->Time == 0) continue;
        const TVariant value = ColumnValue(*e.Record, column);
        if (value.isBlank()) continue;
        points.push_back({e.Record->Time, value.toDouble(), e.Result.ok()});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.Time < b.Time; });
    return points;
}

}  // namespace voz
