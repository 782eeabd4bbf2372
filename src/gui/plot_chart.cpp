#include "gui/plot_chart.h"

#include <QDateTime>
#include <QGraphicsLayout>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "concentrator/plot_series.h"

namespace voz::gui {

namespace {

// The axis shows local time: a device time is the same clock reading here.
qreal axisTime(TDateTime time) {
    const double days = std::floor(time);
    const auto ms = static_cast<int>(std::lround((time - days) * 86400000.0));
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    return static_cast<qreal>(QDateTime(date, QTime(0, 0).addMSecs(ms)).toMSecsSinceEpoch());
}

}  // namespace

PlotChart::PlotChart(PlotSeries& series, QWidget* parent)
    // Made with its chart: a view made without one makes a default chart that setChart would
    // only release, not delete.
    : QChartView(new QChart, parent),
      series_(series),
      good_(new QLineSeries),
      bad_(new QScatterSeries),
      timeAxis_(new QDateTimeAxis),
      valueAxis_(new QValueAxis),
      change_(series.OnChange, [this] { redraw(); }) {
    setObjectName("Plot");
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    good_->setObjectName("GoodPoints");
    bad_->setObjectName("BadCheckPoints");
    bad_->setName("ошибка КС");
    bad_->setColor(Qt::red);
    bad_->setMarkerSize(9);
    chart->addSeries(good_);
    chart->addSeries(bad_);
    timeAxis_->setFormat("dd.MM.yy hh:mm");
    valueAxis_->setLabelFormat("%.6g");
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    for (QXYSeries* s : {static_cast<QXYSeries*>(good_), static_cast<QXYSeries*>(bad_)}) {
        s->attachAxis(timeAxis_);
        s->attachAxis(valueAxis_);
    }
    redraw();
}

void PlotChart::redraw() {
    QList<QPointF> good;
    QList<QPointF> bad;
    for (const PlotPoint& p : series_.Points())
        (p.Good ? good : bad).append(QPointF(axisTime(p.Time), p.Value));
    good_->replace(good);
    bad_->replace(bad);
    good_->setName(QString::fromStdString(series_.Title()));
    bad_->setVisible(!bad.isEmpty());
    const auto& points = series_.Points();
    // Nothing read yet: an empty panel rather than axes of nothing.
    chart()->legend()->setVisible(!points.empty());
    timeAxis_->setVisible(!points.empty());
    valueAxis_->setVisible(!points.empty());
    if (points.empty()) return;
    // The points are in time order; a single one still gets a span to be drawn in.
    const qreal first = axisTime(points.front().Time);
    const qreal last = std::max(axisTime(points.back().Time), first + 60000.0);
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)),
                        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last)));
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(),
        [](const PlotPoint& a, const PlotPoint& b) { return a.Value < b.Value; });
    const double margin = std::max((high->Value - low->Value) * 0.05, 0.5);
    valueAxis_->setRange(low->Value - margin, high->Value + margin);
    valueAxis_->applyNiceNumbers();
    // The axes' widths follow their new labels only when laid out again.
    chart()->layout()->invalidate();
}

}  // namespace voz::gui
