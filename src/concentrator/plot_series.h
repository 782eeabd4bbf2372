#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "devices/date_time.h"

namespace voz {

struct PlotPoint {
    TDateTime Time = 0;
    double Value = 0;
    bool Good = true;  // false: the record it came from failed a check
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// What a chart shows: one named series of points in time order. A view draws it and redraws
// on OnChange.
class PlotSeries {
  public:
    const std::string& Title() const { return title_; }
    const std::vector<PlotPoint>& Points() const { return points_; }
    std::size_t GoodCount() const;

    void setSeries(std::string title, std::vector<PlotPoint> points);
    void clear() { setSeries({}, {}); }

    Signal<> OnChange;

  private:
    std::string title_;
    std::vector<PlotPoint> points_;
};

}  // namespace voz
