/*
 * Holds one chart series and notifies its view; GoodCount counts the points not marked as coming
 * from a failed record.
 */
#include "concentrator/plot_series.h"

#include <algorithm>

namespace voz {

std::size_t PlotSeries::GoodCount() const {
    return static_cast<std::size_t>(
        std::count_if(points_.begin(), points_.end(), [](const PlotPoint& p) { return p.Good; }));
}

void PlotSeries::setSeries(std::string title, std::vector<PlotPoint> points) {
    title_ = std::move(title);
    points_ = std::move(points);
    // Fires on every set, including clear and a set with unchanged data.
    OnChange();
}

}  // namespace voz
