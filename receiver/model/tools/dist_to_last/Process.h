/*
 * Holds the state of one measurement and reacts to its own signals, which others emit to control
 * it. Start and stop begin and end a run, while idle and update pause and resume its messages and
 * leave the active flag as it is. New data and errors arrive through the observer calls, which
 * renew the cached numbers and signal the views.
 */
#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/tools/dist_to_last/IProcess.h"

#include <QObject>
#include <QString>

namespace receiver::model::tools::dist_to_last {

// The running measurement of the distance-to-last tool: the two distances,
// the azimuth in whole degrees and the solution text of the latest position.
class Process : public QObject, public data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString solution READ solution NOTIFY solutionChanged)
    Q_PROPERTY(double dist2d READ dist2d NOTIFY dist2dChanged)
    Q_PROPERTY(double dist3d READ dist3d NOTIFY dist3dChanged)
    Q_PROPERTY(qsizetype azimuth READ azimuth NOTIFY azimuthChanged)

public:
    using dec_deg_t = double;

    explicit Process(data::tools::dist_to_last::IProcess& process)
        : m_process(process)
    {
        // The data object is only referenced: it must outlive this one, whose destructor detaches
        // the observer again.
        m_process.msg().attachObserver(this);
        connect(this, &Process::update, this, [this] {
            // Resumes only a run that was started before; without the check an update would start
            // the messages with no starting point set.
            if (m_active)
                m_process.msg().start();
        });
        connect(this, &Process::idle, this, [this] {
            if (m_active)
                m_process.msg().stop();
        });
        connect(this, &Process::start, this, &Process::onStart);
        connect(this, &Process::stop, this, [this] {
            // With the flag cleared, later update and idle signals do nothing until the next
            // start.
            setActive(false);
            m_process.msg().stop();
            m_process.msg().clear();
        });
    }
    ~Process() override;

    bool active() const { return m_active; }
    // Read from the data object on each call, unlike the cached distances, so solutionChanged only
    // tells the views to read again.
    QString solution() const { return m_process.solution(); }
    double dist2d() const { return m_dist2d; }
    double dist3d() const { return m_dist3d; }
    qsizetype azimuth() const { return m_azimuth; }

    // An azimuth in degrees as shown: 0 to 360 in whole degrees, halves
    // away from zero, NaN as 0.
    static qsizetype wholeDegrees(double azimuth);

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void start(double lat, double lon, double alt);
    void stop();
    void activeChanged();
    void solutionChanged();
    void dist2dChanged();
    void dist3dChanged();
    void azimuthChanged();
    void interruptedByTimeout();

private:
    void onStart(dec_deg_t lat, dec_deg_t lon, double alt);
    void refresh();
    void setActive(bool value);

    data::tools::dist_to_last::IProcess& m_process;
    bool m_active = false;
    double m_dist2d = 0;
    double m_dist3d = 0;
    qsizetype m_azimuth = 0;
};

} // namespace receiver::model::tools::dist_to_last
