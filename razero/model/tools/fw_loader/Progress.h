#pragma once

#include <QObject>

namespace razero::model::tools::fw_loader {

// Bytes of the running firmware copy: the total and how many are done.
class Progress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double size READ size NOTIFY sizeChanged)
    Q_PROPERTY(qlonglong step READ step NOTIFY stepChanged)

public:
    double size() const { return static_cast<double>(m_size); }
    qlonglong step() const { return m_step; }

    void setSize(qint64 size);
    void addStep(qint64 bytes);
    // Back to nothing copied; the views close their progress dialog.
    void reset();

signals:
    void sizeChanged();
    void stepChanged();
    void finished();

private:
    qint64 m_size = 0;
    qint64 m_step = 0;
};

} // namespace razero::model::tools::fw_loader
