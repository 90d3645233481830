#pragma once

#include "razeroModem/data/IChangesObserver.h"
#include "utils/model/control/List.h"

#include <QByteArray>
#include <QStringList>

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::model {

// The pending changes as rows (title, reported value, new value; secrets
// masked), and the progress of a save: prgPos counts the answered change
// commands, errors holds one line per rejected one.
class Changes : public utils::model::control::List, public data::IChangesObserver
{
    Q_OBJECT
    Q_PROPERTY(qsizetype prgPos READ prgPos WRITE setPrgPos NOTIFY prgPosChanged)
    Q_PROPERTY(QStringList errors READ errors WRITE setErrors NOTIFY errorsChanged)

public:
    explicit Changes(data::IChanges& changes);

    QVariant data(QModelIndex const& index, int role) const override;
    void dataChanged() override;

    qsizetype prgPos() const { return m_prgPos; }
    void setPrgPos(qsizetype value);
    QStringList const& errors() const { return m_errors; }
    void setErrors(QStringList const& value);

    // Empties the change list and the rows.
    void clear();
    void prgStep();
    void prgStepErr(QByteArray const& cmd, QByteArray const& rsp);
    void prgReset();
    // The save ended without the modem's confirmation.
    void prgFailed();

signals:
    void save();
    void errorsReset();
    void prgPosChanged();
    void prgResetOccured();
    void errorsChanged();
    void prgFailedOccured();

private:
    void prgStart();

    data::IChanges& m_changes;
    qsizetype m_prgPos = 0;
    QStringList m_errors;
};

} // namespace razero_modem::model
