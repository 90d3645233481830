/*
 * Holds what is known of a selected point as finished texts and a flag. The properties have no
 * WRITE, so a view can only read them, and values enter through the setters. The fields are
 * independent: clearing the flag leaves the texts as they are.
 */
#pragma once

#include <QObject>
#include <QString>

namespace receiver::model::tools::scatter_plot {

// The texts of the selected point, written by the scatter-plot model.
class Info : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(QString lat READ lat NOTIFY latChanged)
    Q_PROPERTY(QString lon READ lon NOTIFY lonChanged)
    Q_PROPERTY(QString hgt READ hgt NOTIFY hgtChanged)
    Q_PROPERTY(QString sol READ sol NOTIFY solChanged)
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)

public:
    Info() = default;

    bool selection() const { return m_selection; }
    // The text getters return copies, which are cheap because QString shares its data.
    QString lat() const { return m_lat; }
    QString lon() const { return m_lon; }
    QString hgt() const { return m_hgt; }
    QString sol() const { return m_sol; }
    QString time() const { return m_time; }

    // Each stores the value and announces it.
    void setSelection(bool value);
    void setLat(QString const& value);
    void setLon(QString const& value);
    void setHgt(QString const& value);
    void setSol(QString const& value);
    void setTime(QString const& value);

signals:
    void selectionChanged();
    void latChanged();
    void lonChanged();
    void hgtChanged();
    void solChanged();
    void timeChanged();

private:
    // At the start nothing is selected and all texts are empty.
    bool m_selection = false;
    QString m_lat;
    QString m_lon;
    QString m_hgt;
    QString m_sol;
    QString m_time;
};

} // namespace receiver::model::tools::scatter_plot
