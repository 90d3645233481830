#pragma once

#include <QObject>

namespace razero_modem::model::tools::fwLoader {

// The counters of a firmware upload as the progress popup shows them.
class Progress : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 curSize READ curSize NOTIFY curSizeChanged)
    Q_PROPERTY(qint64 fileSize READ fileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(int countValids READ countValids NOTIFY countValidsChanged)
    Q_PROPERTY(int countRepeats READ countRepeats NOTIFY countRepeatsChanged)
    Q_PROPERTY(int countBlocks READ countBlocks NOTIFY countBlocksChanged)

public:
    qint64 curSize() const { return m_curSize; }
    qint64 fileSize() const { return m_fileSize; }
    int countValids() const { return m_countValids; }
    int countRepeats() const { return m_countRepeats; }
    int countBlocks() const { return m_countBlocks; }

    // Takes the new counters and announces each one that changed.
    void set(qint64 curSize, qint64 fileSize, int valids, int repeats, int blocks);

signals:
    void curSizeChanged();
    void fileSizeChanged();
    void countValidsChanged();
    void countRepeatsChanged();
    void countBlocksChanged();

private:
    qint64 m_curSize = 0;
    qint64 m_fileSize = 0;
    int m_countValids = 0;
    int m_countRepeats = 0;
    int m_countBlocks = 0;
};

} // namespace razero_modem::model::tools::fwLoader
