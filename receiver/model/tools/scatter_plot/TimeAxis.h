#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

namespace receiver::model::tools::scatter_plot {

// The time axis of the height graph. Its upper bound runs up to one step
// ahead of the newest point and moves in steps; once the span would pass the
// limit it asks to stop instead (interruptByTime). Duration in whole minutes.
class TimeAxis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime min READ min NOTIFY minChanged)
    Q_PROPERTY(QDateTime max READ max NOTIFY maxChanged)
    Q_PROPERTY(qlonglong duration READ duration NOTIFY durationChanged)

public:
    static constexpr qint64 step = 60;     // seconds
    static constexpr qint64 limit = 86400; // seconds, one day

    TimeAxis();

    QDateTime min() const { return m_min.value_or(QDateTime()); }
    QDateTime max() const { return m_max.value_or(QDateTime()); }
    qlonglong duration() const { return m_duration; }

    void setBounds(QDateTime const& time);
    void clear();

signals:
    void minChanged();
    void maxChanged();
    void durationChanged();
    void interruptByTime();

private:
    void updateDuration();

    std::optional<QDateTime> m_min;
    std::optional<QDateTime> m_max;
    qlonglong m_duration = 0;
};

} // namespace receiver::model::tools::scatter_plot
