#pragma once

#include <QtCharts/QChartView>

#include "base/signal.h"

class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace voz {
class PlotSeries;
}

namespace voz::gui {

// A chart of a PlotSeries over time, redrawn when it changes: the good points as a line, the
// points of records that failed a check as marks of their own.
class PlotChart : public QChartView {
  public:
    PlotChart(PlotSeries& series, QWidget* parent);

  private:
    void redraw();

    PlotSeries& series_;
    QLineSeries* good_;
    QScatterSeries* bad_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* valueAxis_;
    Subscription<> change_;
};

}  // namespace voz::gui
