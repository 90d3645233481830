/*
 * Lays out a folder holding a copy of the running executable and a separate configuration folder,
 * whose settings pointAt() fills in.
 */
#include "support/ProgramFolder.h"

#include "support/LastConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace support {

ProgramFolder::ProgramFolder(QString const& copyName)
    : m_folder(m_dir.filePath(QStringLiteral("app")))
    , m_config(m_dir.filePath(QStringLiteral("config")))
    , m_program(m_folder + QLatin1Char('/') + copyName)
{
    // The first step that fails ends the chain and leaves m_valid false; QFile::copy() also fails
    // if m_program already exists.
    m_valid = m_dir.isValid() && QDir().mkpath(m_folder) && QDir().mkpath(m_config)
              && QFile::copy(QCoreApplication::applicationFilePath(), m_program)
              && QFile::setPermissions(m_program, QFile::permissions(m_program) | QFileDevice::ExeOwner);
}

QString ProgramFolder::settingsPath() const
{
    return m_config + QStringLiteral("/Veltrana/ViziziZIDU.ini");
}

void ProgramFolder::pointAt(quint16 port, int lastProtocol) const
{
    pointProgramAt(m_config, port, lastProtocol);
}

} // namespace support
