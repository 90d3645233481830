#pragma once

#include <QObject>

#include <optional>

namespace receiver::model::tools::scatter_plot {

// A numeric axis whose bounds grow with the data; unset bounds read as 0.
class RealAxis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min NOTIFY minChanged)
    Q_PROPERTY(double max READ max NOTIFY maxChanged)

public:
    RealAxis() = default;

    double min() const { return m_min.value_or(0.0); }
    double max() const { return m_max.value_or(0.0); }
    bool isSet() const { return m_min.has_value() && m_max.has_value(); }

    void setBounds(double value);
    // Both bounds unset, each announced.
    void unset();

signals:
    void minChanged();
    void maxChanged();

private:
    std::optional<double> m_min;
    std::optional<double> m_max;
};

} // namespace receiver::model::tools::scatter_plot
